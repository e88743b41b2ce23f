#include "core/report/missed_questions.h"

#include "core/report/attempt_bank.h"
#include "core/session/session.h"

#include "fixture_history.h"

#include <QTest>

#include <algorithm>

namespace {

QStringList rowsOf(const std::vector<report::MissedQuestion> &missed)
{
    QStringList out;
    for (const report::MissedQuestion &m : missed)
        out << report::missedCells(m).join(QStringLiteral(" | "));
    return out;
}

} // namespace

// "Missed questions": which, in what order, with what texts, and the
// explanation each opens.
class TestMissedQuestions : public QObject {
    Q_OBJECT
private slots:
    void newestFirstInQuestionOrder();
    void csvOfTheList();
    void explanationFromTheAttemptsOwnBank();
};

void TestMissedQuestions::newestFirstInQuestionOrder()
{
    // Given oldest first, and with two attempts recorded at one moment: the
    // later recorded (the higher number) comes first.
    std::vector<Attempt> history = fixtures::handHistory();
    std::reverse(history.begin(), history.end());
    Attempt twin =
        fixtures::handAttempt(4, "2024-05-03T10:00:00+02:00", 1, 2, 3, {{2, 4, 0, 40, 0.3}, {1, 2, 3, 70, 0.6}});
    history.push_back(twin);

    const auto missed = report::missedQuestions(report::outcomesOf(history, fixtures::handItems()));
    QCOMPARE(rowsOf(missed),
             (QStringList{
                 QStringLiteral("2024-05-03 10:00 | GRE Math, test 1 | 2 | data analysis | none | E"),
                 QStringLiteral("2024-05-03 10:00 | GRE Math, test 2 | 2 | algebra | A | C"),
                 QStringLiteral("2024-05-02 09:00 | GRE Math, test 1 | 2 | not tagged | A | B"),
                 QStringLiteral("2024-05-02 09:00 | GRE Math, test 1 | 3 | geometry | not confirmed | D"),
                 QStringLiteral("2024-05-02 09:00 | GRE Math, test 1 | 4 |  | not reached | "),
                 QStringLiteral("2024-05-01 08:00 | GRE Math, test 1 | 2 | algebra | B | A"),
             }));
    QCOMPARE(missed[1].outcome.attemptId, 3);
    QCOMPARE(missed[1].outcome.outcome, report::Outcome::Wrong);
    QCOMPARE(missed[3].outcome.outcome, report::Outcome::NotConfirmed);
    QCOMPARE(missed[4].outcome.outcome, report::Outcome::NotReached);
    QCOMPARE(missed[4].outcome.bankIndex, 0);

    // A right choice left unconfirmed counts right, as on the answer page.
    Attempt rightOnScreen =
        fixtures::handAttempt(5, "2024-05-04T10:00:00+02:00", 1, 3, 2, {{1, 1, 2, 60, 0.5}, {2, 3, 4, 0, 0}});
    QCOMPARE(rowsOf(report::missedQuestions(report::outcomesOf({rightOnScreen}, fixtures::handItems()))),
             QStringList{QStringLiteral("2024-05-04 10:00 | GRE Math, test 1 | 3 |  | not reached | ")});
    QVERIFY(report::missedQuestions(report::outcomesOf(std::vector<Attempt>{}, fixtures::handItems())).empty());
}

void TestMissedQuestions::csvOfTheList()
{
    const auto missed = report::missedQuestions(report::outcomesOf(fixtures::handHistory(), fixtures::handItems()));
    const QStringList lines = report::missedCsv(missed).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + 5 + 1);
    QCOMPARE(lines[0], QStringLiteral("Date,Test,Question,Topic,Your answer,Right answer"));
    QCOMPARE(lines[1], QStringLiteral("2024-05-03 10:00,\"GRE Math, test 2\",2,algebra,A,C"));
    QCOMPARE(lines[3], QStringLiteral("2024-05-02 09:00,\"GRE Math, test 1\",3,geometry,not confirmed,D"));
}

// The explanation is the answer page's text for that question, from the
// bank of the attempt's own test, with the attempt's answer in its header.
void TestMissedQuestions::explanationFromTheAttemptsOwnBank()
{
    Session filled;
    report::fillBankOfTest(filled, 1);
    const int item = 29 + 3; // question 3's item in the middle set
    Attempt a = fixtures::handAttempt(7, "2024-05-05T10:00:00+02:00", 1, 28, 5,
                                      {{1, 29, 1, 60, 0.5}, {2, 30, 2, 60, 0.5}, {3, item, 0, 60, 0.5}});
    a.questions[2].Answers = filled.CorrectAnswer[item] % 5 + 1; // wrong
    const QString wrongLetter = QString(QChar(u'A' + a.questions[2].Answers.value() - 1));

    const QString text = report::explanationOf(a, 3);
    QVERIFY2(text.startsWith(QStringLiteral("Question # 3, your answer = ") + wrongLetter + QStringLiteral("\r\n")),
             qPrintable(text.left(80)));
    QVERIFY(text.contains(filled.QuestionText[item]));
    QVERIFY(text.endsWith(filled.Explanation[item]));
    QVERIFY(!filled.Explanation[item].isEmpty());

    QCOMPARE(report::explanationOf(a, 9),
             QStringLiteral("Question # 9 was not reached, so no item was chosen for it."));
    // The bank's keys as the views of past attempts read them.
    const report::ItemLookup items = report::bankItems([](int, int) { return std::optional(bank::Topic::Geometry); });
    QCOMPARE(items(1, item).key, filled.CorrectAnswer[item].value());
    QCOMPARE(items(1, item).topic, std::optional(bank::Topic::Geometry));
    QCOMPARE(items(1, 0).key, 0);
}

QTEST_GUILESS_MAIN(TestMissedQuestions)
#include "tst_missed_questions.moc"
