#pragma once

#include <QFont>
#include <QVariant>
#include <QWidget>

#include <memory>

// Builds a window's controls from its Qt Designer form and returns the form,
// which the window keeps to reach them. Designer's font property holds whole
// point sizes only; where the design's size is not whole (9.75, 7.5, 6.75 or
// 10.5 points, each a whole number of pixels at 96 dots to the inch) the form
// keeps the exact size once, as the property pointSizeF, and leaves the size
// out of the control's font; it is set here.
template <class Form> std::unique_ptr<Form> setUpForm(QWidget *window)
{
    auto form = std::make_unique<Form>();
    form->setupUi(window);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QVariant points = control->property("pointSizeF");
        if (!points.isValid())
            continue;
        QFont font = control->font();
        font.setPointSizeF(points.toDouble());
        control->setFont(font);
    }
    return form;
}
