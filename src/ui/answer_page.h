#pragma once

#include "ui/designed_control.h"

#include <QWidget>

#include <array>
#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Shape;
class Coordinator;
namespace pagehelp {
enum class Wording;
}

namespace Ui {
class AnswerPage;
}

// The answer page: score and percentile, one grid row per question with the
// answer, the right answer, the time against the pacing guide and a button
// for the explanation, the explanation area with its figure band, the column
// help, and the commands. Its controls come from its form (answer_page.ui);
// this class builds the page once from the session record (Form_Load) and
// holds what the controls do.
class AnswerPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 41;

    explicit AnswerPage(Coordinator &windows);
    ~AnswerPage() override;

    // The design's name of every control beside the control.
    DesignedControls designedControls() const;
    // The design's name of the grid's control in a column ("number", "ans",
    // "rans", "sec", "exp") and row q: the column and the row ("exp5"), but
    // for the few names the design spells apart ("ANS17", "raNS22").
    static QString gridControlName(const char *column, int q);

    void load();

    // The row the grid's keys work on, marked beside its number; 0: none yet.
    int currentRow() const { return currentRow_; }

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
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The keyboard and the screen reader (answer_page_access.cpp).
    void setUpKeys();
    void markCurrentRow(int q);
    bool rowKey(int q, QKeyEvent *key);
    void toggleHelp(pagehelp::Wording wording);
    void showFigureBand(int q);

    // A row of the grid; row q is rows_[q - 1].
    struct Row {
        QLabel *number;
        QLineEdit *yourAnswer;
        QLineEdit *rightAnswer;
        QLineEdit *time;
        QPushButton *explainButton;
    };
    const Row &row(int q) const { return rows_[std::size_t(q - 1)]; }

    // The form's controls by what they do; the form names them as the
    // design does.
    QPlainTextEdit *scoreBox() const;
    QLabel *verbalBreakdownLabel() const; // GMAT Verbal breakdown
    QPlainTextEdit *explanationText() const;
    QPlainTextEdit *columnHelpText() const; // over the explanation area
    Shape *figureRectangle() const;         // question 2's figure: the rectangle ...
    Shape *figureSemicircle() const;        // ... and the semicircle on its top side
    QLabel *chartPicture() const;           // question 9's chart
    QPushButton *quitButton() const;
    QPushButton *helpButton() const; // help toggle
    QPushButton *saveButton() const;
    QPushButton *printTextButton() const;
    QPushButton *printScreenButton() const;
    QPushButton *getMoreButton() const;

    std::unique_ptr<Ui::AnswerPage> ui;
    Coordinator &w_;
    std::array<Row, kRows> rows_{};
    int currentRow_ = 0;
};
