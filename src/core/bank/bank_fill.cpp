#include "core/bank/bank_fill.h"

#include "core/session/maker.h"
#include "core/session/session.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

#include <memory>

namespace bank {

const ParseResult &delivered()
{
    static const ParseResult parsed = [] {
        QFile file(QStringLiteral(":/bank/gre_math_test1.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            ParseResult missing;
            missing.errors << QStringLiteral("bank data resource is missing");
            return missing;
        }
        return parseBank(QString::fromUtf8(file.readAll()), maker::kTutoringEmail);
    }();
    return parsed;
}

} // namespace bank

namespace {

// Every item composed with one pair of separators.
struct Composition {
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

std::shared_ptr<const Composition> compose(const QString &blankLine, const QString &lineBreak)
{
    auto c = std::make_shared<Composition>();
    c->blankLine = blankLine;
    c->lineBreak = lineBreak;
    const auto &items = bank::delivered().items;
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
// window's, the help's and the review's), so the last two compositions are
// kept; texts are shared with the record, not copied.
std::shared_ptr<const Composition> composition(const QString &blankLine, const QString &lineBreak)
{
    static QMutex mutex;
    static std::array<std::shared_ptr<const Composition>, 2> recent;
    QMutexLocker lock(&mutex);
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const auto &c = recent[i];
        if (c && c->blankLine == blankLine && c->lineBreak == lineBreak) {
            if (i != 0)
                std::swap(recent[0], recent[i]);
            return recent[0];
        }
    }
    recent[1] = std::move(recent[0]);
    recent[0] = compose(blankLine, lineBreak);
    return recent[0];
}

constexpr std::array<Session::PerItem<QString> Session::*, 5> kChoiceArrays{
    &Session::ChoiceA, &Session::ChoiceB, &Session::ChoiceC, &Session::ChoiceD, &Session::ChoiceE};

} // namespace

bool fillBank(Session &s)
{
    Session::BankStamp &stamp = s.bankComposedWith;
    if (stamp.filled && stamp.blankLine == s.BlankLine && stamp.lineBreak == s.LineBreak)
        return false;
    Q_ASSERT_X(bank::delivered().errors.isEmpty(), "fillBank", qPrintable(bank::delivered().errors.join(u'\n')));
    const std::shared_ptr<const Composition> c = composition(s.BlankLine, s.LineBreak);
    for (const Composition::Row &row : c->rows) {
        const auto b = std::size_t(row.index);
        s.QuestionText[b] = row.stem;
        for (std::size_t i = 0; i < kChoiceArrays.size(); ++i)
            (s.*kChoiceArrays[i])[b] = row.choices[i];
        s.CorrectAnswer[b] = row.key;
        s.Explanation[b] = row.explanation;
    }
    stamp.filled = true;
    stamp.blankLine = s.BlankLine;
    stamp.lineBreak = s.LineBreak;
    return true;
}
