#pragma once

struct Session;

// Writes the question weights of the configured section into
// Session::QuestionWeight; entries a table does not give stay unset.
// Reads TestKind and GmatQuantFirstTest.
void fillQuestionWeights(Session &s);
