/*
 * Maps the current question to bank item SetOffset plus question, and switches line breaks to CR
 * LF.
 */
#include "core/section/question_on_screen.h"

#include "core/session/session.h"

namespace section {

void recordQuestionOnScreen(Session &s)
{
    const int q = s.CurrentQuestion;
    if (q >= 0 && q < Session::kQuestionSlots)
        s.BankIndex[q] = s.SetOffset + q;
    s.LineBreak = separators::kCrLf;
}

} // namespace section
