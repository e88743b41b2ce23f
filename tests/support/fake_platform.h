#pragma once

#include "platform/platform.h"

#include <QImage>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <vector>

// The desktop as tests need it: message boxes answered from a script, a
// clock that moves only when told, and a record of every beep, launch,
// printout and end.
class FakePlatform final : public Platform {
public:
    struct Box {
        QString text;
        BoxStyle style;
        QString title;
        bool closedByProgram = false; // closed through closeOpenBoxes while open
    };

    // --- scripted input ---
    double clock = 0.0;          // seconds since midnight
    int screenTwips = 15 * 1024; // a 1024-pixel-wide screen
    std::deque<int> answers;     // next message box results; empty: OK for information, No for questions
    // Called while a box is "open", before it returns: lets a test run ticks
    // and clicks inside the box's nested event loop.
    std::function<void(const Box &)> whileBoxOpen;
    // Next answers of the save dialog; empty: the dialog is cancelled.
    std::deque<QString> savePaths;
    bool printFails = false;
    QString printError = QStringLiteral("No default printer is set up on this computer.");

    // --- what happened ---
    std::vector<Box> boxes;
    int beeps = 0;
    std::vector<QUrl> launched;
    std::vector<QImage> printed;
    struct SaveDialog {
        QString caption;
        QString suggestedPath;
        QString filter;
    };
    std::vector<SaveDialog> saveDialogs;
    int ends = 0;

    int messageBox(const QString &text, BoxStyle style, const QString &title) override;
    void closeOpenBoxes() override;
    void beep() override { ++beeps; }
    double timeOfDay() override { return clock; }
    void openUrl(const QUrl &url) override { launched.push_back(url); }
    bool printImage(const QImage &image, QString *error) override;
    QString saveFileName(const QString &caption, const QString &suggestedPath, const QString &filter) override;
    int screenWidthTwips() override { return screenTwips; }
    void end() override { ++ends; }

    // Helpers for tests.
    void answerNext(int result) { answers.push_back(result); }
    void advance(double seconds);
    // Boxes open now and not closed by the program: what would still stand
    // on the screen.
    int boxesStillOpen() const;

private:
    std::vector<std::size_t> open_; // indices into boxes, innermost last
};
