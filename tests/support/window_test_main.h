#pragma once

#include "ui/application.h"

#include <QTest>

// The windows' tests run in the program's own style and font, so sizes,
// colours and text widths are the ones a candidate sees.
#define CADENTOR_UI_TEST_MAIN(TestClass)                                                                               \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        Application app(argc, argv);                                                                                   \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
