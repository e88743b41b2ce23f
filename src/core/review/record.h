#pragma once

struct Session;

// How the answer page reads the per-question part of the record. The record
// may come back from a saved-test file, so its numbers are not trusted to
// stay inside the arrays they index.
namespace review {

constexpr int kRows = 41; // grid rows, question numbers 1..41

// Questions of the section on the page: SetSize, kept to the grid's rows.
int questionCount(const Session &s);

// Bank index of question q's item; one outside the bank reads as index 0,
// which holds no item (no text, no key), like a question never shown.
int itemOf(const Session &s, int q);

} // namespace review
