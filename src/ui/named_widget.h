#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

// Every control a test, a screenshot or the design refers to has an object
// name; these make one with its name in a single step.
namespace ui {

template <class T> T *named(QWidget *parent, const QString &name)
{
    auto *w = new T(parent);
    w->setObjectName(name);
    return w;
}

inline QPushButton *namedButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = named<QPushButton>(parent, name);
    b->setText(caption);
    return b;
}

} // namespace ui
