#pragma once

#include <QWidget>

class Windows;

// The test window: one question at a time against the section clock.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(Windows &windows);

    void Form_Load();

private:
    Windows &w_;
};
