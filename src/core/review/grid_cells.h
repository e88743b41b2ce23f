#pragma once

#include "core/session/field.h"

#include <QString>

struct Session;

// What each cell of the review grid shows and how it is coloured, from the
// record alone.
namespace gridcells {

// "A".."E" for the choice values 1..5; anything else (never answered, never
// shown) gives no letter.
QString letter(int choice);

// Time cell: minutes ":" seconds (with a leading "0" below 10), three blanks,
// the ratio. Numbers are plain; an unset value reads as nothing, so a
// question never reached shows ":0   ".
QString timeText(const IntField &minutes, const IntField &seconds, const RealField &ratio);

// The pacing ratio is a whole number of tenths: written with at most one
// decimal ("0", "0.3", "2"); empty when unset.
QString ratioText(const RealField &ratio);

// More than double the allotted time: the time cell turns blue.
bool isSlow(const RealField &ratio);

// The answer differs from the key of the item shown. A question never shown
// has neither, which compare equal; the question left on screen without a
// choice has a key and no answer, which differ.
bool isWrong(const Session &s, int q);

// Fills AnswerLetter and RightLetter for questions 1..SetSize.
void fillLetters(Session &s);

} // namespace gridcells
