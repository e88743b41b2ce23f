// Feeds arbitrary bytes to the saved-test reader. Besides crashes and
// sanitizer reports it stops on a broken promise of the reader:
//  - a refused file always comes with a reason;
//  - an accepted file holds only values the answer page can use;
//  - what the reader accepts, the writer writes in a form that reads back
//    and writes again byte for byte.
#include "core/saved/saved_test_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char *promise)
{
    std::fprintf(stderr, "saved-test reader: %s\n", promise);
    std::abort();
}

bool inside(const IntField &f, int low, int high)
{
    return !f.isSet() || (f.value() >= low && f.value() <= high);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const SavedTestRead read = decodeSavedTest(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!read.test) {
        if (read.error.isEmpty())
            broken("a file was refused without a reason");
        return 0;
    }
    const SavedTest &t = *read.test;
    if (!t.SetSize.isSet() || !inside(t.SetSize, 1, SavedTest::kQuestions)
        || !inside(t.CurrentQuestion, 0, t.SetSize + 1))
        broken("an accepted file has a number of questions or a question reached the page cannot use");
    for (int n = 1; n <= SavedTest::kQuestions; ++n)
        if (!inside(t.question[n].BankIndex, 0, 200) || !inside(t.question[n].SpentSeconds, 0, 59))
            broken("an accepted file has a bank index or seconds out of range");

    const QByteArray written = encodeSavedTest(t);
    const SavedTestRead again = decodeSavedTest(written);
    if (!again.test)
        broken("the writer wrote a file the reader refuses");
    if (encodeSavedTest(*again.test) != written)
        broken("a written file does not write back the same");
    return 0;
}
