#pragma once

#include "ui/answer_grid.h"

#include <QWidget>

#include <array>
#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Announcer;
class AnswerGridKeys;
class AnswerGridKeys;
class PlatformTimer;
class Shape;
class Coordinator;
namespace answerpagehelp {
enum class Wording;
}
namespace review {
struct AnswerPageContent;
}

namespace Ui {
class AnswerPage;
}

// The answer page: score and percentile, one grid row per question with the
// answer, the right answer, the time against the pacing guide and a button
// for the explanation, the explanation area with its figure band, the column
// help, and the commands. Its controls come from its form (answer_page.ui),
// but for the grid, whose rows are alike but for their top and which is
// built in code (answer_grid); this class builds the page once from the
// session record (Form_Load) and holds what the controls do.
class AnswerPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 41;

    explicit AnswerPage(Coordinator &windows);
    ~AnswerPage() override;

    void load();

    // The row the grid's keys work on, marked beside its number; 0: none yet.
    int currentRow() const;
    // Says the score when the page shows and an explanation when it opens.
    const Announcer &announcer() const { return *announcer_; }

public slots:
    void quit();
    void showOrHideHelp();
    void save();
    void printTextArea();
    void printScreen();
    void getMore();
    void showPacing();
    void showHistory();
    // The one handler of the explanation buttons exp1..exp41.
    void showExplanation(int q);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void toggleHelp(answerpagehelp::Wording wording);
    // The column help covers the explanation area; the covered area is
    // hidden with it, so neither the focus nor a screen reader finds it.
    void showColumnHelp(bool shown);
    void showFigureBand(int q);
    // The record's content in the grid, the score box and the page's size.
    void showContent(const review::AnswerPageContent &content);

    std::unique_ptr<Ui::AnswerPage> ui;
    // The grid, built in code.
    using Row = answergrid::Row;
    // Row q is rows[q - 1].
    std::array<Row, kRows> rows{};
    const Row &row(int q) const { return rows[std::size_t(q - 1)]; }
    std::array<QLabel *, 6> headings; // #, Yr, Ri, Ti, TC, Ex

    Announcer *announcer_;
    QString spokenScore_;
    std::unique_ptr<PlatformTimer> scoreTimer_; // says the score once the page has settled

    Coordinator &w_;
    // The keys and what a screen reader hears.
    AnswerGridKeys *keys_;
};
