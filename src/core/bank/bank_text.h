#pragma once

#include "core/bank/topic.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

// The question bank's content is a text file (see data/gre_math_test1.txt
// for the format). Parsing turns it into items whose texts still have their
// separators open: the separators in force change at run time, so a text is
// only composed when the bank is filled.
namespace bank {

// A text with open separators: literal runs between BlankLine and LineBreak
// places. Composing it is a single pass of appends.
class TextTemplate {
public:
    enum class Separator : unsigned char { BlankLine, LineBreak };

    void appendLiteral(QStringView text);
    void appendSeparator(Separator s);

    QString compose(const QString &blankLine, const QString &lineBreak) const;
    bool isEmpty() const { return separators_.empty() && literals_.front().isEmpty(); }

private:
    // literals_[i] comes before separators_[i]; the last literal ends the text.
    std::vector<QString> literals_{QString()};
    std::vector<Separator> separators_;
};

struct Item {
    int index = 0; // bank index
    TextTemplate stem;
    std::array<TextTemplate, 5> choices; // A to E; an empty E makes a four-choice item
    int key = 0;                         // 1 = A ... 5 = E
    Topic topic = Topic::Arithmetic;
    // What the figure or chart above the stem shows, in words, for a
    // candidate who cannot see it; empty for an item without one.
    QString figure;
    TextTemplate explanation;
};

struct ParseResult {
    std::vector<Item> items; // in the order of the text
    QStringList errors;      // "line N: what is wrong"; items with errors are left out
};

// Highest bank index an item may use (the bank arrays hold 0 to 200; 0 is
// never filled).
inline constexpr int kHighestIndex = 200;

// Parses bank text. {Email} markers become `email`; {BlankLine} and
// {LineBreak} stay open in the templates.
ParseResult parseBank(QStringView text, const QString &email);

} // namespace bank
