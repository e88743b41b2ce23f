/*
 * Builds the section window's help page as an unjoined list of headings and paragraphs, taking the
 * GMAT variant when isGmat holds for the kind and the GRE variant otherwise. Each variant strings
 * together the pieces it shares with the intro window (introtexts), its own pacing-guide
 * paragraphs and, last, the window's key list from keys::sectionWindowHelp. Web addresses come
 * from maker::kSite plus a path and go into paragraphs through arg. The caller joins the list with
 * the separator in force.
 */
#include "core/intro/section_help.h"

#include "core/access/keys.h"
#include "core/intro/intro_texts.h"
#include "core/session/maker.h"

namespace section {

namespace {

// Appends the lists in argument order, so {"a"}, {"b", "c"} gives {"a", "b", "c"}; no lists, or
// only empty ones, give an empty list.
QStringList concat(std::initializer_list<QStringList> parts)
{
    QStringList out;
    for (const QStringList &p : parts)
        out += p;
    return out;
}

// Both links are built on maker::kSite, so a change there moves the pacing-guide page and the
// watch page together.
QString cadentorPageAddress()
{
    return maker::kSite + QStringLiteral("/cadentor");
}

QString watchPageAddress()
{
    return maker::kSite + QStringLiteral("/watch");
}

// Order of the page: title, how to answer, timing, math help, verbal help, the pacing-guide
// paragraphs, then the keys. Only the two pieces that vary by kind receive testKind. Each address
// goes into its paragraph through arg, which replaces the lowest-numbered % marker, so a literal
// that gained another marker would change which one gets the address.
QStringList greHelp(SectionKind testKind)
{
    return concat({
        {QStringLiteral("GRE Instructions")},
        introtexts::howToAnswer(testKind),
        introtexts::timing(testKind),
        introtexts::greMathHelp(),
        introtexts::greVerbalHelp(),
        {QStringLiteral("HOW THE TEST CADENTOR WORKS"),
         QStringLiteral("The Test Cadentor is our pacing training system for the GRE CAT. It sets a pace from the "
                        "skill level you entered (High: 85+ percentile, Medium: between 50 and 84, Low: below 50) "
                        "and shows a number in the top left corner. A number such as \"12.0.\" means that you "
                        "should be about on question 12. Our web page on the Test Cadentor (%1) explains it in "
                        "more detail.")
             .arg(cadentorPageAddress()),
         QStringLiteral("The test adapts to you: after good answers the questions get harder, after poor ones "
                        "easier. Very hard questions are therefore a good sign."),
         QStringLiteral("FINISHING THE TEST ON TIME"),
         QStringLiteral("The Test Cadentor helps you answer every question before time runs out, since "
                        "unfinished questions are penalised, without putting you so far ahead that you waste 10 "
                        "to 20 minutes on the last question. Remember that there is no going back."),
         QStringLiteral("ACCELERATING PROPERLY"),
         QStringLiteral("The first questions count much more than the later ones. Go slowly at the start and "
                        "faster at the end."),
         QStringLiteral("Questions (first 1/3)"),
         QStringLiteral("The Test Cadentor goes slowly here, as a brake for the all-important first 5 "
                        "questions."),
         QStringLiteral("Questions (second 1/3)"),
         QStringLiteral("The Test Cadentor speeds up to a \"normal\" pace. Being far ahead of it by question #13 "
                        "is a warning sign."),
         QStringLiteral("Questions (final 1/3)"),
         QStringLiteral("The Test Cadentor goes quickly. Move rapidly, and guess more if you are behind."),
         QStringLiteral("KNOWING WHEN TO CALL IT QUITS"),
         QStringLiteral("If the Test Cadentor shows \"10.0,\" when you start a question and \"11.5,\" a few "
                        "minutes later, you have spent 1.5 times the assigned time on that question."),
         QStringLiteral("USING THE TEST CADENTOR"),
         QStringLiteral("For your other tests, a watch with the Test Cadentor built in is offered on our web "
                        "page (%1).")
             .arg(watchPageAddress())},
        keys::sectionWindowHelp(),
    });
}

// Same frame as the GRE page, but the GMAT math help and a grammar heading with its paragraph take
// the place of the verbal help. The guide's stages are named by question numbers rather than by
// thirds, and there is no paragraph on finishing on time.
QStringList gmatHelp(SectionKind testKind)
{
    return concat({
        {QStringLiteral("GMAT Instructions")},
        introtexts::howToAnswer(testKind),
        introtexts::timing(testKind),
        introtexts::gmatMathHelp(),
        {QStringLiteral("GRAMMAR QUESTIONS (on the Verbal Section)")},
        introtexts::grammarParagraph(),
        {QStringLiteral("HOW THE GMAT CADENTOR WORKS"),
         QStringLiteral("The GMAT Cadentor is our pacing training system for the GMAT CAT. It sets a pace from "
                        "the skill level you entered (High: 85+ percentile, Medium: between 50 and 84, Low: below "
                        "50) and shows a number in the top left corner. A number such as '12.0.' means that you "
                        "should be about on question 12. Our web page on the Cadentor (%1) explains it in more "
                        "detail.")
             .arg(cadentorPageAddress()),
         QStringLiteral("The test adapts to you: after good answers the questions get harder, after poor ones "
                        "easier. Very hard questions are therefore a good sign."),
         QStringLiteral("ACCELERATING PROPERLY"),
         QStringLiteral("The first questions count much more than the later ones. Go slowly at the start and "
                        "faster at the end."),
         QStringLiteral("Questions # 1-11"),
         QStringLiteral("The GMAT Cadentor goes slowly here, as a brake for the all-important first 5 "
                        "questions."),
         QStringLiteral("Question #12-24"),
         QStringLiteral("The GMAT Cadentor speeds up to a \"normal\" pace. Being far ahead of it by question #13 "
                        "is a warning sign."),
         QStringLiteral("Question #25-end"),
         QStringLiteral("The GMAT Cadentor goes quickly. Move rapidly, and guess more if you are behind."),
         QStringLiteral("KNOWING WHEN TO CALL IT QUITS"),
         QStringLiteral("If the GMAT Cadentor shows '10.0' when you start a question and '11.5' a few minutes "
                        "later, you have spent 1.5 times the assigned time on that question."),
         QStringLiteral("USING THE GMAT CADENTOR"),
         QStringLiteral("You can buy or rent a pacing watch with the GMAT Cadentor built in from our web page "
                        "(%1).")
             .arg(watchPageAddress())},
        keys::sectionWindowHelp(),
    });
}

} // namespace

// The kind alone picks the variant; both variants pass the kind on to the kind-dependent shared
// pieces.
QStringList helpPage(SectionKind testKind)
{
    return isGmat(testKind) ? gmatHelp(testKind) : greHelp(testKind);
}

} // namespace section
