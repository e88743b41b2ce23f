#pragma once

#include <QString>

#include <vector>

class QObject;

// A control of a designed window: the design's name for it, which is also
// its objectName (so screenshots, findChild and the design line up), beside
// the member that holds it.
struct DesignedControl {
    QString name;
    const QObject *control;
};
using DesignedControls = std::vector<DesignedControl>;
