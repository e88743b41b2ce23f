#pragma once

#include <QString>
#include <QWidget>

// A transparent container that a screen reader announces as a group with
// its accessible name ("Skill level") when the focus enters one of the
// options it holds. It paints nothing: the options look as they did when
// they stood on the window itself.
class NamedGroup : public QWidget {
    Q_OBJECT
public:
    explicit NamedGroup(QWidget *parent = nullptr) : QWidget(parent) {}
};
