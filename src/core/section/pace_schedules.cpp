/*
 * Holds the pacing schedules and section settings for five sections, with three skill levels each,
 * and installs one level into a Session. kSections rows are indexed by the integer value of
 * SectionKind, so sectionOf and paceSchedule return nothing for kinds outside the five.
 * chooseSkillLevel always applies the GMAT Quantitative row first. It then applies the row of the
 * session's TestKind when that is a different one of the five, and leaves the starting question,
 * pace question and ability score as the first pass set them.
 */
#include "core/section/pace_schedules.h"

#include "core/session/session.h"

#include <array>

namespace {

// Each schedule has setSize + 1 entries: entry 0 is 0 and the last is one second past the
// section's sectionSeconds. For example, GMAT Quantitative has 38 entries ending at 4500 for its
// 37 questions and 4499 seconds.
constexpr std::array kGmatQuant = {0,    155,  305,  455,  605,  750,  895,  1040, 1185, 1330, 1475, 1615, 1755,
                                   1895, 2035, 2170, 2305, 2440, 2575, 2710, 2845, 2975, 3100, 3215, 3325, 3425,
                                   3525, 3620, 3715, 3805, 3890, 3975, 4060, 4140, 4220, 4300, 4380, 4500};

// Low and Medium share this schedule; High has its own.
constexpr std::array kGmatVerbalLowMedium = {0,    140,  280,  415,  550,  685,  820,  955,  1085, 1215, 1345,
                                             1470, 1590, 1710, 1830, 1950, 2065, 2180, 2295, 2410, 2525, 2640,
                                             2750, 2855, 2955, 3050, 3145, 3240, 3335, 3430, 3525, 3615, 3705,
                                             3795, 3885, 3970, 4055, 4140, 4225, 4310, 4390, 4500};
constexpr std::array kGmatVerbalHigh = {0,    135,  270,  400,  530,  660,  785,  910,  1025, 1140, 1255,
                                        1370, 1485, 1595, 1705, 1815, 1925, 2035, 2145, 2250, 2355, 2460,
                                        2565, 2670, 2775, 2880, 2985, 3090, 3195, 3300, 3405, 3505, 3605,
                                        3705, 3805, 3905, 4005, 4100, 4190, 4280, 4370, 4500};

constexpr std::array kGreMathLow = {0,    105,  210,  315,  420,  525,  630,  735,  840,  945,
                                    1045, 1145, 1245, 1345, 1445, 1540, 1635, 1730, 1825, 1920,
                                    2010, 2100, 2190, 2275, 2360, 2445, 2530, 2615, 2700};
constexpr std::array kGreMathMedium = {0,    110,  220,  330,  440,  550,  655,  760,  865,  970,
                                       1075, 1180, 1285, 1385, 1485, 1585, 1685, 1785, 1870, 1955,
                                       2040, 2125, 2210, 2295, 2380, 2460, 2540, 2620, 2700};
constexpr std::array kGreMathHigh = {0,    100,  205,  310,  415,  520,  625,  730,  830,  930,
                                     1030, 1130, 1230, 1325, 1420, 1515, 1610, 1705, 1800, 1890,
                                     1980, 2070, 2160, 2250, 2340, 2430, 2520, 2610, 2700};

constexpr std::array kGreVerbalLow = {0,    45,   90,   135,  185,  235,  285,  335,  390,  445,  500,
                                      560,  625,  695,  765,  835,  905,  975,  1045, 1110, 1175, 1240,
                                      1305, 1370, 1435, 1500, 1560, 1620, 1680, 1740, 1800};
constexpr std::array kGreVerbalMedium = {0,    50,   100,  150,  200,  245,  290,  335,  380,  435,  490,
                                         555,  625,  695,  765,  835,  905,  975,  1045, 1110, 1175, 1240,
                                         1305, 1370, 1435, 1500, 1560, 1620, 1680, 1740, 1800};
constexpr std::array kGreVerbalHigh = {0,    50,   100,  150,  200,  250,  305,  360,  415,  470,  525,
                                       590,  660,  730,  795,  860,  925,  990,  1055, 1120, 1185, 1250,
                                       1315, 1380, 1440, 1500, 1560, 1620, 1680, 1740, 1800};

constexpr std::array kGreAnalyticalLow = {0,    115,  230,  345,  460,  575,  690,  800,  910,  1020, 1130, 1235,
                                          1340, 1445, 1550, 1655, 1760, 1865, 1965, 2065, 2165, 2265, 2365, 2460,
                                          2555, 2650, 2745, 2840, 2935, 3030, 3125, 3220, 3315, 3410, 3505, 3600};
constexpr std::array kGreAnalyticalMedium = {0,    110,  220,  330,  440,  550,  660,  770,  880,  990,  1095, 1200,
                                             1305, 1410, 1515, 1620, 1725, 1830, 1935, 2040, 2145, 2245, 2345, 2445,
                                             2545, 2645, 2745, 2840, 2935, 3030, 3125, 3220, 3315, 3410, 3505, 3600};
constexpr std::array kGreAnalyticalHigh = {0,    100,  200,  305,  410,  520,  630,  740,  850,  955,  1060, 1165,
                                           1270, 1375, 1480, 1585, 1690, 1795, 1900, 2005, 2110, 2215, 2320, 2425,
                                           2525, 2625, 2725, 2825, 2925, 3025, 3125, 3220, 3315, 3410, 3505, 3600};

// One section's settings; schedule and name are indexed by int(SkillLevel), so in the order Low,
// Medium, High.
struct Section {
    int setSize;
    int sectionSeconds;
    std::array<std::span<const int>, 3> schedule; // Low, Medium, High
    std::array<const char *, 3> name;             // Low, Medium, High
};

// Row order must follow SectionKind's integer values, since sectionOf indexes this array by them.
const std::array<Section, 5> kSections = {{
    {37, 4499, {kGmatQuant, kGmatQuant, kGmatQuant}, {"Quantitative", "Quantitative", "Quantitative"}},
    {41, 4499, {kGmatVerbalLowMedium, kGmatVerbalLowMedium, kGmatVerbalHigh}, {"Verbal", "Verbal", "Verbal"}},
    {28, 2699, {kGreMathLow, kGreMathMedium, kGreMathHigh}, {"GRE-Quantitative", "GRE-Math", "GRE-Quantitative"}},
    {30, 1799, {kGreVerbalLow, kGreVerbalMedium, kGreVerbalHigh}, {"GRE-Verbal", "GRE-Verbal", "GRE-Verbal"}},
    {35,
     3599,
     {kGreAnalyticalLow, kGreAnalyticalMedium, kGreAnalyticalHigh},
     {"GRE-Analytical", "GRE-Analytical", "GRE-Anlytical"}},
}};

const Section *sectionOf(SectionKind testKind)
{
    // A kind outside the rows gives nullptr instead of reading past the array.
    return int(testKind) >= 0 && int(testKind) < int(kSections.size()) ? &kSections[std::size_t(testKind)] : nullptr;
}

void writeSchedule(Session &s, std::span<const int> schedule)
{
    // Entry n goes to PaceSchedule[n], so index 0 holds the zero start that runPace reads as the
    // start of question 1's allotment.
    for (std::size_t n = 0; n < schedule.size(); ++n)
        s.PaceSchedule[n] = schedule[n];
}

} // namespace

std::span<const int> paceSchedule(SectionKind testKind, SkillLevel level)
{
    const Section *section = sectionOf(testKind);
    // An unknown kind gives an empty span.
    return section ? section->schedule[std::size_t(level)] : std::span<const int>();
}

void chooseSkillLevel(Session &s, SkillLevel level)
{
    // Every section writes the GMAT Quantitative values first and then its
    // own over them, so a shorter section keeps the GMAT entries above its
    // last question; nothing reads those entries.
    const Section &quant = kSections[0];
    s.SectionSeconds = quant.sectionSeconds;
    writeSchedule(s, quant.schedule[std::size_t(level)]);
    // PaceQuestion, AbilityScore and CurrentQuestion are not touched again below, so these start
    // values hold for every section.
    s.PaceQuestion = 1;
    s.AbilityScore = kStartScore;
    // SetOffset equal to setSize starts in the second set: with recordQuestionOnScreen's BankIndex
    // = SetOffset + question, question 1 of GRE Math (setSize 28) reads bank item 29.
    s.SetOffset = quant.setSize;
    s.SetSize = quant.setSize;
    s.CurrentQuestion = 1;
    // fromLatin1 suffices because every name literal in kSections is plain ASCII.
    s.SectionName = QString::fromLatin1(quant.name[std::size_t(level)]);

    const Section *own = sectionOf(s.TestKind);
    // An unknown kind keeps the GMAT Quantitative values; GMAT Quantitative itself needs no second
    // pass.
    if (!own || own == &quant)
        return;
    s.SectionSeconds = own->sectionSeconds;
    writeSchedule(s, own->schedule[std::size_t(level)]);
    s.SetOffset = own->setSize;
    s.SetSize = own->setSize;
    s.SectionName = QString::fromLatin1(own->name[std::size_t(level)]);
}

QString skillLevelName(SkillLevel level)
{
    static constexpr const char *kNames[] = {"Low", "Medium", "High"};
    // The enum order Low, Medium, High matches this array's order.
    return QString::fromLatin1(kNames[std::size_t(level)]);
}
