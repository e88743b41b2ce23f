#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <vector>

// A control of a designed window: the design's name for it, which is also
// its objectName (so screenshots, findChild and the design line up), beside
// the control. Each designed window lists its controls in a table,
// designedControls(); tests and the screenshot program reach a control
// through it by its design name, never through a member.
struct DesignedControl {
    QString name;
    const QObject *control;
};
using DesignedControls = std::vector<DesignedControl>;

// The table of a window whose form lays out every control by name: the
// window, then each named control inside it (Qt's own helpers, named
// "qt_...", left out), so the table cannot drift from the form.
inline DesignedControls namedControls(const QWidget &window)
{
    DesignedControls table{{window.objectName(), &window}};
    for (const QWidget *control : window.findChildren<QWidget *>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
            table.push_back({control->objectName(), control});
    return table;
}

// The control the window's table gives for a design name, as a T; null
// when the table has no such name or the control is no T.
template <class T = QWidget, class Window> T *designed(const Window &window, const QString &name)
{
    for (const DesignedControl &c : window.designedControls())
        if (c.name == name)
            return qobject_cast<T *>(const_cast<QObject *>(c.control));
    return nullptr;
}
