#pragma once

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QTest>

// The windows' tests run in the program's own style and font, so sizes,
// colours and text widths are the ones a candidate sees.
#define CADENTOR_UI_TEST_MAIN(TestClass)                                                                               \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));                                       \
        QFont font(QStringLiteral("Arial"));                                                                           \
        font.setPointSizeF(8.25);                                                                                      \
        QApplication::setFont(font);                                                                                   \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
