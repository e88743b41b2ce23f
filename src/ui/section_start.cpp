/*
 * Sets up and starts a section on the Coordinator's record: configuration, question weights and
 * screen width first, then the chosen level in both the session and the facts, then the running
 * flag and the section window; startSection runs the three steps in that order.
 */
#include "ui/section_start.h"

#include "core/section/pace_schedules.h"
#include "core/session/question_weights.h"
#include "core/session/session.h"
#include "core/session/startup.h"
#include "platform/platform.h"
#include "ui/coordinator.h"

void prepareSection(Coordinator &w)
{
    configureSession(w.session, w.config);
    fillQuestionWeights(w.session);
    w.session.ScreenWidth = w.platform.screenWidthTwips();
}

void chooseSectionLevel(Coordinator &w, SkillLevel level)
{
    chooseSkillLevel(w.session, level);
    w.facts.level = level;
}

void beginSection(Coordinator &w)
{
    w.session.TestRunning = 1;
    w.showSectionWindow();
}

void startSection(Coordinator &w, SkillLevel level)
{
    prepareSection(w);
    chooseSectionLevel(w, level);
    beginSection(w);
}
