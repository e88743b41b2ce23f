/*
 * Runs the start-up configuration for the intro window, and runs it again when another practice
 * test is picked, returning the title, page text and How to buy flag the window shows.
 */
#include "core/intro/intro_setup.h"

#include "core/intro/intro_texts.h"
#include "core/session/question_weights.h"
#include "core/session/session.h"
#include "core/session/startup.h"

namespace introtexts {

IntroSetup configureIntro(Session &s, BuildConfig config)
{
    configureSession(s, config);
    fillQuestionWeights(s);
    // The verbal and analytical sections open on the short instructions.
    const bool shortFirst = s.TestKind == SectionKind::GreVerbal || s.TestKind == SectionKind::GreAnalytical;
    return {titleLabel(s.TestKind, s.TestNumber),
            joinParagraphs(shortFirst ? shortInstructions() : startupInstructions(s.TestKind), s.BlankLine),
            s.GmatQuantFirstTest == 1};
}

IntroSetup choosePracticeTest(Session &s, int testNumber, std::optional<SkillLevel> level)
{
    const IntroSetup setup = configureIntro(s, {s.TestKind, testNumber});
    // The level goes in only after configureIntro, because the configuration writes the section's
    // start values that a level choice must follow.
    if (level)
        chooseSkillLevel(s, *level);
    return setup;
}

} // namespace introtexts
