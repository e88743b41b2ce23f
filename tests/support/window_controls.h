#pragma once

#include "ui/answer_page.h"
#include "ui/section_window.h"
#include "ui/shape.h"
#include "ui/spoken_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>

// Tests reach a window's controls by their object names, as the forms name
// them for what they do: child<QPushButton>(window, "nextButton").
template <class T = QWidget> T *child(const QWidget &window, const QString &name)
{
    return window.findChild<T *>(name);
}

// The controls reached by number rather than by one name.

// The section window's answer circles and choice boxes, choice 1..5 for A..E.
inline QRadioButton *circle(const SectionWindow &w, int choice)
{
    return child<QRadioButton>(w, QStringLiteral("circle") + QLatin1Char(char('A' + choice - 1)));
}
inline QPlainTextEdit *choiceBox(const SectionWindow &w, int choice)
{
    return child<QPlainTextEdit>(w, QStringLiteral("choiceBox") + QLatin1Char(char('A' + choice - 1)));
}
inline std::array<QRadioButton *, 5> circleButtons(const SectionWindow &w)
{
    return {circle(w, 1), circle(w, 2), circle(w, 3), circle(w, 4), circle(w, 5)};
}
inline std::array<QPlainTextEdit *, 5> choiceBoxes(const SectionWindow &w)
{
    return {choiceBox(w, 1), choiceBox(w, 2), choiceBox(w, 3), choiceBox(w, 4), choiceBox(w, 5)};
}

// A row of the answer page's grid; row q shows question q.
struct GridRow {
    QLabel *number;
    QLineEdit *yourAnswer;
    QLineEdit *rightAnswer;
    QLineEdit *time;
    QPushButton *explainButton;
};
inline GridRow gridRow(const AnswerPage &page, int q)
{
    const auto cell = [q](const char *column) { return QLatin1String(column) + QString::number(q); };
    return {child<QLabel>(page, cell("rowNumber")), child<QLineEdit>(page, cell("yourAnswer")),
            child<QLineEdit>(page, cell("rightAnswer")), child<QLineEdit>(page, cell("time")),
            child<QPushButton>(page, cell("explainButton"))};
}
