#pragma once

struct Session;

namespace section {

// What a running tick records before it runs the clock: the question on
// screen is the current set's item for that question (BankIndex, which the
// answer page and the score read), and the bank is composed with CR LF line
// breaks from the first running tick on.
void recordQuestionOnScreen(Session &s);

} // namespace section
