/*
 * Declares the Qt-backed Platform. Its only state is the list of message boxes whose own event
 * loops are running, which lets closeOpenBoxes end them from outside those loops.
 */
#pragma once

#include "platform/platform.h"

#include <vector>

class QMessageBox;

// The desktop's own services, through Qt.
class QtPlatform final : public Platform {
public:
    int messageBox(const QString &text, BoxStyle style, const QString &title) override;
    void closeOpenBoxes() override;
    void beep() override;
    double timeOfDay() override;
    std::unique_ptr<PlatformTimer> createTimer(std::function<void()> action) override;
    bool openUrl(const QUrl &url) override;
    bool printImage(const QImage &image, QString *error) override;
    bool printPdf(const QByteArray &pdf, const QString &title, QString *error) override;
    QString saveFileName(const QString &caption, const QString &suggestedPath, const QString &filter) override;
    int screenWidthTwips() override;
    QString systemName() override;
    void end() override;

private:
    // messageBox adds a box just before exec and erases it just after, so only boxes still waiting
    // for an answer are listed.
    std::vector<QMessageBox *> openBoxes_; // innermost last
};
