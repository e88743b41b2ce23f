#pragma once

#include "core/bank/bank_fill.h"
#include "core/section/answer_flow.h"
#include "core/section/pace_schedules.h"
#include "core/session/question_weights.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QList>
#include <QString>

namespace fixtures {

// A GRE Math section of the delivered bank played through the confirm step
// as the section window plays it: the item of the question on screen, a right
// or wrong choice (R / W), the clock at each confirmation after `spent`
// seconds on it, then the next set. A section that stops early leaves the
// question on screen with a choice not confirmed.
inline void playSection(Session &s, SkillLevel level, const QString &answers, const QList<int> &spent,
                        BuildConfig config = kDeliveredBuild)
{
    configureSession(s, config);
    fillQuestionWeights(s);
    chooseSkillLevel(s, level);
    s.BlankLine = separators::kCrLf;
    s.LineBreak = separators::kCrLf;
    fillBank(s);
    s.TestRunning = 1;
    int clock = 0;
    const auto key = [&s](int q) { return s.CorrectAnswer[s.BankIndex[q]].value(); };
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const int q = s.CurrentQuestion;
        s.BankIndex[q] = s.SetOffset + q;
        s.Answers[q] = answers[i] == u'R' ? key(q) : key(q) % 5 + 1;
        clock += spent[i];
        s.ElapsedSeconds = clock;
        section::recordConfirmedAnswer(s);
        section::chooseNextSet(s);
    }
    const int q = s.CurrentQuestion;
    if (q <= s.SetSize) {
        s.BankIndex[q] = s.SetOffset + q;
        s.Answers[q] = key(q);
    }
    s.TestRunning = 0;
}

} // namespace fixtures
