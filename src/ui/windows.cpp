#include "ui/windows.h"

#include "core/report/attempt_report.h"
#include "core/review/section_results.h"
#include "core/session/session.h"
#include "core/session/startup.h"
#include "ui/after_on_screen.h"
#include "ui/answer_page.h"
#include "ui/attempt_recording.h"
#include "ui/history_window.h"
#include "ui/intro_window.h"
#include "ui/pacing_window.h"
#include "ui/print_window.h"
#include "ui/section_window.h"
#include "ui/splash_window.h"
#include "ui/topics_window.h"

Windows::Windows(Session &s, Platform &p, BuildConfig c) : Coordinator(s, p, c) {}

Windows::~Windows()
{
    delete splash_.data();
    delete printWindow_.data();
    delete pacingWindow_.data();
    delete historyWindow_.data();
    delete topicsWindow_.data();
}

void Windows::start()
{
    introWindow();
}

void Windows::startSplashFirst(std::function<void()> afterSplash)
{
    configureSession(session, config); // the splash's title and height; the intro window's load does it again
    ui::afterOnScreen(&createSplash(), [this, afterSplash = std::move(afterSplash)] {
        start(); // its splash is the one on screen
        if (afterSplash)
            afterSplash();
    });
}

namespace {

// Creates a window on first reference and runs its load step once.
template <class Window, class Holder> Window &created(Holder &holder, Coordinator &coordinator)
{
    if (!holder) {
        holder = Holder(new Window(coordinator));
        holder->load();
    }
    return *holder;
}

} // namespace

IntroWindow &Windows::introWindow()
{
    return created<IntroWindow>(introWindow_, *this);
}

SectionWindow &Windows::sectionWindow()
{
    return created<SectionWindow>(sectionWindow_, *this);
}

AnswerPage &Windows::answerPage()
{
    return created<AnswerPage>(answerPage_, *this);
}

PrintWindow &Windows::printWindow()
{
    return created<PrintWindow>(printWindow_, *this);
}

PacingWindow &Windows::pacingWindow()
{
    return created<PacingWindow>(pacingWindow_, *this);
}

HistoryWindow &Windows::historyWindow()
{
    return created<HistoryWindow>(historyWindow_, *this);
}

TopicsWindow &Windows::topicsWindow()
{
    return created<TopicsWindow>(topicsWindow_, *this);
}

SplashWindow &Windows::createSplash()
{
    return created<SplashWindow>(splash_, *this);
}

SplashWindow *Windows::splash() const
{
    return splash_.data();
}

bool Windows::hasPrintWindow() const
{
    return !printWindow_.isNull();
}

void Windows::showIntroWindow()
{
    introWindow().show();
}

void Windows::showSectionWindow()
{
    sectionWindow().show();
}

void Windows::showAnswerPage()
{
    answerPage().show();
}

void Windows::finishSection()
{
    const scoring::Result result = review::recordResults(session);
    // The page is built (its boxes told) before the history's boxes, and
    // shows once the attempt is kept.
    AnswerPage &page = answerPage();
    recordFinishedSection(*this, result);
    page.show();
}

void Windows::showReviewedTest()
{
    review::recordResults(session);
    showAnswerPage();
}

void Windows::showPrintWindow()
{
    printWindow().show();
}

void Windows::showPacingWindow()
{
    const bool made = hasPacingWindow();
    PacingWindow &window = pacingWindow();
    if (made)
        window.load(); // the record may have changed since
    window.show();
    window.raise();
}

void Windows::showHistoryWindow()
{
    const bool made = hasHistoryWindow();
    HistoryWindow &window = historyWindow();
    if (made)
        window.load();
    window.show();
    window.raise();
}

void Windows::showTopicsWindow()
{
    const bool made = hasTopicsWindow();
    TopicsWindow &window = topicsWindow();
    if (made)
        window.load();
    window.show();
    window.raise();
}

void Windows::showPastAttempt()
{
    if (introWindow_)
        introWindow_->hide();
    // The page is built from the record once, when it is made: a new record
    // takes a new page, and the help the page before had open or shut is
    // not this page's.
    answerPage_.reset();
    session.HelpShown.reset();
    review::recordResults(session);
    AnswerPage &page = answerPage();
    page.setWindowTitle(
        QStringLiteral("ANSWER PAGE: ")
        + report::attemptLabel(facts.recordedAt, int(session.TestKind), session.TestNumber, facts.level));
    page.show();
    showPacingWindow();
}
