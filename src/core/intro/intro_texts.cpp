/*
 * Builds the intro window's title and instruction pages as lists of paragraphs, per section kind.
 * Small builders give shared blocks (how to answer, timing, the math and verbal helps, the grammar
 * paragraph), and concat strings them into whole pages. Callers join the paragraphs with the blank
 * line in force through joinParagraphs. GMAT and GRE kinds branch wherever the wording differs,
 * and links are formed from maker::kSite plus a path.
 */
#include "core/intro/intro_texts.h"

#include "core/session/maker.h"
#include "core/session/number_text.h"

#include <array>

namespace introtexts {

namespace {

// The fixed text before and after the signed test number in a title.
struct TitlePieces {
    const char *first;
    const char *last;
};

// Indexed by TestKind. The GRE Math piece carries no blank of its own: the
// test number's sign blank separates it.
constexpr std::array<TitlePieces, 5> kTitles = {{
    {"Math Section Test ", " : V. 8.1 12/01"},
    {"Verbal Section Test ", " : V. 8.1 12/01"},
    {"GRE-Math Section Test", " : V. 8.1 12/01"},
    {"GRE-Verbal Section Test ", ": V. 8.1 12/01"},
    {"GRE-Analytical Section Test ", ": V. 8.1 12/01"},
}};

// Appends the lists in the order given, so a page reads block by block as written at the call; a
// block passed twice appears twice.
QStringList concat(std::initializer_list<QStringList> parts)
{
    QStringList out;
    for (const QStringList &p : parts)
        out += p;
    return out;
}

// The path is appended to the site constant as it stands, with no separator added, so each path
// passed in begins with its own slash.
QString site(const char *path)
{
    return maker::kSite + QLatin1String(path);
}

} // namespace

QString titleLabel(SectionKind testKind, int testNumber)
{
    // A kind outside the table's five entries gives an empty title instead of reading past the
    // array.
    if (int(testKind) < 0 || int(testKind) >= int(kTitles.size()))
        return {};
    const TitlePieces &t = kTitles[std::size_t(testKind)];
    // The pieces' own blanks, or their lack, set the spacing around the signed number, as the note
    // on kTitles says for GRE Math.
    return QLatin1String(t.first) + signedText(testNumber) + QLatin1String(t.last);
}

QString joinParagraphs(const QStringList &paragraphs, const QString &blankLine)
{
    // The blank line goes between paragraphs only, not after the last; an empty list gives an
    // empty string.
    return paragraphs.join(blankLine);
}

QStringList howToAnswer(SectionKind testKind)
{
    // Only the test name in the sentence on going back differs by family; every other word of the
    // block is shared.
    const QString test = isGmat(testKind) ? QStringLiteral("GMAT CAT") : QStringLiteral("GRE CAT");
    // Heading first, then the paragraph; every help builder has this heading-then-paragraphs
    // shape, which concat keeps.
    return {QStringLiteral("HOW TO ANSWER QUESTIONS"),
            QStringLiteral("Answer each question by clicking the circle beside the choice you want; the circle fills "
                           "in. To change your answer, click another circle. When you are satisfied, press NEXT >> "
                           "and then CONFIRM to record it. As on the %1, you cannot go back to an earlier question, "
                           "and you cannot skip a question without answering it.")
                .arg(test)};
}

QStringList timing(SectionKind testKind)
{
    // The text depends only on the family, not on the section running: the GMAT paragraph names
    // both GMAT sections and the GRE one all three GRE sections.
    if (isGmat(testKind))
        return {QStringLiteral("TIMING"),
                QStringLiteral("You have 75 minutes for the Quantitative (Math) section and 75 minutes for the "
                               "Verbal section. As on test day, the clock shows no seconds until the final five "
                               "minutes of the section.")};
    return {QStringLiteral("TIMING"),
            QStringLiteral("You have 45 minutes for the Quantitative (Math) section, 30 minutes for the Verbal "
                           "section and 60 minutes for the Analytical section. As on test day, the clock shows no "
                           "seconds until the final five minutes of the section.")};
}

QStringList greMathHelp()
{
    // Explains the four-choice comparison questions of the GRE math section.
    return {QStringLiteral("(Quantitative) MATH HELP"),
            QStringLiteral("Quantitative Comparison questions give two quantities, one in Column (A) and one in "
                           "Column (B), sometimes with a condition above them that applies to both. Compare the two "
                           "and choose A if the quantity in Column A is greater, B if the quantity in Column B is "
                           "greater, C if the two quantities are equal, and D if the relationship cannot be "
                           "determined from the information given. These questions have only these four choices.")};
}

QStringList greVerbalHelp()
{
    // One paragraph per verbal question type, each with its own worked example.
    return {QStringLiteral("(GRE-Verbal) VERBAL HELP"),
            QStringLiteral("Antonyms: choose the word most nearly opposite in meaning to the word in capitals. For "
                           "\"HOT:\" the answer would be COLD. Consider every choice, since several may be partly "
                           "opposite and only one is the best."),
            QStringLiteral("Analogies: choose the pair of words whose relationship is most like the relationship "
                           "of the pair in capitals. CLOCK : TIME is matched by SPEEDOMETER : SPEED, because each "
                           "instrument measures the quantity paired with it. State the relationship in a sentence "
                           "before you look at the choices."),
            QStringLiteral("Sentence completion: choose the word or words that best complete the meaning of the "
                           "sentence as a whole. Look for signal words such as although, because and therefore, "
                           "and try your choice in every blank before you confirm it.")};
}

QStringList gmatMathHelp()
{
    // The five fixed Data Sufficiency choices follow as separate paragraphs, one per letter.
    return {QStringLiteral("(QUANTITATIVE) MATH HELP"),
            QStringLiteral("Data Sufficiency questions give a question and two statements, (1) and (2). Do not "
                           "solve the question: decide whether the statements give enough information to answer "
                           "it. The five choices are always the same:"),
            QStringLiteral("A) Statement (1) ALONE is sufficient, but statement (2) alone is not sufficient."),
            QStringLiteral("B) Statement (2) ALONE is sufficient, but statement (1) alone is not sufficient."),
            QStringLiteral("C) BOTH statements TOGETHER are sufficient, but NEITHER statement ALONE is "
                           "sufficient."),
            QStringLiteral("D) EACH statement ALONE is sufficient."),
            QStringLiteral("E) Statements (1) and (2) TOGETHER are NOT sufficient.")};
}

QStringList grammarParagraph()
{
    // A single paragraph with no heading; each page supplies its own heading before it.
    return {QStringLiteral("Each sentence has a part set off between the <...> symbols. Choose the version of that "
                           "part that corrects its error, if there is one. Choice (A) always repeats the given "
                           "selection, so choose (A) when you find no error.")};
}

QStringList startupInstructions(SectionKind testKind)
{
    // The GMAT start-up page differs from the one in instructionsPage only in its grammar heading,
    // "GRAMMAR QUESTIONS: (on the verbal section)".
    if (isGmat(testKind))
        return concat({{QStringLiteral("GMAT Instructions")},
                       howToAnswer(testKind),
                       timing(testKind),
                       gmatMathHelp(),
                       {QStringLiteral("GRAMMAR QUESTIONS: (on the verbal section)")},
                       grammarParagraph()});
    // GRE kinds use the full instructions page unchanged.
    return instructionsPage(testKind);
}

QStringList shortInstructions()
{
    // Built from the GRE Math kind, but the answer block depends only on the family and the timing
    // block covers all three GRE sections. It therefore also serves the verbal and analytical
    // sections that configureIntro opens on it, without the math and verbal helps that
    // instructionsPage adds.
    return concat(
        {{QStringLiteral("GRE Instructions")}, howToAnswer(SectionKind::GreMath), timing(SectionKind::GreMath)});
}

QStringList instructionsPage(SectionKind testKind)
{
    // The GMAT page here carries the heading "GRAMMAR QUESTIONS (Verbal section):", unlike the one
    // in startupInstructions.
    if (isGmat(testKind))
        return concat({{QStringLiteral("GMAT Instructions")},
                       howToAnswer(testKind),
                       timing(testKind),
                       gmatMathHelp(),
                       {QStringLiteral("GRAMMAR QUESTIONS (Verbal section):")},
                       grammarParagraph()});
    // The GRE page adds both GRE helps after timing; it has no grammar block.
    return concat({{QStringLiteral("GRE Instructions")},
                   howToAnswer(testKind),
                   timing(testKind),
                   greMathHelp(),
                   greVerbalHelp()});
}

QStringList cadentorPage(SectionKind testKind)
{
    // Numbered hints, appended as the final paragraphs of both pacing pages.
    const QStringList hints = {
        QStringLiteral("HINTS FOR USE:"),
        QStringLiteral("1. The Test Cadentor is a training wheel: glance at it about once every 10 minutes, or "
                       "when you are stuck on a question, rather than after every question."),
        QStringLiteral("2. Some questions respond to brute time investment and others do not; if more time is "
                       "not bringing you closer to an answer, make your best guess and move on."),
        QStringLiteral("3. Try to stay within 1-3 questions of the Cadentor.")};
    // Placed right after the opening paragraphs on both pages.
    const QString adapts = QStringLiteral(
        "Remember that the test adapts to you: the better you answer, the harder the questions become, and the "
        "reverse. Very hard questions are therefore a good sign.");
    // The GMAT page describes a number with tenths and question ranges 1-11, 12-24 and 25 onward.
    // The GRE page describes whole question numbers and ranges by thirds of the GRE Math section.
    // Both pages take their two links from site().
    if (isGmat(testKind))
        return concat(
            {{QStringLiteral("HOW THE GMAT CADENTOR WORKS"),
              QStringLiteral("The GMAT Cadentor is our pacing training system for the GMAT CAT."),
              QStringLiteral("It sets a pace from the skill level you enter (High: 85+ percentile, Medium: between "
                             "50 and 84, Low: below 50) and shows a number on top, with the time remaining below "
                             "it. A number such as \"12.2\" means that you should be about two tenths of the way "
                             "through question 12. Our web page on the Cadentor (%1) explains it further.")
                  .arg(site("/cadentor")),
              adapts, QStringLiteral("FINISHING THE TEST ON TIME"),
              QStringLiteral("The Cadentor helps you finish every question before time runs out, since unfinished "
                             "questions are penalised, without being so far ahead that you waste 10 to 20 minutes "
                             "on the last question. There is no going back to earlier questions."),
              QStringLiteral("ACCELERATING PROPERLY"),
              QStringLiteral("The first questions count much more than the later ones, so go slowly at the start "
                             "and faster at the end."),
              QStringLiteral("Questions # 1-11"),
              QStringLiteral("The Cadentor goes slowly here: it is a brake for the all-important first questions, "
                             "above all the first 5."),
              QStringLiteral("Question #12-24"),
              QStringLiteral("The Cadentor speeds up to a \"normal\" pace. If you are far ahead of it by question "
                             "#13, take that as a warning sign."),
              QStringLiteral("Question #25-end"),
              QStringLiteral("The Cadentor goes quickly. Move rapidly, and guess more if you are behind."),
              QStringLiteral("KNOWING WHEN TO CALL IT QUITS"),
              QStringLiteral("If the Cadentor shows \"10.0,\" when you start a question and \"11.5,\" a few minutes "
                             "later, you have spent 1.5 times the assigned time on that question."),
              QStringLiteral("USING THE GMAT CADENTOR"),
              QStringLiteral("You can buy or rent a watch with the Cadentor built in from our web page (%1).")
                  .arg(site("/watch"))},
             hints});
    // The GRE branch uses the same two link paths as the GMAT branch.
    return concat(
        {{QStringLiteral("HOW THE TEST CADENTOR WORKS"),
          QStringLiteral("The Test Cadentor is our pacing training system for the GRE CAT."),
          QStringLiteral("It sets a pace from the skill level you enter (High: 85+ percentile, Medium: between 50 "
                         "and 84, Low: below 50) and shows a number such as \"12.0\", meaning that you should be "
                         "about on question 12. Our web page on the Test Cadentor (%1) explains it further.")
              .arg(site("/cadentor")),
          adapts, QStringLiteral("FINISHING THE TEST ON TIME"),
          QStringLiteral("The Test Cadentor helps you finish every question before time runs out, since unfinished "
                         "questions are penalised, without being so far ahead that you waste 10 to 20 minutes on "
                         "the last question. There is no going back to earlier questions."),
          QStringLiteral("ACCELERATING PROPERLY"),
          QStringLiteral("The first questions count much more than the later ones, so go slowly at the start and "
                         "faster at the end."),
          QStringLiteral("Questions 1 through 9 on the GRE Math: (first 1/3 of questions)"),
          QStringLiteral("The Test Cadentor goes slowly here: it is a brake for the all-important first 5 "
                         "questions."),
          QStringLiteral("Questions 10 through 18 on the GRE Math: (second 1/3 of questions)"),
          QStringLiteral("The Test Cadentor speeds up to a \"normal\" pace. If you are far ahead of it by question "
                         "#13, take that as a warning sign."),
          QStringLiteral("Questions 19 through 28 on the GRE Math: (third 1/3 of questions)"),
          QStringLiteral("The Test Cadentor goes quickly. Move rapidly, and guess if you are behind."),
          QStringLiteral("KNOWING WHEN TO CALL IT QUITS"),
          QStringLiteral("If the Test Cadentor shows \"10\" when you start a question and \"11.5,\" later, you have "
                         "spent 1.5 times the suggested time on that question."),
          QStringLiteral("USING THE TEST CADENTOR"),
          QStringLiteral("A watch with the Test Cadentor built in, for your other tests, is offered on our web page "
                         "(%1).")
              .arg(site("/watch"))},
         hints});
}

QStringList howToBuyPage()
{
    // Paragraphs for the How to buy page; configureIntro shows its button only when the record's
    // GmatQuantFirstTest is 1. Both links come from site(), so they follow maker::kSite.
    return {QStringLiteral("There are two options:"),
            QStringLiteral("Option 1: the five GMAT practice tests alone, each with the Test Cadentor built in and "
                           "a full answer page with written explanations, for $29.95."),
            QStringLiteral("Option 2: the complete preparation package: the five GMAT practice tests together with "
                           "our online guides to every question type and to pacing, for $49.95."),
            QStringLiteral("To buy the GMAT tests, visit our purchase page: %1").arg(site("/buy")),
            QStringLiteral("You can also buy or rent a pacing watch with the Test Cadentor built in from our web "
                           "page: %1")
                .arg(site("/watch"))};
}

} // namespace introtexts
