
/*
 * Runs bank::parseBank over Qt Test data rows. First, one two-item document is parsed in three
 * forms: LF line ends, CRLF line ends, and a leading byte order mark. Every field of both items is
 * then checked. Second, each malformed item is placed in front of a sound item 7. The test checks
 * that the first reported error starts with the expected text and that item 7 still comes through.
 * Items hold templates: compose takes the blank-line and line-break separators as arguments, so
 * the expected text shows kBlank and kBreak wherever a marker stood.
 */
#include "core/bank/bank_text.h"

#include <QTest>

// The bank's text format: what a well-formed item turns into, and that a
// malformed one is reported with its line and left out without taking the
// items around it down.
class TestBankText : public QObject {
    Q_OBJECT
private slots:
    void parsesAndComposes_data();
    void parsesAndComposes();
    void rejectsMalformedItems_data();
    void rejectsMalformedItems();
};

namespace {

// Passed to parseBank as the text that {Email} expands to. Item 4's explanation composes with this
// address at its end.
const QString kEmail = QStringLiteral("help@example.org");
// Separators given to compose. They are visible text, so a compared string shows exactly where
// each blank line or line break landed.
const QString kBlank = QStringLiteral("<BL>");
const QString kBreak = QStringLiteral("<LB>");

// Covers a comment line and a choice padded with blanks ("B:   3  " must come out "3"). It has
// continuation lines indented by spaces and by a tab, and an E line with nothing after the colon.
// A figure runs over two lines, and the items are separated by an empty line.
const char kTwoItems[] = "# a comment line\n"
                         "[4]\n"
                         "stem: {BlankLine}If x² = 9 and\n"
                         "  x > 0, what is x?\n"
                         "A: 1\n"
                         "B:   3  \n"
                         "C: 9\n"
                         "D: 81\n"
                         "E: ¼\n"
                         "key: B\n"
                         "topic: algebra\n"
                         "explanation: (B) 3 × 3 = 9.\n"
                         "  {BlankLine}Write to\n"
                         "\t{Email}\n"
                         "\n"
                         "[16]\n"
                         "stem: The figure above: x ≥ 0\n"
                         "  {BlankLine}Column A     Column B\n"
                         "  {LineBreak}x     -x\n"
                         "A: Column A\n"
                         "B: Column B\n"
                         "C: equal\n"
                         "D: unknown\n"
                         "E:\n"
                         "key: A\n"
                         "topic: data analysis\n"
                         "figure: A square with\n"
                         "  its diagonal drawn.\n"
                         "explanation: (A) A positive number is greater than a negative one.\n";

} // namespace

void TestBankText::parsesAndComposes_data()
{
    QTest::addColumn<QString>("text");
    // fromUtf8 is needed because the literal holds non-ASCII characters such as ², ≥, × and ¼.
    const QString plain = QString::fromUtf8(kTwoItems);
    QTest::newRow("LF lines") << plain;
    // The copy is made first because replace changes the string in place, and plain must stay LF
    // for the next row.
    QTest::newRow("CRLF lines") << QString(plain).replace(u'\n', QStringLiteral("\r\n"));
    // U+FEFF in front of the text: the parser must skip a leading byte order mark rather than read
    // it as part of the comment line.
    QTest::newRow("byte order mark") << QChar(0xFEFF) + plain;
}

void TestBankText::parsesAndComposes()
{
    QFETCH(QString, text);
    const bank::ParseResult r = bank::parseBank(text, kEmail);
    QCOMPARE(r.errors, QStringList());
    // items is compared with a std::size_t because its size() returns one, and QCOMPARE needs both
    // sides of the same type.
    QCOMPARE(r.items.size(), std::size_t(2));

    const bank::Item &first = r.items[0];
    QCOMPARE(first.index, 4);
    // The key is kept as a number counted from 1: "key: B" gives 2 here, and "key: A" gives 1 in
    // the second item.
    QCOMPARE(first.key, 2);
    QCOMPARE(first.topic, bank::Topic::Algebra);
    QVERIFY(first.figure.isEmpty());
    // plain continuation lines are joined with one blank, a marker brings its own break
    QCOMPARE(first.stem.compose(kBlank, kBreak), QStringLiteral("<BL>If x² = 9 and x > 0, what is x?"));
    // Choices are indexed from 0, so choices[1] is B and choices[4] is E. The blanks around "3"
    // are trimmed.
    QCOMPARE(first.choices[1].compose(kBlank, kBreak), QStringLiteral("3"));
    QCOMPARE(first.choices[4].compose(kBlank, kBreak), QStringLiteral("¼"));
    // "  {BlankLine}Write to" starts a new paragraph. The tab-indented "{Email}" line is a plain
    // continuation, so it is joined with one blank and the marker expands to kEmail.
    QCOMPARE(first.explanation.compose(kBlank, kBreak), QStringLiteral("(B) 3 × 3 = 9.<BL>Write to help@example.org"));
    // the same template takes whatever separators are in force
    QCOMPARE(first.stem.compose(QStringLiteral("\r\n\r\n"), kBreak),
             QStringLiteral("\r\n\r\nIf x² = 9 and x > 0, what is x?"));

    const bank::Item &second = r.items[1];
    QCOMPARE(second.index, 16);
    QCOMPARE(second.key, 1);
    QCOMPARE(second.topic, bank::Topic::DataAnalysis);
    // Figure text is a plain string, not a template: its two lines are joined with one blank and
    // compared directly.
    QCOMPARE(second.figure, QStringLiteral("A square with its diagonal drawn."));
    QCOMPARE(second.stem.compose(kBlank, kBreak),
             QStringLiteral("The figure above: x ≥ 0<BL>Column A     Column B<LB>x     -x"));
    // "E:" with nothing after it gives an empty choice, not an error.
    QVERIFY(second.choices[4].isEmpty());
}

void TestBankText::rejectsMalformedItems_data()
{
    QTest::addColumn<QString>("item"); // lines of one item, starting at line 1
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("keepsItem4"); // an item 4 before or after the fault is sound

    const QString body =
        QStringLiteral("stem: s\nA: a\nB: b\nC: c\nD: d\nE: e\nkey: A\ntopic: geometry\nexplanation: (A) x\n");
    // The misspelt "stme" is reported on its own line, and the item it belongs to is dropped.
    QTest::newRow("unknown field") << "[4]\nstme: s\n" + body.mid(8) << "line 2: unknown field" << false;
    QTest::newRow("field before any item") << "key: A\n[4]\n" + body << "line 1: field outside an item" << true;
    // Indexes 0 and 201 are both refused, while 4, 7 and 16 are accepted elsewhere in this test.
    QTest::newRow("index 0") << "[0]\n" + body << "line 1: bad item header [0]" << false;
    QTest::newRow("index 201") << "[201]\n" + body << "line 1: bad item header [201]" << false;
    QTest::newRow("index not a number") << "[four]\n" + body << "line 1: bad item header" << false;
    QTest::newRow("index used twice") << "[4]\n" + body + "[4]\n" + body << "line 11: bank index 4 used twice" << true;
    QTest::newRow("field twice") << "[4]\nA: z\n" + body << "line 4: field \"A\" given twice" << false;
    // A missing field has no line of its own, so the error cites the item's header line.
    QTest::newRow("no key") << "[4]\n" + QString(body).remove(QStringLiteral("key: A\n")) << "line 1: item 4 has no key"
                            << false;
    QTest::newRow("empty stem") << "[4]\nstem:\n" + body.mid(8) << "line 1: item 4 has no stem" << false;
    QTest::newRow("no E line") << "[4]\n" + QString(body).remove(QStringLiteral("E: e\n"))
                               << "line 1: item 4 has no E line" << false;
    QTest::newRow("key F") << "[4]\n" + QString(body).replace(QStringLiteral("key: A"), QStringLiteral("key: F"))
                           << "line 8: key \"F\" is not one of A to E" << false;
    // Only the start of the message is matched, so the rest of this error's wording is left free.
    QTest::newRow("key AB") << "[4]\n" + QString(body).replace(QStringLiteral("key: A"), QStringLiteral("key: AB"))
                            << "line 8: key \"AB\"" << false;
    // An empty choice is allowed, but the key may not point at it.
    QTest::newRow("key on the empty E") << "[4]\n"
            + QString(body)
                  .replace(QStringLiteral("E: e"), QStringLiteral("E:"))
                  .replace(QStringLiteral("key: A"), QStringLiteral("key: E"))
                                        << "line 8: key E names an empty choice" << false;
    QTest::newRow("no topic") << "[4]\n" + QString(body).remove(QStringLiteral("topic: geometry\n"))
                              << "line 1: item 4 has no topic" << false;
    // Topic names are case-sensitive: "Geometry" is refused where "geometry" is accepted. The
    // error goes on to list the allowed names, of which only the first two are pinned.
    QTest::newRow("unknown topic") << "[4]\n"
            + QString(body).replace(QStringLiteral("topic: geometry"), QStringLiteral("topic: Geometry"))
                                   << "line 9: topic \"Geometry\" is not one of arithmetic, algebra" << false;
    QTest::newRow("figure twice") << "[4]\nfigure: a\nfigure: b\n" + body << "line 3: field \"figure\" given twice"
                                  << false;
    QTest::newRow("empty figure") << "[4]\nfigure:\n" + body << "line 2: empty figure text" << false;
    QTest::newRow("figure with a marker")
        << "[4]\nfigure: a{LineBreak}b\n" + body << "line 2: a figure text takes no markers" << false;
    // Marker names are case-sensitive as well: {Blankline} is not {BlankLine}.
    QTest::newRow("unknown marker") << "[4]\nstem: {Blankline}s\n" + body.mid(8) << "line 2: unknown marker {Blankline}"
                                    << false;
    QTest::newRow("unclosed marker") << "[4]\nstem: {BlankLine s\n" + body.mid(8) << "line 2: unclosed marker" << false;
    QTest::newRow("stray brace") << "[4]\nstem: s}\n" + body.mid(8) << "line 2: '}' without a marker" << false;
    // An indented line straight after the header has no field to continue.
    QTest::newRow("continuation without field") << "[4]\n  more\n" + body << "line 2: continuation line" << false;
}

void TestBankText::rejectsMalformedItems()
{
    QFETCH(QString, item);
    QFETCH(QString, error);
    QFETCH(bool, keepsItem4);
    // A sound item follows the broken one: it must still come through.
    const QString sound =
        QStringLiteral("[7]\nstem: t\nA: 1\nB: 2\nC: 3\nD: 4\nE: 5\nkey: C\ntopic: algebra\nexplanation: (C) y\n");
    // Every item text ends in a newline, so "[7]" always begins a fresh line after it.
    const bank::ParseResult r = bank::parseBank(item + sound, kEmail);
    // Only the first error is checked, as a prefix. On failure the message shows every error
    // joined by '|'.
    QVERIFY2(!r.errors.isEmpty() && r.errors.first().startsWith(error), qPrintable(r.errors.join(u'|')));
    QList<int> indices;
    for (const bank::Item &i : r.items)
        indices << i.index;
    // Item 7 must be present in every row, so a fault never takes the following item down with it.
    const QList<int> expected = keepsItem4 ? QList<int>{4, 7} : QList<int>{7};
    QCOMPARE(indices, expected);
    // Item 7's "key: C" reads back as 3, which shows that the item after the fault was parsed in
    // full.
    QCOMPARE(r.items.back().key, 3);
}

QTEST_GUILESS_MAIN(TestBankText)
#include "tst_bank_text.moc"
