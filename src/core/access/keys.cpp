/*
 * Builds the key bindings of each window from short lists of key-sequence texts, each paired with
 * the name that tooltips and help pages show. The private bind helper joins several sequences with
 * " or " when no name is given. enterKey lets confirm and explain share Return and the keypad's
 * Enter under one name. Each window's list gathers its bindings into one vector, and
 * sectionWindowHelp fills its paragraph from the same bindings, so the help text follows any
 * change made here.
 */
#include "core/access/keys.h"

namespace keys {

namespace {

// Named as the keys read ("F1 or H") unless a name is given.
Binding bind(std::initializer_list<const char *> sequences, const char *named = nullptr)
{
    Binding b;
    for (const char *s : sequences)
        b.sequences << QLatin1String(s);
    // With no name, the sequences themselves name the binding: {"F1", "H"} becomes "F1 or H".
    b.named = named ? QLatin1String(named) : b.sequences.join(QStringLiteral(" or "));
    return b;
}

// Return and the keypad's Enter are one key to the candidate.
Binding enterKey()
{
    return bind({"Return", "Enter"}, "Enter");
}

} // namespace

Binding choice(int choice)
{
    // Choice 3 gives 'A' + 3 - 1 = 'C' and the digit "3", named "C or 3". The range 1 to 5 is not
    // checked here, so a caller outside it gets a letter past E.
    const QChar letter(QLatin1Char(char('A' + choice - 1)));
    const QString digit = QString::number(choice);
    // The letter comes first in sequences, and the help paragraph relies on that order when it
    // picks sequences[0] and [1].
    return {{letter, digit}, letter + QStringLiteral(" or ") + digit};
}

Binding next()
{
    return bind({"N"});
}

Binding confirm()
{
    return enterKey();
}

Binding pause()
{
    return bind({"P"});
}

Binding hideTime()
{
    return bind({"T"});
}

// With Ctrl: a slip on E, a choice, must not ask to end the section.
Binding endSection()
{
    return bind({"Ctrl+E"});
}

Binding help()
{
    return bind({"F1", "H"});
}

// "L" for the time Left: T already hides and shows the time.
Binding timeLeft()
{
    return bind({"L"});
}

std::vector<Binding> sectionWindowBindings()
{
    std::vector<Binding> all;
    // The five answer choices come first, then the commands in the order the help names them.
    for (int c = 1; c <= 5; ++c)
        all.push_back(choice(c));
    for (const Binding &b : {next(), confirm(), pause(), hideTime(), endSection(), help()})
        all.push_back(b);
    return all;
}

Binding start()
{
    return bind({"S"});
}

Binding review()
{
    return bind({"R"});
}

std::vector<Binding> introBindings()
{
    return {start(), review()};
}

Binding previousRow()
{
    return bind({"Up"});
}

Binding nextRow()
{
    return bind({"Down"});
}

Binding explain()
{
    return enterKey();
}

Binding save()
{
    return bind({"Ctrl+S"});
}

Binding printText()
{
    return bind({"Ctrl+P"});
}

Binding printScreen()
{
    return bind({"Ctrl+Shift+P"});
}

Binding quit()
{
    return bind({"Ctrl+Q"});
}

Binding pageHelp()
{
    return bind({"F1"});
}

std::vector<Binding> answerPageBindings()
{
    // The answer page has no Escape: closeWindow is kept separate for the windows that look back
    // at attempts.
    return {previousRow(), nextRow(), explain(), save(), printText(), printScreen(), quit(), pageHelp()};
}

Binding closeWindow()
{
    return bind({"Escape"});
}

QString withKeys(const QString &tip, const Binding &binding)
{
    // withKeys("Help", help()) gives "Help (key: F1 or H)".
    return tip + QStringLiteral(" (key: ") + binding.named + QLatin1Char(')');
}

QStringList sectionWindowHelp()
{
    // The letters and digits come from sequences[0] and [1] of choices 1 and 5, so the text reads
    // "A to E (or 1 to 5)". %6 appears twice and takes confirm's name both times, and %10 is
    // filled by the second arg call.
    return {
        QStringLiteral("KEYBOARD"),
        QStringLiteral("Every button has a key. %1 to %2 (or %3 to %4) choose an answer, as a click on its circle "
                       "does. %5 presses NEXT >> and %6 then presses CONFIRM: %6 alone never confirms an answer. "
                       "%7 pauses the test, %8 hides or shows the time, %9 opens and closes this help and %10 ends "
                       "the section. "
                       "Tab moves between the buttons and Space presses the one in focus.")
            .arg(choice(1).sequences[0], choice(5).sequences[0], choice(1).sequences[1], choice(5).sequences[1],
                 next().named, confirm().named, pause().named, hideTime().named, help().named)
            .arg(endSection().named),
    };
}

} // namespace keys
