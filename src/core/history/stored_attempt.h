#pragma once

#include "core/history/attempt.h"

#include <QString>

#include <optional>

class QSqlQuery;

// The history file's rows turned back into attempts. The file is outside
// input (damaged, edited by hand, written by another version), so every
// value is checked for its type and for the range a section can give before
// anything shows it, draws it or opens the attempt from it.
namespace storedattempt {

// The columns attemptFromRow reads, in its order.
QString attemptColumns();
// The columns questionFromRow reads, in its order.
QString questionColumns();

// The attempt in the query's current row, without question rows; nothing
// when a value is missing, of another type or out of its range.
std::optional<Attempt> attemptFromRow(const QSqlQuery &q);
// The question row in the query's current row, checked the same way.
std::optional<AttemptQuestion> questionFromRow(const QSqlQuery &q);

// Whether values that depend on each other agree as a section leaves them:
// the shown score and the percentile on the kind's own scale, the right
// answers and the question reached within the number of questions.
bool fieldsAgree(const Attempt &a);

} // namespace storedattempt
