#pragma once

#include <QLabel>
#include <QString>

// A label whose caption is not what a screen reader should hear: the clock
// blinks by blanking its caption, the pacing figure reads as spaced digits.
// A screen reader gets the accessible name and this spoken value instead of
// the caption, and hears of a change only when the value itself changes.
class SpokenLabel : public QLabel {
    Q_OBJECT
public:
    explicit SpokenLabel(QWidget *parent);

    QString spokenValue() const { return spokenValue_; }
    // Tells a screen reader only of a real change.
    void setSpokenValue(const QString &value);

private:
    QString spokenValue_;
};
