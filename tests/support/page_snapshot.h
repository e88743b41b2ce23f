/*
 * Keys the snapshot by object name, so a differing entry names its control.
 */
#pragma once

#include "ui/look.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

// What a window shows, control by control: each named control's visibility,
// geometry, background and text, so two builds of a page compare whole.
inline QMap<QString, QString> pageOf(QWidget *page)
{
    QMap<QString, QString> shown;
    for (QWidget *c : page->findChildren<QWidget *>()) {
        // Unnamed controls are left out since the map has no key for them; a later control with a
        // name already seen replaces the earlier one.
        if (c->objectName().isEmpty())
            continue;
        QString text;
        if (auto *e = qobject_cast<QPlainTextEdit *>(c))
            text = e->toPlainText();
        else if (auto *t = qobject_cast<QTextEdit *>(c))
            text = t->toPlainText();
        else if (auto *l = qobject_cast<QLineEdit *>(c))
            text = l->text();
        else if (auto *b = qobject_cast<QLabel *>(c))
            text = b->text();
        else if (auto *a = qobject_cast<QAbstractButton *>(c))
            text = a->text();
        const QRect r = c->geometry();
        // Fields are joined by |, geometry by commas and the background written in hex; a control
        // of none of the five text kinds gives an empty text field.
        shown[c->objectName()] = QStringLiteral("%1|%2,%3,%4,%5|%6|%7")
                                     .arg(c->isVisibleTo(page))
                                     .arg(r.x())
                                     .arg(r.y())
                                     .arg(r.width())
                                     .arg(r.height())
                                     .arg(look::background(c), 0, 16)
                                     .arg(text);
    }
    return shown;
}
