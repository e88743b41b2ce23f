#pragma once

#include <QLabel>
#include <QString>

// Says a sentence to a screen reader wherever the focus is: an invisible
// label (no size, outside every layout, never focused) that a reader
// presents as a notification each time it appears. Readers speak an
// object with that role when it shows, not when its text changes, so each
// sentence hides the label, changes its text and shows it again; the same
// sentence twice is spoken twice.
class PageAnnouncer : public QLabel {
    Q_OBJECT
public:
    explicit PageAnnouncer(QWidget *window);

    void say(const QString &sentence);

protected:
    // Hidden with its window, it stays hidden when the window shows again,
    // so a reader is not told an old sentence as new.
    void hideEvent(QHideEvent *event) override;
};
