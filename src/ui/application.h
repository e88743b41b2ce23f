#pragma once

#include "core/session/build_config.h"
#include "core/session/session.h"
#include "ui/windows.h"

#include <QApplication>

class Platform;

// The QApplication of every program that shows the windows: the program
// itself, the window tests, the screenshot program and the benchmarks. It
// sets once the look the windows are designed in: the Fusion style, which
// paints button and label backgrounds from the palette (the windows show
// modes in colour), and Arial at 8.25 points; and the windows' roles for a
// screen reader (window_roles.h).
class Application : public QApplication {
public:
    Application(int &argc, char **argv);
};

// The program on one desktop: the run's record and the window set, the
// coordinator the windows reach each other through. main runs one on the
// real desktop; tests, the screenshot program and the benchmarks on a fake.
struct ProgramRun {
    explicit ProgramRun(Platform &platform, BuildConfig config = kDeliveredBuild) : windows(session, platform, config)
    {}

    Session session;
    Windows windows; // destroyed before the record it refers to
};
