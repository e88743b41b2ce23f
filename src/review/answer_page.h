#pragma once

#include <QWidget>

class Windows;

// The answer page: score, percentile, review grid and explanations.
class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(Windows &windows);

    void Form_Load();

private:
    Windows &w_;
};
