/*
 * Constructs the test window widget, setting its object name and title.
 */
#include "test_window.h"

#include "screens/windows.h"

Form2::Form2(Windows &windows) : w_(windows)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("GMAT/GRE TEST"));
}

void Form2::Form_Load() {}
