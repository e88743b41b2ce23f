#pragma once

#include "core/session/field.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

struct Session;

// The saved-test file: the values the answer page is built from, as 42 lines
// of comma-separated values ended by CR LF. Line 1 holds AbilityScore,
// SetSize and CurrentQuestion; line n + 1 holds question n's BankIndex,
// Answers, SpentMinutes, SpentSeconds and TimeRatio, for n = 1..41 whatever
// the section's length. A value never written is an empty field, so a
// question never reached is a line of four commas.
struct SavedTest {
    static constexpr int kQuestions = 41;
    static constexpr int kLines = kQuestions + 1;

    struct Question {
        IntField BankIndex;
        IntField Answers;
        IntField SpentMinutes;
        IntField SpentSeconds;
        RealField TimeRatio;
    };

    TenthsField AbilityScore;
    IntField SetSize;
    IntField CurrentQuestion;
    std::array<Question, kQuestions + 1> question; // question numbers 1..41; slot 0 unused

    // Same state (set or not) and value in every field.
    bool sameAs(const SavedTest &other) const;
};

// The file's values as the record holds them.
SavedTest savedTestOf(const Session &s);
// Takes every value of the file over into the record, unset ones included.
void restoreSavedTest(Session &s, const SavedTest &t);

// The exact bytes of the file.
QByteArray encodeSavedTest(const SavedTest &t);

// Reads a whole file. The score is read exactly, as a whole number of
// tenths; no writer makes any other. On success `test` holds every value; otherwise `error`
// says what is wrong and where ("line 7, value 2 (the answer to question 6):
// "x" is not a number"), and nothing has been read into any record.
struct SavedTestRead {
    std::optional<SavedTest> test;
    QString error;
};
SavedTestRead decodeSavedTest(QByteArrayView bytes);

// A number as the file writes it: plain decimal with a period, no exponent,
// at most 15 significant digits, "0" for zero (31.599999999999998 -> "31.6").
QByteArray plainNumber(double value);
