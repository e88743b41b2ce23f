/*
 * Builds the answer page's rows, the score and the sentences a screen reader speaks, all from a
 * Session record. buildAnswerPage walks questions 1..questionCount and fills each row from the
 * record's per-question arrays through the gridcells helpers. It collects the right answers in
 * page.right, which then feeds the verbal breakdown and the score.
 */
#include "core/review/answer_page_content.h"

#include "core/access/spoken.h"
#include "core/review/grid_cells.h"
#include "core/review/record.h"
#include "core/session/session.h"

#include <QStringList>

namespace review {

QString spokenRow(int question, const QString &yourAnswer, const QString &rightAnswer, const Session &s)
{
    // The record's per-question arrays are indexed by the question number itself.
    const auto i = std::size_t(question);
    QStringList parts;
    parts << (yourAnswer.isEmpty() ? QStringLiteral("no answer") : QStringLiteral("your answer ") + yourAnswer);
    if (!rightAnswer.isEmpty())
        parts << QStringLiteral("right answer ") + rightAnswer;
    // Time is spoken when either minutes or seconds is set, and the ratio only when its own value
    // is set, so each part can be left out on its own.
    if (s.SpentMinutes[i].isSet() || s.SpentSeconds[i].isSet())
        parts << spoken::quantity(s.SpentMinutes[i], "minute") + QLatin1Char(' ')
                + spoken::quantity(s.SpentSeconds[i], "second");
    if (s.TimeRatio[i].isSet())
        parts << gridcells::ratioText(s.TimeRatio[i]) + QStringLiteral(" of the guide's time");
    return QStringLiteral("Question %1: ").arg(question) + parts.join(QStringLiteral(", "));
}

QString spokenExplanation(int question, const QString &explanation)
{
    // Any question number below 1 gets the plain heading.
    const QString heading =
        question > 0 ? QStringLiteral("Explanation of question %1. ").arg(question) : QStringLiteral("Explanation. ");
    return heading + spoken::oneLine(explanation);
}

AnswerPageContent buildAnswerPage(const Session &s)
{
    AnswerPageContent page;

    const int questions = questionCount(s);
    for (int q = 1; q <= questions; ++q) {
        const auto i = std::size_t(q);
        AnswerRow row;
        row.question = q;
        row.yourAnswer = s.AnswerLetter[i];
        row.rightAnswer = s.RightLetter[i];
        row.time = gridcells::timeText(s.SpentMinutes[i], s.SpentSeconds[i], s.TimeRatio[i]);
        row.slow = gridcells::isSlow(s.TimeRatio[i]);
        row.wrong = gridcells::isWrong(s, q);
        row.spoken = spokenRow(q, row.yourAnswer, row.rightAnswer, s);
        // page.right must be complete before the breakdown and scoreFrom below read it.
        if (scoring::isRight(s, q))
            page.right.add(q);
        page.rows.push_back(row);
    }

    if (s.TestKind == SectionKind::GmatVerbal)
        page.verbalBreakdown = scoring::verbalBreakdown(page.right);

    page.result = scoring::scoreFrom(s, page.right);
    // The spoken score gets the score as displayed for the kind, the percentile, SetSize as the
    // total and the number right.
    page.spokenScore = spoken::scoreSentence(scoring::displayedScore(s.TestKind, page.result.score),
                                             page.result.percentile, s.SetSize, page.right.total());
    // The breakdown exists only for GmatVerbal and is appended flattened to one line.
    if (page.verbalBreakdown)
        page.spokenScore += QLatin1Char(' ') + spoken::oneLine(*page.verbalBreakdown);
    return page;
}

} // namespace review
