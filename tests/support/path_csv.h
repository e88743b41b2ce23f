#pragma once

#include "core/review/grid_cells.h"
#include "core/review/pacing_replay.h"
#include "core/session/session.h"

#include <QString>
#include <QStringList>

// A replay's path as comma-separated lines (CR LF), a header then one line
// per confirmed question with every field a step keeps, so two paths
// compare whole and a difference names its question.
inline QString pathCsv(const review::PacingReplay &r)
{
    const QString crLf = separators::kCrLf;
    QString out = QStringLiteral("question,bank index,set,your answer,right answer,right,minutes,seconds,ratio,"
                                 "score after")
        + crLf;
    for (const review::PathStep &p : r.path) {
        const QStringList fields = {
            QString::number(p.question),
            p.bankIndex > 0 ? QString::number(p.bankIndex) : QString(),
            p.set >= 0 ? r.bands[p.set] : QString(),
            gridcells::letter(p.answer),
            gridcells::letter(p.key),
            p.right ? QStringLiteral("yes") : QStringLiteral("no"),
            p.minutes.text(),
            p.seconds.text(),
            p.ratio.text(),
            p.scoreAfter.text(),
        };
        out += fields.join(QLatin1Char(',')) + crLf;
    }
    return out;
}
