#include "core/bank/bank_content.h"
#include "core/bank/bank_fill.h"
#include "core/intro/intro_setup.h"
#include "core/session/session.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<SkillLevel>)

// Picking another practice test on the intro window leaves the record as a
// start on that test would, with the chosen skill level still in force,
// and the next fill brings that test's items.
class TestIntroSetup : public QObject {
    Q_OBJECT
private slots:
    void choosingIsStartingOnIt_data();
    void choosingIsStartingOnIt();
};

namespace {

constexpr int kScreen = 9600; // measured once at start-up; a choice keeps it

// The fields a start-up and a skill-level choice write, as text (an unset
// field shows empty, so it differs from a written 0).
QStringList configured(const Session &s)
{
    QStringList out{QString::number(int(s.TestKind)),
                    s.TestNumber.text(),
                    s.GmatQuantFirstTest.text(),
                    s.ShowPrintButtons.text(),
                    s.OfferMoreOnQuit.text(),
                    s.ScreenWidth.text(),
                    s.BlankLine,
                    s.SectionSeconds.text(),
                    s.SetSize.text(),
                    s.SetOffset.text(),
                    s.AbilityScore.text(),
                    s.CurrentQuestion.text(),
                    s.SectionName,
                    s.PaceQuestion.text()};
    for (int q = 0; q < Session::kQuestionSlots; ++q)
        out << s.QuestionWeight[q].text() << s.PaceSchedule[q].text();
    return out;
}

Session startedOn(SectionKind kind, int testNumber, std::optional<SkillLevel> level, introtexts::IntroSetup &setup)
{
    Session s;
    setup = introtexts::configureIntro(s, {kind, testNumber});
    s.ScreenWidth = kScreen;
    if (level)
        chooseSkillLevel(s, *level);
    return s;
}

} // namespace

void TestIntroSetup::choosingIsStartingOnIt_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<std::optional<SkillLevel>>("level");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("howToBuy");
    const QString greTitle = QStringLiteral("GRE-Math Section Test %1 : V. 8.1 12/01");
    QTest::newRow("GRE Math 1 to 2, High")
        << 2 << 1 << 2 << std::optional(SkillLevel::High) << greTitle.arg(2) << false;
    QTest::newRow("GRE Math 2 to 3, Low") << 2 << 2 << 3 << std::optional(SkillLevel::Low) << greTitle.arg(3) << false;
    QTest::newRow("GRE Math 3 to 1, Medium")
        << 2 << 3 << 1 << std::optional(SkillLevel::Medium) << greTitle.arg(1) << false;
    QTest::newRow("GRE Math 1 to 3, no level yet")
        << 2 << 1 << 3 << std::optional<SkillLevel>() << greTitle.arg(3) << false;
    // GMAT Quantitative's first test has a fourth set and How to buy.
    QTest::newRow("GMAT Quantitative 1 to 2") << 0 << 1 << 2 << std::optional(SkillLevel::High)
                                              << QStringLiteral("Math Section Test  2 : V. 8.1 12/01") << false;
    QTest::newRow("GMAT Quantitative 2 to 1") << 0 << 2 << 1 << std::optional(SkillLevel::Low)
                                              << QStringLiteral("Math Section Test  1 : V. 8.1 12/01") << true;
}

void TestIntroSetup::choosingIsStartingOnIt()
{
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(std::optional<SkillLevel>, level);
    QFETCH(QString, title);
    QFETCH(bool, howToBuy);

    introtexts::IntroSetup before;
    Session s = startedOn(SectionKind(kind), from, level, before);
    s.LineBreak = separators::kCrLf;
    fillBank(s);
    const introtexts::IntroSetup setup = introtexts::choosePracticeTest(s, to, level);

    introtexts::IntroSetup fresh;
    const Session expected = startedOn(SectionKind(kind), to, level, fresh);
    QCOMPARE(setup.title, title);
    QCOMPARE(setup.title, fresh.title);
    QCOMPARE(setup.pageText, fresh.pageText);
    QCOMPARE(setup.pageText, before.pageText); // the instructions depend on the section only
    QCOMPARE(setup.howToBuyShown, howToBuy);
    QCOMPARE(configured(s), configured(expected));

    QVERIFY(fillBank(s));
    for (int b : {4, 30, 84})
        QCOMPARE(s.QuestionText[b], bank::deliveredItem(to, b)->stem.compose(s.BlankLine, s.LineBreak));
}

QTEST_GUILESS_MAIN(TestIntroSetup)
#include "tst_intro_setup.moc"
