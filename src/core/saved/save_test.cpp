#include "core/saved/save_test.h"

#include "core/saved/saved_test_file.h"
#include "core/saved/saved_test_io.h"
#include "core/saved/saved_test_location.h"
#include "core/session/session.h"

QString writeSavedTest(const Session &s)
{
    const QByteArray bytes = encodeSavedTest(savedTestOf(s));
    // A file that Review Prior Test would refuse is no saved test: keep the
    // previous one instead of replacing it with that.
    QString problem = decodeSavedTest(bytes).error;
    if (problem.isEmpty() && savedtest::writeFile(savedtest::path(s.TestNumber), bytes, &problem))
        return {};
    return problem.isEmpty() ? QStringLiteral("the file could not be written") : problem;
}
