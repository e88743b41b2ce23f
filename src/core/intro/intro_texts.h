#pragma once

#include "core/session/section_kind.h"

#include <QString>
#include <QStringList>

// The intro window's title and its information pages. Pages are lists of
// headings and paragraphs that the caller joins with the separator in force
// (see joinParagraphs), so a text keeps the separator of the moment it is
// composed. The section window's help page shares the instruction paragraphs.
namespace introtexts {

QString titleLabel(SectionKind testKind, int testNumber);

QString joinParagraphs(const QStringList &paragraphs, const QString &blankLine);

// Pieces shared with the section window's help page.
QStringList howToAnswer(SectionKind testKind); // "HOW TO ANSWER QUESTIONS" and its paragraph
QStringList timing(SectionKind testKind);      // "TIMING" and its paragraph
QStringList greMathHelp();                     // "(Quantitative) MATH HELP" and the comparison paragraph
QStringList greVerbalHelp();                   // "(GRE-Verbal) VERBAL HELP" and three paragraphs
QStringList gmatMathHelp();                    // "(QUANTITATIVE) MATH HELP", data sufficiency, A) to E)
QStringList grammarParagraph();                // the paragraph under the grammar heading

// Start-up instructions put into the intro window's text area at load.
QStringList startupInstructions(SectionKind testKind);
// The short version that GRE Verbal and GRE Analytical show at start-up.
QStringList shortInstructions();

// The three information pages.
QStringList instructionsPage(SectionKind testKind);
QStringList cadentorPage(SectionKind testKind);
QStringList howToBuyPage();

} // namespace introtexts
