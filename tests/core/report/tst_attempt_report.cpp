#include "core/report/attempt_report.h"

#include "core/review/answer_page_content.h"
#include "core/review/pacing_replay.h"
#include "core/review/section_results.h"
#include "core/session/session.h"
#include "support/played_section.h"

#include <QTest>

#include <memory>

namespace {

// Ten questions, every second one wrong, 22:23 of confirmed questions, then
// End Section at 23:45 with question 11 on the screen.
const QString kAnswers = QStringLiteral("RWRWRWRWRW");
const QList<int> kSpent{100, 95, 120, 105, 90, 110, 250, 60, 333, 80};

std::optional<bank::Topic> topicByIndex(int, int bankIndex)
{
    if (bankIndex % 7 == 0)
        return std::nullopt;
    return bank::kTopics[std::size_t(bankIndex % 4)];
}

QStringList headerText(const report::AttemptReport &r)
{
    QStringList out;
    for (const report::HeaderItem &h : r.header)
        out << h.label + QStringLiteral(": ") + h.value;
    return out;
}

} // namespace

// The report of one attempt: its header, its table and its topics, with the
// numbers of the answer page and the chart.
class TestAttemptReport : public QObject {
    Q_OBJECT
private slots:
    void liveSectionEndedEarly();
    void savedTestSaysWhatItLacks();
};

void TestAttemptReport::liveSectionEndedEarly()
{
    auto s = std::make_unique<Session>();
    fixtures::playSection(*s, SkillLevel::Medium, kAnswers, kSpent);
    SectionFacts facts;
    facts.level = SkillLevel::Medium;
    facts.ending = SectionEnd::EndedEarly;
    facts.secondsUsed = 1425;
    facts.recordedAt = QDateTime(QDate(2026, 12, 13), QTime(4, 19, 30), Qt::OffsetFromUTC, 3600);
    const review::PacingReplay replay = review::pacingReplay(*s, facts.level, facts.ending, facts.secondsUsed);
    const report::AttemptReport r = report::attemptReport(*s, replay, facts, topicByIndex);

    auto page = std::make_unique<Session>(*s);
    review::recordResults(*page);
    const review::AnswerPageContent content = review::buildAnswerPage(*page);
    const int score = 200 + 10 * content.result.score;
    QCOMPARE(r.title, QStringLiteral("Test Cadentor report: 2026-12-13 04:19, GRE Math test 1, Medium level"));
    QCOMPARE(r.fileStem, QStringLiteral("Test Cadentor 2026-12-13 04-19 GRE Math 1 %1").arg(score));
    QCOMPARE(headerText(r),
             (QStringList{
                 QStringLiteral("Date and time: 2026-12-13 04:19"),
                 QStringLiteral("Test: GRE Math, test 1"),
                 QStringLiteral("Skill level: Medium"),
                 QStringLiteral("How it ended: Ended early"),
                 QStringLiteral("Score: %1").arg(score),
                 QStringLiteral("Percentile: %1").arg(content.result.percentile),
                 QStringLiteral("Right answers: %1 of 28").arg(content.right.total()),
                 QStringLiteral("Time used: 23:45"),
             }));

    QCOMPARE(r.columns,
             (QStringList{QStringLiteral("Question"), QStringLiteral("Topic"), QStringLiteral("Your answer"),
                          QStringLiteral("Right answer"), QStringLiteral("Time"), QStringLiteral("Guide (s)"),
                          QStringLiteral("Ratio"), QStringLiteral("Set")}));
    QCOMPARE(r.questions.size(), std::size_t(28));
    // Question 2 wrong, 1:35 against the Medium guide's 110 seconds; its
    // letters as the answer page shows them.
    const QStringList second = r.questions[1].cells;
    QCOMPARE(r.questions[1].outcome, report::Outcome::Wrong);
    QCOMPARE(second[0], QStringLiteral("2"));
    QCOMPARE(second[1], bank::topicName(*topicByIndex(1, s->BankIndex[2])));
    QCOMPARE(second[2], content.rows[1].yourAnswer);
    QCOMPARE(second[3], content.rows[1].rightAnswer);
    QVERIFY(second[2] != second[3]);
    QCOMPARE(
        second.mid(4),
        (QStringList{QStringLiteral("1:35"), QStringLiteral("110"), QStringLiteral("0.8"), QStringLiteral("middle")}));
    // Question 11, on the screen at the end: 1:22 of its own, no ratio.
    const report::QuestionLine &eleventh = r.questions[10];
    QCOMPARE(eleventh.outcome, report::Outcome::Right); // its right choice was selected, as the page counts it
    QCOMPARE(eleventh.cells[2], content.rows[10].yourAnswer + QStringLiteral(", not confirmed"));
    QCOMPARE(eleventh.cells.mid(4, 3), (QStringList{QStringLiteral("1:22"), QStringLiteral("105"), QString()}));
    // Question 12 was never shown: no item, no topic, no time; the guide's
    // share (1180 to 1285 seconds) stays.
    QCOMPARE(r.questions[11].cells,
             (QStringList{QStringLiteral("12"), QString(), QStringLiteral("not reached"), QString(), QString(),
                          QStringLiteral("105"), QString(), QString()}));

    // By topic: the eleven questions shown, right as the score box counts them.
    QCOMPARE(r.topics.attempts, 1);
    QCOMPARE(r.topics.all.seen, 11);
    QCOMPARE(r.topics.all.right, content.right.total());

    const QStringList csv = report::questionsCsv(r).split(QStringLiteral("\r\n"));
    QCOMPARE(csv.size(), 1 + 28 + 1);
    QCOMPARE(csv[0], r.columns.join(u','));
    QCOMPARE(csv[12], QStringLiteral("12,,not reached,,,105,,"));
}

// A saved test read back: no date, level, ending or time used.
void TestAttemptReport::savedTestSaysWhatItLacks()
{
    auto s = std::make_unique<Session>();
    fixtures::playSection(*s, SkillLevel::Medium, kAnswers, kSpent);
    const SectionFacts none;
    const review::PacingReplay replay = review::pacingReplay(*s, std::nullopt, std::nullopt, std::nullopt);
    const report::AttemptReport r = report::attemptReport(*s, replay, none, {});

    QCOMPARE(r.title, QStringLiteral("Test Cadentor report: saved test, GRE Math test 1"));
    QVERIFY(r.fileStem.startsWith(QStringLiteral("Test Cadentor saved test GRE Math 1 ")));
    const QStringList header = headerText(r);
    QCOMPARE(header[0], QStringLiteral("Date and time: not saved with a test"));
    QCOMPARE(header[2], QStringLiteral("Skill level: not known"));
    QCOMPARE(header[3], QStringLiteral("How it ended: before the last question (not saved with a test)"));
    QCOMPARE(header[7],
             QStringLiteral("Time used: 22:23 to the last confirmation (the time used is not saved with a test)"));
    // Without a level there is no guide to give seconds; without a look-up every item is untagged.
    QCOMPARE(r.questions[0].cells[5], QString());
    QCOMPARE(r.questions[0].cells[1], QStringLiteral("not tagged"));
    QCOMPARE(r.questions[10].cells[4], QString());
}

QTEST_GUILESS_MAIN(TestAttemptReport)
#include "tst_attempt_report.moc"
