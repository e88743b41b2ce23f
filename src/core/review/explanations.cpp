#include "core/review/explanations.h"

#include "core/review/record.h"
#include "core/session/session.h"

#include <initializer_list>

namespace explanations {

namespace {

using enum SectionKind;

constexpr unsigned kinds(std::initializer_list<SectionKind> list)
{
    unsigned mask = 0;
    for (SectionKind k : list)
        mask |= 1u << int(k);
    return mask;
}
constexpr unsigned kAllKinds = kinds({GmatQuant, GmatVerbal, GreMath, GreVerbal, GreAnalytical});

// How a member composes its text, one token per piece:
//   H header H(q)   S short header S(q)   P the group's passage   L CR LF
//   B body with five choices   F body with four choices (no E line)
struct Member {
    int q;
    unsigned kinds;
    const char *recipe;
    int passage = 0;
    const char *firstLabel = "A) ";
    const char *fifthLabel = "E) ";
};

constexpr const char *kWideA = "A)  ";
constexpr const char *kWideE = "E)  ";
constexpr const char *kStandard = "HLB";

// The members that differ from the standard text H(q) L Body, by kind; a
// question and kind not listed composes the standard text.
constexpr Member kMembers[] = {
    {1, kAllKinds, kStandard, 0, "A) ", kWideE},
    {2, kinds({GmatVerbal, GreAnalytical}), "HLPLB", 2},
    {3, kinds({GmatVerbal, GreAnalytical}), "HLPLLB", 2},
    {4, kinds({GmatVerbal}), "HLPLLLB", 2},
    {4, kinds({GreAnalytical}), "HLPLLB", 2},
    {8, kinds({GreVerbal}), "PLHLB", 8},
    {8, kinds({GreMath}), "HLF"},
    {9, kinds({GreVerbal}), "PLHLB", 8},
    {10, kinds({GreVerbal}), "PLHLB", 8},
    {10, kinds({GmatQuant, GmatVerbal, GreMath, GreAnalytical}), kStandard, 0, "A) ", kWideE},
    {12, kinds({GmatVerbal}), "PLHLLB", 12, kWideA},
    {12, kinds({GreVerbal, GreAnalytical}), "PLHLB", 12},
    {13, kinds({GmatVerbal, GreVerbal, GreAnalytical}), "PLHLB", 12},
    {14, kinds({GmatVerbal, GreVerbal, GreAnalytical}), "PLSLB", 12},
    {15, kinds({GmatVerbal, GreVerbal, GreAnalytical}), "PLSLB", 12},
    {16, kinds({GreMath}), "HLF"},
    {22, kinds({GmatVerbal, GreVerbal, GreAnalytical}), "PLHLB", 22},
    {23, kinds({GmatVerbal, GreVerbal, GreAnalytical}), "PLHLB", 22},
    {24, kinds({GmatVerbal, GreVerbal, GreAnalytical}), "PLSLB", 22},
    {24, kinds({GreMath}), "HLF"},
    {25, kinds({GmatVerbal, GreVerbal, GreAnalytical}), "PLHLB", 22},
    {32, kinds({GmatVerbal, GreVerbal, GreAnalytical}), "PLHLB", 32},
    {33, kinds({GmatVerbal, GreVerbal, GreAnalytical}), "PLHLB", 32},
    {34, kinds({GmatVerbal, GreAnalytical}), "PLHLB", 32},
    {34, kinds({GreVerbal}), "PLLHLB", 32},
};

Member memberFor(int q, SectionKind testKind)
{
    const unsigned kind = int(testKind) >= 0 && int(testKind) < kSectionKinds ? 1u << int(testKind) : 0u;
    for (const Member &m : kMembers)
        if (m.q == q && (m.kinds & kind))
            return m;
    return {q, kAllKinds, kStandard};
}

// Buttons that behave apart from the text they write.
enum class FigureRule { Standard, LayoutOnly, Question2, Question9 };
struct Behaviour {
    int q;
    bool closesHelp;
    FigureRule figures;
};
constexpr Behaviour kBehaviours[] = {
    {2, true, FigureRule::Question2},   {9, true, FigureRule::Question9},
    {16, true, FigureRule::LayoutOnly}, // leaves question 2's figure as it is
    {19, false, FigureRule::Standard},  // 19 and 20 leave the help as it is
    {20, false, FigureRule::Standard},
};

Behaviour behaviourOf(int q)
{
    for (const Behaviour &b : kBehaviours)
        if (b.q == q)
            return b;
    return {q, true, FigureRule::Standard};
}

QString body(const Session &s, int b, const Member &m, bool fiveChoices)
{
    const QString &crLf = separators::kCrLf;
    const QString gap = crLf + crLf;
    const auto i = std::size_t(b);
    QString out = s.QuestionText[i] + gap + QLatin1String(m.firstLabel) + s.ChoiceA[i] + gap + QStringLiteral("B) ")
        + s.ChoiceB[i] + gap + QStringLiteral("C) ") + s.ChoiceC[i] + gap + QStringLiteral("D) ") + s.ChoiceD[i] + gap;
    if (fiveChoices)
        out += QLatin1String(m.fifthLabel) + s.ChoiceE[i] + gap;
    return out + s.Explanation[i];
}

} // namespace

QString header(const Session &s, int q)
{
    return QStringLiteral("Question # ") + QString::number(q) + QStringLiteral(", your answer = ")
        + s.AnswerLetter[std::size_t(q)];
}

QString text(const Session &s, int q)
{
    if (q < 1 || q > review::kRows)
        return {};
    const Member m = memberFor(q, s.TestKind);
    const int b = review::itemOf(s, q);
    QString out;
    for (const char *t = m.recipe; *t; ++t) {
        switch (*t) {
        case 'H':
            out += header(s, q);
            break;
        case 'S':
            out += QStringLiteral("Question # ") + QString::number(q);
            break;
        case 'P':
            out += s.PassageText[std::size_t(m.passage)];
            break;
        case 'L':
            out += separators::kCrLf;
            break;
        case 'B':
        case 'F':
            out += body(s, b, m, *t == 'B');
            break;
        }
    }
    return out;
}

bool closesHelp(int q)
{
    return behaviourOf(q).closesHelp;
}

FigureView figureView(int q, SectionKind testKind, int testNumber)
{
    // The math sections of tests 1 and 2 carry the figures in the band above
    // a lowered explanation; test 2's question 2 uses the first shape alone.
    const bool math = isQuantitative(testKind);
    const bool lowered2 = math && (testNumber == 1 || testNumber == 2);
    const bool lowered9 = math && testNumber == 1;
    switch (behaviourOf(q).figures) {
    case FigureRule::Standard:
        return {};
    case FigureRule::LayoutOnly:
        return {Layout::Full, Show::Keep, Show::Keep, Show::Keep};
    case FigureRule::Question2:
        return {lowered2 ? Layout::Figure : Layout::Full, Show::Visible,
                math && testNumber == 2 ? Show::Hidden : Show::Visible, Show::Hidden};
    case FigureRule::Question9:
        return {lowered9 ? Layout::Figure : Layout::Full, Show::Hidden, Show::Hidden, Show::Visible};
    }
    return {};
}

} // namespace explanations
