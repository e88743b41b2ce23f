/*
 * Fills a Session's bank for a chosen practice test and wraps that in a lookup that keeps one
 * filled Session per test number. The lookup reads keys from that test's bank and topics from the
 * caller's topicOf.
 */
#include "core/report/attempt_bank.h"

#include "core/bank/bank_fill.h"
#include "core/session/session.h"

#include <map>
#include <memory>

namespace report {

void fillBankOfTest(Session &s, int testNumber)
{
    s.TestNumber = testNumber;
    // Both separators are set before fillBank composes anything, so the bank's texts carry CRLF
    // breaks.
    s.BlankLine = separators::kCrLf;
    s.LineBreak = separators::kCrLf;
    s.bankComposedWith = {}; // a bank filled for another test is not this one's
    fillBank(s);
}

ItemLookup bankItems(TopicLookup topicOf)
{
    // Shared by every copy of the returned function, so copies reuse one cache; operator[] below
    // inserts an empty slot on a test's first use.
    auto banks = std::make_shared<std::map<int, std::unique_ptr<Session>>>();
    return [banks, topicOf = std::move(topicOf)](int testNumber, int bankIndex) {
        std::unique_ptr<Session> &bank = (*banks)[testNumber];
        if (!bank) {
            bank = std::make_unique<Session>();
            fillBankOfTest(*bank, testNumber);
        }
        ItemFacts facts;
        // An index outside 1..kBankSlots-1 leaves the key at 0.
        if (bankIndex > 0 && bankIndex < Session::kBankSlots)
            facts.key = bank->CorrectAnswer[std::size_t(bankIndex)];
        if (topicOf)
            facts.topic = topicOf(testNumber, bankIndex);
        return facts;
    };
}

} // namespace report
