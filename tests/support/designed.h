#pragma once

#include "ui/designed_control.h"

#include <QObject>
#include <QWidget>

// The control a window's table gives for a design name; null when the table
// has no such name.
template <class Window> QWidget *designed(const Window &window, const QString &name)
{
    for (const DesignedControl &c : window.designedControls())
        if (c.name == name)
            return qobject_cast<QWidget *>(const_cast<QObject *>(c.control));
    return nullptr;
}
