/*
 * Wraps saving a test, reviewing a saved test and printing a window. Each returns true on success;
 * otherwise it tells the candidate why through the platform and returns false.
 */
#include "ui/save_review_print.h"

#include "core/saved/prior_test_review.h"
#include "core/saved/save_test.h"
#include "platform/platform.h"

#include <QImage>
#include <QWidget>

bool saveTest(const Session &s, Platform &platform)
{
    const QString problem = writeSavedTest(s);
    if (problem.isEmpty())
        return true;
    platform.information(
        QStringLiteral("The test was not saved: %1. A test saved before, if any, is unchanged.").arg(problem),
        QStringLiteral("Save Test"));
    return false;
}

bool reviewPriorTest(Session &s, Platform &platform)
{
    if (!platform.askYesNo(QStringLiteral("Have you saved a test? Do not press 'yes' if you have not saved a test!"),
                           QStringLiteral("Continue?")))
        return false;
    const QString problem = readPriorTest(s);
    if (problem.isEmpty())
        return true;
    platform.information(QStringLiteral("The saved test could not be reviewed: %1. Nothing was loaded.").arg(problem),
                         QStringLiteral("Review Prior Test"));
    return false;
}

bool printClientArea(QWidget *window, Platform &platform)
{
    QString error;
    // The image is the window as it renders now, so callers set which children show before
    // calling.
    if (platform.printImage(window->grab().toImage(), &error))
        return true;
    platform.information(QStringLiteral("Nothing was printed: %1").arg(error), QStringLiteral("Print"));
    return false;
}
