#include "save_test.h"

#include "saved_test_file.h"
#include "saved_test_io.h"
#include "saved_test_location.h"

#include "session/platform.h"
#include "session/session.h"

bool saveTest(const Session &s, Platform &platform)
{
    const SavedTest test = savedTestOf(s);
    const QByteArray bytes = encodeSavedTest(test);
    // A file that Review Prior Test would refuse is no saved test: keep the
    // previous one instead of replacing it with that.
    QString problem = decodeSavedTest(bytes).error;
    if (problem.isEmpty() && savedtest::writeFile(savedtest::path(), bytes, &problem))
        return true;
    platform.information(QStringLiteral("The test was not saved: %1. A test saved before, if any, is unchanged.")
                             .arg(problem),
                         QStringLiteral("Save Test"));
    return false;
}
