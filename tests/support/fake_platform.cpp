/*
 * A message-box double that records each box and answers from a script, letting a test act while a
 * box is open and close it as the program would, alongside print, save-dialog and clock doubles.
 */
#include "support/fake_platform.h"

#include <algorithm>
#include <cmath>

int FakePlatform::messageBox(const QString &text, BoxStyle style, const QString &title)
{
    const std::size_t index = boxes.size();
    boxes.push_back(Box{text, style, title});
    open_.push_back(index);
    // The box is handed over as a copy because a nested messageBox from the callback can grow
    // boxes and move its elements.
    if (whileBoxOpen)
        whileBoxOpen(Box(boxes[index]));
    open_.pop_back();
    int result = style == BoxStyle::Information ? kOk : kNo;
    // A scripted answer is used up even when the program closed the box, so the script stays in
    // step with the boxes raised.
    if (!answers.empty()) {
        result = answers.front();
        answers.pop_front();
    }
    // A box the program closed answers as dismissed, whatever was scripted.
    if (boxes[index].closedByProgram)
        return style == BoxStyle::Information ? kOk : kNo;
    return result;
}

void FakePlatform::closeOpenBoxes()
{
    for (const std::size_t index : open_)
        boxes[index].closedByProgram = true;
}

int FakePlatform::boxesStillOpen() const
{
    return int(std::count_if(open_.begin(), open_.end(), [this](std::size_t i) { return !boxes[i].closedByProgram; }));
}

bool FakePlatform::printImage(const QImage &image, QString *error)
{
    if (printFails) {
        if (error)
            *error = printError;
        return false;
    }
    printed.push_back(image);
    return true;
}

QString FakePlatform::saveFileName(const QString &caption, const QString &suggestedPath, const QString &filter)
{
    saveDialogs.push_back({caption, suggestedPath, filter});
    if (savePaths.empty())
        return {};
    QString path = savePaths.front();
    savePaths.pop_front();
    return path;
}

// Moves the clock on like the real one, restarting from 0 at midnight.
void FakePlatform::advance(double seconds)
{
    // For example, a clock at 86390 advanced by 20 reads 10.
    clock = std::fmod(clock + seconds, 86400.0);
}
