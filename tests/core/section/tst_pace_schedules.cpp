/*
 * Checks the pace schedule and section values that a skill-level choice writes into a configured
 * session. For every section kind and level, the section size, length, name and adaptive start
 * values must come out as listed, and the schedule must run from 0, rise strictly and end one
 * second past the section length. Table rows pin sample entries. A second choice must replace
 * everything the first one wrote. On GRE Math, the entries past its own size must keep their
 * values.
 */
#include "support/tenths_print.h"

#include "core/section/pace_schedules.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QTest>

// Lets SkillLevel serve as a QTest data column and as a QFETCH type.
Q_DECLARE_METATYPE(SkillLevel)

class TestPaceSchedules : public QObject {
    Q_OBJECT
private slots:
    void everySchedule_data();
    void everySchedule();
    void knownValues_data();
    void knownValues();
    void lastLevelWins();
    void shortSectionKeepsQuantEntriesAbove();
};

namespace {

// A fresh session configured for the given kind as test 1, before any level choice; the kinds used
// here are 0 to 4.
Session configured(int kind)
{
    Session s;
    configureSession(s, {SectionKind(kind), 1});
    return s;
}

} // namespace

void TestPaceSchedules::everySchedule_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<SkillLevel>("level");
    QTest::addColumn<int>("setSize");
    QTest::addColumn<int>("sectionSeconds");
    QTest::addColumn<QString>("name");

    // One row per kind: set size, section seconds, and the expected section name for each level in
    // the order Low, Medium, High. Only kind 2 names its Medium level differently.
    const struct {
        int kind, setSize, seconds;
        const char *names[3];
    } sections[] = {
        {0, 37, 4499, {"Quantitative", "Quantitative", "Quantitative"}},
        {1, 41, 4499, {"Verbal", "Verbal", "Verbal"}},
        {2, 28, 2699, {"GRE-Quantitative", "GRE-Math", "GRE-Quantitative"}},
        {3, 30, 1799, {"GRE-Verbal", "GRE-Verbal", "GRE-Verbal"}},
        {4, 35, 3599, {"GRE-Analytical", "GRE-Analytical", "GRE-Anlytical"}},
    };
    const char *levelNames[] = {"Low", "Medium", "High"};
    // Fifteen rows, five kinds by three levels; the row name takes its level word from levelNames
    // at the same index that is cast to SkillLevel.
    for (const auto &sec : sections)
        for (int l = 0; l < 3; ++l)
            QTest::addRow("kind %d %s", sec.kind, levelNames[l])
                << sec.kind << SkillLevel(l) << sec.setSize << sec.seconds << QString::fromLatin1(sec.names[l]);
}

// Every schedule starts at 0, rises strictly (each question gets time) and
// ends one second after SectionSeconds at index SetSize; a level choice
// writes the section and the adaptive start values.
void TestPaceSchedules::everySchedule()
{
    QFETCH(int, kind);
    QFETCH(SkillLevel, level);
    QFETCH(int, setSize);
    QFETCH(int, sectionSeconds);
    QFETCH(QString, name);

    Session s = configured(kind);
    chooseSkillLevel(s, level);
    QCOMPARE(int(s.SetSize), setSize);
    QCOMPARE(int(s.SectionSeconds), sectionSeconds);
    QCOMPARE(s.SectionName, name);
    // The choice also sets the adaptive start: ability 300 tenths, SetOffset equal to the set
    // size, and question 1 both current and paced.
    QCOMPARE(s.AbilityScore.value(), Tenths::fromCount(300));
    QCOMPARE(int(s.SetOffset), setSize);
    QCOMPARE(int(s.CurrentQuestion), 1);
    QCOMPARE(int(s.PaceQuestion), 1);

    // The schedule that paceSchedule returns has setSize + 1 entries, index 0 through setSize, so
    // index setSize is the last one.
    QCOMPARE(int(paceSchedule(SectionKind(kind), level).size()), setSize + 1);
    QVERIFY(s.PaceSchedule[0].isSet());
    QCOMPARE(int(s.PaceSchedule[0]), 0);
    // The failure message names the index that did not rise.
    for (int n = 1; n <= setSize; ++n)
        QVERIFY2(s.PaceSchedule[n] > s.PaceSchedule[n - 1], qPrintable(QString::number(n)));
    // For example, GRE Math has 28 questions and 2699 seconds, so entry 28 must read 2700.
    QCOMPARE(int(s.PaceSchedule[setSize]), sectionSeconds + 1);
}

void TestPaceSchedules::knownValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<SkillLevel>("level");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("seconds");

    // Medium GRE Math starts at 110 s for question 1, against 105 s at Low (see lastLevelWins).
    QTest::newRow("GRE Math medium q1") << 2 << SkillLevel::Medium << 1 << 110;
    QTest::newRow("GRE Math medium q13") << 2 << SkillLevel::Medium << 13 << 1385;
    QTest::newRow("GRE Math medium q25") << 2 << SkillLevel::Medium << 25 << 2460;
    QTest::newRow("GRE Math low q10") << 2 << SkillLevel::Low << 10 << 1045;
    QTest::newRow("GRE Math high q2") << 2 << SkillLevel::High << 2 << 205;
    QTest::newRow("GMAT Quant q21") << 0 << SkillLevel::High << 21 << 2975;
    QTest::newRow("GMAT Verbal low q8") << 1 << SkillLevel::Low << 8 << 1085;
    QTest::newRow("GMAT Verbal high q40") << 1 << SkillLevel::High << 40 << 4370;
    QTest::newRow("GRE Verbal medium q5") << 3 << SkillLevel::Medium << 5 << 245;
    QTest::newRow("GRE Verbal high q24") << 3 << SkillLevel::High << 24 << 1440;
    QTest::newRow("GRE Analytical low q7") << 4 << SkillLevel::Low << 7 << 800;
    QTest::newRow("GRE Analytical high q4") << 4 << SkillLevel::High << 4 << 410;
}

void TestPaceSchedules::knownValues()
{
    QFETCH(int, kind);
    QFETCH(SkillLevel, level);
    QFETCH(int, n);
    QFETCH(int, seconds);
    Session s = configured(kind);
    chooseSkillLevel(s, level);
    QCOMPARE(int(s.PaceSchedule[n]), seconds);
}

void TestPaceSchedules::lastLevelWins()
{
    Session s = configured(2);
    chooseSkillLevel(s, SkillLevel::Medium);
    // The adaptive state is changed between the two choices, so the second choice has to reset it.
    s.AbilityScore = Tenths::fromCount(413); // a choice also resets the adaptive state
    s.CurrentQuestion = 7;
    chooseSkillLevel(s, SkillLevel::Low);
    QCOMPARE(s.SectionName, QStringLiteral("GRE-Quantitative"));
    QCOMPARE(int(s.SectionSeconds), 2699);
    // 105 is Low's first entry, against Medium's 110, which shows that the whole schedule was
    // replaced.
    QCOMPARE(int(s.PaceSchedule[1]), 105);
    QCOMPARE(s.AbilityScore.value(), Tenths::fromCount(300));
    QCOMPARE(int(s.CurrentQuestion), 1);
    chooseSkillLevel(s, SkillLevel::Medium);
    QCOMPARE(s.SectionName, QStringLiteral("GRE-Math"));
    QCOMPARE(int(s.PaceSchedule[1]), 110);
}

void TestPaceSchedules::shortSectionKeepsQuantEntriesAbove()
{
    Session s = configured(2);
    chooseSkillLevel(s, SkillLevel::Medium);
    // Entries 29 to 37 lie past GRE Math's 28 questions; the last value, 4500 at index 37, is kind
    // 0's 4499 seconds plus one at its set size of 37.
    const int expected[] = {3805, 3890, 3975, 4060, 4140, 4220, 4300, 4380, 4500};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(int(s.PaceSchedule[29 + i]), expected[i]);
    // Nothing is written past index 37.
    QVERIFY(!s.PaceSchedule[38].isSet());
}

QTEST_GUILESS_MAIN(TestPaceSchedules)
#include "tst_pace_schedules.moc"
