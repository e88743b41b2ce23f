#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The keyboard of the three windows a candidate uses, and of the windows
// that look back at attempts (History, Pacing and Path, Topics). Each action a window's
// mouse can take has keys here; the windows turn the key texts into
// shortcuts, and their tooltips and help pages name the keys from the same
// table, so what a page says is what the keys do.
namespace keys {

struct Binding {
    QStringList sequences; // each in QKeySequence's portable text: "N", "Return", "Ctrl+E"
    QString named;         // as tooltips and help pages name them: "F1 or H"
};

// The section window.
Binding choice(int choice); // 1..5: the letter A..E and the digit 1..5
Binding next();
Binding confirm();
Binding pause();
Binding hideTime();
Binding endSection();
Binding help();
Binding timeLeft(); // speaks the time left and the pace guide's figure
std::vector<Binding> sectionWindowBindings();

// The intro window.
Binding start();
Binding review();
std::vector<Binding> introBindings();

// The answer page: rows, explanation and commands.
Binding previousRow();
Binding nextRow();
Binding explain();
Binding save();
Binding printText();
Binding printScreen();
Binding quit();
Binding pageHelp();
std::vector<Binding> answerPageBindings();

// History, Pacing and Path and Topics: Escape presses their Close.
Binding closeWindow();

// "Press to Pause, press again to re-start (key: P)".
QString withKeys(const QString &tip, const Binding &binding);

// The section window's help page ends with these paragraphs: a heading and the
// keys of every action.
QStringList sectionWindowHelp();

} // namespace keys
