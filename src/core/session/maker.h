#pragma once

#include <QString>

// The maker's addresses, compiled in once; every text and link uses these.
namespace maker {
inline const QString kSite = QStringLiteral("https://www.testcadentor.com");
inline const QString kTutoringEmail = QStringLiteral("tutor@testcadentor.com");
} // namespace maker
