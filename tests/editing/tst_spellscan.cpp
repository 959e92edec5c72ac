// Which words of a page the spell checker looks at: never markup.
#include "editing/SpellScan.h"

#include <QtTest>

namespace {

// The words of the lines, scanned in turn as the check does.
QStringList wordsOf(const QStringList& lines)
{
    QStringList words;
    SpellScanState state;
    for (const QString& line : lines)
        for (const SpellWord& w : spellWords(line, state))
            words << line.mid(w.start, w.length);
    return words;
}

} // namespace

class TestSpellScan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void words_data();
    void words();
    void offsetsInLine();
};

void TestSpellScan::words_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("plain text") << QStringList{"Hello there, world."} << QStringList{"Hello", "there", "world"};
    QTest::newRow("tags and attributes")
        << QStringList{R"(<P ALIGN=center CLASS="introx">Some <B>bold</B> txt</P>)"}
        << QStringList{"Some", "bold", "txt"};
    QTest::newRow("quoted value with a closing bracket")
        << QStringList{R"(<A TITLE="a > b wrongg" HREF='x>y'>Link</A>)"} << QStringList{"Link"};
    QTest::newRow("tag across lines")
        << QStringList{"Before <IMG SRC=\"pic.gif\"", "  ALT=\"Descripshun\"", "  WIDTH=10>after"}
        << QStringList{"Before", "after"};
    QTest::newRow("attribute value across lines")
        << QStringList{"<A TITLE=\"first", "secnd > third\">shown</A>"} << QStringList{"shown"};
    QTest::newRow("entities")
        << QStringList{"caf&eacute; &amp; fish&#39;s &#x2014; &nbsp;done &bogus"}
        << QStringList{"caf", "fish", "s", "done"};
    QTest::newRow("plain ampersand and less-than")
        << QStringList{"Tom & Jerry: 3 < 4 and a<b"} << QStringList{"Tom", "Jerry", "and", "a"};
    QTest::newRow("comment across lines")
        << QStringList{"one <!-- hiddn", "still hiddn --> two"} << QStringList{"one", "two"};
    QTest::newRow("script contents")
        << QStringList{"<SCRIPT LANGUAGE=\"JavaScript\">", "var x = \"</B> wrng\"; // <P>cmnt", "</SCRIPT>Visible"}
        << QStringList{"Visible"};
    QTest::newRow("style contents")
        << QStringList{"<style>P { colr: red }</style><p>Styled"} << QStringList{"Styled"};
    QTest::newRow("script end needs its own name")
        << QStringList{"<script>a </scripts> b </script >c"} << QStringList{"c"};
    QTest::newRow("empty script element") << QStringList{"<script/>x"} << QStringList{"x"};
    QTest::newRow("closing script tag alone is markup") << QStringList{"</script>word"} << QStringList{"word"};
    QTest::newRow("doctype and processing instruction")
        << QStringList{"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"><?xml versn?>Text"}
        << QStringList{"Text"};
    QTest::newRow("apostrophes inside words")
        << QStringList{"don't 'quoted' rock\u2019n\u2019roll it's'"}
        << QStringList{"don't", "quoted", "rock\u2019n\u2019roll", "it's"};
    QTest::newRow("words with digits are passed over")
        << QStringList{"H2O and 2nd mp3 files"} << QStringList{"and", "files"};
    QTest::newRow("letters beyond ASCII") << QStringList{"Gr\u00fc\u00dfe na\u00efve"}
                                          << QStringList{"Gr\u00fc\u00dfe", "na\u00efve"};
    QTest::newRow("empty and markup-only lines") << QStringList{"", "<HTML><BODY>", "</BODY>"} << QStringList{};
}

void TestSpellScan::words()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QCOMPARE(wordsOf(lines), expected);
}

void TestSpellScan::offsetsInLine()
{
    SpellScanState state;
    const QString line = QStringLiteral("<B>Big</B> cat");
    QCOMPARE(spellWords(line, state), (QList<SpellWord>{{3, 3}, {11, 3}}));
    QCOMPARE(state.mode, SpellScanState::Mode::Text);
}

QTEST_GUILESS_MAIN(TestSpellScan)
#include "tst_spellscan.moc"
