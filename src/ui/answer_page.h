#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Shape;
class Windows;
namespace pagehelp {
enum class Wording;
}

// The answer page: score and percentile, one grid row per question with the
// answer, the right answer, the time against the pacing guide and a button
// for the explanation, the explanation area with its figure band, the column
// help, and the commands. Built once from the session record (Form_Load).
class Form3 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 41;

    explicit Form3(Windows &windows);

    void Form_Load();

    struct Row {
        QLabel *number;
        QLineEdit *ans;
        QLineEdit *rans;
        QLineEdit *sec;
        QPushButton *exp;
    };
    // Row q is rows[q - 1].
    std::array<Row, kRows> rows{};
    const Row &row(int q) const { return rows[std::size_t(q - 1)]; }

    std::array<QLabel *, 6> headings{}; // #, Yr, Ri, Ti, TC, Ex
    QPlainTextEdit *Text1;              // score box
    QLabel *scoretext;                  // GMAT Verbal breakdown
    QPlainTextEdit *expq;               // explanation area
    QPlainTextEdit *Text2;              // column help, over expq
    Shape *figure1;                     // question 2's figure: the rectangle ...
    Shape *figure2;                     // ... and the semicircle on its top side
    QLabel *test1q9pic;                 // question 9's chart
    QPushButton *Command1;              // Quit
    QPushButton *Command2;              // help toggle
    QPushButton *Command3;              // Save Test
    QPushButton *Command4;              // Print Text Area
    QPushButton *Command5;              // Print Screen
    QPushButton *getmore;

public slots:
    void on_Command1_clicked();
    void on_Command2_clicked();
    void on_Command3_clicked();
    void on_Command4_clicked();
    void on_Command5_clicked();
    void on_getmore_clicked();
    // The one handler of the explanation buttons exp1..exp41.
    void expClicked(int q);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildGrid();
    void toggleHelp(pagehelp::Wording wording);
    void showFigureBand(int q);

    Windows &w_;
};
