/*
 * Loads each practice test's bank text from the Qt resources, parses it with parseBank and indexes
 * the items by bank index for direct lookup. bankOf keeps all banks in one function-local static
 * built on the first call, and maps a test number through practicetests::contentOf. delivered,
 * deliveredItem and figureOf all read through it.
 */
#include "core/bank/bank_content.h"

#include "core/session/maker.h"
#include "core/session/practice_tests.h"

#include <QFile>

namespace bank {

namespace {

struct Bank {
    ParseResult parsed;
    std::array<int, kHighestIndex + 1> position; // in parsed.items; -1 for an empty slot
};

Bank load(int testNumber)
{
    Bank bank;
    // Filled before parsing, so every index without an item reads as empty, even when the resource
    // is missing.
    bank.position.fill(-1);
    QFile file(QStringLiteral(":/bank/gre_math_test%1.txt").arg(testNumber));
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing resource leaves items empty and reports the problem in errors, which fillBank
        // asserts is empty.
        bank.parsed.errors << QStringLiteral("bank data resource of test %1 is missing").arg(testNumber);
        return bank;
    }
    bank.parsed = parseBank(QString::fromUtf8(file.readAll()), maker::kTutoringEmail);
    for (std::size_t i = 0; i < bank.parsed.items.size(); ++i)
        bank.position[std::size_t(bank.parsed.items[i].index)] = int(i);
    return bank;
}

const Bank &bankOf(int testNumber)
{
    // Parsed once each, on first use, safely from any thread.
    static const std::array<Bank, practicetests::kNumbers.size()> banks = [] {
        std::array<Bank, practicetests::kNumbers.size()> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = load(practicetests::kNumbers[i]);
        return all;
    }();
    // The slot is the content test's offset from the first entry of kNumbers, so the numbers there
    // are taken as consecutive.
    return banks[std::size_t(practicetests::contentOf(testNumber) - practicetests::kNumbers.front())];
}

} // namespace

const ParseResult &delivered(int testNumber)
{
    return bankOf(testNumber).parsed;
}

const Item *deliveredItem(int testNumber, int bankIndex)
{
    // Checked before indexing position, which has kHighestIndex + 1 slots.
    if (bankIndex < 0 || bankIndex > kHighestIndex)
        return nullptr;
    const Bank &bank = bankOf(testNumber);
    const int at = bank.position[std::size_t(bankIndex)];
    // The pointer refers into the static bank and stays valid for the rest of the run.
    return at < 0 ? nullptr : &bank.parsed.items[std::size_t(at)];
}

QString figureOf(int testNumber, int bankIndex)
{
    const Item *item = deliveredItem(testNumber, bankIndex);
    return item ? item->figure : QString();
}

} // namespace bank
