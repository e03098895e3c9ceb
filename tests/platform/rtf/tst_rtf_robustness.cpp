// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/resources.h"
#include "platform/rtf/rtf_reader.h"
#include "rtf_test_support.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QtTest>

#include <cstdint>

using namespace rtftest;

namespace {

// Whatever the input, the document must be one that QTextDocument can hold
// and lay out: no code point that stands for structure, no broken UTF-16.
QString soundnessProblem(const QTextDocument& document)
{
    // An empty QTextDocument still holds one block, so a count below one means the reader left the
    // document in a state it cannot have on its own.
    if (document.blockCount() < 1)
        return "no block";
    // All text is expected to sit in the root frame; any child frame fails the check.
    if (document.rootFrame()->childFrames().size() != 0)
        return "a frame was made";
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            // QTextDocument uses these code points for paragraph breaks, frame boundaries and
            // object placeholders, so none may appear inside a block's text; newline, carriage
            // return and NUL are refused as well.
            if (c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC || c == u'\n' || c == u'\r' ||
                c == 0)
                return QString("U+%1 in block %2").arg(int(c), 4, 16, QChar('0')).arg(block.blockNumber());
            // A high surrogate followed by a low one is a valid pair, so the low half is skipped.
            // Any other surrogate is reported, whether it is a low half first or a high half at
            // the end.
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (text[i].isSurrogate())
                return QString("lone surrogate in block %1").arg(block.blockNumber());
        }
    }
    // An empty string means the document passed; callers compare the result with QString().
    return {};
}

// A 64-bit xorshift generator, so that a given seed yields the same sequence of damage on every
// run.
class XorShift {
public:
    explicit XorShift(std::uint64_t seed)
        : state_(seed)
    {
    }
    std::uint64_t next()
    {
        // Each call applies three shift-and-xor steps to the state in place and returns it, so the
        // state is also the output.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // Reduces next() modulo the bound to give a value in [0, bound), e.g. bound 6 and next() 20
    // give 2. A bound of zero or less gives 0, so callers can pass the size of an empty array.
    qsizetype below(qsizetype bound) { return bound <= 0 ? 0 : qsizetype(next() % std::uint64_t(bound)); }

private:
    std::uint64_t state_;
};

// Tokens that reach the reader's edges when spliced in at random.
const QList<QByteArray>& tokens()
{
    // Built once on the first call. The NUL token must be built from a size and a byte, since a
    // string literal would end before the NUL.
    static const QList<QByteArray> list = {
        "{",
        "}",
        "\\",
        "\\'",
        "\\'9",
        "\\bin",
        "\\bin99999999 ",
        "\\bin-3 ",
        "\\par",
        "\\pard",
        "\\plain",
        "\\u-10179 ",
        "\\u-8704 ",
        "\\u8233 ",
        "\\u-560 ",
        "\\u65532",
        "\\uc9 ",
        "\\uc0 ",
        "{\\*",
        "{\\fonttbl",
        "{\\pntext",
        "{\\listtext",
        "\\li-99999999999",
        "\\fi-720",
        "\\fs99999999999999",
        "\\fs0",
        "\\f99 ",
        "\\deff-1 ",
        "\\deftab0 ",
        "\\tab",
        "\\line",
        "\\qc",
        "\\'b7",
        "\\u61623 ",
        QByteArray(1, '\0'),
    };
    return list;
}

// Takes the data by value, so each call damages a fresh copy of the seed document.
QByteArray mutate(QByteArray data, XorShift& random)
{
    // below(4) gives 0 to 3, so each copy receives 1 to 4 edits.
    const int steps = 1 + int(random.below(4));
    for (int step = 0; step < steps; ++step) {
        // Ranges over 0 to size inclusive, so an insert can append at the end; at equal to the
        // size makes truncate and remove do nothing.
        const qsizetype at = random.below(data.size() + 1);
        switch (random.below(6)) {
        case 0: // cut short
            data.truncate(at);
            break;
        case 1: { // repeat a stretch
            // On empty data the start is 0 and mid gives an empty piece. Otherwise the piece is up
            // to 200 bytes, cut short at the end of the data.
            const QByteArray piece = data.mid(random.below(data.size()), 1 + random.below(200));
            data.insert(at, piece);
            break;
        }
        case 2: // any byte, NUL included
            // Guarded because below(0) returns 0, and index 0 does not exist in an empty array.
            if (!data.isEmpty())
                data[random.below(data.size())] = char(random.next() & 0xFF);
            break;
        case 3: // unbalance the groups
            data.insert(at, random.below(2) ? '{' : '}');
            break;
        case 4: // drop a stretch
            data.remove(at, 1 + random.below(100));
            break;
        default:
            // below(6) yields 0 to 5, so only 5 reaches here: a splice of one of the tokens.
            data.insert(at, tokens()[random.below(tokens().size())]);
            break;
        }
    }
    return data;
}

} // namespace

// Qt Test cases feeding platform::readRtf input that is malformed, oversized or randomly damaged.
// Each result must pass soundnessProblem, and some inputs also have their text or formats checked.
class TestRtfRobustness : public QObject {
    Q_OBJECT

private slots:
    // Registers the resources so that the ":/documents/" paths used by mutations_data resolve.
    void initTestCase() { cards::initResources(); }

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");

        // 100000 groups opened around one letter and then closed, 200001 bytes in all.
        const QByteArray deep = QByteArray(100000, '{') + "x" + QByteArray(100000, '}');
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("not RTF at all") << QByteArray("plain words") << QString("plain words");
        // Per the expected text, anything after the brace that closes the outermost group is
        // dropped.
        QTest::newRow("extra closing brace") << QByteArray("{\\rtf1 a}}b") << QString("a");
        QTest::newRow("closing brace too early") << QByteArray("{\\rtf1 {\\b a}} b}") << QString("a");
        QTest::newRow("closing brace first") << QByteArray("}}{\\rtf1 a}") << QString("a");
        // Text read before the input ends is kept even though its groups never close.
        QTest::newRow("missing closing braces") << QByteArray("{\\rtf1 {\\b a{\\i b") << QString("ab");
        QTest::newRow("only opening braces") << QByteArray(1000, '{') << QString();
        QTest::newRow("truncated in a word") << QByteArray("{\\rtf1 a\\pa") << QString("a");
        QTest::newRow("truncated in hex") << QByteArray("{\\rtf1 a\\'4") << QString("a");
        // Per the expected text, \' followed by non-hex characters drops the escape but keeps the
        // characters.
        QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zzb}") << QString("azzb");
        QTest::newRow("lone backslash at the end") << QByteArray("{\\rtf1 a\\") << QString("a");
        QTest::newRow("truncated in the font table") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ti") << QString();
        QTest::newRow("truncated in a skipped group") << QByteArray("{\\rtf1 a{\\*\\x b") << QString("a");
        QTest::newRow("huge font size") << QByteArray("{\\rtf1\\fs99999999999999 a}") << QString("a");
        QTest::newRow("huge indents")
            << QByteArray("{\\rtf1\\li99999999999999\\fi-99999999999999 a\\par}") << QString("a");
        // Only the euro sign remains, so the huge skip count swallows "abc" and ends with the
        // input.
        QTest::newRow("huge unicode skip")
            << QByteArray("{\\rtf1\\uc99999999999 \\u8364 abc}") << QString("\u20AC");
        // The out-of-range value and its one fallback character "?" are both dropped.
        QTest::newRow("huge unicode value") << QByteArray("{\\rtf1 \\u99999999999 ?x}") << QString("x");
        QTest::newRow("bin past the end") << QByteArray("{\\rtf1 a\\bin99999999999 b}") << QString("a");
        // A negative \bin length reads no binary data, so "b" is still read as text.
        QTest::newRow("negative bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << QString("ab");
        QTest::newRow("deep nesting") << deep << QString("x");
        // The explicit length of 25 is needed because the literal holds a raw NUL, where a plain
        // QByteArray would stop.
        QTest::newRow("NUL bytes") << QByteArray("{\\rtf1 a\0b\\'00c\\uc0\\u0 d}", 25) << QString("abcd");
        // Each escape here must vanish, leaving only the eight letters.
        QTest::newRow("structure code points")
            << QByteArray("{\\rtf1\\uc0 a\\u8233 b\\u65532 c\\u-560 d\\u-559 e\\u13 f\\u10 g\\'0d\\'0ah}")
            << QString("abcdefgh");
        QTest::newRow("long word") << QByteArray("{\\rtf1 \\") + QByteArray(100000, 'a') + " x}"
                                   << QString("x");
        QTest::newRow("long number") << QByteArray("{\\rtf1 \\fs") + QByteArray(100000, '9') + " x}"
                                     << QString("x");
    }

    void badInput()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QElapsedTimer timer;
        timer.start();
        const auto document = platform::readRtf(rtf);
        QCOMPARE(soundnessProblem(*document), QString());
        QCOMPARE(document->toRawText(), text);
        // A fixed width makes the layout wrap lines, and documentSize() forces that layout to run
        // inside the timed span.
        document->setTextWidth(400);
        document->documentLayout()->documentSize();
        QVERIFY2(timer.elapsed() < 5000, "reading and laying out took too long");
    }

    // Groups past the cap share the deepest state; the reader picks up the
    // outer state again once they close.
    void deepNestingKeepsReading()
    {
        // 150 nested groups around a bold paragraph. The "y" after they close must come out
        // without their bold, in a second block begun by \par.
        const QByteArray rtf = "{\\rtf1 " + QByteArray(150, '{') + "\\b x\\par" + QByteArray(150, '}') + "y}";
        const auto document = platform::readRtf(rtf);
        QCOMPARE(document->blockCount(), 2);
        QCOMPARE(runs(document->firstBlock()), QStringList{"b12|x"});
        QCOMPARE(runs(document->lastBlock()), QStringList{"12|y"});
    }

    void clampedValues()
    {
        const auto document =
            platform::readRtf("{\\rtf1\\fs99999999999999\\li-99999999999999\\sa99999999 x\\par}");
        const QTextBlock block = document->firstBlock();
        // A huge \fs is clamped to this point size rather than overflowing.
        QCOMPARE(block.charFormat().fontPointSize(), 1638.0);
        // Both margins come out at a magnitude of 31680/15 = 2112: negative for \li and positive
        // for \sa.
        QCOMPARE(block.blockFormat().leftMargin(), -31680 / 15.0);
        QCOMPARE(block.blockFormat().bottomMargin(), 31680 / 15.0);
    }

    void mutations_data()
    {
        QTest::addColumn<QByteArray>("seed");
        for (const char* file : {"libreoffice.rtf", "wordpad.rtf", "wordpad-plain.rtf"})
            QTest::newRow(file) << fixture(file);
        for (const char* resource :
             {":/documents/lecture.rtf", ":/documents/histoire.rtf", ":/documents/cartes.rtf"})
            QTest::newRow(resource) << readFile(resource);
    }

    // Damaged copies of real documents, made the same way on every run.
    void mutations()
    {
        QFETCH(QByteArray, seed);
        // The generator's seed depends only on the input's size, so each row gets its own sequence
        // that is still the same on every run.
        XorShift random(0x9E3779B97F4A7C15ull ^ std::uint64_t(seed.size()));
        for (int round = 0; round < 1500; ++round) {
            // Each round damages the untouched seed, so edits do not pile up from round to round.
            const QByteArray input = mutate(seed, random);
            const auto document = platform::readRtf(input);
            const QString problem = soundnessProblem(*document);
            // The message carries the percent-encoded input, so the failing bytes, NULs included,
            // can be replayed exactly.
            if (!problem.isEmpty())
                QFAIL(qPrintable(
                    QString("round %1: %2\n%3").arg(round).arg(problem, input.toPercentEncoding())));
            // Only rounds 0, 50, …, 1450 are laid out: 30 of the 1500 documents.
            if (round % 50 == 0) {
                document->setTextWidth(449);
                document->documentLayout()->documentSize();
            }
        }
    }
};

QTEST_MAIN(TestRtfRobustness)
#include "tst_rtf_robustness.moc"
