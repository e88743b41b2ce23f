#pragma once

#include <QWidget>

// A group of controls that a screen reader names when the focus enters it
// ("Answer choices panel"), by its accessible name. It draws nothing: the
// group is only there for the reader.
class ControlGroup : public QWidget {
    Q_OBJECT
public:
    explicit ControlGroup(QWidget *parent = nullptr);

    // Takes clicks only where its controls stand, so the controls under
    // its rectangle keep theirs.
    void fitToControls();
};
