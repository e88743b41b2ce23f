#include "ui/attempt_recording.h"

#include "core/history/history_store.h"
#include "core/history/live_attempt.h"
#include "platform/platform.h"
#include "ui/coordinator.h"

void recordFinishedSection(Coordinator &w, const scoring::Result &result)
{
    const QString title = QStringLiteral("History");
    HistoryStore store(w.historyPath());
    const HistoryOpened &opened = store.open();
    if (!opened.notice.isEmpty())
        w.platform.information(opened.notice, title);
    Attempt attempt = liveAttempt(w.session, result, w.facts);
    attempt.recordedAt = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch()); // to the second, as kept
    // The report and the chart of this section tell its time used and date
    // as the history keeps them, whether or not the history takes it.
    w.facts.secondsUsed = attempt.secondsUsed;
    w.facts.recordedAt = attempt.recordedAt;
    const HistoryResult<qint64> recorded = store.record(attempt);
    if (!recorded)
        w.platform.information(recorded.error
                                   + QStringLiteral(".\n\nThis result is not in your history. The answer page and "
                                                    "Save Test work as always."),
                               title);
}
