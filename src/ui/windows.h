#pragma once

#include "core/session/build_config.h"

#include <QPointer>

#include <memory>

struct Session;
class Platform;
class Form1;
class Form2;
class Form3;
class Form4;
class frmSplash;

// The program's five windows. A window is created when first referenced and
// its load step runs once, right after creation and before it is shown;
// hiding keeps its controls. The windows reach each other only through here.
class Windows {
public:
    Windows(Session &session, Platform &platform, BuildConfig config = kDeliveredBuild);
    ~Windows();
    Windows(const Windows &) = delete;
    Windows &operator=(const Windows &) = delete;

    Session &session;
    Platform &platform;
    const BuildConfig config;

    // Program start: creates the intro window, whose load step configures
    // the run and brings up the splash.
    void start();

    Form1 &form1();
    Form2 &form2();
    Form3 &form3();
    Form4 &form4();

    // The splash while it is open; null once closed.
    frmSplash *splash() const;
    frmSplash &createSplash();

    bool hasForm2() const { return bool(form2_); }
    bool hasForm3() const { return bool(form3_); }
    bool hasForm4() const;

private:
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
    QPointer<Form4> form4_; // freed when the user closes it with the title bar
    QPointer<frmSplash> splash_;
};
