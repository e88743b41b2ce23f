/*
 * Holds the answer page's column help in its two wordings, along with the tables behind the link
 * to the maker's pages and behind the offer made on Quit. helpText picks one HelpWording by the
 * Wording value. It joins fixed column headings and descriptions with the caller's line break and
 * indents the paragraphs that differ between the wordings. getMore and quitOffer look the section
 * kind up in small tables, only for test number 1. They build each address by appending the
 * entry's path to maker::kSite.
 */
#include "core/review/answer_page_help.h"

#include "core/session/maker.h"

namespace answerpagehelp {

namespace {

using enum SectionKind;

// The Test Cadentor paragraphs (a) to (c) and the closing line, in the two
// wordings; everything else in the help is common to both.
struct HelpWording {
    const char *relation;
    const char *lowScorers;
    const char *blue;
    const char *closing;
};

// Entry 0 is the PageBuild wording and entry 1 the HelpButton one; helpText picks by position, so
// the order must stay. Paragraphs may hold %1 where the site address goes.
constexpr HelpWording kWordings[] = {
    {// the page build
     "This figure is the time you spent on the question in relation to the time the Test Cadentor allocated to "
     "it. The ideal time is not the same for every question: the computer-adaptive test values the early "
     "questions much more than the later ones, so the early questions are given more time and the later ones "
     "less. To learn how the GMAT and GRE computer-adaptive tests work, visit our web pages at %1.",
     "If you score below the 50th percentile, make sure you get the early, valuable questions right, then hurry "
     "through the rest so that you avoid the penalty for unfinished questions. This is why the Test Cadentor "
     "gives low scorers much more time at the start and much less later on. At the higher skill levels the time "
     "is spread more evenly, and you should attempt every question.",
     "A question on which you spent more than double the allocated time is shown in BLUE. Our GMAT and GRE "
     "pacing pages at %1 tell you more about pacing. The first question of a reading-comprehension passage tends "
     "to take more than its allotted time, since that is when you read the passage.",
     "Press the gray button to see the question explanations."},
    {// the help button
     "The figure compares the time you took on the question with the time the Test Cadentor set aside for it. "
     "The right amount of time differs from question to question, because the computer-adaptive test weighs the "
     "early questions far more heavily than the later ones: early questions deserve more time, later ones less. "
     "Our web pages at %1 explain how the GMAT and GRE computer-adaptive tests work.",
     "Candidates below the 50th percentile should concentrate on answering the early, valuable questions "
     "correctly and then move quickly through the remaining ones, so as not to be penalised for unfinished "
     "questions. The Test Cadentor therefore gives low scorers much more time early and much less later, while "
     "the higher skill levels get a flatter distribution and should attempt every question.",
     "Any question on which you spent more than twice the allocated time appears in BLUE. For more on pacing, "
     "see our GMAT and GRE pacing pages at %1. Expect the first question of a reading-comprehension passage to "
     "take more than its allotted time: you read the passage there.",
     "Press the gray button to see the question explanation."},
};

QString indented(const char *paragraph)
{
    // Five spaces indent the paragraph, and each %1 in it is replaced with maker::kSite.
    return QStringLiteral("     ") + QString::fromUtf8(paragraph).replace(QStringLiteral("%1"), maker::kSite);
}

struct GetMoreEntry {
    SectionKind testKind;
    const char *caption;
    const char *path;
};
// GmatQuant has a null caption, which getMore turns into kGetMoreDesignCaption; a kind that is not
// listed gets no button.
constexpr GetMoreEntry kGetMore[] = {
    {GreMath, "Download more GRE tests and interpret your score", "/gre"},
    {GmatQuant, nullptr, "/gmat"}, // keeps the button's design caption
};

struct QuitOfferEntry {
    SectionKind testKind;
    const char *question;
    const char *path;
};
// The questions keep their leading and trailing spaces as written.
constexpr QuitOfferEntry kQuitOffers[] = {
    {GmatQuant, " Would you like to get more GMAT resources and find out how to interpret your score? ",
     "/gmattest.html"},
    {GreMath, " Would you like to get more GRE resources and find out how to interpret your score? ", "/gretest.html"},
};

} // namespace

QString helpText(Wording wording, const QString &lineBreak)
{
    // Any wording other than PageBuild takes the second entry.
    const HelpWording &w = kWordings[wording == Wording::PageBuild ? 0 : 1];
    const QString &L = lineBreak;
    const QString LL = L + L;
    // Each column is a heading line, then its text, then a blank line. The TC column joins its
    // three indented paragraphs with single breaks and ends in a blank line before Ex, whose
    // closing line is not indented.
    return QStringLiteral("PRESS 'CLEAR HELP' to close this display") + L
        + QStringLiteral("This page shows the full diagnostic of your test on one screen. Having everything in "
                         "one place makes it easier to analyse the test and to move between the questions.")
        + LL + QStringLiteral("COLUMN #") + L + QStringLiteral("This is the question number.") + LL
        + QStringLiteral("COLUMN Yr: your answer") + L
        + QStringLiteral("This is the answer you have given. If it is incorrect, it is shown in red.") + LL
        + QStringLiteral("COLUMN Ri: right answer") + L + QStringLiteral("This is the correct answer to the question.")
        + LL + QStringLiteral("COLUMN Ti: time elapsed") + L
        + QStringLiteral("This is the amount of time you spent on the given question.") + LL
        + QStringLiteral("COLUMN TC: Test Cadentor Analysis (patent-pending)") + L + indented(w.relation) + L
        + indented(w.lowScorers) + L + indented(w.blue) + L + L + QStringLiteral("COLUMN Ex") + L
        + QString::fromUtf8(w.closing);
}

std::optional<GetMore> getMore(SectionKind testKind, int testNumber)
{
    // Only the first test gets the button, whatever the kind.
    if (testNumber != 1)
        return std::nullopt;
    for (const GetMoreEntry &e : kGetMore)
        if (e.testKind == testKind)
            return GetMore{e.caption ? QString::fromUtf8(e.caption) : kGetMoreDesignCaption,
                           maker::kSite + QLatin1String(e.path)};
    return std::nullopt;
}

QString pageNotOpened(const QString &address)
{
    // The address follows two newlines, so it stands on a line of its own for copying.
    return QStringLiteral("The page could not be opened: no web browser could be started. You can open it "
                          "yourself at this address:\n\n%1")
        .arg(address);
}

std::optional<QuitOffer> quitOffer(SectionKind testKind, int testNumber, int offerMoreOnQuit)
{
    // offerMoreOnQuit must be exactly 1; any other value, zero included, means no offer, as does
    // any test other than the first.
    if (offerMoreOnQuit != 1 || testNumber != 1)
        return std::nullopt;
    for (const QuitOfferEntry &e : kQuitOffers)
        if (e.testKind == testKind)
            return QuitOffer{QString::fromUtf8(e.question), maker::kSite + QLatin1String(e.path)};
    return std::nullopt;
}

} // namespace answerpagehelp
