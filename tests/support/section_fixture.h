#pragma once

#include "platform/fake_platform.h"
#include "support/window_controls.h"

#include "core/section/pace_schedules.h"
#include "core/session/session.h"
#include "ui/answer_page.h"
#include "ui/application.h"
#include "ui/reading_box.h"
#include "ui/section_start.h"
#include "ui/section_window.h"
#include "ui/windows.h"

#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>

// A started section on the real section window with the fake desktop: the
// record as the intro window leaves it after Start, the clock at
// 10:00:00.5, the history in a folder of its own. The fake timers fall due
// only when a test runs them, so unless it does, only the test's own calls
// tick.
struct SectionFixture {
    FakePlatform fake;
    QTemporaryDir historyFolder; // the answer page records the section here
    ProgramRun program;
    Session &s = program.session;
    Windows *const windows = &program.windows;

    explicit SectionFixture(int testKind = 2, int testNumber = 1, int screenTwips = 12000,
                            SkillLevel level = SkillLevel::Medium, double clock = 36000.5)
        : program(fake, BuildConfig{SectionKind(testKind), testNumber})
    {
        fake.screenTwips = screenTwips;
        fake.clock = clock;
        windows->setHistoryPath(historyFolder.filePath(QStringLiteral("history.sqlite")));
        startSection(*windows, level);
    }

    SectionWindow &form() { return windows->sectionWindow(); }
    void tick() { form().tick(); }

    // Moves the clock on in steps, ticking after each, as a running window does.
    void runFor(double seconds, double step = 1.0)
    {
        for (double done = 0; done < seconds - 1e-9;) {
            const double d = std::min(step, seconds - done);
            fake.advance(d);
            done += d;
            tick();
        }
    }

    // Shows the question after the tick that fills the bank.
    void showQuestion(int q)
    {
        s.CurrentQuestion = q;
        tick();
        tick();
    }

    // Circle, NEXT, CONFIRM, as the candidate answers.
    void answer(int choice)
    {
        circleButtons(form())[std::size_t(choice - 1)]->click();
        child<QPushButton>(form(), "nextButton")->click();
        child<QPushButton>(form(), "confirmButton")->click();
    }

    // Boxes with this text so far (the answer page shows its own on loading).
    int boxesSaying(const QString &text) const
    {
        return int(std::count_if(fake.boxes.begin(), fake.boxes.end(),
                                 [&](const FakePlatform::Box &b) { return b.text == text; }));
    }
    // The texts of the boxes shown, in order, up to the answer page's own.
    QStringList boxTexts() const
    {
        QStringList out;
        for (const FakePlatform::Box &b : fake.boxes)
            out << b.text;
        return out;
    }

    bool answerPageShown() { return windows->hasAnswerPage() && !windows->answerPage().isHidden(); }
};

// The text a box shows, with the record's CR LF separators as the box keeps
// them (one line break each). A stem box shows the blank lines that open its
// text as room above it.
inline QString shownText(const QPlainTextEdit *box)
{
    const auto *stem = qobject_cast<const ReadingBox *>(box);
    return QString(stem ? stem->roomLines() : 0, QLatin1Char('\n')) + box->toPlainText();
}
inline QString asShown(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Counts the times a window named `name` is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QString name) : name_(std::move(name)) {}
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == name_)
            ++count;
        return false;
    }

private:
    QString name_;
};
