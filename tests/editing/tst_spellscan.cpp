// Which words of a page the spell checker looks at: never markup.
#include "editing/SpellScan.h"

#include <QtTest>

namespace {

// The words of the lines, scanned in turn as the check does.
QStringList wordsOf(const QStringList& lines)
{
    // One state is shared across the lines, so a tag, comment or script begun on one line carries
    // into the next. A new state starts for each call.
    QStringList words;
    SpellScanState state;
    for (const QString& line : lines)
        for (const SpellWord& w : spellWords(line, state))
            words << w.text;
    return words;
}

} // namespace

class TestSpellScan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void words_data();
    void words();
    void offsetsInLine();
    void correctionInSourceForm_data();
    void correctionInSourceForm();
};

void TestSpellScan::words_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("plain text") << QStringList{"Hello there, world."} << QStringList{"Hello", "there", "world"};
    QTest::newRow("tags and attributes")
        << QStringList{R"(<P ALIGN=center CLASS="introx">Some <B>bold</B> txt</P>)"}
        << QStringList{"Some", "bold", "txt"};
    // A ">" inside a quoted value does not end the tag.
    QTest::newRow("quoted value with a closing bracket")
        << QStringList{R"(<A TITLE="a > b wrongg" HREF='x>y'>Link</A>)"} << QStringList{"Link"};
    QTest::newRow("tag across lines")
        << QStringList{"Before <IMG SRC=\"pic.gif\"", "  ALT=\"Descripshun\"", "  WIDTH=10>after"}
        << QStringList{"Before", "after"};
    QTest::newRow("attribute value across lines")
        << QStringList{"<A TITLE=\"first", "secnd > third\">shown</A>"} << QStringList{"shown"};
    // "&amp;", "&#x2014;", "&nbsp;" and unknown names decode to no letter, so they split words as
    // a space would.
    QTest::newRow("references that are no letters separate words")
        << QStringList{"fish &amp; chips&#x2014;and&nbsp;done &bogus; ab&zork;cd"}
        << QStringList{"fish", "chips", "and", "done", "ab", "cd"};
    QTest::newRow("named letters are part of their word")
        << QStringList{"caf&eacute; na&iuml;ve &Uuml;ber &AElig;sir &oelig;uvre &Omega;mega"}
        << QStringList{"caf\u00e9", "na\u00efve", "\u00dcber", "\u00c6sir", "\u0153uvre", "\u03a9mega"};
    QTest::newRow("numeric letters") << QStringList{"na&#239;ve caf&#xE9; &#X00e0;"}
                                     << QStringList{"na\u00efve", "caf\u00e9", "\u00e0"};
    // Apostrophe references count only between letters, so the one after "dogs" is dropped.
    QTest::newRow("apostrophe references between letters")
        << QStringList{"fish&#39;s don&rsquo;t it&apos;s dogs&#39; rock&#146;n"}
        << QStringList{"fish's", "don\u2019t", "it's", "dogs", "rock\u2019n"};
    // "&EACUTE;" is no known name and splits the word, leaving "caf".
    QTest::newRow("names compare with case") << QStringList{"caf&Eacute; caf&EACUTE;"}
                                             << QStringList{"caf\u00c9", "caf"};
    QTest::newRow("reference without semicolon separates") << QStringList{"caf&eacute s"}
                                                           << QStringList{"caf", "s"};
    // The digit reference turns "mp" into a word with a digit, which is passed over like "mp3".
    QTest::newRow("digit reference makes a digit word") << QStringList{"mp&#51; ok"} << QStringList{"ok"};
    // "<" followed by a space is text, but "<b" opens a tag that runs to the line's end.
    QTest::newRow("plain ampersand and less-than")
        << QStringList{"Tom & Jerry: 3 < 4 and a<b"} << QStringList{"Tom", "Jerry", "and", "a"};
    QTest::newRow("comment across lines")
        << QStringList{"one <!-- hiddn", "still hiddn --> two"} << QStringList{"one", "two"};
    QTest::newRow("script contents")
        << QStringList{"<SCRIPT LANGUAGE=\"JavaScript\">", "var x = \"</B> wrng\"; // <P>cmnt", "</SCRIPT>Visible"}
        << QStringList{"Visible"};
    QTest::newRow("style contents")
        << QStringList{"<style>P { colr: red }</style><p>Styled"} << QStringList{"Styled"};
    // "</scripts>" does not end the script, but "</script >" with a space does.
    QTest::newRow("script end needs its own name")
        << QStringList{"<script>a </scripts> b </script >c"} << QStringList{"c"};
    // A self-closed script opens no script contents.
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

// Offsets and lengths are in the raw line. "<B>" takes 0 to 2, so "Big" starts at 3. "</B>" takes
// 6 to 9 and the space 10, so "cat" starts at 11. "caf&eacute;" starts at 2 with length 11, so "!"
// is 13, the space 14 and "y" 15.
void TestSpellScan::offsetsInLine()
{
    SpellScanState state;
    const QString line = QStringLiteral("<B>Big</B> cat");
    QCOMPARE(spellWords(line, state), (QList<SpellWord>{{3, 3, "Big"}, {11, 3, "cat"}}));
    QCOMPARE(state.mode, SpellScanState::Mode::Text);
    const QString accented = QStringLiteral("x caf&eacute;! y");
    QCOMPARE(spellWords(accented, state), (QList<SpellWord>{{0, 1, "x"}, {2, 11, "caf\u00e9"}, {15, 1, "y"}}));
}

// ASCII letters are always written plain. Another letter keeps the source's form: a named
// reference (its own name, or a decimal one when it has no name), decimal or hex. An apostrophe
// reuses the source's reference. U+1D400 is written as one reference of its full value, 119808.
void TestSpellScan::correctionInSourceForm_data()
{
    QTest::addColumn<QString>("correction");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain word stays plain") << "caf\u00e9s" << "cafe" << "caf\u00e9s";
    QTest::newRow("same letter, same reference") << "caf\u00e9s" << "caf&eacute;" << "caf&eacute;s";
    QTest::newRow("other letter named alike") << "cr\u00e9me" << "cr&egrave;me" << "cr&eacute;me";
    QTest::newRow("numeric kept numeric") << "na\u00eff" << "na&#239;ve" << "na&#239;f";
    QTest::newRow("other letter in decimal") << "\u00fc\u00ef" << "na&#239;ve" << "&#252;&#239;";
    QTest::newRow("other letter in hex") << "\u00fc\u00ef" << "na&#xEF;ve" << "&#xFC;&#xEF;";
    QTest::newRow("named style, letter without a name") << "\u0101\u00e9" << "caf&eacute;" << "&#257;&eacute;";
    QTest::newRow("ASCII stays plain") << "cafe" << "caf&eacute;" << "cafe";
    QTest::newRow("apostrophe reference reused") << "can't" << "don&#39;t" << "can&#39;t";
    QTest::newRow("apostrophe only: letters stay plain") << "d\u00e9j\u00e0's" << "it&#39;s" << "d\u00e9j\u00e0&#39;s";
    QTest::newRow("beyond the basic plane") << "\U0001D400" << "&#233;" << "&#119808;";
}

// Scanning the written form must give back the correction itself, so every reference written
// decodes again.
void TestSpellScan::correctionInSourceForm()
{
    QFETCH(QString, correction);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    const QString written = spellingInSourceForm(correction, source);
    QCOMPARE(written, expected);
    // Read again, the page says what the user chose.
    SpellScanState state;
    QString read;
    for (const SpellWord& w : spellWords(written, state))
        read += w.text;
    QCOMPARE(read, correction);
}

QTEST_GUILESS_MAIN(TestSpellScan)
#include "tst_spellscan.moc"
