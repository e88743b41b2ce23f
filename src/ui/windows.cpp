#include "ui/windows.h"

#include "ui/intro_window.h"
#include "ui/print_window.h"
#include "ui/answer_page.h"
#include "ui/splash_window.h"
#include "ui/test_window.h"

Windows::Windows(Session &s, Platform &p, BuildConfig c) : session(s), platform(p), config(c) {}

Windows::~Windows()
{
    delete splash_.data();
    delete form4_.data();
}

void Windows::start()
{
    form1();
}

Form1 &Windows::form1()
{
    if (!form1_) {
        form1_ = std::make_unique<Form1>(*this);
        form1_->Form_Load();
    }
    return *form1_;
}

Form2 &Windows::form2()
{
    if (!form2_) {
        form2_ = std::make_unique<Form2>(*this);
        form2_->Form_Load();
    }
    return *form2_;
}

Form3 &Windows::form3()
{
    if (!form3_) {
        form3_ = std::make_unique<Form3>(*this);
        form3_->Form_Load();
    }
    return *form3_;
}

Form4 &Windows::form4()
{
    if (!form4_) {
        form4_ = new Form4(*this);
        form4_->Form_Load();
    }
    return *form4_;
}

frmSplash &Windows::createSplash()
{
    if (!splash_) {
        splash_ = new frmSplash(*this);
        splash_->Form_Load();
    }
    return *splash_;
}

frmSplash *Windows::splash() const
{
    return splash_.data();
}

bool Windows::hasForm4() const
{
    return !form4_.isNull();
}
