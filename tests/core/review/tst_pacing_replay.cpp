/*
 * Plays sections through the real confirm step and checks what review::pacingReplay makes of each
 * one: the staircase of confirmations, the three pacing guides, the stretches behind a guide, the
 * score path with its sets, the end of the section and the paragraph in words. The helper played
 * builds a Session with a fixed answer key. For each answer it calls recordConfirmedAnswer and
 * then chooseNextSet, and it can leave one question on screen with a choice that is not confirmed.
 * Each test then calls pacingReplay with a level, an optional ending and an optional time used. It
 * compares the fields through small helpers that turn them into lists or text, so QTEST can match
 * them against the table columns.
 */
#include "core/review/pacing_replay.h"

#include "core/saved/saved_test_file.h"
#include "core/section/answer_flow.h"
#include "core/section/pace_schedules.h"
#include "core/session/question_weights.h"
#include "core/session/session.h"
#include "core/session/startup.h"
#include "support/path_csv.h"

#include <QTest>

#include <memory>

using namespace tenths_literal;
using review::BehindStretch;

// Failures show tenths and stretches as numbers.
inline char *toString(const Tenths &t)
{
    // QTest calls this overload when a comparison of two Tenths fails and frees the string it
    // returns. qstrdup hands over a heap copy because the QString from text() lives only until the
    // end of the statement.
    return qstrdup(qPrintable(t.text()));
}

namespace review {
// Sits in namespace review so QTest finds it by argument-dependent lookup for BehindStretch. A
// failing row then prints every stretch in the same terms as the table comments: seconds,
// questions and how far behind.
char *toString(const BehindStretch &b)
{
    return qstrdup(qPrintable(QStringLiteral("seconds %1-%2, questions %3-%4, by %5")
                                  .arg(b.fromSecond)
                                  .arg(b.toSecond)
                                  .arg(b.fromQuestion)
                                  .arg(b.toQuestion)
                                  .arg(b.mostBehind.text())));
}
} // namespace review

// Registers Tenths with QMetaType so QTest::addColumn<Tenths> and QFETCH can store and read it in
// the pathOnOneScale table.
Q_DECLARE_METATYPE(Tenths)

namespace {

// Sentinel for the ending column. endingOf turns it into no ending at all, the case the saved-test
// rows use. Any other value is cast to SectionEnd.
constexpr int kNoEnding = -1;

// The bank's key of item b: every answer letter in turn.
int keyOf(int b)
{
    // Cycles through 1..5 with the bank index: item 6 has key 2 (B), item 8 has key 4 (D) and item
    // 10 has key 1 (A). Because played picks a wrong choice as key % 5 + 1, that choice is the
    // next letter round and never equals the key.
    return 1 + b % 5;
}

// A section played through the confirm step as the section window plays it:
// the item of the question on screen, a right or wrong choice (R / W), the
// clock at confirmation, then the next set. A section that stops early
// leaves its question on screen shown, with a choice not confirmed. A set
// size of 0 keeps the section's own.
std::unique_ptr<Session> played(int kind, SkillLevel level, int setSize, const QString &answers,
                                const QList<int> &spent)
{
    // Configures the kind as test 1 and fills the weights before choosing the level. The weights
    // are therefore in place before any confirmation below scores a question.
    auto s = std::make_unique<Session>();
    configureSession(*s, {SectionKind(kind), 1});
    fillQuestionWeights(*s);
    chooseSkillLevel(*s, level);
    // A positive setSize overrides both the size and the offset, so the first set starts at item
    // setSize + 1. With 5, question 1 draws item 6, which is the first CSV row in csvOfThePath.
    if (setSize > 0) {
        s->SetSize = setSize;
        s->SetOffset = setSize;
    }
    // Slot 0 is left alone. Every other slot gets keyOf's letter, so any item a set can reach has
    // a key.
    for (int b = 1; b < Session::kBankSlots; ++b)
        s->CorrectAnswer[b] = keyOf(b);
    s->TestRunning = 1;
    int clock = 0;
    // spent needs at least as many entries as answers has letters. The running clock makes
    // ElapsedSeconds cumulative at each confirmation: 100, 95 and 120 give 100, 195 and 315, which
    // is the staircase the tables expect.
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const int q = s->CurrentQuestion;
        // Uses the SetOffset as chooseNextSet left it after the previous confirmation, so a change
        // of set shows up in the next question's bank index.
        s->BankIndex[q] = s->SetOffset + q;
        const int key = keyOf(s->BankIndex[q]);
        // R picks the key and W picks key % 5 + 1. Key 4 (D) becomes 5 (E), and key 5 wraps to 1.
        s->Answers[q] = answers[i] == u'R' ? key : key % 5 + 1;
        clock += spent[i];
        s->ElapsedSeconds = clock;
        // Confirms first, then chooses the set for the next question. The set of question q + 1
        // therefore follows the score after q, as in the GRE Math row where 34.8 after question 3
        // puts question 4 in set 2.
        section::recordConfirmedAnswer(*s);
        section::chooseNextSet(*s);
    }
    // The question still on screen gets an item and the right choice but is never confirmed, so it
    // stays out of the path. When q has passed SetSize, as after 28 of 28, there is no such
    // question.
    const int q = s->CurrentQuestion;
    if (q <= s->SetSize) {
        s->BankIndex[q] = s->SetOffset + q;
        s->Answers[q] = keyOf(s->BankIndex[q]);
    }
    return s;
}

std::optional<SectionEnd> endingOf(int ending)
{
    return ending == kNoEnding ? std::nullopt : std::optional(SectionEnd(ending));
}

// Keeps only the second of each staircase point, in path order. These are the running sums of
// spent, ending at the last confirmation.
QList<int> staircaseSeconds(const review::PacingReplay &r)
{
    QList<int> out;
    for (const review::ChartPoint &p : r.staircase)
        out << p.second;
    return out;
}

// Joins each step's score as Tenths::text with single spaces. An empty path gives an empty string,
// which matches the rows with nothing confirmed.
QString scoresText(const review::PacingReplay &r)
{
    QStringList out;
    for (const review::PathStep &p : r.path)
        out << p.scoreAfter.text();
    return out.join(u' ');
}

// Concatenates set numbers with no separator. This reads as one digit per question because every
// set in the rows is a single digit, 0 to 3.
QString setsText(const review::PacingReplay &r)
{
    QString out;
    for (const review::PathStep &p : r.path)
        out += QString::number(p.set);
    return out;
}

// Copies into a QList whatever container behind is, so QTEST can compare it with the
// QList<BehindStretch> column.
QList<BehindStretch> behindOf(const review::PacingReplay &r)
{
    return QList<BehindStretch>(r.behind.begin(), r.behind.end());
}

// count equal times. For example, evenly(60, 28) is 28 one-minute confirmations, 1680 s in all.
QList<int> evenly(int seconds, int count)
{
    return QList<int>(count, seconds);
}

} // namespace

// The chart numbers and the paragraph of a section, from its record.
class TestPacingReplay : public QObject {
    Q_OBJECT
private slots:
    void replayOfPlayedSections_data();
    void replayOfPlayedSections();
    void endOfTheSection_data();
    void endOfTheSection();
    void pathOnOneScale_data();
    void pathOnOneScale();
    void guidesOfAShortSection();
    void reviewedTestHasNoLevel();
    void bandsOfTheSections_data();
    void bandsOfTheSections();
    void csvOfThePath();
};

// Each row plays a section through played: kind, level, set size, one letter and one time per
// confirmed question, and the ending. The rest of the row is the expected replay. Kind 2 is GRE
// Math and kind 0 is GMAT Quantitative's first test, as the row names say.
void TestPacingReplay::replayOfPlayedSections_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("setSize");
    QTest::addColumn<QString>("answers");  // one per confirmed question
    QTest::addColumn<QList<int>>("spent"); // seconds per confirmed question
    QTest::addColumn<int>("ending");
    QTest::addColumn<QList<int>>("staircase");
    QTest::addColumn<int>("endSecond");
    QTest::addColumn<QList<BehindStretch>>("behind");
    QTest::addColumn<QString>("scores");
    QTest::addColumn<QString>("sets");
    QTest::addColumn<QString>("words");

    const int medium = int(SkillLevel::Medium);

    // Slow from question 7 to 12, then 70 seconds a question: behind the
    // guide whenever it passes the question on screen, furthest while 11 to
    // 16 are done. Question 4 wrong drops back to the middle set for one item.
    QTest::newRow("GRE Math finished")
        << 2 << medium << 28 << QStringLiteral("RRRWRRRRWRRRWWRWWRRWRRRRWRRW")
        << QList<int>{90, 90, 90, 90, 90, 100, 130, 185, 160, 150, 140, 185, 70, 70,
                      70, 70, 70, 70, 70, 70,  70,  70,  70,  70,  70,  70,  70, 70}
        << kNoEnding << QList<int>{90,   180,  270,  360,  450,  550,  680,  865,  1025, 1175, 1315, 1500, 1570, 1640,
                                   1710, 1780, 1850, 1920, 1990, 2060, 2130, 2200, 2270, 2340, 2410, 2480, 2550, 2620}
        << 2620 << QList<BehindStretch>{{971, 1024, 9, 9, 1.5_tenths},    {1076, 1174, 10, 10, 1.9_tenths},
                                        {1181, 1779, 11, 16, 3.1_tenths}, {1786, 1849, 17, 17, 1.7_tenths},
                                        {1871, 1919, 18, 18, 1.5_tenths}, {1956, 1989, 19, 19, 1.4_tenths},
                                        {2041, 2059, 20, 20, 1.2_tenths}, {2126, 2129, 21, 21, 1_tenths}}
        << QStringLiteral("31.8 33.3 34.8 33.5 34.8 36.1 37.4 38.7 37.6 38.7 39.8 40.9 39.8 38.7 39.7 38.7 37.6 38.6 "
                          "39.6 38.6 39.6 40.5 41.4 42 41.2 42 42.8 42.1")
        << QStringLiteral("1112122222222222222222222222")
        << QStringLiteral("You confirmed 28 questions in 43:40. You were behind the Medium guide 8 times; the furthest "
                          "from question 11 to 16, by 3.1 questions at most. Slowest against the guide: question 8 "
                          "(3:05, 1.7 times its share), question 12 (3:05, 1.7). You reached the harder set at "
                          "question 4, dropped to the middle set at question 5, reached the harder set at question 6 "
                          "and stayed there.");

    // One slow question puts the candidate two behind until question 8 is
    // confirmed; the question on screen at the end is not part of the path.
    QTest::newRow("ended early after 10")
        << 2 << medium << 28 << QStringLiteral("RWRWRWRWRW") << QList<int>{100, 95, 120, 105, 90, 110, 250, 60, 40, 60}
        << int(SectionEnd::EndedEarly) << QList<int>{100, 195, 315, 420, 510, 620, 870, 930, 970, 1030} << 1030
        << QList<BehindStretch>{{761, 929, 7, 8, 2_tenths}}
        << QStringLiteral("31.8 30.3 31.8 30.5 31.8 30.5 31.8 30.5 31.6 30.5") << QStringLiteral("1111111111")
        << QStringLiteral("You confirmed 10 of 28 questions in 17:10, then ended the section. You were behind the "
                          "Medium guide from question 7 to 8, by 2.0 questions at most. Slowest against the guide: "
                          "question 7 (4:10, 2.3 times its share), question 3 (2:00, 1.0). You stayed in the middle "
                          "set throughout.");

    // 130 seconds a question against the High guide: behind from the first
    // question, for good from question 5 until the clock ran out on 21.
    QTest::newRow("time out on question 21, High")
        << 2 << int(SkillLevel::High) << 28 << QStringLiteral("RRWRRWRRWRRWRRWRRWRW") << evenly(130, 20)
        << int(SectionEnd::TimeOut) << QList<int>{130,  260,  390,  520,  650,  780,  910,  1040, 1170, 1300,
                                                  1430, 1560, 1690, 1820, 1950, 2080, 2210, 2340, 2470, 2600}
        << 2700
        << QList<BehindStretch>{{101, 129, 1, 1, 1.2_tenths},
                                {206, 259, 2, 2, 1.5_tenths},
                                {311, 389, 3, 3, 1.7_tenths},
                                {416, 519, 4, 4, 1.9_tenths},
                                {521, 2700, 5, 21, 8_tenths}}
        << QStringLiteral("31.8 33.3 31.8 33.1 34.4 33.1 34.4 35.7 34.6 35.7 36.8 35.7 36.8 37.9 36.9 37.9 39 38 39 38")
        << QStringLiteral("11111212222222222222")
        << QStringLiteral("You confirmed 20 of 28 questions in 43:20; the time ran out at 45:00. You spent 1:40 on "
                          "question 21 without confirming it. You were behind the High guide 5 times; the furthest "
                          "from question 5 to 21, by 8.0 questions at most. Slowest "
                          "against the guide: question 19 (2:10, 1.4 times its share), question 20 (2:10, 1.4). You "
                          "reached the harder set at question 6, dropped to the middle set at question 7, reached the "
                          "harder set at question 8 and stayed there.");

    // Every answer is wrong. After question 4 the score is 23.9, under GRE Math's lower threshold
    // of 25, so question 5 onward comes from set 0. The path is not held at zero and ends at -0.5.
    // At a minute each, no stretch is behind.
    QTest::newRow("all wrong, a minute each")
        << 2 << medium << 28 << QString(28, u'W') << evenly(60, 28) << kNoEnding
        << QList<int>{60,  120, 180,  240,  300,  360,  420,  480,  540,  600,  660,  720,  780,  840,
                      900, 960, 1020, 1080, 1140, 1200, 1260, 1320, 1380, 1440, 1500, 1560, 1620, 1680}
        << 1680 << QList<BehindStretch>{}
        << QStringLiteral("28.2 26.7 25.2 23.9 22.6 21.3 20 18.7 17.6 16.5 15.4 14.3 13.2 12.1 11.1 10.1 9 8 7 6 5 4.1 "
                          "3.2 2.6 1.8 1 0.2 -0.5")
        << QStringLiteral("1111000000000000000000000000")
        << QStringLiteral("You confirmed 28 questions in 28:00. You kept up with the Medium guide throughout. Slowest "
                          "against the guide: question 18 (1:00, 0.7 times its share), question 19 (1:00, 0.7). You "
                          "dropped to the easier set at question 5 and stayed there.");

    // The guide stops at question 5 (550 s) though the section runs 45 minutes.
    QTest::newRow("five-question section")
        << 2 << medium << 5 << QStringLiteral("RRWRR") << QList<int>{100, 150, 200, 60, 50} << kNoEnding
        << QList<int>{100, 250, 450, 510, 560} << 560
        << QList<BehindStretch>{{221, 249, 2, 2, 1.2_tenths}, {331, 509, 3, 4, 2_tenths}}
        << QStringLiteral("31.8 33.3 31.8 33.1 34.4") << QStringLiteral("11111")
        << QStringLiteral("You confirmed 5 questions in 9:20. You were behind the Medium guide 2 times; the furthest "
                          "from question 3 to 4, by 2.0 questions at most. Slowest against the guide: question 3 "
                          "(3:20, 1.8 times its share), question 2 (2:30, 1.3). You stayed in the middle set "
                          "throughout.");

    // No confirmation and no ending give an empty staircase, path and sets, an end at second 0,
    // and a one-sentence paragraph.
    QTest::newRow("nothing confirmed") << 2 << medium << 28 << QString() << QList<int>{} << kNoEnding << QList<int>{}
                                       << 0 << QList<BehindStretch>{} << QString() << QString()
                                       << QStringLiteral("You confirmed no question.");

    // A time out with nothing confirmed ends at the section's 2700 s. Question 1 stays on screen
    // the whole time, so the single stretch runs to the end, 28.0 questions behind.
    QTest::newRow("nothing confirmed, time out")
        << 2 << medium << 28 << QString() << QList<int>{} << int(SectionEnd::TimeOut) << QList<int>{} << 2700
        << QList<BehindStretch>{{111, 2700, 1, 1, 28_tenths}} << QString() << QString()
        << QStringLiteral("You confirmed no question before the time ran out at 45:00. You were behind the Medium "
                          "guide at question 1, by 28.0 questions at most.");

    // Four sets: 33.1 reaches the harder set (31), 40.1 the hardest (40).
    QTest::newRow("GMAT Quantitative first test, ended early")
        << 0 << medium << 37 << QStringLiteral("RRRRRRRW") << evenly(150, 8) << int(SectionEnd::EndedEarly)
        << QList<int>{150, 300, 450, 600, 750, 900, 1050, 1200} << 1200
        << QList<BehindStretch>{{896, 899, 6, 6, 1_tenths}, {1041, 1049, 7, 7, 1_tenths}, {1186, 1199, 8, 8, 1_tenths}}
        << QStringLiteral("33.1 36.1 37.1 38.1 39.1 40.1 40.9 40.1") << QStringLiteral("12222233")
        << QStringLiteral("You confirmed 8 of 37 questions in 20:00, then ended the section. You were behind the "
                          "Medium guide 3 times; the furthest at question 6, by 1.0 questions at most. Slowest "
                          "against the guide: question 2 (2:30, 1.0 times its share), question 3 (2:30, 1.0). You "
                          "reached the harder set at question 2, reached the hardest set at question 7 and stayed "
                          "there.");
}

// Replays each row with no time used passed in, so the end comes only from the ending and the
// clock at the last confirmation.
void TestPacingReplay::replayOfPlayedSections()
{
    QFETCH(int, kind);
    QFETCH(int, level);
    QFETCH(int, setSize);
    QFETCH(QString, answers);
    QFETCH(QList<int>, spent);
    QFETCH(int, ending);

    const auto s = played(kind, SkillLevel(level), setSize, answers, spent);
    const review::PacingReplay r = review::pacingReplay(*s, SkillLevel(level), endingOf(ending), std::nullopt);

    // QTEST reads the same-named column of the current row, and the toString overloads above print
    // both sides when a comparison fails.
    QTEST(staircaseSeconds(r), "staircase");
    QTEST(r.endSecond, "endSecond");
    QTEST(behindOf(r), "behind");
    QTEST(scoresText(r), "scores");
    QTEST(setsText(r), "sets");
    QTEST(r.inWords, "words");
    // The path ends where the record's own score ended.
    if (!r.path.empty())
        QCOMPARE(r.path.back().scoreAfter, s->AbilityScore.value());
}

// Every row is GRE Math at Medium. The rows vary only how the section ended and what time used the
// caller passes. The unfinished column holds the question left on screen and the first and last
// second spent on it.
void TestPacingReplay::endOfTheSection_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QList<int>>("spent");
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("secondsUsed"); // -1: not known
    QTest::addColumn<int>("endSecond");
    QTest::addColumn<bool>("timeUsedKnown");
    QTest::addColumn<QList<int>>("unfinished"); // question, from, to; empty: none
    QTest::addColumn<QString>("opening");       // the paragraph's first sentences

    // Ten confirmations alternating right and wrong. With tenTimes the clock reaches 1030 s, which
    // is 17:10.
    const QString ten = QStringLiteral("RWRWRWRWRW");
    const QList<int> tenTimes{100, 95, 120, 105, 90, 110, 250, 60, 40, 60}; // 17:10 in all
    const int early = int(SectionEnd::EndedEarly);
    const int timeOut = int(SectionEnd::TimeOut);

    // 28 × 60 = 1680 s, or 28:00. Nothing is unfinished here because no question is left on screen
    // after the 28th.
    QTest::newRow("finished, time used as the sum")
        << QString(28, u'R') << evenly(60, 28) << int(SectionEnd::Finished) << 1680 << 1680 << true << QList<int>{}
        << QStringLiteral("You confirmed 28 questions in 28:00. You kept");
    // The tick that saw the last confirmation read the clock a second on.
    QTest::newRow("finished, the clock a second on")
        << QString(28, u'R') << evenly(60, 28) << int(SectionEnd::Finished) << 1681 << 1681 << true << QList<int>{}
        << QStringLiteral("You confirmed 28 questions in 28:00. You kept");
    // A saved test with all 28 confirmed and no time passed in still expects timeUsedKnown to be
    // true, unlike the saved test below that stopped after 10.
    QTest::newRow("finished, saved test") << QString(28, u'R') << evenly(60, 28) << kNoEnding << -1 << 1680 << true
                                          << QList<int>{} << QStringLiteral("You confirmed 28 questions in 28:00.");
    // 23:45 by the clock after 22:23 of confirmed questions: the end and the
    // words say 23:45, and the 1:22 on question 11 is a stretch of its own.
    QTest::newRow("ended early, time used known")
        << ten << QList<int>{100, 95, 120, 105, 90, 110, 250, 60, 333, 80} << early << 1425 << 1425 << true
        << QList<int>{11, 1343, 1425}
        << QStringLiteral("You confirmed 10 of 28 questions in 22:23, then ended the section at 23:45. You spent 1:22 "
                          "on question 11 without confirming it.");
    // With nothing confirmed, the whole 130 s is the unfinished stretch on question 1, from second
    // 0.
    QTest::newRow("ended early on question 1")
        << QString() << QList<int>{} << early << 130 << 130 << true << QList<int>{1, 0, 130}
        << QStringLiteral("You confirmed no question before ending the "
                          "section at 2:10.");
    // Ended early with no time passed in: the end falls back to the last confirmation at 1030 and
    // is marked not known, so endNote carries text.
    QTest::newRow("ended early, time used not told")
        << ten << tenTimes << early << -1 << 1030 << false << QList<int>{}
        << QStringLiteral("You confirmed 10 of 28 questions in 17:10, then ended the section.");
    QTest::newRow("saved test ended before the last question")
        << ten << tenTimes << kNoEnding << -1 << 1030 << false << QList<int>{}
        << QStringLiteral("You confirmed 10 of 28 questions in 17:10; the section ended before the last question.");
    // 2700 − 1030 = 1670 s, the 27:50 on question 11. A time out keeps the section's full length
    // as its end.
    QTest::newRow("time out with the section's length")
        << ten << tenTimes << timeOut << 2700 << 2700 << true << QList<int>{11, 1030, 2700}
        << QStringLiteral("You confirmed 10 of 28 questions in 17:10; the time ran out at 45:00. You spent 27:50 on "
                          "question 11 without confirming it.");
    // An attempt recorded before a time out was kept at its full length.
    QTest::newRow("time out, an older record's time")
        << ten << tenTimes << timeOut << 2697 << 2697 << true << QList<int>{11, 1030, 2697}
        << QStringLiteral("You confirmed 10 of 28 questions in 17:10; the time ran out at 44:57. You spent 27:47 on "
                          "question 11 without confirming it.");
    // A time out with no time passed in still counts as known, because the end is the section
    // length of 2700.
    QTest::newRow("time out, time used not told")
        << ten << tenTimes << timeOut << -1 << 2700 << true << QList<int>{11, 1030, 2700}
        << QStringLiteral("You confirmed 10 of 28 questions in 17:10; the time ran out at 45:00. You spent 27:50 on "
                          "question 11 without confirming it.");
}

// secondsUsed of -1 stands for no time passed in at all.
void TestPacingReplay::endOfTheSection()
{
    QFETCH(QString, answers);
    QFETCH(QList<int>, spent);
    QFETCH(int, ending);
    QFETCH(int, secondsUsed);
    QFETCH(QList<int>, unfinished);
    QFETCH(QString, opening);

    const auto s = played(2, SkillLevel::Medium, 28, answers, spent);
    // −1 becomes std::nullopt. Any other value goes in as given, including 1681, one second past
    // the sum.
    const review::PacingReplay r = review::pacingReplay(*s, SkillLevel::Medium, endingOf(ending),
                                                        secondsUsed < 0 ? std::nullopt : std::optional(secondsUsed));
    QTEST(r.endSecond, "endSecond");
    QTEST(r.timeUsedKnown, "timeUsedKnown");
    // Only a time the record cannot know is told as not known.
    QCOMPARE(r.endNote.isEmpty(), r.timeUsedKnown);
    // An empty unfinished column expects no stretch. Otherwise its three numbers build the
    // expected UnfinishedStretch in the order question, from, to.
    if (unfinished.isEmpty())
        QVERIFY(!r.unfinished);
    else
        QCOMPARE(r.unfinished, std::optional(review::UnfinishedStretch{unfinished[0], unfinished[1], unfinished[2]}));
    // Only the opening sentences are fixed per row, and the message prints the whole paragraph
    // when it does not match.
    QVERIFY2(r.inWords.startsWith(opening), qPrintable(r.inWords));
    // Behind the guide is measured up to the end, the unfinished question included.
    if (!r.behind.empty())
        QVERIFY(r.behind.back().toSecond <= std::min(r.endSecond, r.sectionSeconds));
}

// A range left as Tenths() in both reach columns means the row does not check the range.
// thresholdScores are the section scores the thresholds stand for, in threshold order.
void TestPacingReplay::pathOnOneScale_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<Tenths>("reachLow");
    QTest::addColumn<Tenths>("reachHigh");
    QTest::addColumn<QList<int>>("thresholdScores");
    QTest::addColumn<QString>("meaning");

    // GRE Math: every weight of the 28 questions adds to 30.5 (the all-wrong
    // path ends at -0.5); 25 is raw 25, section 20, lifted to 23 (430); 34.2
    // is raw 34, section 29, lifted to 32 (520).
    QTest::newRow("GRE Math, all right") << 2 << QString(28, u'R') << -0.5_tenths << 60.5_tenths << QList<int>{430, 520}
                                         << QStringLiteral(
                                                "At the end of a full section, an adaptive score of 25 gives "
                                                "a section score of 430, and 34.2 gives 520.");
    // Three answers still draw against the full section's range, and the note still quotes what
    // the first threshold means at the end of a full section.
    QTest::newRow("GRE Math, three questions")
        << 2 << QStringLiteral("RWR") << -0.5_tenths << 60.5_tenths << QList<int>{430, 520}
        << QStringLiteral("an adaptive score of 25 gives a section score of 430");
    // GMAT Quantitative's first test: four sets, no lift; 24, 31 and 40 are
    // section scores 19, 26 and 35.
    QTest::newRow("GMAT Quantitative first test")
        << 0 << QStringLiteral("RR") << Tenths() << Tenths() << QList<int>{19, 26, 35}
        << QStringLiteral("At the end of a full section, an adaptive score of 24 gives a section score of 19, 31 gives "
                          "26, and 40 gives 35.");
}

// Every attempt of a section is drawn against one range, whatever its path,
// and the thresholds are told as the section scores they stand for.
void TestPacingReplay::pathOnOneScale()
{
    QFETCH(int, kind);
    QFETCH(QString, answers);
    QFETCH(Tenths, reachLow);
    QFETCH(Tenths, reachHigh);
    QFETCH(QString, meaning);

    // A set size of 0 keeps the section's own. Every question takes 60 s, since only the score
    // path matters here.
    const auto s = played(kind, SkillLevel::Medium, 0, answers, evenly(60, int(answers.size())));
    const review::PacingReplay r = review::pacingReplay(*s, SkillLevel::Medium, std::nullopt, std::nullopt);
    // Skips the range check for a row that gives none, as in the GMAT row.
    if (reachLow != Tenths() || reachHigh != Tenths()) {
        QCOMPARE(r.reachLow, reachLow);
        QCOMPARE(r.reachHigh, reachHigh);
    }
    // The range is the section's own: the same for the all-wrong path.
    const auto other =
        played(kind, SkillLevel::Medium, 0, QString(int(answers.size()), u'W'), evenly(60, int(answers.size())));
    const review::PacingReplay wrong = review::pacingReplay(*other, SkillLevel::Medium, std::nullopt, std::nullopt);
    QCOMPARE(wrong.reachLow, r.reachLow);
    QCOMPARE(wrong.reachHigh, r.reachHigh);
    // The range is symmetric about the start. For GRE Math, 60.5 − 30 = 30 − (−0.5) = 30.5, the
    // sum of the section's weights.
    QCOMPARE(r.reachHigh - r.startScore, r.startScore - r.reachLow);
    for (const review::PathStep &p : r.path)
        QVERIFY(p.scoreAfter >= r.reachLow && p.scoreAfter <= r.reachHigh);
    QTEST(QList<int>(r.thresholdScores.begin(), r.thresholdScores.end()), "thresholdScores");
    // The note opens with the rule for score moves. The row's meaning text, with the section score
    // each threshold stands for, must appear somewhere in it.
    QVERIFY2(r.pathNote.startsWith(QStringLiteral("The adaptive score starts at 30 and moves by each question's "
                                                  "weight: up when the answer is right, down when it is wrong")),
             qPrintable(r.pathNote));
    QVERIFY2(r.pathNote.contains(meaning), qPrintable(r.pathNote));
}

// One answer in a five-question section at High gives three guides of six points each: the origin
// plus one per question. The section still lasts 2700 s. Only the third guide is bold, and a known
// level leaves levelNote empty. With one of five confirmed and no ending given, the replay reports
// BeforeLastQuestion and a one-step staircase.
void TestPacingReplay::guidesOfAShortSection()
{
    const auto s = played(2, SkillLevel::High, 5, QStringLiteral("R"), {100});
    const review::PacingReplay r = review::pacingReplay(*s, SkillLevel::High, std::nullopt, std::nullopt);

    QCOMPARE(r.sectionSeconds, 2700);
    using P = std::vector<review::ChartPoint>;
    QCOMPARE(r.guides[0].points, (P{{0, 0}, {105, 1}, {210, 2}, {315, 3}, {420, 4}, {525, 5}}));
    QCOMPARE(r.guides[1].points, (P{{0, 0}, {110, 1}, {220, 2}, {330, 3}, {440, 4}, {550, 5}}));
    QCOMPARE(r.guides[2].points, (P{{0, 0}, {100, 1}, {205, 2}, {310, 3}, {415, 4}, {520, 5}}));
    QCOMPARE(r.guides[0].bold, false);
    QCOMPARE(r.guides[1].bold, false);
    QCOMPARE(r.guides[2].bold, true);
    QVERIFY(r.levelNote.isEmpty());
    QCOMPARE(r.ending, review::ReplayEnding::BeforeLastQuestion);
    QCOMPARE(r.staircase, (P{{100, 1}}));
}

// A saved test read back: no skill level, no ending, no section length in
// the record (nothing chose a level since start-up).
void TestPacingReplay::reviewedTestHasNoLevel()
{
    const auto live =
        played(2, SkillLevel::Medium, 28, QStringLiteral("RWRWRWRWRW"), {100, 95, 120, 105, 90, 110, 250, 60, 40, 60});
    // The live session goes through savedTestOf, encodeSavedTest and decodeSavedTest, so the
    // replay sees only what survives the file. read.error explains a failed decode.
    const SavedTestRead read = decodeSavedTest(encodeSavedTest(savedTestOf(*live)));
    QVERIFY2(read.test, qPrintable(read.error));

    // The fresh session gets kind, weights and answer key but no chooseSkillLevel, so
    // SectionSeconds stays unset and the replay falls back to 2700.
    auto reviewed = std::make_unique<Session>();
    configureSession(*reviewed, {SectionKind::GreMath, 1});
    fillQuestionWeights(*reviewed);
    for (int b = 1; b < Session::kBankSlots; ++b)
        reviewed->CorrectAnswer[b] = keyOf(b);
    restoreSavedTest(*reviewed, *read.test);
    QVERIFY(!reviewed->SectionSeconds.isSet());

    // No level, no ending and no time used: everything the replay knows comes from the restored
    // record.
    const review::PacingReplay r = review::pacingReplay(*reviewed, std::nullopt, std::nullopt, std::nullopt);
    QCOMPARE(r.sectionSeconds, 2700);
    QVERIFY(!r.level);
    QCOMPARE(r.levelNote,
             QStringLiteral("The skill level is not known for a reviewed test: all three guides are drawn alike."));
    for (const review::GuideLine &g : r.guides) {
        QVERIFY(!g.bold);
        // 29 points: the origin and one per question of the 28.
        QCOMPARE(g.points.size(), std::size_t(29));
    }
    // Without a level there is no guide to measure against, so there is no behind stretch,
    // although the paragraph still names the slowest questions.
    QVERIFY(r.behind.empty());
    QCOMPARE(r.ending, review::ReplayEnding::BeforeLastQuestion);
    QCOMPARE(r.endSecond, 1030);
    // A saved test keeps no time used: the end falls back to the sum, and says so.
    QVERIFY(!r.timeUsedKnown);
    QVERIFY(!r.unfinished);
    QCOMPARE(
        r.endNote,
        QStringLiteral("The time used is not known for a reviewed test: the end is drawn at the last confirmation."));
    QCOMPARE(r.inWords,
             QStringLiteral("You confirmed 10 of 28 questions in 17:10; the section ended before the last question. "
                            "The skill level is not saved with a test, so your pace is not measured against a guide. "
                            "Slowest against the guide: question 7 (4:10, 2.3 times its share), question 3 (2:00, "
                            "1.0). You stayed in the middle set throughout."));
    // Everything the file keeps replays as it did live.
    QCOMPARE(pathCsv(r), pathCsv(review::pacingReplay(*live, SkillLevel::Medium, std::nullopt, std::nullopt)));
}

// Two thresholds split a section into three named sets, and three thresholds into four. GMAT
// Verbal shares GRE Math's thresholds.
void TestPacingReplay::bandsOfTheSections_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("thresholds");
    QTest::addColumn<QString>("bands");

    QTest::newRow("GRE Math") << 2 << QStringLiteral("25 34.2") << QStringLiteral("easier middle harder");
    QTest::newRow("GMAT Quantitative first test")
        << 0 << QStringLiteral("24 31 40") << QStringLiteral("easiest easier harder hardest");
    QTest::newRow("GMAT Verbal") << 1 << QStringLiteral("25 34.2") << QStringLiteral("easier middle harder");
}

void TestPacingReplay::bandsOfTheSections()
{
    QFETCH(int, kind);
    // Nothing is played. The thresholds, band names and start score depend only on the kind, read
    // here at Low.
    const auto s = played(kind, SkillLevel::Low, 0, QString(), {});
    const review::PacingReplay r = review::pacingReplay(*s, SkillLevel::Low, std::nullopt, std::nullopt);
    QStringList thresholds;
    for (const Tenths t : r.thresholds)
        thresholds << t.text();
    QTEST(thresholds.join(u' '), "thresholds");
    QTEST(r.bands.join(u' '), "bands");
    QCOMPARE(r.startScore, 30_tenths);
}

// The five-question section with question 4's record damaged: an item above
// the three sets and no choice. It counts as wrong, like on the answer page.
void TestPacingReplay::csvOfThePath()
{
    // Plays the same five-question section as in replayOfPlayedSections, so the questions draw
    // items 6 to 10.
    const auto s = played(2, SkillLevel::Medium, 5, QStringLiteral("RRWRR"), {100, 150, 200, 60, 50});
    // Item 19 lies above the three sets, so the set column comes out empty. Its key is still
    // keyOf(19) = 5, which is E.
    s->BankIndex[4] = 19;
    // With no choice, question 4 counts as wrong. It takes 1.3 off 31.8, giving 30.5 instead of
    // 33.1, and question 5 adds 1.3 back to 31.8.
    s->Answers[4].reset();
    const review::PacingReplay r = review::pacingReplay(*s, SkillLevel::Medium, std::nullopt, std::nullopt);
    // Seconds are split into minutes and seconds, so 100 becomes 1,40 and 200 becomes 3,20. Every
    // line, the header included, ends in CRLF. Row 3 shows the wrong choice E against key D for
    // item 8.
    QCOMPARE(pathCsv(r),
             QStringLiteral("question,bank index,set,your answer,right answer,right,minutes,"
                            "seconds,ratio,score after\r\n"
                            "1,6,middle,B,B,yes,1,40,0.9,31.8\r\n"
                            "2,7,middle,C,C,yes,2,30,1.3,33.3\r\n"
                            "3,8,middle,E,D,no,3,20,1.8,31.8\r\n"
                            "4,19,,,E,no,1,0,0.5,30.5\r\n"
                            "5,10,middle,A,A,yes,0,50,0.4,31.8\r\n"));
}

// Runs the slots without a GUI application. The .moc include supplies the Q_OBJECT code for a
// class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestPacingReplay)
#include "tst_pacing_replay.moc"
