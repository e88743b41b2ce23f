#include "fake_platform.h"

#include <cmath>

int FakePlatform::messageBox(const QString &text, BoxStyle style, const QString &title)
{
    const Box box{text, style, title};
    boxes.push_back(box);
    if (whileBoxOpen)
        whileBoxOpen(box);
    if (!answers.empty()) {
        const int result = answers.front();
        answers.pop_front();
        return result;
    }
    return style == BoxStyle::Information ? kOk : kNo;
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

// Moves the clock on like the real one, restarting from 0 at midnight.
void FakePlatform::advance(double seconds)
{
    clock = std::fmod(clock + seconds, 86400.0);
}
