#pragma once

#include "core/section/section_clock.h"

#include <QString>

// What a screen reader says for the controls whose captions alone would
// not do: the clock, which blinks by blanking, the pacing figure, the
// answer circles without captions of their own; and what it is told when a
// question arrives, when the candidate asks for the time and when the score
// shows.
namespace spoken {

// "1 minute", "5 seconds": a count with its unit, plural but for one.
QString quantity(int n, const char *unit);

// The clock's accessible name.
QString timeLeftName(); // "Time left"

// What decides the clock's spoken value: the whole minutes from five
// minutes up, minutes and seconds below. Unlike the caption's inputs these
// never blank, so the value changes at most once a second and always says
// the time.
section::TimeLeftInputs timeLeftInputs(int displayMinutes, int displaySeconds);

// "12 minutes", "1 minute 5 seconds", "45 seconds", "0 seconds".
QString timeLeft(section::TimeLeftInputs inputs);

// "Time left: 12 minutes", the clock read as one sentence.
QString timeLeftSentence(section::TimeLeftInputs inputs);

// The pacing figure: named by the question it points to, the figure itself
// as the value ("Pace guide: question 12", "12.3").
QString paceGuide(int paceQuestion);
QString paceFigure(int paceQuestion, int paceTenths);

// "Choice A".."Choice E" for choices 1..5.
QString choiceName(int choice);

// A text box's text as one line: line breaks and runs of blanks as single
// spaces, none at either end.
QString oneLine(const QString &text);

// "Question 3 of 28", as the question's label reads.
QString questionHeading(int question, int count);

// The blank lines (empty or of blanks) a text opens with, any line break
// counted once (CR LF, CR or LF), and where the first line with something
// to read starts.
struct OpeningBlankLines {
    int count = 0;
    qsizetype textStart = 0;
};
OpeningBlankLines openingBlankLines(const QString &text);

// What is said when a question arrives: its heading, then its stem as one
// line ("Question 3 of 28. A shirt that regularly sells for ..."), then
// what its figure or chart shows, if it has one ("... Figure: A bar chart
// ...").
QString questionAnnouncement(int question, int count, const QString &stem, const QString &figure = QString());

// The answer to the key that asks for the time: the time left, then where
// the pace guide stands ("Time left: 12 minutes. Pace guide: question
// 12.3."). The clock's caption may blink or be hidden; this never is.
QString timeOnDemand(section::TimeLeftInputs inputs, int paceQuestion, int paceTenths);

// The answer page's score box as one sentence: "Section score: 240.
// Percentile: 1%. 3 of 28 correct."
QString scoreSentence(int displayedScore, int percentile, int setSize, int rightAnswers);

} // namespace spoken
