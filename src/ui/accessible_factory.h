#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QString>

// Gives every widget of class W the accessible interface I (constructed
// from a W *), once per program: the first W made installs the factory.
// Qt asks a factory with the object's own class name first, so W answers
// only for itself and a subclass falls through to what it extends.
template <class W, class I> void installAccessibleInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &className, QObject *object) -> QAccessibleInterface * {
            if (className == QLatin1String(W::staticMetaObject.className()))
                if (auto *widget = qobject_cast<W *>(object))
                    return new I(widget);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}
