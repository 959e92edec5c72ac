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
    void sameAsReference();
    void engineRoom_data();
    void engineRoom();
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
    // Letters outside the Basic Multilingual Plane are letters: a word right
    // after one is not whole.
    QTest::newRow("word after a four-byte letter") << QStringLiteral("\U0001D400needle \U00020000needle") << "needle" << opts(false, true) << 0 << 0 << -1 << -1;
    QTest::newRow("word before a four-byte letter") << QStringLiteral("needle\U0001E922 needle") << "needle" << opts(true, true) << 0 << 0 << 9 << 15;
    // Case folds by character: the Deseret and Adlam capitals match their small letters.
    QTest::newRow("Deseret capital ignoring case") << QStringLiteral("ab \U00010400x") << QStringLiteral("\U00010428X") << opts(false) << 0 << 0 << 3 << 6;
    QTest::newRow("Adlam capital ignoring case") << QStringLiteral("\U0001E922\U0001E900") << QStringLiteral("\U0001E922\U0001E922") << opts(false) << 0 << 0 << 0 << 4;
    QTest::newRow("Adlam capital with case") << QStringLiteral("\U0001E922\U0001E900") << QStringLiteral("\U0001E922\U0001E922") << opts(true) << 0 << 0 << -1 << -1;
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
    // A CR alone is no place of the editor's: a match of it takes the whole
    // CR LF, so Find Next moves on and Replace removes the break.
    const QString crlf = QStringLiteral("a\r\nb\r\n");
    QTest::newRow("CR takes the whole break") << crlf << "\\r" << regexOpts(true) << 0 << 0 << 1 << 3;
    QTest::newRow("next CR after the first") << crlf << "\\r" << regexOpts(true) << 1 << 3 << 4 << 6;
    QTest::newRow("LF takes the whole break") << crlf << "\\n" << regexOpts(true) << 0 << 0 << 1 << 3;
    QTest::newRow("letter and CR") << crlf << "b\\r" << regexOpts(true) << 0 << 0 << 3 << 6;
    QTest::newRow("CR backwards") << crlf << "\\r" << regexOpts(true, false, true) << 6 << 6 << 4 << 6;
    // Deseret and Adlam capitals and small letters match ignoring case; a
    // CJK ideograph is a letter to whole words.
    QTest::newRow("Deseret ignoring case") << QStringLiteral("x\U00010400") << QStringLiteral("\U00010428") << regexOpts(false) << 0 << 0 << 1 << 3;
    QTest::newRow("whole word after an ideograph") << QStringLiteral("\U00020000cat cat") << "cat" << regexOpts(true, true) << 0 << 0 << 6 << 9;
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
    QString with;
    const TextMatch match =
        SearchForReplace(memo, TextSearcher(QStringLiteral("(\\w+)=(\\w+)(!)?"), options), QStringLiteral("\\2:\\1\\3."), with);
    QVERIFY(match.found());
    QCOMPARE(with, QStringLiteral("über:key."));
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
    // Text a program put in may hold a lone surrogate: it never matches, and
    // the search goes on past it.
    QTest::newRow("regex after a lone surrogate") << QStringLiteral("a\xD800" "b needle") << "ne+dle" << regexOpts(true) << 0 << 4 << 10;
    QTest::newRow("regex never matches a lone surrogate") << QStringLiteral("a\xDC00" "b") << "a.b" << regexOpts(true) << 0 << -1 << -1;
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

// The plain reference: every place where the pattern's characters (code
// points) equal the text's, compared in simple case folding when case does
// not count, with the whole-word rule on the characters around; a match
// that begins or ends inside a CR LF takes the whole break.
namespace reference {

struct Character {
    char32_t code;
    qsizetype at;
};

QList<Character> characters(const QString& text)
{
    QList<Character> out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append({QChar::surrogateToUcs4(text[i], text[i + 1]), i});
            ++i;
        } else {
            out.append({text[i].unicode(), i});
        }
    }
    return out;
}

bool isWord(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'_';
}

TextMatch find(const QString& text, const QString& pattern, const SearchOptions& options, qsizetype from)
{
    const QList<Character> t = characters(text);
    const QList<Character> p = characters(pattern);
    TextMatch best;
    for (qsizetype i = 0; !p.isEmpty() && i + p.size() <= t.size(); ++i) {
        bool same = true;
        for (qsizetype k = 0; k < p.size() && same; ++k) {
            const char32_t a = t[i + k].code;
            const char32_t b = p[k].code;
            same = options.caseSensitive ? a == b : QChar::toCaseFolded(a) == QChar::toCaseFolded(b);
        }
        const qsizetype after = i + p.size();
        if (!same || (options.wholeWords && ((i > 0 && isWord(t[i - 1].code)) || (after < t.size() && isWord(t[after].code)))))
            continue;
        const qsizetype start = t[i].at;
        const qsizetype end = after < t.size() ? t[after].at : text.size();
        if (options.backwards ? end <= from : start >= from) {
            best = {start, end, {}};
            if (!options.backwards)
                break;
        }
    }
    const auto inBreak = [&](qsizetype at) { return at > 0 && at < text.size() && text[at - 1] == u'\r' && text[at] == u'\n'; };
    if (best.found()) {
        best.start -= inBreak(best.start) ? 1 : 0;
        best.end += inBreak(best.end) ? 1 : 0;
    }
    return best;
}

// The pattern as a regular expression that matches it literally.
QString literal(const QString& pattern)
{
    QString out;
    for (QChar c : pattern) {
        if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c.unicode() < 128 && !c.isLetterOrNumber())
            out += QStringLiteral("\\") + c;
        else
            out += c;
    }
    return out;
}

} // namespace reference

// Random texts of letters that fold in every way (in and outside the Basic
// Multilingual Plane: Deseret, Adlam, a CJK ideograph, a mathematical
// letter without case), the Kelvin sign and the long s, marks, word
// characters and line breaks. Both searches (the editor's, in its bytes
// where it can, and the decoded text's) must find what the reference finds,
// from every place a caret can have, with every combination of switches;
// regular expressions that spell a pattern literally must too, forwards.
void TestEditorSearch::sameAsReference()
{
    const QStringList pieces = {
        QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("_"),
        QStringLiteral(" "), QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\u00e9"),
        QStringLiteral("\u00c9"), QStringLiteral("\u212A"), QStringLiteral("k"), QStringLiteral("\U0001D400"),
        QStringLiteral("\u0301"), QStringLiteral("ab"), QStringLiteral("Ab "), QStringLiteral("s"), QStringLiteral("S"),
        QStringLiteral("\u017F"), QStringLiteral("ask"), QStringLiteral("\U00010400"), QStringLiteral("\U00010428"),
        QStringLiteral("\U0001E900"), QStringLiteral("\U0001E922"), QStringLiteral("\U00020000"), QStringLiteral("1")};
    const QStringList patterns = {
        QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("AB"), QStringLiteral("b a"), QStringLiteral("a\u00e9"),
        QStringLiteral("\U0001D400a"), QStringLiteral("_a"), QStringLiteral("k"), QStringLiteral("Sk"),
        QStringLiteral("a\u212A"), QStringLiteral("sa"), QStringLiteral("\U00010428"), QStringLiteral("a\U00010400"),
        QStringLiteral("\U0001E922b"), QStringLiteral("\U0001E900"), QStringLiteral("\U00020000"), QStringLiteral("b\r"),
        QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\r\na")};
    QRandomGenerator random(20261215);
    TSyntaxMemo memo;
    memo.setLineBreak(platform::LineBreak::CRLF);
    const auto describe = [](const TextMatch& m) { return QStringLiteral("%1-%2").arg(m.start).arg(m.end); };
    for (int round = 0; round < 30; ++round) {
        QString text;
        const int count = int(random.bounded(1, 40));
        for (int i = 0; i < count; ++i)
            text += pieces[random.bounded(int(pieces.size()))];
        memo.Lines().setText(text);
        const QString decoded = memo.Lines().text();
        for (const QString& pattern : patterns) {
            for (int mode = 0; mode < 12; ++mode) {
                // Modes 8 to 11: the pattern as a regular expression, forwards.
                const bool regex = mode >= 8;
                const SearchOptions options{bool(mode & 1), bool(mode & 2), regex, !regex && (mode & 4)};
                const TextSearcher searcher(regex ? reference::literal(pattern) : pattern, options);
                QVERIFY2(searcher.error().isEmpty(), qPrintable(searcher.error()));
                for (int from = 0; from <= decoded.size(); ++from) {
                    // Offsets inside a CR LF pair or a surrogate pair are never the caret's.
                    if (from > 0 && from < decoded.size()
                        && ((decoded[from - 1] == u'\r' && decoded[from] == u'\n') || decoded[from].isLowSurrogate()))
                        continue;
                    const QString expected = describe(reference::find(decoded, pattern, options, from));
                    memo.SetSelection(from, from);
                    const QString inEditor = describe(SearchText(memo, searcher));
                    const QString inDecoded = describe(searcher.find(decoded, from, false));
                    if (inEditor != expected || inDecoded != expected)
                        QFAIL(qPrintable(QStringLiteral("text %1, pattern %2, mode %3, from %4: editor %5, decoded %6, expected %7")
                                             .arg(QString::fromLatin1(decoded.toUtf8().toPercentEncoding()),
                                                  QString::fromLatin1(pattern.toUtf8().toPercentEncoding()),
                                                  QString::number(mode), QString::number(from), inEditor, inDecoded,
                                                  expected)));
                }
            }
        }
    }
}

// The expression engine gets room for page-sized work; what it still gives
// up on is reported as such by both searches, never as "not found".
void TestEditorSearch::engineRoom_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("gaveUp");
    QString script = QStringLiteral("<p>x</p>\n<script>\n");
    while (script.size() < 220'000)
        script += QStringLiteral("  var total = a + b; // sum\n");
    const int scriptEnd = int(script.size()) + 9;
    script += QStringLiteral("</script>\n<p>y</p>\n");
    QTest::newRow("a long repeated group") << QString(100'000, u'a') + u'!' << "(?:a|b)*!" << 0 << 100'001 << false;
    QTest::newRow("a whole script lazily") << script << "<script>(.|\\n)*?</script>" << 9 << scriptEnd << false;
    QTest::newRow("runaway backtracking") << QString(40, u'a') + QStringLiteral("c b") << "(a+)+b" << -1 << -1 << true;
}

void TestEditorSearch::engineRoom()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, gaveUp);
    const TextSearcher searcher(pattern, regexOpts(true));
    const TextMatch decoded = searcher.find(text, 0);
    TSyntaxMemo memo;
    memo.Lines().setText(text);
    memo.SetSelection(0, 0);
    const TextMatch inEditor = SearchText(memo, searcher);
    for (const TextMatch& m : {decoded, inEditor}) {
        QTEST(int(m.start), "start");
        QTEST(int(m.end), "end");
        QCOMPARE(m.gaveUp, gaveUp);
    }
    // Replace All neither replaces part of the matches nor says nothing.
    const ReplaceOutcome outcome = replaceAll(memo, pattern, QStringLiteral("x"), regexOpts(true));
    QCOMPARE(outcome.end, gaveUp ? ReplaceEnd::TooComplex : ReplaceEnd::Finished);
    QCOMPARE(outcome.replaced, gaveUp ? 0 : 1);
    if (gaveUp)
        QCOMPARE(memo.Lines().text(), text);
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
