#include "core/bank/bank_fill.h"

#include "core/session/practice_tests.h"
#include "core/session/session.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

#include <memory>

namespace {

// Every item of one bank composed with one pair of separators.
struct Composition {
    int bank = 0; // the practice test whose items these are
    QString blankLine;
    QString lineBreak;
    struct Row {
        int index;
        QString stem;
        std::array<QString, 5> choices;
        int key;
        QString explanation;
    };
    std::vector<Row> rows;
};

std::shared_ptr<const Composition> compose(int test, const QString &blankLine, const QString &lineBreak)
{
    auto c = std::make_shared<Composition>();
    c->bank = test;
    c->blankLine = blankLine;
    c->lineBreak = lineBreak;
    const auto &items = bank::delivered(test).items;
    c->rows.reserve(items.size());
    for (const bank::Item &item : items) {
        Composition::Row row{item.index,
                             item.stem.compose(blankLine, lineBreak),
                             {},
                             item.key,
                             item.explanation.compose(blankLine, lineBreak)};
        for (std::size_t i = 0; i < row.choices.size(); ++i)
            row.choices[i] = item.choices[i].compose(blankLine, lineBreak);
        c->rows.push_back(std::move(row));
    }
    return c;
}

// The separators alternate between very few pairs in a run (the test
// window's, the help's and the review's), and the bank changes only when the
// candidate picks another test, so the last two compositions are kept;
// texts are shared with the record, not copied.
std::shared_ptr<const Composition> composition(int test, const QString &blankLine, const QString &lineBreak)
{
    static QMutex mutex;
    static std::array<std::shared_ptr<const Composition>, 2> recent;
    QMutexLocker lock(&mutex);
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const auto &c = recent[i];
        if (c && c->bank == test && c->blankLine == blankLine && c->lineBreak == lineBreak) {
            if (i != 0)
                std::swap(recent[0], recent[i]);
            return recent[0];
        }
    }
    recent[1] = std::move(recent[0]);
    recent[0] = compose(test, blankLine, lineBreak);
    return recent[0];
}

constexpr std::array<Session::PerItem<QString> Session::*, 5> kChoiceArrays{
    &Session::ChoiceA, &Session::ChoiceB, &Session::ChoiceC, &Session::ChoiceD, &Session::ChoiceE};

} // namespace

bool fillBank(Session &s)
{
    Session::BankStamp &stamp = s.bankComposedWith;
    const int test = practicetests::contentOf(s.TestNumber);
    if (stamp.filled && stamp.bank == test && stamp.blankLine == s.BlankLine && stamp.lineBreak == s.LineBreak)
        return false;
    Q_ASSERT_X(bank::delivered(test).errors.isEmpty(), "fillBank",
               qPrintable(bank::delivered(test).errors.join(u'\n')));
    // Every practice test fills the same indices, so a new test's items
    // replace the last one's whole.
    const std::shared_ptr<const Composition> c = composition(test, s.BlankLine, s.LineBreak);
    for (const Composition::Row &row : c->rows) {
        const auto b = std::size_t(row.index);
        s.QuestionText[b] = row.stem;
        for (std::size_t i = 0; i < kChoiceArrays.size(); ++i)
            (s.*kChoiceArrays[i])[b] = row.choices[i];
        s.CorrectAnswer[b] = row.key;
        s.Explanation[b] = row.explanation;
    }
    stamp.filled = true;
    stamp.bank = test;
    stamp.blankLine = s.BlankLine;
    stamp.lineBreak = s.LineBreak;
    return true;
}
