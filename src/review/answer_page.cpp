/*
 * Constructs the answer page widget, giving it its object name and title text.
 */
#include "answer_page.h"

#include "screens/windows.h"

Form3::Form3(Windows &windows) : w_(windows)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("ANSWER PAGE: Click \"How to..\" for column explanations."));
}

void Form3::Form_Load() {}
