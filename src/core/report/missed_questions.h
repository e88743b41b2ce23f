#pragma once

#include "core/report/question_outcomes.h"

#include <QString>
#include <QStringList>

#include <vector>

// "Missed questions": every question of the chosen attempts answered wrong,
// left unconfirmed or not reached, newest attempt first and in question
// order within an attempt, with the texts of its row.
namespace report {

struct MissedQuestion {
    QuestionOutcome outcome;
    QString date;        // "2026-12-13 04:19"
    QString test;        // "GRE Math, test 1"
    QString topic;       // "algebra", "not tagged", or nothing when no item was shown
    QString yourAnswer;  // "C", "none", "C, not confirmed", "not confirmed", "not reached"
    QString rightAnswer; // the item's key; nothing when no item was shown
};

std::vector<MissedQuestion> missedQuestions(const std::vector<QuestionOutcome> &outcomes);

QStringList missedColumns(); // Date, Test, Question, Topic, Your answer, Right answer
QStringList missedCells(const MissedQuestion &m);
QString missedCsv(const std::vector<MissedQuestion> &missed);

// The explanation of question q of an attempt (with its question rows) as
// the answer page's viewer writes it, from the items of the attempt's own
// test; a question no item was shown for says so.
QString explanationOf(const Attempt &a, int q);

} // namespace report
