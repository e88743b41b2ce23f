#pragma once

#include "platform/platform_timer.h"

#include <QString>

#include <functional>
#include <memory>

class QByteArray;
class QImage;
class QUrl;

// Everything the windows need from the desktop goes through here, so tests
// can answer message boxes, set the clock, run timers and capture printouts
// without a real modal box, a real clock, real waiting or a real printer.
class Platform {
public:
    enum class BoxStyle { Information, Question };
    static constexpr int kOk = 1;
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;

    virtual ~Platform() = default;

    // Modal; returns kOk, kYes or kNo. An empty title keeps the default title.
    virtual int messageBox(const QString &text, BoxStyle style, const QString &title) = 0;
    // Closes every message box still open, each as if dismissed (No, or OK),
    // for a box whose question no longer applies. Each box's call returns
    // once the events now under way are handled; its caller ignores the
    // answer.
    virtual void closeOpenBoxes() = 0;
    virtual void beep() = 0;
    // Seconds since local midnight with a fraction; restarts at 0 at midnight.
    virtual double timeOfDay() = 0;
    // A timer that runs `action` when it falls due; nothing is armed yet.
    virtual std::unique_ptr<PlatformTimer> createTimer(std::function<void()> action) = 0;
    // Opens an address in the desktop's browser; the caller does not wait.
    // False when no browser could be started.
    virtual bool openUrl(const QUrl &url) = 0;
    // Prints an image of a window's client area on the default printer,
    // scaled to fit the page, without a dialog. Returns false and says why
    // when there is no printer or the job fails.
    virtual bool printImage(const QImage &image, QString *error) = 0;
    // Prints a whole PDF document (a report of several pages, drawn at the
    // paper's own size) on the default printer without a dialog, as a job
    // named `title`. Returns false and says why as printImage does.
    virtual bool printPdf(const QByteArray &pdf, const QString &title, QString *error) = 0;
    // Asks where to save a file, starting at `suggestedPath` (a folder and a
    // file name). `filter` is a dialog filter ("PDF files (*.pdf)"). An empty
    // path: the candidate cancelled.
    virtual QString saveFileName(const QString &caption, const QString &suggestedPath, const QString &filter) = 0;
    // Width of the primary screen in twips (15 twips per logical pixel).
    virtual int screenWidthTwips() = 0;
    // The system the program runs on, named for people
    // ("Debian GNU/Linux 12 (bookworm)").
    virtual QString systemName() = 0;
    // Ends the program, closing every window.
    virtual void end() = 0;

    int information(const QString &text, const QString &title = {})
    {
        return messageBox(text, BoxStyle::Information, title);
    }
    bool askYesNo(const QString &text, const QString &title)
    {
        return messageBox(text, BoxStyle::Question, title) == kYes;
    }
};
