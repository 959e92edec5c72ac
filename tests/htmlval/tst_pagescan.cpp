// The page figures of the results summary, counted from the page text.
#include "PageScan.h"

#include <QtTest>

// Each row pairs a page text with the seven figures scanPage must report.
class TestPageScan : public QObject {
    Q_OBJECT
private slots:
    void counts_data();
    void counts();
};

void TestPageScan::counts_data()
{
    QTest::addColumn<QString>("page");
    // lines, ignored, entities, tags, closing, server sections, comments
    QTest::addColumn<QList<qint64>>("expected");

    using L = QList<qint64>;
    QTest::newRow("empty") << "" << L{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("one line without break") << "<p>x</p>" << L{1, 0, 0, 1, 1, 0, 0};
    // \r\n counts as one break, and a lone \n or \r as one each. A final break adds no empty line,
    // so this page has four lines.
    QTest::newRow("line breaks of every kind") << "a\r\nb\nc\rd\n" << L{4, 0, 0, 0, 0, 0, 0};
    QTest::newRow("blank lines count") << "\n\n" << L{2, 0, 0, 0, 0, 0, 0};
    // Tag names match in any case, which gives five here. The self-closed <br/> adds no closing
    // tag, so there are three closing tags.
    QTest::newRow("tags, empty tags and closing tags")
        << "<HTML><body class=\"a\"><br/><IMG src=x><p>t</P></body></html>" << L{1, 0, 0, 5, 3, 0, 0};
    QTest::newRow("not tags") << "a < b, <3, </ >, <!DOCTYPE html><?xml version=\"1.0\"?>" << L{1, 0, 0, 0, 0, 0, 0};
    // Only forms ended by a semicolon count, whether the name is known or not, which gives six.
    // &#;, &amp, &; and a&b do not count.
    QTest::newRow("entities") << "&amp; &#65; &#x41; &copy;&nbsp; &bogus; &#; &amp &; a&b"
                              << L{1, 0, 6, 0, 0, 0, 0};
    QTest::newRow("entities in attribute values") << "<a href=\"?a=1&amp;b=2\" title='&lt;x&gt;'>"
                                                  << L{1, 0, 3, 1, 0, 0, 0};
    QTest::newRow("quoted > does not end a tag") << "<a title=\"a>b\">x</a>" << L{1, 0, 0, 1, 1, 0, 0};
    // Each comment counts once, the empty <!----> included.
    QTest::newRow("comments hide tags and entities") << "<!-- <p> &amp; -->\n<!---->" << L{2, 0, 0, 0, 0, 0, 2};
    QTest::newRow("unclosed comment runs to the end") << "<p>\n<!-- open\n<b>bold</b>\n" << L{3, 0, 0, 1, 0, 0, 1};
    QTest::newRow("server sections") << "<% x = 1 %><p><%= x %></p>" << L{1, 0, 0, 1, 1, 2, 0};
    QTest::newRow("server section inside an attribute") << "<a href=\"<%= url %>\">go</a>" << L{1, 0, 0, 1, 1, 1, 0};
    // The four lines from <% to %> hold only section text, so they are ignored. The last line also
    // has tags, so it is not ignored.
    QTest::newRow("lines wholly inside a section are ignored")
        << "<p>\n<%\n  code\n\n%>\n<b><% x %></b>\n" << L{6, 4, 0, 2, 1, 2, 0};
    QTest::newRow("unclosed section runs to the end") << "<p>\n<% open\n<b>\n" << L{3, 2, 0, 1, 0, 1, 0};
    // Script and style bodies are skipped up to their own closing tag, which is matched in any
    // case.
    QTest::newRow("script and style text holds no markup")
        << "<script>if (a<b && c) document.write(\"<p>&amp;</p>\")</script><STYLE>p>b{}</Style>"
        << L{1, 0, 0, 2, 2, 0, 0};
    QTest::newRow("server section inside a script") << "<script>var x = <%= y %>;</script>" << L{1, 0, 0, 1, 1, 1, 0};
    QTest::newRow("unclosed script") << "<script>x<p>" << L{1, 0, 0, 1, 0, 0, 0};
    QTest::newRow("self-closed script has no text") << "<script src=a.js/><p>" << L{1, 0, 0, 2, 0, 0, 0};
    // A tag cut off by the end of the page still counts.
    QTest::newRow("tag at the end without >") << "<p>text<b" << L{1, 0, 0, 2, 0, 0, 0};
}

void TestPageScan::counts()
{
    QFETCH(QString, page);
    QFETCH(QList<qint64>, expected);
    const PageCounts c = scanPage(page);
    // The figures are listed in the order of the expected column.
    const QList<qint64> found = {c.linesInFile, c.linesIgnored, c.entities,      c.tagNames,
                                 c.closingTags, c.serverSections, c.htmlComments};
    QCOMPARE(found, expected);
}

QTEST_GUILESS_MAIN(TestPageScan)
#include "tst_pagescan.moc"
