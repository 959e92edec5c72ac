// Searches in an editor's text: plain searches run in the control's UTF-8
// bytes, and must find exactly what a search of the decoded text finds, at
// the same character offsets.
#include "editing/EditorSearch.h"
#include "editing/TextSearch.h"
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

} // namespace

class TestEditorSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void usableSearches_data();
    void usableSearches();
    void searchInEditor_data();
    void searchInEditor();
    void sameAsDecodedText();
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
    QTest::newRow("k ignoring case") << "Key" << opts(false) << false;
    QTest::newRow("s ignoring case") << "less" << opts(false) << false;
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
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<SearchOptions>("options");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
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

// Random texts of letters that fold in every way, multi-byte characters,
// word characters and line breaks: every search from every offset must give
// what the search of the decoded text gives.
void TestEditorSearch::sameAsDecodedText()
{
    const QStringList pieces = {QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("B"),
                                QStringLiteral("_"), QStringLiteral(" "), QStringLiteral("\r\n"), QStringLiteral("\n"),
                                QStringLiteral("\u00e9"), QStringLiteral("\u00c9"), QStringLiteral("\u212A"),
                                QStringLiteral("k"), QStringLiteral("\U0001D400"), QStringLiteral("\u0301"),
                                QStringLiteral("ab"), QStringLiteral("Ab ")};
    const QStringList patterns = {QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("AB"), QStringLiteral("b a"),
                                  QStringLiteral("a\u00e9"), QStringLiteral("\U0001D400a"), QStringLiteral("bab"),
                                  QStringLiteral("_a")};
    QRandomGenerator random(20261215);
    TSyntaxMemo memo;
    memo.setLineBreak(platform::LineBreak::CRLF);
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        QString text;
        const int count = int(random.bounded(1, 60));
        for (int i = 0; i < count; ++i)
            text += pieces[random.bounded(int(pieces.size()))];
        memo.Lines().setText(text);
        const QString decoded = memo.Lines().text();
        for (const QString& pattern : patterns) {
            for (int mode = 0; mode < 8; ++mode) {
                const SearchOptions options = opts(mode & 1, mode & 2, mode & 4);
                const TextSearcher searcher(pattern, options);
                for (int from = 0; from <= decoded.size(); ++from) {
                    // Offsets inside a CR LF pair or a surrogate pair are never the caret's.
                    if (from > 0 && from < decoded.size()
                        && ((decoded[from - 1] == u'\r' && decoded[from] == u'\n') || decoded[from].isLowSurrogate()))
                        continue;
                    memo.SetSelection(from, from);
                    const TextMatch expected = searcher.find(decoded, from, false);
                    const TextMatch found = SearchText(memo, searcher);
                    if (found.start != expected.start || found.end != expected.end)
                        QFAIL(qPrintable(QStringLiteral("text %1, pattern %2, mode %3, from %4: %5-%6, expected %7-%8")
                                             .arg(QString::fromLatin1(decoded.toUtf8().toPercentEncoding()), pattern,
                                                  QString::number(mode), QString::number(from),
                                                  QString::number(found.start), QString::number(found.end),
                                                  QString::number(expected.start), QString::number(expected.end))));
                    ++compared;
                }
            }
        }
    }
    QVERIFY(compared > 10000);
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
