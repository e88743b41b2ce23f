#pragma once

#include "ui/coordinator.h"

#include <QPointer>

#include <functional>
#include <memory>

class IntroWindow;
class SectionWindow;
class AnswerPage;
class PrintWindow;
class SplashWindow;
class PacingWindow;
class HistoryWindow;
class TopicsWindow;

// The program's windows. A window is created when first referenced and
// its load step runs once, right after creation and before it is shown;
// hiding keeps its controls.
class Windows final : public Coordinator {
public:
    Windows(Session &session, Platform &platform, BuildConfig config = kDeliveredBuild);
    ~Windows() override;

    // Program start: creates the intro window, whose load step configures
    // the run and brings up the splash.
    void start();
    // Program start as the candidate meets it: the record configured and the
    // splash shown first, then start() and `afterSplash` once the splash is
    // on screen, so it gets there as early as a bare window would.
    void startSplashFirst(std::function<void()> afterSplash = {});

    IntroWindow &introWindow();
    SectionWindow &sectionWindow();
    AnswerPage &answerPage();
    PrintWindow &printWindow();
    PacingWindow &pacingWindow();
    HistoryWindow &historyWindow();
    TopicsWindow &topicsWindow();

    // The splash while it is open; null once closed.
    SplashWindow *splash() const;
    SplashWindow &createSplash();

    bool hasSectionWindow() const { return bool(sectionWindow_); }
    bool hasAnswerPage() const { return bool(answerPage_); }
    bool hasPrintWindow() const;
    bool hasPacingWindow() const { return !pacingWindow_.isNull(); }
    bool hasHistoryWindow() const { return !historyWindow_.isNull(); }
    bool hasTopicsWindow() const { return !topicsWindow_.isNull(); }

    void showIntroWindow() override;
    void showSectionWindow() override;
    void showAnswerPage() override;
    void finishSection() override;
    void showReviewedTest() override;
    void showPrintWindow() override;
    void openSplash() override { createSplash(); }
    void showPacingWindow() override;
    void showHistoryWindow() override;
    void showTopicsWindow() override;
    void showPastAttempt() override;

private:
    std::unique_ptr<IntroWindow> introWindow_;
    std::unique_ptr<SectionWindow> sectionWindow_;
    std::unique_ptr<AnswerPage> answerPage_;
    QPointer<PrintWindow> printWindow_; // freed when the user closes it with the title bar
    QPointer<SplashWindow> splash_;
    QPointer<PacingWindow> pacingWindow_; // each freed when the user closes it
    QPointer<HistoryWindow> historyWindow_;
    QPointer<TopicsWindow> topicsWindow_;
};
