#pragma once

#include "core/session/build_config.h"

struct Session;
class Platform;

// What a window may ask for beyond itself: the run's record, the desktop,
// the build, and another window brought up. Windows know each other only
// through these calls, never through each other's headers.
class Coordinator {
public:
    Coordinator(Session &s, Platform &p, BuildConfig c) : session(s), platform(p), config(c) {}
    virtual ~Coordinator() = default;
    Coordinator(const Coordinator &) = delete;
    Coordinator &operator=(const Coordinator &) = delete;

    Session &session;
    Platform &platform;
    const BuildConfig config;

    virtual void showIntroWindow() = 0;
    virtual void showTestWindow() = 0;
    virtual void showAnswerPage() = 0;
    virtual void showPrintWindow() = 0;
    virtual void openSplash() = 0;
};
