#pragma once

#include "core/section/section_clock.h"

#include <QString>

// What a screen reader says for the controls whose captions alone would
// not do: the clock, which blinks by blanking, the pacing figure, the
// answer circles without captions of their own.
namespace spoken {

// "1 minute", "5 seconds": a count with its unit, plural but for one.
QString quantity(int n, const char *unit);

// The clock's accessible name.
QString timeLeftName(); // "Time left"

// What decides the clock's spoken value: the whole minutes from five
// minutes up, minutes and seconds below. Unlike the caption's inputs these
// never blank, so the value changes at most once a second and always says
// the time.
testwin::TimeLeftInputs timeLeftInputs(int displayMinutes, int displaySeconds);

// "12 minutes", "1 minute 5 seconds", "45 seconds", "0 seconds".
QString timeLeft(testwin::TimeLeftInputs inputs);

// "Time left: 12 minutes", the clock read as one sentence.
QString timeLeftSentence(testwin::TimeLeftInputs inputs);

// The pacing figure: named by the question it points to, the figure itself
// as the value ("Pace guide: question 12", "12.3").
QString paceGuide(int paceQuestion);
QString paceFigure(int paceQuestion, int paceTenths);

// "Choice A".."Choice E" for choices 1..5.
QString choiceName(int choice);

// A text box's text as one line: line breaks and runs of blanks as single
// spaces, none at either end.
QString oneLine(const QString &text);

} // namespace spoken
