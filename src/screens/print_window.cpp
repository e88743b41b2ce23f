#include "print_window.h"

#include "windows.h"

Form4::Form4(Windows &windows) : w_(windows)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Print Question"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void Form4::Form_Load() {}
