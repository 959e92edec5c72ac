// Searches in an editor's text: plain searches run in the control's UTF-8
// bytes, and must find exactly what a search of the decoded text finds, at
// the same character offsets.
#include "editing/EditorSearch.h"
#include "editing/TextSearch.h"
#include "editing/Utf8Regex.h"
#include "editing/Utf8Search.h"
#include "platform/TSyntaxMemo.h"

#include <QRandomGenerator>
#include <QtTest>

using platform::TSyntaxMemo;

Q_DECLARE_METATYPE(SearchOptions)

namespace {

SearchOptions opts(bool caseSensitive, bool wholeWords = false, bool backwards = false)
{
    return {caseSensitive, wholeWords, false, backwards};
}

SearchOptions regexOpts(bool caseSensitive, bool wholeWords = false, bool backwards = false)
{
    return {caseSensitive, wholeWords, true, backwards};
}

QString describe(const TextMatch& m)
{
    return QStringLiteral("%1-%2 [%3]").arg(m.start).arg(m.end).arg(m.groups.join(u'|'));
}

// A text, a search and the selection it starts from; the match expected.
void addEditorSearchColumns()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<SearchOptions>("options");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
}

} // namespace

class TestEditorSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void usableSearches_data();
    void usableSearches();
    void searchInEditor_data();
    void searchInEditor();
    void regexInEditor_data();
    void regexInEditor();
    void regexGroupsForReplace();
    void regexNeedsUtf8();
    void decodedTextRules_data();
    void decodedTextRules();
    void sameAsDecodedText();
    void regexSameAsDecodedText();
    void changedTextIsSearched();
};

void TestEditorSearch::usableSearches_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<SearchOptions>("options");
    QTest::addColumn<bool>("usable");
    QTest::newRow("ASCII ignoring case") << "Needle" << opts(false) << true;
    QTest::newRow("any text with case") << QStringLiteral("\u00e9t\u00e9 \U0001D400") << opts(true) << true;
    QTest::newRow("non-ASCII ignoring case") << QStringLiteral("\u00e9t\u00e9") << opts(false) << false;
    QTest::newRow("k and s ignoring case") << "Keys" << opts(false) << true;
    QTest::newRow("k with case") << "Key" << opts(true) << true;
    QTest::newRow("line break") << "a\nb" << opts(true) << false;
    QTest::newRow("lone surrogate") << QStringLiteral("a\xD800") << opts(true) << false;
    QTest::newRow("empty") << "" << opts(true) << false;
    SearchOptions regex;
    regex.regularExpression = true;
    QTest::newRow("regular expression") << "abc" << regex << false;
}

void TestEditorSearch::usableSearches()
{
    QFETCH(QString, pattern);
    QFETCH(SearchOptions, options);
    QTEST(Utf8Searcher(pattern, options).usable(), "usable");
}

void TestEditorSearch::searchInEditor_data()
{
    addEditorSearchColumns();
    // é is two bytes, the mathematical bold A four bytes and two UTF-16 units.
    const QString mixed = QStringLiteral("\u00e9\u00e9 \U0001D400 Needle\r\nneedle\r\n\u00e9needle needle_ NEEDLE");
    QTest::newRow("after two-byte and four-byte characters") << mixed << "needle" << opts(false) << 0 << 0 << 6 << 12;
    QTest::newRow("with case, next line") << mixed << "needle" << opts(true) << 0 << 0 << 14 << 20;
    QTest::newRow("from the end of the selection") << mixed << "needle" << opts(false) << 6 << 12 << 14 << 20;
    QTest::newRow("whole words pass over letters and underscore") << mixed << "needle" << opts(false, true) << 21 << 21 << 38 << 44;
    QTest::newRow("upper case text") << mixed << "NeEdLe" << opts(false) << 31 << 31 << 38 << 44;
    QTest::newRow("not found forwards") << mixed << "needle" << opts(true) << 38 << 38 << -1 << -1;
    QTest::newRow("backwards from the caret") << mixed << "needle" << opts(false, false, true) << 36 << 36 << 30 << 36;
    QTest::newRow("backwards whole words") << mixed << "needle" << opts(false, true, true) << 36 << 36 << 14 << 20;
    QTest::newRow("backwards match ends at the caret") << mixed << "needle" << opts(false, false, true) << 12 << 12 << 6 << 12;
    QTest::newRow("backwards nothing before") << mixed << "needle" << opts(false, false, true) << 11 << 11 << -1 << -1;
    // The four-byte letter is two UTF-16 units, neither of them a letter on
    // its own: a word right after it is whole, as in the decoded text.
    QTest::newRow("word after a four-byte letter") << QStringLiteral("\U0001D400needle") << "needle" << opts(false, true) << 0 << 0 << 2 << 8;
    QTest::newRow("word after a two-byte letter") << QStringLiteral("\u00e9needle") << "needle" << opts(false, true) << 0 << 0 << -1 << -1;
    QTest::newRow("word before a two-byte letter") << QStringLiteral("needle\u00e9 needle") << "needle" << opts(false, true) << 0 << 0 << 8 << 14;
    QTest::newRow("multi-byte pattern with case") << mixed << QStringLiteral("\u00e9needle") << opts(true) << 1 << 1 << 22 << 29;
    QTest::newRow("four-byte pattern") << mixed << QStringLiteral("\U0001D400 N") << opts(true) << 0 << 0 << 3 << 7;
    // Searches the bytes cannot decide go through the decoded text.
    QTest::newRow("Kelvin sign folds to k") << QStringLiteral("\u00e9 \u212Aey") << "KEY" << opts(false) << 0 << 0 << 2 << 5;
    QTest::newRow("non-ASCII ignoring case") << mixed << QStringLiteral("\u00c9NEEDLE") << opts(false) << 0 << 0 << 22 << 29;
}

void TestEditorSearch::searchInEditor()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(SearchOptions, options);
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    TSyntaxMemo memo;
    memo.setLineBreak(platform::LineBreak::CRLF);
    memo.Lines().setText(text);
    memo.SetSelection(selStart, selEnd);
    const TextMatch m = SearchText(memo, TextSearcher(pattern, options));
    QTEST(int(m.start), "start");
    QTEST(int(m.end), "end");
}

void TestEditorSearch::regexInEditor_data()
{
    addEditorSearchColumns();
    // Offsets: é 0, the bold A 2-3, "Needle" 5-10, CR LF 11-12, "needle" 13-18.
    const QString text = QStringLiteral("\u00e9 \U0001D400 Needle\r\nneedle");
    QTest::newRow("after multi-byte characters") << text << "ne+dle" << regexOpts(false) << 0 << 0 << 5 << 11;
    QTest::newRow("with case") << text << "ne+dle" << regexOpts(true) << 0 << 0 << 13 << 19;
    QTest::newRow("line start after CR LF") << text << "^n" << regexOpts(true) << 0 << 0 << 13 << 14;
    QTest::newRow("line end before CR LF") << text << "le$" << regexOpts(true) << 0 << 0 << 9 << 11;
    QTest::newRow("dot stops at the break") << text << "dle.+" << regexOpts(true) << 0 << 0 << -1 << -1;
    QTest::newRow("a letter class takes the four-byte letter") << text << "\\p{L}\\s+N" << regexOpts(true) << 1 << 1 << 2 << 6;
    QTest::newRow("non-ASCII ignoring case") << text << QStringLiteral("É") << regexOpts(false) << 0 << 0 << 0 << 1;
    QTest::newRow("whole words") << QStringLiteral("needles needle") << "ne+dle" << regexOpts(false, true) << 0 << 0 << 8 << 14;
    QTest::newRow("backwards") << text << "ne+dle" << regexOpts(false, false, true) << 19 << 19 << 13 << 19;
    QTest::newRow("backwards ends at the caret") << text << "ne+dle" << regexOpts(false, false, true) << 18 << 18 << 5 << 11;
    // An empty match where the caret stands was found last time: the next one
    // is further on, and never between the CR and the LF of a line break.
    QTest::newRow("empty match at the caret passed") << text << "$" << regexOpts(true) << 11 << 11 << 19 << 19;
    QTest::newRow("empty match after a selection") << text << "$" << regexOpts(true) << 10 << 11 << 11 << 11;
}

void TestEditorSearch::regexInEditor()
{
    searchInEditor();
}

void TestEditorSearch::regexGroupsForReplace()
{
    TSyntaxMemo memo;
    memo.Lines().setText(QStringLiteral("é key=über; x="));
    memo.SetSelection(0, 0);
    SearchOptions options = regexOpts(true);
    const std::optional<QString> with =
        SearchForReplace(memo, TextSearcher(QStringLiteral("(\\w+)=(\\w+)(!)?"), options), QStringLiteral("\\2:\\1\\3."), options);
    QVERIFY(with);
    QCOMPARE(*with, QStringLiteral("über:key."));
    QCOMPARE(memo.SelStart(), 2);
    QCOMPARE(memo.SelectedText(), QStringLiteral("key=über"));
}

// The engine is told the bytes are UTF-8: bytes that are not must never reach it.
void TestEditorSearch::regexNeedsUtf8()
{
    const Utf8Regex regex(QStringLiteral("a.b"), regexOpts(true));
    QVERIFY(regex.usable());
    const QByteArray good = "xx a\xc3\xa9" "b";
    const std::optional<Utf8Regex::Match> m = regex.find(good, 0, true);
    QVERIFY(m && m->found());
    QCOMPARE(m->start, qsizetype(3));
    QCOMPARE(m->end, qsizetype(7));
    for (const QByteArray& bad : {QByteArray("a\xc3" "b"), QByteArray("a\xed\xa0\x80" "b"), QByteArray("a\xc0\xaf" "b"),
                                  QByteArray("ab \xf4\x90\x80\x80")})
        QVERIFY2(!regex.find(bad, 0, true), bad.toHex().constData());
    QVERIFY(!Utf8Regex(QStringLiteral("a("), regexOpts(true)).usable());
}

// The same rules in the search of decoded text, which Replace All and the
// searches the bytes cannot decide use.
void TestEditorSearch::decodedTextRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<SearchOptions>("options");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("line end passed at the caret") << "ab\r\ncd" << "$" << regexOpts(true) << 2 << 6 << 6;
    QTest::newRow("never between CR and LF backwards") << "ab\r\ncd" << "$" << regexOpts(true, false, true) << 3 << 2 << 2;
    // After a word that is not whole, the search goes on at the next
    // character, not inside the pair of the four-byte letter.
    QTest::newRow("whole words past a four-byte letter") << QStringLiteral("B\U0001D400\r\n") << ".\\s" << regexOpts(true, true) << 0 << -1 << -1;
}

void TestEditorSearch::decodedTextRules()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(SearchOptions, options);
    QFETCH(int, from);
    const TextMatch m = TextSearcher(pattern, options).find(text, from, false);
    QTEST(int(m.start), "start");
    QTEST(int(m.end), "end");
}

// Searches random texts made of `pieces` for each pattern with all eight
// combinations of case, whole words and direction, from every offset a caret
// can have: the editor's search must give what the search of the decoded text
// gives, groups included.
static void compareWithDecodedText(const QStringList& pieces, const QStringList& patterns, bool regex, quint32 seed,
                            int rounds, int longest)
{
    QRandomGenerator random(seed);
    TSyntaxMemo memo;
    memo.setLineBreak(platform::LineBreak::CRLF);
    int compared = 0;
    for (int round = 0; round < rounds; ++round) {
        QString text;
        const int count = int(random.bounded(1, longest));
        for (int i = 0; i < count; ++i)
            text += pieces[random.bounded(int(pieces.size()))];
        memo.Lines().setText(text);
        const QString decoded = memo.Lines().text();
        for (const QString& pattern : patterns) {
            for (int mode = 0; mode < 8; ++mode) {
                const SearchOptions options{bool(mode & 1), bool(mode & 2), regex, bool(mode & 4)};
                const TextSearcher searcher(pattern, options);
                for (int from = 0; from <= decoded.size(); ++from) {
                    // Offsets inside a CR LF pair or a surrogate pair are never the caret's.
                    if (from > 0 && from < decoded.size()
                        && ((decoded[from - 1] == u'\r' && decoded[from] == u'\n') || decoded[from].isLowSurrogate()))
                        continue;
                    memo.SetSelection(from, from);
                    const QString expected = describe(searcher.find(decoded, from, false));
                    const QString found = describe(SearchText(memo, searcher));
                    if (found != expected)
                        QFAIL(qPrintable(QStringLiteral("text %1, pattern %2, mode %3, from %4: %5, expected %6")
                                             .arg(QString::fromLatin1(decoded.toUtf8().toPercentEncoding()), pattern,
                                                  QString::number(mode), QString::number(from), found, expected)));
                    ++compared;
                }
            }
        }
    }
    QVERIFY(compared > 1000);
}

// Letters that fold in every way, multi-byte characters, word characters and
// line breaks. Without case, k and s also match the Kelvin sign and the long
// s, which take more bytes: patterns with them before, inside and after the rest.
void TestEditorSearch::sameAsDecodedText()
{
    const QStringList pieces = {QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("B"),
                                QStringLiteral("_"), QStringLiteral(" "), QStringLiteral("\r\n"), QStringLiteral("\n"),
                                QStringLiteral("\u00e9"), QStringLiteral("\u00c9"), QStringLiteral("\u212A"),
                                QStringLiteral("k"), QStringLiteral("\U0001D400"), QStringLiteral("\u0301"),
                                QStringLiteral("ab"), QStringLiteral("Ab "), QStringLiteral("s"), QStringLiteral("S"),
                                QStringLiteral("\u017F"), QStringLiteral("ask")};
    const QStringList patterns = {QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("AB"), QStringLiteral("b a"),
                                  QStringLiteral("a\u00e9"), QStringLiteral("\U0001D400a"), QStringLiteral("bab"),
                                  QStringLiteral("_a"), QStringLiteral("k"), QStringLiteral("Sk"), QStringLiteral("kab"),
                                  QStringLiteral("aSk"), QStringLiteral("skAbs"), QStringLiteral("a\u212A"),
                                  QStringLiteral("sa"), QStringLiteral("Sab")};
    compareWithDecodedText(pieces, patterns, false, 20261215, 40, 60);
}

void TestEditorSearch::regexSameAsDecodedText()
{
    const QStringList pieces = {QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("b"), QStringLiteral(" "),
                                QStringLiteral("\r\n"), QStringLiteral("\u00e9"), QStringLiteral("\u00c9"),
                                QStringLiteral("\u212A"), QStringLiteral("k"), QStringLiteral("\U0001D400"),
                                QStringLiteral("_"), QStringLiteral("ab")};
    const QStringList patterns = {QStringLiteral("a+b?"), QStringLiteral("(a)(b)?"), QStringLiteral("^\\w"),
                                  QStringLiteral("b$"), QStringLiteral("\\bab"), QStringLiteral("[ab]\\w"),
                                  QStringLiteral("\u00e9|k"), QStringLiteral("\\p{L}{2}"), QStringLiteral("(?<=a)b"),
                                  QStringLiteral(".\\s")};
    compareWithDecodedText(pieces, patterns, true, 1512, 25, 40);
}

// The bytes are read afresh after every change.
void TestEditorSearch::changedTextIsSearched()
{
    TSyntaxMemo memo;
    memo.Lines().setText(QStringLiteral("one two"));
    const TextSearcher searcher(QStringLiteral("three"), opts(false));
    QCOMPARE(SearchText(memo, searcher).start, qsizetype(-1));
    memo.SetSelection(3, 3);
    memo.ReplaceSelection(QStringLiteral(" \u00e9 three"));
    memo.SetSelection(0, 0);
    const TextMatch m = SearchText(memo, searcher);
    QCOMPARE(m.start, qsizetype(6));
    QCOMPARE(m.end, qsizetype(11));
}

QTEST_MAIN(TestEditorSearch)
#include "tst_editorsearch.moc"
