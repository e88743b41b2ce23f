#include "ui/intro_window.h"

#include "core/intro/intro_texts.h"
#include "ui/windows.h"
#include "ui/saved_test_prompts.h"
#include "ui/look.h"
#include "platform/platform.h"
#include "core/session/question_weights.h"
#include "core/session/session.h"
#include "core/session/startup.h"
#include "ui/twips.h"
#include "core/section/pace_schedules.h"
#include "ui/test_window.h"
#include "ui/answer_page.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr unsigned kWindowGrey = 0xE0E0E0;

template <class T>
T *make(QWidget *parent, const char *name, const QString &caption = {})
{
    auto *w = new T(caption, parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

Form1::Form1(Windows &windows) : w_(windows)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("GMAT/GRE INTRODUCTION"));
    twips::resizeClient(this, 9060, 6000);
    look::setBackground(this, kWindowGrey);

    Label1 = make<QLabel>(this, "Label1", QStringLiteral("Math Section Test I: V. 1.4"));
    twips::place(Label1, 120, 0, 6855, 375);
    QFont titleFont = Label1->font();
    titleFont.setPointSizeF(12);
    titleFont.setBold(true);
    Label1->setFont(titleFont);

    helpbutt = make<QPushButton>(this, "helpbutt", QStringLiteral("Instructions"));
    twips::place(helpbutt, 240, 480, 1815, 375);
    look::setBackground(helpbutt, look::kLightYellow);
    cadentorbutt = make<QPushButton>(this, "cadentorbutt", QStringLiteral("About the Test Cadentor"));
    twips::place(cadentorbutt, 240, 960, 1815, 375);
    look::setBackground(cadentorbutt, look::kButtonFace);
    hintsbutt = make<QPushButton>(this, "hintsbutt", QStringLiteral("How to buy"));
    twips::place(hintsbutt, 240, 1440, 1815, 375);
    look::setBackground(hintsbutt, look::kButtonFace);

    Command4 = make<QPushButton>(this, "Command4", QStringLiteral("Press to Start"));
    twips::place(Command4, 240, 2280, 1815, 735);
    QFont bold = Command4->font();
    bold.setBold(true);
    Command4->setFont(bold);
    look::setBackground(Command4, look::kLightGreen);
    Command1 = make<QPushButton>(this, "Command1", QStringLiteral("Review Prior Test"));
    twips::place(Command1, 240, 3120, 1815, 495);
    look::setBackground(Command1, look::kLightRed);

    Label3 = make<QLabel>(this, "Label3",
                          QStringLiteral("Set your skill level for the Test Cadentor  (see above- About Test Cadentor "
                                         "for more information). This does not adjust the skill level of the test, "
                                         "only the Test Cadentor's speed."));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The designed box is narrow for this much text: a slightly smaller
    // face keeps it clear of the High option below.
    QFont small = Label3->font();
    small.setPointSizeF(7.5);
    Label3->setFont(small);
    twips::place(Label3, 120, 3720, 2655, 1095);

    high = make<QRadioButton>(this, "high", QStringLiteral("High (>84 Percentile)"));
    twips::place(high, 120, 4680, 2655, 315);
    medium = make<QRadioButton>(this, "medium", QStringLiteral("Medium (50-84 Percentile)"));
    twips::place(medium, 120, 5040, 2655, 315);
    low = make<QRadioButton>(this, "low", QStringLiteral("Low Scorer (<50 Percentile)"));
    twips::place(low, 120, 5400, 2655, 315);
    for (QRadioButton *option : {high, medium, low})
        option->installEventFilter(this);

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    twips::place(Text2, 2760, 480, 6135, 5415);
    look::setBackground(Text2, look::kWhite);

    // The candidate meets the options in this order, Medium first.
    setTabOrder(medium, high);
    setTabOrder(high, low);
    setTabOrder(low, Command4);
    setTabOrder(Command4, helpbutt);
    setTabOrder(helpbutt, hintsbutt);
    setTabOrder(hintsbutt, cadentorbutt);
    setTabOrder(cadentorbutt, Text2);
    setTabOrder(Text2, Command1);

    connect(low, &QRadioButton::clicked, this, &Form1::on_low_clicked);
    connect(medium, &QRadioButton::clicked, this, &Form1::on_medium_clicked);
    connect(high, &QRadioButton::clicked, this, &Form1::on_high_clicked);
    connect(Command4, &QPushButton::clicked, this, &Form1::on_Command4_clicked);
    connect(Command1, &QPushButton::clicked, this, &Form1::on_Command1_clicked);
    connect(helpbutt, &QPushButton::clicked, this, &Form1::on_helpbutt_clicked);
    connect(cadentorbutt, &QPushButton::clicked, this, &Form1::on_cadentorbutt_clicked);
    connect(hintsbutt, &QPushButton::clicked, this, &Form1::on_hintsbutt_clicked);
}

void Form1::Form_Load()
{
    Session &s = w_.session;
    configureSession(s, w_.config);
    if (s.GmatQuantFirstTest == 0)
        hintsbutt->hide();
    Text2->setPlainText(introtexts::joinParagraphs(introtexts::startupInstructions(s.TestKind), s.BlankLine));
    fillQuestionWeights(s);
    s.ScreenWidth = w_.platform.screenWidthTwips();
    hide();
    w_.createSplash();
    Label1->setText(introtexts::titleLabel(s.TestKind, s.TestNumber));
    if (s.TestKind == 3 || s.TestKind == 4)
        Text2->setPlainText(introtexts::joinParagraphs(introtexts::shortInstructions(), s.BlankLine));
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Medium is first in the focus order and takes the focus when the window
    // shows; an option that takes the focus is the chosen one, so Medium is
    // in force until the candidate picks another level.
    if (!high->isChecked() && !medium->isChecked() && !low->isChecked()) {
        medium->setFocus(Qt::OtherFocusReason);
        selectByFocus(medium);
    }
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            selectByFocus(qobject_cast<QRadioButton *>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::selectByFocus(QRadioButton *option)
{
    if (!option || option->isChecked())
        return;
    option->setChecked(true);
    emit option->clicked(true);
}

void Form1::on_low_clicked()
{
    chooseSkillLevel(w_.session, SkillLevel::Low);
}

void Form1::on_medium_clicked()
{
    chooseSkillLevel(w_.session, SkillLevel::Medium);
}

void Form1::on_high_clicked()
{
    chooseSkillLevel(w_.session, SkillLevel::High);
}

void Form1::on_Command4_clicked()
{
    w_.session.TestRunning = 1;
    hide();
    w_.form2().show();
}

void Form1::on_Command1_clicked()
{
    if (!reviewPriorTest(w_.session, w_.platform))
        return;
    hide();
    w_.form3().show();
}

void Form1::showPage(QPushButton *pageButton, const QStringList &page)
{
    Text2->setPlainText(introtexts::joinParagraphs(page, w_.session.BlankLine));
    for (QPushButton *b : {helpbutt, cadentorbutt, hintsbutt})
        look::setBackground(b, b == pageButton ? look::kLightYellow : look::kButtonFace);
}

void Form1::on_helpbutt_clicked()
{
    showPage(helpbutt, introtexts::instructionsPage(w_.session.TestKind));
}

void Form1::on_cadentorbutt_clicked()
{
    showPage(cadentorbutt, introtexts::cadentorPage(w_.session.TestKind));
}

void Form1::on_hintsbutt_clicked()
{
    showPage(hintsbutt, introtexts::howToBuyPage());
}
