#include "ui/windows.h"

#include "ui/answer_page.h"
#include "ui/intro_window.h"
#include "ui/print_window.h"
#include "ui/splash_window.h"
#include "ui/test_window.h"

Windows::Windows(Session &s, Platform &p, BuildConfig c) : Coordinator(s, p, c) {}

Windows::~Windows()
{
    delete splash_.data();
    delete printWindow_.data();
}

void Windows::start()
{
    introWindow();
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

TestWindow &Windows::testWindow()
{
    return created<TestWindow>(testWindow_, *this);
}

AnswerPage &Windows::answerPage()
{
    return created<AnswerPage>(answerPage_, *this);
}

PrintWindow &Windows::printWindow()
{
    return created<PrintWindow>(printWindow_, *this);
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

void Windows::showTestWindow()
{
    testWindow().show();
}

void Windows::showAnswerPage()
{
    answerPage().show();
}

void Windows::showPrintWindow()
{
    printWindow().show();
}
