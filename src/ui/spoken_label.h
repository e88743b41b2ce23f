#pragma once

#include <QLabel>
#include <QString>

// A label whose caption is not what a screen reader should hear: the clock
// blinks by blanking its caption, the pacing figure reads as spaced digits.
// A screen reader gets the accessible name and this spoken value instead of
// the caption, as the label's text and as a number in a range, and hears of
// a change only when the value itself changes.
class SpokenLabel : public QLabel {
    Q_OBJECT
public:
    explicit SpokenLabel(QWidget *parent);

    QString spokenValue() const { return spokenValue_; }
    double number() const { return number_; }
    double lowest() const { return lowest_; }
    double highest() const { return highest_; }

    // Tells a screen reader only of a real change.
    void setSpokenValue(const QString &value, double number);
    void setRange(double lowest, double highest);

private:
    QString spokenValue_;
    double number_ = 0;
    double lowest_ = 0;
    double highest_ = 0;
};
