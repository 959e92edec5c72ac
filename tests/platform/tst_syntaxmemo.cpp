/*
 * Checks TSyntaxMemo, a QScintilla-based editor wrapper, through its public calls and through raw
 * Scintilla messages sent to its editor() control. The results are compared with counts made
 * independently on plain QStrings. Offsets are UTF-16 units throughout, and tests step over
 * positions inside a CR LF pair or between surrogate halves. Files are written through
 * TestEnvironment and read back byte for byte, so encoding and line-break detection must make load
 * and save a round trip. Undo history is checked as lists of UndoKind, newest first, against user
 * input, wrapper calls and the control's own undo.
 */
#include "platform/Error.h"
#include "platform/HtmlScheme.h"
#include "platform/TSyntaxMemo.h"
#include "platform/TextCodec.h"
#include "support/TestEnvironment.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QRandomGenerator>
#include <QTest>
#include <QInputMethodEvent>

using platform::LineBreak;
using platform::TextEncoding;
using platform::TSyntaxMemo;
using platform::UndoKind;

// Registers the three enums with Qt's meta-type system so they can be data-table columns, QFETCH
// targets and QVariant values in signal spies.
Q_DECLARE_METATYPE(platform::LineBreak)
Q_DECLARE_METATYPE(platform::TextEncoding)
Q_DECLARE_METATYPE(platform::UndoKind)

namespace {

using Kinds = QList<UndoKind>;

// Sends a raw Scintilla message straight to the wrapped control, bypassing TSyntaxMemo, so a test
// can read the control's own state (positions, styles, markers, margins) and set it against what
// the wrapper reports; w and l are the message's two parameters.
long sci(const TSyntaxMemo& memo, unsigned int message, unsigned long w = 0, long l = 0)
{
    return memo.editor()->SendScintilla(message, w, l);
}

// Line starts of a text, counted independently of the editor: CR LF, CR and LF end a line.
QList<int> lineStarts(const QString& text)
{
    QList<int> starts{0};
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            starts.append(++i + 1);
        else if (text[i] == u'\r' || text[i] == u'\n')
            starts.append(i + 1);
    }
    // A trailing break adds a start equal to text.size(): "a\n" gives {0, 2}, matching the empty
    // last line the editor counts.
    return starts;
}

// A few megabytes of markup: accented and Cyrillic text, characters outside
// the BMP, CR LF and LF lines, and now and then a line of several thousand characters.
QString largeText()
{
    QString text;
    // The loop runs until the text reaches three million UTF-16 units, so the last row may push it
    // a little past that; the row number i keeps every row distinct.
    for (int i = 0; text.size() < 3'000'000; ++i) {
        text += QStringLiteral("<TR><TD>%1</TD><TD>caf\u00E9 \u20AC \u043F\u0440\u0438 \U0001F600 x</TD></TR>").arg(i);
        // Rows 0, 500, 1000 and so on gain a run of 4000 é and one character outside the BMP,
        // giving the long lines the offset tests look for.
        if (i % 500 == 0)
            text += QString(4000, u'\u00E9') + QStringLiteral("\U0001F601");
        // Every third row, starting with row 0, ends in CR LF and the rest in LF, so the text has
        // mixed breaks and its first break is a CR LF.
        text += i % 3 == 0 ? QStringLiteral("\r\n") : QStringLiteral("\n");
    }
    return text;
}

int lineOf(const QList<int>& starts, int offset)
{
    return int(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
}

QByteArray utf16(const QString& text, bool little)
{
    QStringEncoder enc(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    // The encoder is built without the WriteBom flag, so the byte order mark for the chosen byte
    // order is prefixed by hand; an empty text yields only the two mark bytes, which the "utf-16le
    // empty" row relies on.
    QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    const QByteArray body = enc.encode(text);
    return bytes + body;
}

// Types keys into the control: '\n' is Enter, '\t' Tab, '\b' Backspace.
void type(TSyntaxMemo& memo, const QString& keys)
{
    // Each character becomes one key event: ASCII goes through keyClicks, and any other character
    // is sent as a Key_unknown event whose text carries it, so the control still inserts it.
    for (const QChar ch : keys) {
        if (ch == u'\n')
            QTest::keyClick(memo.editor(), Qt::Key_Return);
        else if (ch == u'\t')
            QTest::keyClick(memo.editor(), Qt::Key_Tab);
        else if (ch == u'\b')
            QTest::keyClick(memo.editor(), Qt::Key_Backspace);
        else if (ch.unicode() < 0x80)
            QTest::keyClicks(memo.editor(), QString(ch));
        else
            QTest::sendKeyEvent(QTest::Click, memo.editor(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

} // namespace

// QtTest fixture: every private slot is a test run in declaration order, and each slot ending in
// _data fills the table of rows that the slot of the same name reads with QFETCH. Each test builds
// its own TSyntaxMemo, so no editor state passes from one test to the next.
class TestSyntaxMemo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void offsets_data();
    void offsets();
    void replaceSelection_data();
    void replaceSelection();
    void linesOfText_data();
    void linesOfText();
    void lineEditing();
    void emptyLineOnEmptyDocument();
    void batchUpdate();
    void loadSave_data();
    void loadSave();
    void largeDocumentOffsets();
    void longLineOffsets();
    void longLineStyledBeforeTheCaretMoves();
    void largeFileRoundTrip_data();
    void largeFileRoundTrip();
    void loadReplacesDocument();
    void saveFallsBackToUtf8();
    void fileErrors();
    void undoKindsFollowUserActions();
    void undoStepsMatchTheControl_data();
    void undoStepsMatchTheControl();
    void undoGroup();
    void undoGroupMixingChanges();
    void textChangedSignal();
    void detachedHistory();
    void modifiedFlag();
    void bookmarks();
    void gutterClick();
    void keyEvents();
    void autoReplace_data();
    void autoReplace();
    void autoReplaceUndo();
    void scheme();
    void blockIndent_data();
    void blockIndent();
    void appearance();
    void customContextMenu();
    void lineBreakSetting();
};

void TestSyntaxMemo::offsets_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii crlf") << QStringLiteral("abc\r\ndef\r\n");
    QTest::newRow("non-ascii crlf") << QStringLiteral("é€😀\r\nx😀y\r\n\r\nzé");
    // "a\nb\rc\r\nd" has starts {0, 2, 4, 7}: LF, lone CR and CR LF each end a line, and the pair
    // counts once.
    QTest::newRow("mixed breaks") << QStringLiteral("a\nb\rc\r\nd");
    QTest::newRow("emoji only") << QStringLiteral("😀😀");
    QTest::newRow("empty") << QString();
    // "\r\n\n\r" has starts {0, 2, 3, 4}: a CR LF, an LF and a lone CR make four lines, the last
    // one empty.
    QTest::newRow("breaks only") << QStringLiteral("\r\n\n\r");
}

void TestSyntaxMemo::offsets()
{
    QFETCH(QString, text);
    // Loaded, so the text keeps its breaks as they are.
    TestEnvironment env;
    TSyntaxMemo memo;
    memo.Lines().loadFromFile(env.writeFile(QStringLiteral("offsets.txt"), text.toUtf8()));
    // This first compare fails if loading changed any break or decoded the UTF-8 wrongly, before
    // any offset is looked at.
    QCOMPARE(memo.Lines().text(), text);
    const QList<int> starts = lineStarts(text);

    for (int o = 0; o <= text.size(); ++o) {
        // An offset between CR and LF, or before a low surrogate, would split a character the
        // control treats as one unit, so the caret cannot rest there and the offset is not tested.
        // In "a\r\nb" offset 2 is skipped; offsets 0 and n are always kept.
        const bool insidePair = o > 0 && o < text.size()
            && ((text[o - 1] == u'\r' && text[o] == u'\n') || text[o].isLowSurrogate());
        if (insidePair)
            continue;
        // An empty selection at o must read back exactly o, which checks the wrapper's conversion
        // from UTF-16 offsets to the control's positions and back; LineFromChar must agree with
        // lineOf on the independently counted starts.
        memo.SetSelection(o, o);
        QCOMPARE(memo.SelStart(), o);
        QCOMPARE(memo.SelLength(), 0);
        QCOMPARE(memo.LineFromChar(o), lineOf(starts, o));
    }
    // Every line start must map back exactly; one line past the last and line -1 both yield -1
    // rather than a clamped value.
    for (int line = 0; line < starts.size(); ++line)
        QCOMPARE(memo.LineIndex(line), starts[line]);
    QCOMPARE(memo.LineIndex(int(starts.size())), -1);
    QCOMPARE(memo.LineIndex(-1), -1);

    // Selections both ways, and past the end.
    const int n = int(text.size());
    // The pairs are (anchor, caret), so both selection directions are covered; SelStart must be
    // the smaller end and SelLength the distance, whichever end came first.
    const QList<std::pair<int, int>> ranges{{0, n}, {n, 0}, {1, n - 1}, {n - 1, 1}};
    for (auto [a, b] : ranges) {
        // For short texts 1 or n - 1 can fall outside 0..n: with the empty text n - 1 is -1, so
        // only {0, 0} is tried. In "😀😀" offsets 1 and 3 are low surrogates, so the inner pairs are
        // dropped by the check below.
        if (a < 0 || b < 0 || a > n || b > n)
            continue;
        const int from = qMin(a, b), to = qMax(a, b);
        const auto insidePair = [&](int o) {
            return o > 0 && o < n && (text[o].isLowSurrogate() || (text[o - 1] == u'\r' && text[o] == u'\n'));
        };
        if (insidePair(from) || insidePair(to))
            continue;
        memo.SetSelection(a, b);
        QCOMPARE(memo.SelStart(), from);
        QCOMPARE(memo.SelLength(), to - from);
        QCOMPARE(memo.SelectedText(), text.mid(from, to - from));
    }
    // Offsets past the end are clamped: the selection collapses to n and LineFromChar reports the
    // last line instead of failing.
    memo.SetSelection(n + 10, n + 20);
    QCOMPARE(memo.SelStart(), n);
    QCOMPARE(memo.SelLength(), 0);
    QCOMPARE(memo.LineFromChar(n + 10), int(starts.size()) - 1);
}

void TestSyntaxMemo::replaceSelection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LineBreak>("lineBreak");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<UndoKind>("kind");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");

    // Each row gives the document's text and break, a selection from start to end (start may
    // exceed end), the text to put in, the kind to record, the expected text and caret. Here the
    // caret goes from 2 past three inserted units to 5.
    QTest::newRow("insert at caret") << QStringLiteral("abcd") << LineBreak::LF << 2 << 2 << QStringLiteral("<B>")
                                     << UndoKind::Replace << QStringLiteral("ab<B>cd") << 5;
    // The selection runs from 3 back to 1 and is replaced like a forward one, so the caret lands
    // after X at 2; the kind comes from the call, so Template is recorded as given.
    QTest::newRow("replace backward selection") << QStringLiteral("abcd") << LineBreak::LF << 3 << 1 << QStringLiteral("X")
                                                << UndoKind::Template << QStringLiteral("aXd") << 2;
    QTest::newRow("delete selection") << QStringLiteral("abcd") << LineBreak::LF << 1 << 3 << QString()
                                      << UndoKind::Delete << QStringLiteral("ad") << 1;
    // Every break in the inserted text becomes LF: "a\r\nb\rc\nd" shrinks to seven units, so the
    // caret ends at 1 + 7 = 8.
    QTest::newRow("crlf text into lf document") << QStringLiteral("x") << LineBreak::LF << 1 << 1
                                                << QStringLiteral("a\r\nb\rc\nd") << UndoKind::Replace
                                                << QStringLiteral("xa\nb\nc\nd") << 8;
    // Inserting at 3, just after the CR LF, turns the single LF into CR LF; eight units become
    // nine and the caret ends at 3 + 9 = 12.
    QTest::newRow("lf text into crlf document") << QStringLiteral("x\r\ny") << LineBreak::CRLF << 3 << 3
                                                << QStringLiteral("<P>\n</P>") << UndoKind::Replace
                                                << QStringLiteral("x\r\n<P>\r\n</P>y") << 12;
    // In a CR document a CR LF collapses to one CR, so "a\rb" is three units and the caret ends at
    // 3.
    QTest::newRow("cr document") << QString() << LineBreak::CR << 0 << 0 << QStringLiteral("a\r\nb")
                                 << UndoKind::Paste << QStringLiteral("a\rb") << 3;
    // Offset 2 lies between CR and LF; the expected text shows the insertion made before the CR,
    // at 1, so the pair stays whole and the caret is 1 + 4 = 5.
    QTest::newRow("caret between cr and lf") << QStringLiteral("a\r\nb") << LineBreak::CRLF << 2 << 2 << QStringLiteral("<BR>")
                                             << UndoKind::Replace << QStringLiteral("a<BR>\r\nb") << 5;
    // The end at 3 lies inside the pair; only "b" is replaced, as if the selection ended before
    // the CR at 2.
    QTest::newRow("selection ends between cr and lf") << QStringLiteral("ab\r\nc") << LineBreak::CRLF << 1 << 3
                                                      << QStringLiteral("X") << UndoKind::Replace
                                                      << QStringLiteral("aX\r\nc") << 2;
    // The start at 2 lies inside the pair; the expected "ac" shows it moved back to 1, so "\r\nb"
    // is deleted and the caret rests at 1.
    QTest::newRow("selection starts between cr and lf") << QStringLiteral("a\r\nbc") << LineBreak::CRLF << 2 << 4
                                                        << QString() << UndoKind::Delete << QStringLiteral("ac") << 1;
    // The range 1 to 3 is exactly the emoji's two units; "€\n" becomes "€\r\n" in this CR LF
    // document, three units, so the caret is 1 + 3 = 4.
    QTest::newRow("non-ascii around") << QStringLiteral("é😀x") << LineBreak::CRLF << 1 << 3 << QStringLiteral("€\n")
                                      << UndoKind::Replace << QStringLiteral("é€\r\nx") << 4;
}

void TestSyntaxMemo::replaceSelection()
{
    QFETCH(QString, text);
    QFETCH(LineBreak, lineBreak);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, insert);
    QFETCH(UndoKind, kind);
    QFETCH(QString, expected);
    QFETCH(int, caret);

    TSyntaxMemo memo;
    memo.setLineBreak(lineBreak);
    memo.Lines().setText(text);
    // The count before is read, not assumed, because setText may or may not have recorded a step
    // depending on the row's text.
    const qsizetype stepsBefore = memo.undoKinds().size();
    memo.SetSelection(start, end);
    memo.ReplaceSelection(insert, kind);

    QCOMPARE(memo.Lines().text(), expected);
    QCOMPARE(memo.SelStart(), caret);
    QCOMPARE(memo.SelLength(), 0);
    // One ReplaceSelection is exactly one undo step, placed first in the list, whatever line-break
    // conversion it did.
    QCOMPARE(memo.undoKinds().size(), stepsBefore + 1);
    QCOMPARE(memo.undoKinds().first(), kind);

    // Undo brings the original text back, breaks included, and moves that step's kind to the redo
    // list.
    memo.Undo();
    QCOMPARE(memo.Lines().text(), text);
    QCOMPARE(memo.redoKinds(), Kinds{kind});
}

void TestSyntaxMemo::linesOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // Empty text has no lines at all, whereas "a\n" has two with the second empty: a break always
    // opens a line, but the empty document opens none.
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("one line") << QStringLiteral("a") << QStringList{"a"};
    QTest::newRow("trailing break") << QStringLiteral("a\n") << QStringList{"a", ""};
    QTest::newRow("crlf") << QStringLiteral("a\r\nbé\r\n😀") << QStringList{"a", "bé", "😀"};
    // "\r\n" alone is two empty lines, the pair counting as one break.
    QTest::newRow("only a break") << QStringLiteral("\r\n") << QStringList{"", ""};
    QTest::newRow("cr and lf") << QStringLiteral("x\ry\nz") << QStringList{"x", "y", "z"};
}

void TestSyntaxMemo::linesOfText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    TSyntaxMemo memo;
    memo.Lines().setText(text);
    QCOMPARE(memo.Lines().count(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(memo.Lines().at(i), lines[i]);
    // An index past the last line or below zero returns a null QString, which sets "no such line"
    // apart from an empty line, whose string is non-null.
    QVERIFY(memo.Lines().at(int(lines.size())).isNull());
    QVERIFY(memo.Lines().at(-1).isNull());
}

void TestSyntaxMemo::lineEditing()
{
    TSyntaxMemo memo;
    auto& lines = memo.Lines();
    QCOMPARE(lines.count(), 0);
    lines.add(QStringLiteral("a"));
    QCOMPARE(lines.text(), QStringLiteral("a"));
    lines.add(QStringLiteral("b"));
    QCOMPARE(lines.text(), QStringLiteral("a\nb"));
    lines.insert(0, QStringLiteral("z"));
    QCOMPARE(lines.text(), QStringLiteral("z\na\nb"));
    // An index past the end appends, the same as add.
    lines.insert(99, QStringLiteral("w"));
    QCOMPARE(lines.text(), QStringLiteral("z\na\nb\nw"));
    lines.set(1, QStringLiteral("Aé"));
    QCOMPARE(lines.text(), QStringLiteral("z\nAé\nb\nw"));
    // Setting a line that does not exist changes nothing and, as the count of seven below shows,
    // records no step.
    lines.set(9, QStringLiteral("ignored"));
    lines.remove(3); // the last line takes the break before it
    QCOMPARE(lines.text(), QStringLiteral("z\nAé\nb"));
    lines.remove(0);
    QCOMPARE(lines.text(), QStringLiteral("Aé\nb"));
    // An out-of-range remove is also ignored: the count stays at two.
    lines.remove(7);
    QCOMPARE(lines.count(), 2);

    // Each edit is one undo step of kind Replace.
    const Kinds kinds = memo.undoKinds();
    // Seven steps: two adds, two inserts, one set and two removes; set(9) and remove(7) recorded
    // nothing.
    QCOMPARE(kinds.size(), 7);
    QVERIFY(std::all_of(kinds.begin(), kinds.end(), [](UndoKind k) { return k == UndoKind::Replace; }));
    // Undo reverses only the last step, remove(0), so "z" comes back.
    memo.Undo();
    QCOMPARE(lines.text(), QStringLiteral("z\nAé\nb"));

    // clear leaves zero lines, not one empty line.
    lines.clear();
    QCOMPARE(lines.count(), 0);
    QCOMPARE(lines.text(), QString());

    // A CR LF document gets CR LF between added lines.
    TSyntaxMemo crlf;
    // Lines added after the break is set to CR LF are joined with CR LF, and removing the last
    // line drops the whole pair before it.
    crlf.setLineBreak(LineBreak::CRLF);
    crlf.Lines().add(QStringLiteral("one"));
    crlf.Lines().add(QStringLiteral("two"));
    crlf.Lines().insert(1, QStringLiteral("mid"));
    QCOMPARE(crlf.Lines().text(), QStringLiteral("one\r\nmid\r\ntwo"));
    crlf.Lines().remove(2);
    QCOMPARE(crlf.Lines().text(), QStringLiteral("one\r\nmid"));
    // Removing the remaining lines one by one ends at a count of zero, not a lone empty line.
    crlf.Lines().remove(0);
    crlf.Lines().remove(0);
    QCOMPARE(crlf.Lines().count(), 0);
}

void TestSyntaxMemo::emptyLineOnEmptyDocument()
{
    TSyntaxMemo memo;
    // Adding an empty line to an empty document gives a count of 1 although text() is still empty,
    // unlike a fresh empty document whose count is 0.
    memo.Lines().add(QString());
    QCOMPARE(memo.Lines().count(), 1);
    QCOMPARE(memo.Lines().at(0), QString(""));
    memo.Lines().add(QStringLiteral("x"));
    // The next add puts a break after that empty line, giving "\nx" and two lines.
    QCOMPARE(memo.Lines().text(), QStringLiteral("\nx"));
    QCOMPARE(memo.Lines().count(), 2);

    // Any change of the text ends the lone empty line.
    TSyntaxMemo typed;
    typed.Lines().add(QString());
    // Replacing into the lone empty line makes the count follow the text again: one line, "q".
    typed.ReplaceSelection(QStringLiteral("q"));
    QCOMPARE(typed.Lines().count(), 1);
    QCOMPARE(typed.Lines().text(), QStringLiteral("q"));
    typed.Lines().remove(0);
    QCOMPARE(typed.Lines().count(), 0);

    TSyntaxMemo inserted;
    inserted.Lines().add(QString());
    // insert(0) puts "top" before the empty line, which stays as the last line after the new
    // break.
    inserted.Lines().insert(0, QStringLiteral("top"));
    QCOMPARE(inserted.Lines().text(), QStringLiteral("top\n"));
    QCOMPARE(inserted.Lines().count(), 2);
}

void TestSyntaxMemo::batchUpdate()
{
    TSyntaxMemo memo;
    QWidget* viewport = memo.editor()->viewport();
    QVERIFY(viewport->updatesEnabled());
    // Calls nest: viewport updates stay off from the first beginUpdate until the matching last
    // endUpdate, so two begins need two ends.
    memo.Lines().beginUpdate();
    memo.Lines().beginUpdate();
    QVERIFY(!viewport->updatesEnabled());
    memo.Lines().add(QStringLiteral("a"));
    memo.Lines().endUpdate();
    QVERIFY(!viewport->updatesEnabled());
    memo.Lines().endUpdate();
    QVERIFY(viewport->updatesEnabled());
    memo.Lines().endUpdate(); // unbalanced end does no harm
    QVERIFY(viewport->updatesEnabled());
    // The surplus end above left the count at zero, not below it: a single begin turns updates off
    // again.
    memo.Lines().beginUpdate();
    QVERIFY(!viewport->updatesEnabled());
    memo.Lines().endUpdate();
    QCOMPARE(memo.Lines().text(), QStringLiteral("a"));
}

void TestSyntaxMemo::loadSave_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<LineBreak>("lineBreak");

    QTest::newRow("utf-8 lf") << QByteArray("h\xC3\xA9llo\nw\xC3\xB6rld\n") << QStringLiteral("héllo\nwörld\n")
                              << TextEncoding::Utf8 << LineBreak::LF;
    // A UTF-8 byte order mark is recognised, left out of the text and written again on save, so
    // the saved file matches the input byte for byte.
    QTest::newRow("utf-8 bom crlf") << QByteArray("\xEF\xBB\xBF" "a\r\n\xE2\x82\xAC\r\n") << QStringLiteral("a\r\n€\r\n")
                                    << TextEncoding::Utf8Bom << LineBreak::CRLF;
    // utf16() prepends the mark; the emoji is a valid surrogate pair, so the file stays UTF-16.
    QTest::newRow("utf-16le crlf") << utf16(QStringLiteral("x😀\r\ny"), true) << QStringLiteral("x😀\r\ny")
                                   << TextEncoding::Utf16LE << LineBreak::CRLF;
    QTest::newRow("utf-16be cr") << utf16(QStringLiteral("a\rbé"), false) << QStringLiteral("a\rbé")
                                 << TextEncoding::Utf16BE << LineBreak::CR;
    // A file of only the mark loads as empty text and still saves the mark back.
    QTest::newRow("utf-16le empty") << utf16(QString(), true) << QString() << TextEncoding::Utf16LE << LineBreak::LF;
    QTest::newRow("windows-1252 crlf") << QByteArray("caf\xE9 \x80 \x93q\x94\r\nend") << QStringLiteral("café € “q”\r\nend")
                                       << TextEncoding::Windows1252 << LineBreak::CRLF;
    // The bytes Windows-1252 leaves undefined load as the code points of the same value, U+0081
    // and so on, so a save writes them back unchanged.
    QTest::newRow("windows-1252 undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D x\xFF")
                                                  << QStringLiteral("\u0081\u008D\u008F\u0090\u009D xÿ")
                                                  << TextEncoding::Windows1252 << LineBreak::LF;
    // One sequence that is not valid UTF-8 makes the whole file Windows-1252, where every byte
    // becomes one character.
    QTest::newRow("invalid utf-8 is windows-1252") << QByteArray("ok \xC3\x28") << QStringLiteral("ok Ã(")
                                                   << TextEncoding::Windows1252 << LineBreak::LF;
    // Bytes an encoding cannot carry: the file opens as Windows-1252, which keeps every byte.
    QTest::newRow("utf-8 bom with an invalid byte") << QByteArray("\xEF\xBB\xBF" "a\xE9" "b\n")
                                                     << QStringLiteral("\u00EF\u00BB\u00BFa\u00E9b\n")
                                                     << TextEncoding::Windows1252 << LineBreak::LF;
    // The length is given because the literal holds NUL bytes. A lone high surrogate makes the
    // UTF-16 invalid, so even the mark bytes are read as Windows-1252 characters.
    QTest::newRow("utf-16le lone surrogate") << QByteArray("\xFF\xFE" "a\0\x00\xD8" "b\0", 8)
                                             << QStringLiteral("\u00FF\u00FEa") + QChar(0) + QStringLiteral("\u0000\u00D8b") + QChar(0)
                                             << TextEncoding::Windows1252 << LineBreak::LF;
    // A low surrogate with no high one before it is also invalid UTF-16; the explicit length again
    // keeps the NULs.
    QTest::newRow("utf-16be low surrogate first") << QByteArray("\xFE\xFF\xDC\x00\x00x", 6)
                                                  << QStringLiteral("\u00FE\u00FF\u00DC") + QChar(0) + QChar(0) + QStringLiteral("x")
                                                  << TextEncoding::Windows1252 << LineBreak::LF;
    // Beginning with the UTF-16 little-endian mark does not make a file UTF-16: here it is
    // Windows-1252, and the two mark bytes stay in the text as characters.
    QTest::newRow("windows-1252 starting with ff fe") << QByteArray("\xFF\xFEHi\r\nx")
                                                      << QStringLiteral("\u00FF\u00FEHi\r\nx")
                                                      << TextEncoding::Windows1252 << LineBreak::CRLF;
    // A surrogate encoded in UTF-8 is invalid UTF-8, so the file falls back to Windows-1252 and
    // its three bytes become three characters.
    QTest::newRow("utf-8 encoded surrogate") << QByteArray("\xED\xA0\x80z") << QStringLiteral("\u00ED\u00A0\u20ACz")
                                             << TextEncoding::Windows1252 << LineBreak::LF;
    // An overlong encoding is rejected rather than decoded.
    QTest::newRow("utf-8 overlong slash") << QByteArray("\xC0\xAF") << QStringLiteral("\u00C0\u00AF")
                                          << TextEncoding::Windows1252 << LineBreak::LF;
    // A sequence cut off by the end of the file is invalid as well.
    QTest::newRow("utf-8 cut short at the end") << QByteArray("ok\xE2\x82") << QStringLiteral("ok\u00E2\u201A")
                                                << TextEncoding::Windows1252 << LineBreak::LF;
    QTest::newRow("utf-8 bom only") << QByteArray("\xEF\xBB\xBF") << QString() << TextEncoding::Utf8Bom << LineBreak::LF;
    // Only the first mark is stripped; a second one right after it stays in the text as U+FEFF and
    // is saved again.
    QTest::newRow("second bom is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QStringLiteral("\uFEFFx")
                                        << TextEncoding::Utf8Bom << LineBreak::LF;
    // Mixed breaks are kept as they are, and the break setting follows the first one, here LF.
    QTest::newRow("mixed breaks") << QByteArray("a\nb\r\nc\rd\r\n") << QStringLiteral("a\nb\r\nc\rd\r\n")
                                  << TextEncoding::Utf8 << LineBreak::LF;
    // The first break is a lone CR, so the setting is CR although a CR LF follows.
    QTest::newRow("lone cr first") << QByteArray("a\rb\r\n") << QStringLiteral("a\rb\r\n") << TextEncoding::Utf8 << LineBreak::CR;
    // No break at all leaves the default LF, as does the empty file below.
    QTest::newRow("no break") << QByteArray("plain") << QStringLiteral("plain") << TextEncoding::Utf8 << LineBreak::LF;
    QTest::newRow("empty") << QByteArray() << QString() << TextEncoding::Utf8 << LineBreak::LF;
    QTest::newRow("first break decides") << QByteArray("a\r\nb\nc") << QStringLiteral("a\r\nb\nc")
                                         << TextEncoding::Utf8 << LineBreak::CRLF;
    // NUL is valid UTF-8, so this file stays UTF-8; fromUtf8 with a length keeps the NUL in the
    // expected text.
    QTest::newRow("nul inside") << QByteArray("a\0b\n", 4) << QString::fromUtf8("a\0b\n", 4) << TextEncoding::Utf8
                                << LineBreak::LF;
}

void TestSyntaxMemo::loadSave()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(LineBreak, lineBreak);

    TestEnvironment env;
    const QString in = env.writeFile(QStringLiteral("in.html"), bytes);
    TSyntaxMemo memo;
    memo.Lines().loadFromFile(in);
    QCOMPARE(memo.Lines().text(), text);
    QCOMPARE(memo.encoding(), encoding);
    QCOMPARE(memo.lineBreak(), lineBreak);
    // A freshly loaded file is unmodified, has nothing to undo and puts the caret at 0.
    QVERIFY(!memo.Modified());
    QVERIFY(!memo.CanUndo());
    QVERIFY(memo.undoKinds().isEmpty());
    QCOMPARE(memo.SelStart(), 0);

    const QString out = env.path(QStringLiteral("out.html"));
    // Comparing the saved bytes with the input covers the mark, the undefined Windows-1252 bytes,
    // the NULs and the kept breaks at once.
    memo.Lines().saveToFile(out);
    QFile saved(out);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), bytes);

    // A line added after loading uses the file's break.
    memo.Lines().add(QStringLiteral("z"));
    // The empty rows are exempt: adding to an empty document gives just "z" with no break before
    // it.
    QVERIFY(memo.Lines().text().endsWith(platform::lineBreakText(lineBreak) + QStringLiteral("z")) || text.isEmpty());
}

void TestSyntaxMemo::largeDocumentOffsets()
{
    const QString text = largeText();
    TestEnvironment env;
    TSyntaxMemo memo;
    memo.Lines().loadFromFile(env.writeFile(QStringLiteral("large.html"), text.toUtf8()));
    const QList<int> starts = lineStarts(text);
    const int n = int(text.size());
    // The control's line count must equal the independent count, CR LF pairs and long lines
    // included.
    QCOMPARE(memo.Lines().count(), int(starts.size()));

    // Offsets are both ends, every 7919th unit from 13 across the whole text, and the units around
    // the last three line starts.
    QList<int> offsets{0, 1, n - 1, n};
    for (int o = 13; o < n; o += 7919)
        offsets << o;
    // After a CR LF, starts[line] - 1 is the LF, between CR and LF, which the skip below drops;
    // the text ends with a break, so the last start is n and its + 1 is past the end and also
    // dropped.
    for (qsizetype line = starts.size() - 3; line < starts.size(); ++line)
        offsets << starts[line] << starts[line] - 1 << starts[line] + 1;
    for (const int o : std::as_const(offsets)) {
        if (o < 0 || o > n)
            continue;
        if (o > 0 && o < n && (text[o].isLowSurrogate() || (text[o - 1] == u'\r' && text[o] == u'\n')))
            continue;
        memo.SetSelection(o, o);
        QCOMPARE(memo.SelStart(), o);
        QCOMPARE(memo.LineFromChar(o), lineOf(starts, o));
    }
    // Every 101st line start is checked, then the last one, which equals n since the text ends in
    // a break.
    for (qsizetype line = 0; line < starts.size(); line += 101)
        QCOMPARE(memo.LineIndex(int(line)), starts[line]);
    QCOMPARE(memo.LineIndex(int(starts.size()) - 1), starts.last());

    // Selections read back the same characters, the long lines included.
    const int longLine = lineOf(starts, int(text.indexOf(QString(4000, u'\u00E9'), 1000)));
    // from is 1234 units into that line and to is one unit before the next line's start; row 500
    // ends in LF (500 % 3 is 2), so to is the LF itself and the selection stops before the break.
    const int from = starts[longLine] + 1234, to = starts[longLine + 1] - 1;
    memo.SetSelection(from, to);
    QCOMPARE(memo.SelStart(), from);
    QCOMPARE(memo.SelLength(), to - from);
    QCOMPARE(memo.SelectedText(), text.mid(from, to - from));
    // The last 50 units include the final break and end the selection exactly at n.
    memo.SetSelection(n - 50, n);
    QCOMPARE(memo.SelectedText(), text.right(50));
    // at() gives the line without its break; trimmed() removes the break from the expected slice,
    // and since the row begins with "<" and ends with an emoji nothing else is trimmed.
    QCOMPARE(memo.Lines().at(longLine), text.mid(starts[longLine], starts[longLine + 1] - starts[longLine]).trimmed());
}

void TestSyntaxMemo::longLineOffsets()
{
    // One line of a megabyte and more, characters of one to four bytes mixed.
    QString text;
    const QString pieces[] = {QStringLiteral("<A>"), QStringLiteral("\u00E9"), QStringLiteral("\u65E5\u672C"),
                              QStringLiteral("\U0001F600"), QStringLiteral("x y")};
    // The loop stops once the text reaches 600,000 UTF-16 units; no piece holds a break, so the
    // whole text must be one line.
    for (int i = 0; text.size() < 600'000; ++i)
        text += pieces[(i * 7 + i / 3) % 5];
    TSyntaxMemo memo;
    memo.Lines().setText(text);
    QCOMPARE(memo.Lines().count(), 1);

    const auto check = [&](const QString& current) {
        const int n = int(current.size());
        for (int o = 1; o < n; o += 9973) {
            // A sample that lands on a low surrogate is moved back to its high half, and the
            // selection then spans both units, so every check selects one whole character.
            const int at = current[o].isLowSurrogate() ? o - 1 : o;
            memo.SetSelection(at, at + 1);
            QCOMPARE(memo.SelStart(), at);
            QCOMPARE(memo.SelectedText(), current.mid(at, current[at].isHighSurrogate() ? 2 : 1));
        }
        // The end position n must round-trip as well.
        memo.SetSelection(n, n);
        QCOMPARE(memo.SelStart(), n);
    };
    check(text);
    // Changes early and late in the line: counts after them follow.
    memo.SetSelection(1000, 1000);
    // Inserting an emoji and é at 1000 shifts every later offset by three UTF-16 units; the same
    // edit is made on the copy, so the check catches any conversion still using positions from
    // before the change.
    memo.ReplaceSelection(QStringLiteral("\U0001F680\u00E9"));
    text.insert(1000, QStringLiteral("\U0001F680\u00E9"));
    check(text);
    // Ten units near the end become one, pulling later offsets back by nine.
    memo.SetSelection(500'000, 500'010);
    memo.ReplaceSelection(QStringLiteral("a"));
    text.replace(500'000, 10, QStringLiteral("a"));
    check(text);
    QCOMPARE(memo.Lines().text(), text);
}

void TestSyntaxMemo::longLineStyledBeforeTheCaretMoves()
{
    // The control lays out the caret's line as it scrolls to it; a long line
    // must have its styles by then, or the paint lays it out a second time.
    QString longLine;
    while (longLine.size() < 200'000)
        longLine += QStringLiteral("<TD CLASS=\"c\">cell text</TD> ");
    const QString shortLine = QStringLiteral("<P>short</P>");
    TSyntaxMemo memo;
    memo.Lines().setText(shortLine + QStringLiteral("\n") + longLine + QStringLiteral("\n") + shortLine);
    const long longStart = sci(memo, QsciScintillaBase::SCI_POSITIONFROMLINE, 1);
    const long longEnd = sci(memo, QsciScintillaBase::SCI_GETLINEENDPOSITION, 1);
    // All of the text is ASCII, so wrapper offsets and control positions coincide: 12 + 1 + 5000 =
    // 5013 is also the control's position.
    const int inLong = int(shortLine.size()) + 1 + 5000; // an offset inside the long line
    // Each step must leave the modification event mask as it is here.
    const long quietMask = sci(memo, QsciScintillaBase::SCI_GETMODEVENTMASK);

    // Samples one style every 997 positions, enough to compare two stylings of a 200,000-character
    // line without reading every position.
    const auto stylesOf = [](const TSyntaxMemo& m, long from, long to) {
        QByteArray styles;
        for (long at = from; at < to; at += 997)
            styles += char(sci(m, QsciScintillaBase::SCI_GETSTYLEAT, at));
        return styles;
    };
    const auto checkStyled = [&](const char* what) {
        // The widget is never shown, so no paint can style anything: reaching the long line's end
        // must be the step's own doing.
        QVERIFY2(sci(memo, QsciScintillaBase::SCI_GETENDSTYLED) >= longEnd, what);
        // The same styles as the whole text styled afresh.
        TSyntaxMemo fresh;
        fresh.Lines().setText(memo.Lines().text());
        // SCI_COLOURISE from 0 to -1 styles the whole fresh copy, giving the reference styles.
        sci(fresh, QsciScintillaBase::SCI_COLOURISE, 0, -1);
        QVERIFY2(stylesOf(memo, longStart, longEnd) == stylesOf(fresh, longStart, longEnd), what);
        QVERIFY2(sci(memo, QsciScintillaBase::SCI_GETMODEVENTMASK) == quietMask, what);
    };

    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"Selection moved into the line", [&] { memo.SetSelection(inLong, inLong); }},
        {"Replacing in the line", [&] {
             memo.SetSelection(inLong, inLong + 3);
             // Three characters of the long line become "<B>bold</B>", changing both the text and
             // its markup.
             memo.ReplaceSelection(QStringLiteral("<B>bold</B>"));
         }},
        {"Undo", [&] { memo.Undo(); }},
        {"Redo", [&] { memo.Redo(); }},
        {"Undo once more", [&] { memo.Undo(); }},
    };
    for (const Step& step : steps) {
        // Whatever changed before, the line's styles are to come again.
        memo.editor()->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0);
        QCOMPARE(sci(memo, QsciScintillaBase::SCI_GETENDSTYLED), 0);
        step.run();
        checkStyled(step.what);
    }
    // Undo, redo and a second undo leave the original text.
    QCOMPARE(memo.Lines().text(), shortLine + QStringLiteral("\n") + longLine + QStringLiteral("\n") + shortLine);

    // Short lines are left for the paint to style.
    memo.editor()->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0);
    // Position 2 is in the first short line and the other is two units before the end, in the last
    // short line; neither move may style anything.
    memo.SetSelection(2, 2);
    memo.SetSelection(int(memo.Lines().text().size()) - 2, int(memo.Lines().text().size()) - 2);
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_GETENDSTYLED), 0);
}

void TestSyntaxMemo::largeFileRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");

    // A character outside the BMP straddles the first piece the loader reads.
    const QString big = largeText();
    // Pads the head to exactly 524287 UTF-16 units, so the emoji's surrogate pair occupies units
    // 524287 and 524288 of the text.
    QString head = big.left(524280);
    while (head.size() < 524287)
        head += u'x';
    // The rest of the large text follows, so mixed breaks and long lines lie on both sides of that
    // point.
    const QString text = head + QStringLiteral("\U0001F602") + big.mid(524280);

    // Each Unicode row must be detected as its own encoding and saved back unchanged; the mark for
    // the UTF-8 BOM row is prepended here as raw bytes.
    QTest::newRow("utf-8") << text.toUtf8() << TextEncoding::Utf8;
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << TextEncoding::Utf8Bom;
    QTest::newRow("utf-16le") << utf16(text, true) << TextEncoding::Utf16LE;
    QTest::newRow("utf-16be") << utf16(text, false) << TextEncoding::Utf16BE;
    // For i = 256k + j the value is 7j + k mod 256; 7 is odd, so each block of 256 bytes holds
    // every byte value once, in an order shifted from block to block.
    QByteArray cp1252(3'000'000, Qt::Uninitialized);
    for (qsizetype i = 0; i < cp1252.size(); ++i)
        cp1252[i] = char((i * 7 + i / 256) % 256);
    QTest::newRow("windows-1252, every byte") << cp1252 << TextEncoding::Windows1252;
    QByteArray lateInvalid = text.toUtf8();
    // 0xFF is never valid in UTF-8, so one such byte ten from the end must still turn the whole
    // file Windows-1252, and every byte must save back as it was.
    lateInvalid[lateInvalid.size() - 10] = char(0xFF);
    QTest::newRow("utf-8 but for one byte near the end") << lateInvalid << TextEncoding::Windows1252;
}

void TestSyntaxMemo::largeFileRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    TestEnvironment env;
    TSyntaxMemo memo;
    memo.Lines().loadFromFile(env.writeFile(QStringLiteral("in.html"), bytes));
    QCOMPARE(memo.encoding(), encoding);
    const QString out = env.path(QStringLiteral("out.html"));
    memo.Lines().saveToFile(out);
    QFile saved(out);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll() == bytes);
}

void TestSyntaxMemo::loadReplacesDocument()
{
    TestEnvironment env;
    TSyntaxMemo memo;
    memo.Lines().setText(QStringLiteral("one\ntwo\nthree"));
    // A bookmark and an undo step exist before the load, so the checks below can show that loading
    // drops both.
    memo.setBookmark(1, 2);
    QVERIFY(memo.CanUndo());
    memo.Lines().loadFromFile(env.writeFile(QStringLiteral("f.txt"), "new"));
    QCOMPARE(memo.Lines().text(), QStringLiteral("new"));
    QVERIFY(!memo.CanUndo());
    QVERIFY(!memo.CanRedo());
    // Bookmark 1 points at no line after the load.
    QCOMPARE(memo.bookmarkLine(1), -1);
}

void TestSyntaxMemo::saveFallsBackToUtf8()
{
    TestEnvironment env;
    TSyntaxMemo memo;
    // A lone byte 0xE9 is not valid UTF-8, so the file loads as Windows-1252.
    memo.Lines().loadFromFile(env.writeFile(QStringLiteral("old.htm"), "caf\xE9"));
    QCOMPARE(memo.encoding(), TextEncoding::Windows1252);

    // Representable text stays Windows-1252.
    memo.Lines().add(QStringLiteral("€"));
    const QString path = env.path(QStringLiteral("old.htm"));
    memo.Lines().saveToFile(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The added line is joined with LF, the default, since the file had no break, and € is written
    // as the single byte 0x80.
    QCOMPARE(file.readAll(), QByteArray("caf\xE9\n\x80"));
    file.close();

    memo.Lines().add(QStringLiteral("😀 ok"));
    memo.Lines().saveToFile(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The emoji has no Windows-1252 byte, so the save writes UTF-8 without a mark and the encoding
    // setting follows.
    QCOMPARE(file.readAll(), QStringLiteral("café\n€\n😀 ok").toUtf8());
    file.close();
    QCOMPARE(memo.encoding(), TextEncoding::Utf8);

    TSyntaxMemo reread;
    reread.Lines().loadFromFile(path);
    // Reading the saved file back detects UTF-8 and gives the same text.
    QCOMPARE(reread.Lines().text(), QStringLiteral("café\n€\n😀 ok"));
}

void TestSyntaxMemo::fileErrors()
{
    TestEnvironment env;
    TSyntaxMemo memo;
    memo.Lines().setText(QStringLiteral("keep me"));

    const QString missing = env.path(QStringLiteral("nowhere/missing.html"));
    try {
        memo.Lines().loadFromFile(missing);
        QFAIL("loading a missing file did not fail");
    } catch (const platform::FileError& e) {
        // The message must name the path, and className gives "EFileError".
        QVERIFY2(e.message().contains(missing), qPrintable(e.message()));
        QCOMPARE(e.className(), QStringLiteral("EFileError"));
    }
    // A failed load leaves the text and the undo history as they were.
    QCOMPARE(memo.Lines().text(), QStringLiteral("keep me"));
    QVERIFY(memo.CanUndo());

    const QString unwritable = env.path(QStringLiteral("no/such/folder/out.html"));
    try {
        memo.Lines().saveToFile(unwritable);
        QFAIL("saving into a missing folder did not fail");
    } catch (const platform::FileError& e) {
        QVERIFY2(e.message().contains(unwritable), qPrintable(e.message()));
    }
    // A failed save creates no file.
    QVERIFY(!QFile::exists(unwritable));

    // A folder in the way of the file.
    const QString folder = env.path(QStringLiteral("work"));
    QVERIFY_THROWS_EXCEPTION(platform::FileError, memo.Lines().saveToFile(folder));
}

void TestSyntaxMemo::undoKindsFollowUserActions()
{
    TSyntaxMemo memo;
    // Three typed characters merge into one Typing step.
    type(memo, QStringLiteral("abc"));
    QCOMPARE(memo.undoKinds(), Kinds{UndoKind::Typing});

    QApplication::clipboard()->setText(QStringLiteral("P\r\nQ"));
    // The pasted CR LF becomes LF, the document's default, and the paste is its own step.
    memo.PasteFromClipboard();
    QCOMPARE(memo.Lines().text(), QStringLiteral("abcP\nQ"));
    memo.SetSelection(0, 2);
    memo.CutToClipboard();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab"));
    QCOMPARE(memo.Lines().text(), QStringLiteral("cP\nQ"));
    // Newest first: the cut, then the paste, then the typing.
    QCOMPARE(memo.undoKinds(), (Kinds{UndoKind::Cut, UndoKind::Paste, UndoKind::Typing}));

    memo.Undo();
    memo.Undo();
    QCOMPARE(memo.Lines().text(), QStringLiteral("abc"));
    QCOMPARE(memo.undoKinds(), Kinds{UndoKind::Typing});
    // The redo list has the next step to redo first: Paste, then Cut.
    QCOMPARE(memo.redoKinds(), (Kinds{UndoKind::Paste, UndoKind::Cut}));
    QVERIFY(memo.CanRedo());
    memo.Redo();
    QCOMPARE(memo.Lines().text(), QStringLiteral("abcP\nQ"));
    QCOMPARE(memo.undoKinds(), (Kinds{UndoKind::Paste, UndoKind::Typing}));
    QCOMPARE(memo.redoKinds(), Kinds{UndoKind::Cut});

    // A new change drops what could be redone.
    memo.SetSelection(7, 7);
    // "abcP\nQ" has six units, so the caret set at 7 is clamped to 6; the two backspaces delete
    // "Q" and the LF as one Delete step.
    type(memo, QStringLiteral("\b\b"));
    QCOMPARE(memo.Lines().text(), QStringLiteral("abcP"));
    QVERIFY(memo.redoKinds().isEmpty());
    QVERIFY(!memo.CanRedo());
    QCOMPARE(memo.undoKinds(), (Kinds{UndoKind::Delete, UndoKind::Paste, UndoKind::Typing}));

    // Keyboard clipboard keys and the control's own undo key keep the lists right.
    memo.SelectAll();
    // Ctrl+X and Ctrl+V handled by the control itself are still listed as Cut and Paste.
    QTest::keyClick(memo.editor(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(memo.Lines().text(), QString());
    QTest::keyClick(memo.editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo.Lines().text(), QStringLiteral("abcP"));
    QCOMPARE(memo.undoKinds().mid(0, 2), (Kinds{UndoKind::Paste, UndoKind::Cut}));
    // Ctrl+Z, the control's own undo, moves the Paste onto the redo list just as Undo() would.
    QTest::keyClick(memo.editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo.Lines().text(), QString());
    QCOMPARE(memo.redoKinds(), Kinds{UndoKind::Paste});

    // Typing over a selection is one Typing step.
    memo.Undo();
    memo.SelectAll();
    type(memo, QStringLiteral("z"));
    QCOMPARE(memo.Lines().text(), QStringLiteral("z"));
    QCOMPARE(memo.undoKinds().first(), UndoKind::Typing);
    memo.Undo();
    QCOMPARE(memo.Lines().text(), QStringLiteral("abcP"));

    // Undoing everything must empty the list at the same moment the text returns to where the test
    // began.
    while (memo.CanUndo())
        memo.Undo();
    QVERIFY(memo.undoKinds().isEmpty());
    QCOMPARE(memo.Lines().text(), QString());
}

void TestSyntaxMemo::undoStepsMatchTheControl_data()
{
    QTest::addColumn<quint32>("seed");
    // Five fixed seeds make each row's random sequence repeatable.
    for (quint32 seed : {1u, 7u, 42u, 1234u, 98765u})
        QTest::newRow(qPrintable(QString::number(seed))) << seed;
}

// The wrapper learns how the control groups typing into undo steps mostly
// without asking it; whatever mix of keys, caret moves, save points, edits
// and undos comes, its list must hold exactly the steps the control undoes.
void TestSyntaxMemo::undoStepsMatchTheControl()
{
    QFETCH(quint32, seed);
    TSyntaxMemo memo;
    memo.resize(400, 300);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    memo.Lines().setText(QStringLiteral("<P>start</P>\ntwo\n"));
    QWidget* editor = memo.editor();
    QRandomGenerator random(seed);
    // Sends a key press whose text is é and which has no key code, with no release.
    const auto typeText = [&](const QString& text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(editor, &press);
    };
    // 400 actions chosen from 14 cases; cases 0 to 2 make plain letters three times as likely as
    // any other action.
    for (int i = 0; i < 400; ++i) {
        switch (random.bounded(14)) {
        case 0: case 1: case 2: QTest::keyClick(editor, char('a' + random.bounded(26))); break;
        case 3: typeText(QStringLiteral("\u00E9")); break;
        case 4: QTest::keyClick(editor, Qt::Key_Backspace); break;
        case 5: QTest::keyClick(editor, Qt::Key_Delete); break;
        case 6: QTest::keyClick(editor, random.bounded(2) ? Qt::Key_Left : Qt::Key_Right); break;
        case 7: QTest::keyClick(editor, Qt::Key_Return); break;
        // Marking the text unmodified sets a save point in the control in the middle of the
        // sequence.
        case 8: memo.setModified(false); break;
        case 9: memo.ReplaceSelection(QStringLiteral("<B>")); break;
        // Undo goes through the control's own key while case 11 redoes through the wrapper, so
        // both paths must keep the list in step.
        case 10: QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier); break;
        case 11: memo.Redo(); break;
        case 12: {
            const int length = int(memo.Lines().text().size());
            // bounded(length + 1) yields 0 to length, so the caret may also land at the very end.
            const int at = int(random.bounded(length + 1));
            memo.SetSelection(at, at);
            break;
        }
        case 13: QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier); break;
        }
    }
    // The listed count is taken first, then the control itself is undone with SCI_UNDO, bypassing
    // the wrapper, until it has nothing left.
    const qsizetype listed = memo.undoKinds().size();
    int steps = 0;
    while (memo.editor()->SendScintilla(QsciScintillaBase::SCI_CANUNDO)) {
        memo.editor()->SendScintilla(QsciScintillaBase::SCI_UNDO);
        ++steps;
    }
    QCOMPARE(listed, qsizetype(steps));
    // Undoing every step, the setText one included, must return to the empty document the memo
    // started with.
    QCOMPARE(memo.Lines().text(), QString());
}

void TestSyntaxMemo::undoGroup()
{
    TSyntaxMemo memo;
    // The typed "x" is a separate Typing step made before the group opens.
    type(memo, QStringLiteral("x"));
    memo.beginUndoGroup(UndoKind::Template);
    memo.ReplaceSelection(QStringLiteral("<A>"), UndoKind::Replace);
    memo.beginUndoGroup(UndoKind::Paste); // nested: the outer kind counts
    memo.ReplaceSelection(QStringLiteral("</A>"), UndoKind::Replace);
    memo.endUndoGroup();
    memo.Lines().add(QStringLiteral("line"));
    // The outer end closes the group: two replacements and an add become one Template step.
    memo.endUndoGroup();
    memo.endUndoGroup(); // unbalanced end does no harm
    QCOMPARE(memo.Lines().text(), QStringLiteral("x<A></A>\nline"));
    QCOMPARE(memo.undoKinds(), (Kinds{UndoKind::Template, UndoKind::Typing}));
    // One Undo reverses the whole group, back to "x".
    memo.Undo();
    QCOMPARE(memo.Lines().text(), QStringLiteral("x"));

    // An empty group records nothing.
    memo.beginUndoGroup(UndoKind::Replace);
    memo.endUndoGroup();
    QCOMPARE(memo.undoKinds(), Kinds{UndoKind::Typing});
}

void TestSyntaxMemo::undoGroupMixingChanges()
{
    // Changes the editor makes itself and changes the control reports share one group.
    TSyntaxMemo memo;
    memo.Lines().setText(QStringLiteral("a\nb"));
    // Setting CR LF leaves "a\nb" as it is; only convertLineBreaks below changes it.
    memo.setLineBreak(LineBreak::CRLF);
    memo.beginUndoGroup(UndoKind::Template);
    // The conversion and the add share one group: the text becomes "a\r\nb\r\nc" and one Template
    // step sits on the Replace step from setText.
    memo.convertLineBreaks();
    memo.Lines().add(QStringLiteral("c"));
    memo.endUndoGroup();
    QCOMPARE(memo.Lines().text(), QStringLiteral("a\r\nb\r\nc"));
    QCOMPARE(memo.undoKinds(), (Kinds{UndoKind::Template, UndoKind::Replace}));

    memo.beginUndoGroup(UndoKind::Cut);
    memo.SelectAll();
    // In the CR LF document "x\ny" goes in as "x\r\ny"; the break is then switched to LF and
    // converted back, all inside the Cut group.
    memo.ReplaceSelection(QStringLiteral("x\ny"));
    memo.setLineBreak(LineBreak::LF);
    memo.convertLineBreaks();
    memo.endUndoGroup();
    QCOMPARE(memo.Lines().text(), QStringLiteral("x\ny"));
    QCOMPARE(memo.undoKinds(), (Kinds{UndoKind::Cut, UndoKind::Template, UndoKind::Replace}));
    memo.Undo();
    QCOMPARE(memo.Lines().text(), QStringLiteral("a\r\nb\r\nc"));
    // The second Undo reverses the first group, conversion included; the redo list then offers
    // Template first, then Cut.
    memo.Undo();
    QCOMPARE(memo.Lines().text(), QStringLiteral("a\nb"));
    QCOMPARE(memo.redoKinds(), (Kinds{UndoKind::Template, UndoKind::Cut}));
}

void TestSyntaxMemo::textChangedSignal()
{
    TestEnvironment env;
    TSyntaxMemo memo;
    memo.resize(400, 300);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    // Counts textChanged emissions so each change below can be checked to raise the count.
    QSignalSpy spy(&memo, &TSyntaxMemo::textChanged);

    // Every way the text can change announces itself, whoever starts it.
    const QList<std::pair<const char*, std::function<void()>>> changes{
        {"typed key", [&] { type(memo, QStringLiteral("ab")); }},
        {"enter key", [&] { type(memo, QStringLiteral("\n")); }},
        {"backspace", [&] { type(memo, QStringLiteral("\b")); }},
        {"ReplaceSelection", [&] { memo.ReplaceSelection(QStringLiteral("<B>")); }},
        {"paste", [&] {
             QApplication::clipboard()->setText(QStringLiteral("pasted"));
             memo.PasteFromClipboard();
         }},
        {"paste key", [&] { QTest::keyClick(memo.editor(), Qt::Key_V, Qt::ControlModifier); }},
        {"input method commit", [&] {
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("\u00E9t\u00E9"));
             QApplication::sendEvent(memo.editor(), &commit);
         }},
        {"drop", [&] {
             QMimeData mime;
             mime.setText(QStringLiteral("dropped"));
             const QPointF at(20, 10);
             // Enter, move and drop go in turn to the viewport at (20, 10), the sequence a real
             // drag delivers.
             QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(memo.editor()->viewport(), &enter);
             QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(memo.editor()->viewport(), &move);
             QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(memo.editor()->viewport(), &drop);
         }},
        {"cut", [&] {
             memo.SetSelection(0, 1);
             memo.CutToClipboard();
         }},
        {"ClearSelection", [&] {
             memo.SetSelection(0, 1);
             // ClearSelection deletes the selected first character, which is a change.
             memo.ClearSelection();
         }},
        {"Undo", [&] { memo.Undo(); }},
        {"undo key", [&] { QTest::keyClick(memo.editor(), Qt::Key_Z, Qt::ControlModifier); }},
        {"Redo", [&] { memo.Redo(); }},
        {"Lines add", [&] { memo.Lines().add(QStringLiteral("line")); }},
        {"Lines insert", [&] { memo.Lines().insert(0, QStringLiteral("top")); }},
        {"Lines set", [&] { memo.Lines().set(0, QStringLiteral("TOP")); }},
        {"Lines remove", [&] { memo.Lines().remove(0); }},
        {"Lines setText", [&] { memo.Lines().setText(QStringLiteral("one\ntwo")); }},
        {"block indent", [&] {
             memo.SelectAll();
             memo.blockIndent();
         }},
        {"line breaks converted", [&] {
             memo.setLineBreak(LineBreak::CRLF);
             memo.convertLineBreaks();
         }},
        {"Lines clear", [&] { memo.Lines().clear(); }},
        {"load", [&] { memo.Lines().loadFromFile(env.writeFile(QStringLiteral("t.txt"), "loaded")); }},
    };
    // Each entry must change the text left by the one before, so the order matters: the backspace
    // removes the LF typed just before it, and "Lines set" turns "top" into "TOP". A change with
    // no emission fails with the entry's name.
    for (const auto& [name, change] : changes) {
        const QString before = memo.Lines().text();
        const qsizetype count = spy.size();
        change();
        QVERIFY2(memo.Lines().text() != before, name);
        QVERIFY2(spy.size() > count, name);
    }
    QCOMPARE(memo.Lines().text(), QStringLiteral("loaded"));

    // The middle button pastes the primary selection where the desktop has one.
    if (QApplication::clipboard()->supportsSelection()) {
        // The primary selection exists only on some platforms, so this runs only where the
        // clipboard supports it.
        QApplication::clipboard()->setText(QStringLiteral("primary"), QClipboard::Selection);
        const qsizetype count = spy.size();
        QTest::mouseClick(memo.editor()->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(memo.Lines().text().contains(QStringLiteral("primary")));
        QVERIFY(spy.size() > count);
    }

    // Nothing changed, nothing announced.
    const qsizetype settled = spy.size();
    // None of these alters the text: an empty replacement, a selection, a set on a missing line,
    // no keys at all and a caret move; none may emit.
    memo.ReplaceSelection(QString());
    memo.SetSelection(0, 1);
    memo.Lines().set(5, QStringLiteral("no such line"));
    type(memo, QStringLiteral(""));
    QTest::keyClick(memo.editor(), Qt::Key_Right);
    QCOMPARE(spy.size(), settled);
}

void TestSyntaxMemo::detachedHistory()
{
    TSyntaxMemo memo;
    type(memo, QStringLiteral("ab"));
    memo.ReplaceSelection(QStringLiteral("c"), UndoKind::Template);
    // Before detaching there is one Typing step to undo and one Template step to redo.
    memo.Undo();

    // Detached, both lists are hidden and Undo does nothing; attaching gives back the same two
    // steps.
    memo.detachUndoHistory();
    QVERIFY(!memo.CanUndo());
    QVERIFY(!memo.CanRedo());
    QVERIFY(memo.undoKinds().isEmpty());
    QVERIFY(memo.redoKinds().isEmpty());
    memo.Undo();
    QCOMPARE(memo.Lines().text(), QStringLiteral("ab"));
    memo.attachUndoHistory();
    QCOMPARE(memo.undoKinds(), Kinds{UndoKind::Typing});
    QCOMPARE(memo.redoKinds(), Kinds{UndoKind::Template});
    memo.Redo();
    QCOMPARE(memo.Lines().text(), QStringLiteral("abc"));

    // A change while detached is not recorded, and the kept steps no longer
    // fit the text: they are dropped instead of corrupting it on undo.
    memo.detachUndoHistory();
    memo.Lines().add(QStringLiteral("more"));
    memo.attachUndoHistory();
    QCOMPARE(memo.Lines().text(), QStringLiteral("abc\nmore"));
    QVERIFY(!memo.CanUndo());
    QVERIFY(memo.undoKinds().isEmpty());
    memo.Undo();
    QCOMPARE(memo.Lines().text(), QStringLiteral("abc\nmore"));

    // Recording goes on after attaching.
    memo.ReplaceSelection(QStringLiteral("!"));
    // The first change after attaching is recorded as usual.
    QCOMPARE(memo.undoKinds(), Kinds{UndoKind::Replace});
}

void TestSyntaxMemo::modifiedFlag()
{
    TestEnvironment env;
    TSyntaxMemo memo;
    QVERIFY(!memo.Modified());
    type(memo, QStringLiteral("a"));
    QVERIFY(memo.Modified());
    // setModified works both ways, and loading clears the flag whatever it was.
    memo.setModified(false);
    QVERIFY(!memo.Modified());
    memo.setModified(true);
    QVERIFY(memo.Modified());
    memo.Lines().loadFromFile(env.writeFile(QStringLiteral("m.txt"), "m"));
    QVERIFY(!memo.Modified());
}

void TestSyntaxMemo::bookmarks()
{
    TSyntaxMemo memo;
    memo.Lines().setText(QStringLiteral("l0\nl1\nl2\nl3\nl4"));
    // All BookmarkCount slots start unset, reading -1.
    for (int n = 0; n < TSyntaxMemo::BookmarkCount; ++n)
        QCOMPARE(memo.bookmarkLine(n), -1);

    memo.setBookmark(3, 2);
    memo.setBookmark(7, 4);
    QCOMPARE(memo.bookmarkLine(3), 2);
    memo.Lines().insert(0, QStringLiteral("new"));
    QCOMPARE(memo.bookmarkLine(3), 3);
    QCOMPARE(memo.bookmarkLine(7), 5);
    memo.SetSelection(0, 0);
    memo.ReplaceSelection(QStringLiteral("a\nb\n"));
    QCOMPARE(memo.bookmarkLine(3), 5);
    memo.Lines().remove(0);
    QCOMPARE(memo.bookmarkLine(3), 4);
    QCOMPARE(memo.Lines().at(4), QStringLiteral("l2"));

    // Setting it again moves it: one marker, on the new line only.
    memo.setBookmark(3, 0);
    QCOMPARE(memo.bookmarkLine(3), 0);
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_MARKERGET, 4) & (1 << 3), 0);
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_MARKERGET, 0) & (1 << 3), 1 << 3);
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_MARKERNEXT, 1, 1 << 3), -1);

    memo.clearBookmark(3);
    QCOMPARE(memo.bookmarkLine(3), -1);
    memo.setBookmark(2, 99); // no such line
    QCOMPARE(memo.bookmarkLine(2), -1);
    memo.setBookmark(10, 1); // no such bookmark
    QCOMPARE(memo.bookmarkLine(7), 6);

    // The digit is shown in the gutter.
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_MARKERSYMBOLDEFINED, 7), long(QsciScintillaBase::SC_MARK_CHARACTER + '7'));
}

void TestSyntaxMemo::gutterClick()
{
    TSyntaxMemo memo;
    memo.resize(400, 300);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    memo.Lines().setText(QStringLiteral("a\nb\nc\nd"));
    // setGutterWidth sizes margin 0, the gutter, here 30 pixels wide.
    memo.setGutterWidth(30);
    QSignalSpy spy(&memo, &TSyntaxMemo::gutterClicked);

    const long lineHeight = sci(memo, QsciScintillaBase::SCI_TEXTHEIGHT, 0);
    const long y2 = sci(memo, QsciScintillaBase::SCI_POINTYFROMPOSITION, 0,
                        sci(memo, QsciScintillaBase::SCI_POSITIONFROMLINE, 2));
    QTest::mouseClick(memo.editor()->viewport(), Qt::LeftButton, {}, QPoint(10, int(y2 + lineHeight / 2)));
    QCOMPARE(spy.size(), 1);
    // The signal's first argument is the zero-based line clicked.
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    // The click only reports: bookmarks are the caller's business.
    QCOMPARE(memo.bookmarkLine(0), -1);

    // Clicks on the line numbers or the text report nothing.
    const long numbersLeft = sci(memo, QsciScintillaBase::SCI_GETMARGINWIDTHN, 0);
    // numbersLeft is margin 0's width, so x = 33 lies just past the gutter; x = 300 is well inside
    // the text.
    QTest::mouseClick(memo.editor()->viewport(), Qt::LeftButton, {}, QPoint(int(numbersLeft + 3), int(y2 + lineHeight / 2)));
    QTest::mouseClick(memo.editor()->viewport(), Qt::LeftButton, {}, QPoint(300, int(y2 + lineHeight / 2)));
    QCOMPARE(spy.size(), 1);

    // A width of 0 hides the gutter entirely.
    memo.setGutterWidth(0);
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_GETMARGINWIDTHN, 0), 0);
}

void TestSyntaxMemo::keyEvents()
{
    TSyntaxMemo memo;
    QSignalSpy down(&memo, &TSyntaxMemo::keyDown);
    QSignalSpy up(&memo, &TSyntaxMemo::keyUp);
    QString textAtKeyDown = QStringLiteral("not called");
    // The slot runs at keyDown and records the text at that moment, which shows whether the
    // control had handled the key yet.
    connect(&memo, &TSyntaxMemo::keyDown, this, [&] { textAtKeyDown = memo.Lines().text(); });

    // A modifier key alone gives one keyDown and one keyUp, each carrying the key code, and no
    // text.
    QTest::keyClick(memo.editor(), Qt::Key_Shift);
    QCOMPARE(down.size(), 1);
    QCOMPARE(down.at(0).at(0).toInt(), int(Qt::Key_Shift));
    QCOMPARE(up.size(), 1);
    QCOMPARE(up.at(0).at(0).toInt(), int(Qt::Key_Shift));
    QVERIFY(memo.Lines().text().isEmpty());

    // Key down comes before the control handles the key.
    QTest::keyClick(memo.editor(), Qt::Key_A);
    // Empty text at keyDown shows the signal came before the control inserted "a".
    QCOMPARE(textAtKeyDown, QString());
    QCOMPARE(memo.Lines().text(), QStringLiteral("a"));
    QCOMPARE(down.size(), 2);
    QCOMPARE(down.at(1).at(0).toInt(), int(Qt::Key_A));
    QCOMPARE(up.size(), 2);

    // The modifiers come with the key.
    down.clear();
    // Shift+Left from the end of "a" selects one character; the Shift press also raises keyDown,
    // so the Left event is searched for, and its second argument carries the Shift modifier.
    QTest::keyClick(memo.editor(), Qt::Key_Left, Qt::ShiftModifier);
    const auto left = std::find_if(down.begin(), down.end(), [](const QList<QVariant>& args) {
        return args.at(0).toInt() == int(Qt::Key_Left);
    });
    QVERIFY(left != down.end());
    QVERIFY(left->at(1).value<Qt::KeyboardModifiers>() & Qt::ShiftModifier);
    QCOMPARE(memo.SelLength(), 1);
}

void TestSyntaxMemo::autoReplace_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    // The word before a trigger key is replaced, and the trigger key itself is still typed after
    // it.
    QTest::newRow("space") << QStringLiteral("teh ") << QStringLiteral("the ");
    // Matching ignores case, while the replacement goes in as stored.
    QTest::newRow("any case, comma") << QStringLiteral("TEH,") << QStringLiteral("the,");
    QTest::newRow("enter") << QStringLiteral("teh\n") << QStringLiteral("the\n");
    QTest::newRow("tab") << QStringLiteral("teh\t") << QStringLiteral("the\t");
    QTest::newRow("brackets") << QStringLiteral("(teh)") << QStringLiteral("(the)");
    QTest::newRow("after other words") << QStringLiteral("a teh;") << QStringLiteral("a the;");
    // A tag before the word does not keep it from being a word, and "=" is a trigger too.
    QTest::newRow("after markup") << QStringLiteral("<b>teh=") << QStringLiteral("<b>the=");
    // "!" is not among the default trigger keys, so nothing is replaced.
    QTest::newRow("no trigger key") << QStringLiteral("teh!") << QStringLiteral("teh!");
    // Only whole words match: "xteh" and "tehx" contain the key but stay as typed.
    QTest::newRow("longer word") << QStringLiteral("xteh tehx ") << QStringLiteral("xteh tehx ");
    // An empty replacement deletes the word, leaving only the trigger.
    QTest::newRow("empty replacement") << QStringLiteral("zap.") << QStringLiteral(".");
    // The stored CR LF comes out as the document's LF.
    QTest::newRow("multi-line replacement") << QStringLiteral("sig ") << QStringLiteral("a\nb ");
    // "café" matches the key "Café" regardless of case, non-ASCII letters included.
    QTest::newRow("non-ascii word") << QStringLiteral("x café ") << QStringLiteral("x coffee ");
    // A trigger with no word before it changes nothing.
    QTest::newRow("no word") << QStringLiteral(" .") << QStringLiteral(" .");
}

void TestSyntaxMemo::autoReplace()
{
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    platform::HtmlScheme scheme;
    scheme.addAutoReplace(QStringLiteral("teh"), QStringLiteral("the"));
    scheme.addAutoReplace(QStringLiteral("zap"), QString());
    scheme.addAutoReplace(QStringLiteral("sig"), QStringLiteral("a\r\nb"));
    scheme.addAutoReplace(QStringLiteral("Café"), QStringLiteral("coffee"));
    TSyntaxMemo memo;
    memo.setAutoIndent(false);
    memo.setScheme(&scheme);
    type(memo, keys);
    QCOMPARE(memo.Lines().text(), expected);
    // The caret ends after everything typed, including any replacement.
    QCOMPARE(memo.SelStart(), int(expected.size()));
}

void TestSyntaxMemo::autoReplaceUndo()
{
    platform::HtmlScheme scheme;
    scheme.addAutoReplace(QStringLiteral("teh"), QStringLiteral("the"));
    TSyntaxMemo memo;
    memo.setScheme(&scheme);
    type(memo, QStringLiteral("teh "));
    // Newest first: the typed space, the replacement, then the typed "teh"; the replacement is its
    // own step between two Typing steps.
    QCOMPARE(memo.undoKinds(), (Kinds{UndoKind::Typing, UndoKind::Replace, UndoKind::Typing}));
    // The first Undo takes away only the space, the second the replacement.
    memo.Undo();
    QCOMPARE(memo.Lines().text(), QStringLiteral("the"));
    memo.Undo();
    QCOMPARE(memo.Lines().text(), QStringLiteral("teh"));

    // A cleared list corrects nothing; the editor without a scheme neither.
    memo.Lines().clear();
    scheme.clearAutoReplace();
    type(memo, QStringLiteral("teh "));
    QCOMPARE(memo.Lines().text(), QStringLiteral("teh "));
    TSyntaxMemo bare;
    type(bare, QStringLiteral("teh "));
    QCOMPARE(bare.Lines().text(), QStringLiteral("teh "));
}

void TestSyntaxMemo::scheme()
{
    platform::HtmlScheme scheme;
    QVERIFY(scheme.replacementFor(QStringLiteral("x")).isNull());
    scheme.addAutoReplace(QStringLiteral("Teh"), QStringLiteral("the"));
    scheme.addAutoReplace(QStringLiteral("empty"), QString());
    scheme.addAutoReplace(QStringLiteral("TEH"), QStringLiteral("THE")); // replaces, case-insensitively
    // The two spellings of "teh" count as one entry, so two entries remain.
    QCOMPARE(scheme.autoReplace.size(), 2);
    QCOMPARE(scheme.replacementFor(QStringLiteral("teh")), QStringLiteral("THE"));
    // An empty replacement is an empty, non-null string, unlike the null returned for an unknown
    // word, so callers can tell "delete the word" from "no entry".
    QVERIFY(!scheme.replacementFor(QStringLiteral("EMPTY")).isNull());
    QVERIFY(scheme.replacementFor(QStringLiteral("EMPTY")).isEmpty());
    // A prefix of a key does not match, and neither does the empty string.
    QVERIFY(scheme.replacementFor(QStringLiteral("te")).isNull());
    QVERIFY(scheme.replacementFor(QString()).isNull());

    scheme.triggerKeys = QStringLiteral("!");
    // clearAutoReplace also resets triggerKeys to the defaults, which include blanks, breaks and
    // the listed punctuation but not letters.
    scheme.clearAutoReplace();
    QVERIFY(scheme.autoReplace.isEmpty());
    QCOMPARE(scheme.triggerKeys, platform::HtmlScheme::defaultTriggerKeys());
    for (const QChar ch : QStringLiteral(" \t\r\n;,:.=()[]"))
        QVERIFY(scheme.isTriggerKey(ch));
    QVERIFY(!scheme.isTriggerKey(u'a'));

    scheme.addCodeTemplate(QStringLiteral("Anchor"), QStringLiteral("<A></A>"), QStringLiteral("<A>|</A>"));
    // The same name in another case replaces the first template: one entry remains, holding the
    // later text.
    scheme.addCodeTemplate(QStringLiteral("anchor"), QStringLiteral("<A></A>"), QStringLiteral("<A HREF>|</A>"));
    QCOMPARE(scheme.codeTemplates.size(), 1);
    QVERIFY(scheme.codeTemplateFor(QStringLiteral("ANCHOR")));
    QCOMPARE(scheme.codeTemplateFor(QStringLiteral("ANCHOR"))->text, QStringLiteral("<A HREF>|</A>"));
    QVERIFY(!scheme.codeTemplateFor(QStringLiteral("Table")));
}

void TestSyntaxMemo::blockIndent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("indent");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("selStart");
    // In the first row below, the selection ends at 8, the start of "e"; that line is not
    // indented, so three added blanks move the end to 11.
    QTest::addColumn<int>("selEnd");

    // Lines 1 to 3 selected, the selection ending at the start of line 4.
    QTest::newRow("indent, end at first column") << QStringLiteral("a\nb\nc\nd\ne") << 2 << 8 << true
                                                 << QStringLiteral("a\n b\n c\n d\ne") << 2 << 11;
    // " a\n\n b" grows from four units to six: the empty line gets no blank, so the end moves from
    // 4 to 6.
    QTest::newRow("indent skips empty lines") << QStringLiteral("a\n\nb") << 0 << 4 << true
                                              << QStringLiteral(" a\n\n b") << 0 << 6;
    // A selection inside one line still indents the whole line, and both ends move right by one.
    QTest::newRow("indent inside one line") << QStringLiteral("abc") << 1 << 2 << true << QStringLiteral(" abc") << 2 << 3;
    // An empty selection indents nothing and records no step.
    QTest::newRow("nothing selected") << QStringLiteral("abc") << 1 << 1 << true << QStringLiteral("abc") << 1 << 1;
    // With a step of 1, one leading blank goes from each line: a tab, one of two spaces and a
    // no-break space; "<w" has none, and twelve units become nine.
    QTest::newRow("unindent blanks") << QStringLiteral("\tx\n  y\n\u00A0z\n<w") << 0 << 12 << false
                                     << QStringLiteral("x\n y\nz\n<w") << 0 << 9;
    // An empty selection unindents nothing either.
    QTest::newRow("unindent nothing selected") << QStringLiteral(" x") << 0 << 0 << false << QStringLiteral(" x") << 0 << 0;
}

void TestSyntaxMemo::blockIndent()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, indent);
    QFETCH(QString, expected);
    QFETCH(int, selStart);
    QFETCH(int, selEnd);

    TSyntaxMemo memo;
    memo.Lines().setText(text);
    // A step of 1 makes each row's blanks one per line.
    memo.setIndentStep(1);
    memo.SetSelection(start, end);
    const qsizetype steps = memo.undoKinds().size();
    indent ? memo.blockIndent() : memo.blockUnindent();
    QCOMPARE(memo.Lines().text(), expected);
    QCOMPARE(memo.SelStart(), selStart);
    QCOMPARE(memo.SelStart() + memo.SelLength(), selEnd);
    // A change is one BlockIndent or BlockUnindent step that Undo reverses; no change records no
    // step.
    if (expected != text) {
        QCOMPARE(memo.undoKinds().size(), steps + 1);
        QCOMPARE(memo.undoKinds().first(), indent ? UndoKind::BlockIndent : UndoKind::BlockUnindent);
        memo.Undo();
        QCOMPARE(memo.Lines().text(), text);
    } else {
        QCOMPARE(memo.undoKinds().size(), steps);
    }
}

void TestSyntaxMemo::appearance()
{
    TSyntaxMemo memo;
    memo.setEditorFont(QStringLiteral("DejaVu Sans Mono"), 14);
    // The three flags are bold, italic and underline, in the order the checks below read them
    // back.
    memo.setTextStyle(true, false, true);
    QCOMPARE(memo.fontName(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(memo.fontSize(), 14);
    QVERIFY(memo.bold() && !memo.italic() && memo.underline());
    // The font reaches the lexer's styles, checked on three of them.
    for (int style : {int(QsciLexerHTML::Default), int(QsciLexerHTML::Tag), int(QsciLexerHTML::HTMLComment)}) {
        QCOMPARE(sci(memo, QsciScintillaBase::SCI_STYLEGETSIZE, style), 14);
        // QScintilla stores Qt's weight, negated.
        QCOMPARE(qAbs(sci(memo, QsciScintillaBase::SCI_STYLEGETWEIGHT, style)), long(QFont::Bold));
        QVERIFY(!sci(memo, QsciScintillaBase::SCI_STYLEGETITALIC, style));
        QVERIFY(sci(memo, QsciScintillaBase::SCI_STYLEGETUNDERLINE, style));
    }

    // Scintilla colours are 0xBBGGRR.
    const auto bgr = [](const QColor& c) { return long(c.red() | (c.green() << 8) | (c.blue() << 16)); };
    const QColor text(10, 20, 200), paper(250, 240, 200);
    memo.setTextColour(text);
    memo.setBackgroundColour(paper);
    QCOMPARE(memo.textColour(), text);
    QCOMPARE(memo.backgroundColour(), paper);
    // For the text colour (10, 20, 200), bgr gives 10 + 20 * 256 + 200 * 65536 = 13112330, the
    // value the Default style must hold.
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_STYLEGETFORE, QsciLexerHTML::Default), bgr(text));
    QVERIFY(sci(memo, QsciScintillaBase::SCI_STYLEGETFORE, QsciLexerHTML::Tag) != bgr(text)); // markup keeps its colour
    // The background reaches every style, STYLE_DEFAULT included.
    for (int style : {int(QsciLexerHTML::Default), int(QsciLexerHTML::Tag), int(QsciScintillaBase::STYLE_DEFAULT)})
        QCOMPARE(sci(memo, QsciScintillaBase::SCI_STYLEGETBACK, style), bgr(paper));
    memo.setTextColour(QColor()); // an invalid colour changes nothing
    QCOMPARE(memo.textColour(), text);

    // A right margin draws an edge line at that column; 0 removes it.
    memo.setRightMargin(72);
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_GETEDGEMODE), long(QsciScintillaBase::EDGE_LINE));
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_GETEDGECOLUMN), 72);
    memo.setRightMargin(0);
    QCOMPARE(memo.rightMargin(), 0);
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_GETEDGEMODE), long(QsciScintillaBase::EDGE_NONE));

    memo.setWordWrap(true);
    QVERIFY(memo.wordWrap());
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_GETWRAPMODE), long(QsciScintillaBase::SC_WRAP_WORD));
    memo.setWordWrap(false);
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_GETWRAPMODE), long(QsciScintillaBase::SC_WRAP_NONE));

    memo.setGutterWidth(25);
    QCOMPARE(memo.gutterWidth(), 25);
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_GETMARGINWIDTHN, 0), 25);

    // The number margin grows with the line count and goes when switched off.
    memo.setLineNumbers(true);
    // Line numbers live in margin 1.
    const long narrow = sci(memo, QsciScintillaBase::SCI_GETMARGINWIDTHN, 1);
    QVERIFY(narrow > 0);
    // 120000 lines need six digits, so the margin must be wider than it was for the empty
    // document.
    memo.Lines().setText(QStringLiteral("x\n").repeated(120000));
    QVERIFY(sci(memo, QsciScintillaBase::SCI_GETMARGINWIDTHN, 1) > narrow);
    memo.setLineNumbers(false);
    QVERIFY(!memo.lineNumbers());
    // Switching numbers off sets margin 1's width to 0.
    QCOMPARE(sci(memo, QsciScintillaBase::SCI_GETMARGINWIDTHN, 1), 0);

    memo.setAutoIndent(false);
    QVERIFY(!memo.autoIndent());
    memo.setIndentStep(4);
    QCOMPARE(memo.indentStep(), 4);

    // Auto indent keeps the previous line's indentation.
    TSyntaxMemo indented;
    indented.setAutoIndent(true);
    // Enter after "  a" starts the next line with the same two spaces.
    type(indented, QStringLiteral("  a\nb"));
    QCOMPARE(indented.Lines().text(), QStringLiteral("  a\n  b"));
}

void TestSyntaxMemo::customContextMenu()
{
    TSyntaxMemo memo;
    memo.resize(300, 200);
    // The policy is set on the memo, yet the event goes to the inner control's viewport; the memo
    // must still emit customContextMenuRequested once.
    memo.setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy spy(&memo, &QWidget::customContextMenuRequested);
    QWidget* viewport = memo.editor()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 20), viewport->mapToGlobal(QPoint(50, 20)));
    QApplication::sendEvent(viewport, &event);
    QCOMPARE(spy.size(), 1);
}

void TestSyntaxMemo::lineBreakSetting()
{
    TSyntaxMemo memo;
    // A new editor uses LF and UTF-8.
    QCOMPARE(memo.lineBreak(), LineBreak::LF);
    QCOMPARE(memo.encoding(), TextEncoding::Utf8);
    memo.Lines().setText(QStringLiteral("a\r\nb\rc"));
    QCOMPARE(memo.Lines().text(), QStringLiteral("a\nb\nc")); // given text takes the document's break
    memo.setLineBreak(LineBreak::CRLF);
    QCOMPARE(memo.Lines().text(), QStringLiteral("a\nb\nc")); // the text itself is unchanged
    // Enter at the caret, still at 0, inserts CR LF before the old text.
    type(memo, QStringLiteral("\n"));
    QCOMPARE(memo.Lines().text(), QStringLiteral("\r\na\nb\nc"));
    // convertLineBreaks turns every break into CR LF as one Replace step, which Undo reverses.
    memo.convertLineBreaks();
    QCOMPARE(memo.Lines().text(), QStringLiteral("\r\na\r\nb\r\nc"));
    QCOMPARE(memo.undoKinds().first(), UndoKind::Replace);
    memo.Undo();
    QCOMPARE(memo.Lines().text(), QStringLiteral("\r\na\nb\nc"));
    // The encoding can be set directly, and the new setting reads back at once.
    memo.setEncoding(TextEncoding::Utf16BE);
    QCOMPARE(memo.encoding(), TextEncoding::Utf16BE);
}

// QTEST_MAIN creates the application object the widgets need and runs every test slot.
QTEST_MAIN(TestSyntaxMemo)
#include "tst_syntaxmemo.moc"
