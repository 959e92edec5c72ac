// The page generator's pages line for line, from the answers and a fixed stamp.
#include "wizards/DynamicPages.h"
#include "wizards/PageGenerator.h"
#include "wizards/PageStamp.h"
#include "wizards/WizardAnswers.h"

#include <QLocale>
#include <QTime>
#include <QtTest>

// Checks the page generator's output line by line. Each test fills a WizardAnswers object, calls a
// generator function and compares the returned QStringList with an expected list. Expected full
// pages are built from head() and footer(), which copy the generator's fixed header and footer for
// the fixed PageStamp. sameLines reports the first line that differs, so a failure is easy to
// read. The Q_DECLARE_METATYPE line lets platform::TextEncoding serve as a QtTest column type.
// Many checks use fixed indexes, so they depend on the head being seventeen lines and the footer
// being ten lines when there is no mail address.
Q_DECLARE_METATYPE(platform::TextEncoding)

namespace {

// Every page test passes this same stamp to the generator. Its fields must match the literals
// written into head() and footer(). For example, the charset here feeds the Content-Type META
// line, and the date and time form the "Created On" line. Changing one side without the other
// breaks every full-page comparison.
PageStamp stamp()
{
    PageStamp s;
    s.owner = QStringLiteral("Ann Owner");
    s.charset = QStringLiteral("utf-8");
    s.siteAddress = QStringLiteral("https://site.example/");
    s.downloadAddress = QStringLiteral("https://site.example/get/");
    s.year = QStringLiteral("2026");
    s.date = QStringLiteral("16/12/2026");
    s.time = QStringLiteral("01:13:20");
    return s;
}

// This is the seventeen-line header expected at the top of the generated pages; only the title
// varies. Tests depend on its length: the TITLE line is at index 10, and the line right after the
// head is at index 17.
QStringList head(const QString& title)
{
    return {
        "<HTML>",
        "<!--",
        "This Web Page Was Created By Tavrel Edit 3.00.39",
        "For More Information Check Out Halvorin's Web Site At:",
        "https://site.example/",
        "-->",
        "<HEAD>",
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">",
        "<META NAME=\"Author\" CONTENT=\"Ann Owner\">",
        "<META NAME=\"GENERATOR\" CONTENT=\"Tavrel Edit/3.00.39\">",
        "<TITLE>" + title + "</TITLE>",
        "</HEAD>",
        "<!--",
        "To change the background image or colour, or the colour of the",
        "font, modify the below <BODY> section.",
        "NOTE: Some browsers cannot display images and colours.",
        "-->",
    };
}

// The footer; the ADDRESS line only with a mail address.
QStringList footer(const QString& name, const QString& email)
{
    QStringList lines{"<HR>", "<CENTER>"};
    // The ADDRESS line makes the footer eleven lines long. Without a mail address it is ten, which
    // is why tests take the last ten lines of a page to check a footer that has no address.
    if (!email.isEmpty())
        lines << "<ADDRESS>Any problems or comments please e-mail <A HREF=\"mailto:" + email + "\">" + name
                     + "</A></ADDRESS>";
    lines << "Copyright &copy 2026 " + name << "<BR>"
          << "<A HREF=\"https://site.example/get/\"><IMG SRC=\"tav_but.gif\" ALT=\"Tavrel Edit Professional\" BORDER=0></A>"
          << "<BR>" << "Created On: 16/12/2026 at 01:13:20" << "</CENTER>" << "</BODY>" << "</HTML>";
    return lines;
}

// Compares line by line, so a failure names the first line that differs.
bool sameLines(const QStringList& actual, const QStringList& expected)
{
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        if (actual.at(i) != expected.at(i)) {
            qWarning().noquote() << "line" << i + 1 << "is" << actual.at(i) << "\n  expected" << expected.at(i);
            return false;
        }
    // This is reached only when the shared prefix matches. Any extra or missing trailing lines are
    // then reported by count.
    if (actual.size() != expected.size()) {
        qWarning() << "lines:" << actual.size() << "expected:" << expected.size();
        return false;
    }
    return true;
}

} // namespace

// Each private slot is a test that QtTest runs in declaration order. A slot ending in _data fills
// the rows for the slot of the same name without that suffix.
class TestPageGenerator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shortTextsAreCut_data();
    void shortTextsAreCut();
    void emptyPersonalPage();
    void fullPersonalPage();
    void longTitleIsCut();
    void bodyTag_data();
    void bodyTag();
    void linksBlock_data();
    void linksBlock();
    void businessPageWithoutProductCode();
    void businessPageOrderForm();
    void linksPageAfterBusinessPage();
    void glossaryPage();
    void contentsPage();
    void slideShowPage();
    void slideShowCountOutsideTheList();
    void clockPage();
    void clockText_data();
    void clockText();
    void clockBodyAt();
    void rollOverPage_data();
    void rollOverPage();
    void charset_data();
    void charset();
    void timeWithoutZone_data();
    void timeWithoutZone();
};

// These rows cover the 255-unit limit on short fields. A string of 255 'a' plus "b" is 256 units
// and keeps the 255 'a'. In the row with 254 'a' plus a surrogate pair, the text is 256 units and
// the pair would be split at 255, so the whole pair is dropped, leaving 254. With 253 'a', the
// pair and "zz" make 257 units; cutting at 255 keeps exactly 253 'a' plus the pair.
void TestPageGenerator::shortTextsAreCut_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    const QString a255(255, u'a');
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("255 kept") << a255 << a255;
    QTest::newRow("256 cut") << a255 + "b" << a255;
    QTest::newRow("300 cut") << QString(300, u'x') << QString(255, u'x');
    // A character outside the first plane standing across the limit goes whole.
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("pair across the limit") << QString(254, u'a') + pair << QString(254, u'a');
    QTest::newRow("pair inside the limit") << QString(253, u'a') + pair + "zz" << QString(253, u'a') + pair;
}

// Title is read back through text(), so the assignment passes through the cutting field.
// LinksIntro is compared directly and keeps every row's text in full, including the 300-character
// one.
void TestPageGenerator::shortTextsAreCut()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    WizardAnswers answers;
    answers.Title = typed;
    QCOMPARE(answers.Title.text(), stored);
    // Long texts keep everything.
    answers.LinksIntro = typed;
    QCOMPARE(answers.LinksIntro, typed);
}

// With default answers the personal page still writes both heading lines as empty H1 tags, then a
// paragraph marker and an empty paragraph line. The footer follows with neither name nor mail
// address.
void TestPageGenerator::emptyPersonalPage()
{
    const WizardAnswers empty;
    QStringList expected = head(QString());
    expected << "<BODY>" << "<!-- You can change the heading sizes by adjusting the <H> tags (tags between 1-6) -->"
             << "<H1></H1>" << "<H1></H1>" << "<P>" << "";
    expected << footer(QString(), QString());
    QVERIFY(sameLines(personalPage(empty, stamp()), expected));
}

// Every option is turned on at once. The colour gets a "#" prefix inside BGCOLOR. Centring wraps
// the headings in CENTER, makes the subtitle an H2 and adds "<P ALIGN=CENTERED>" before the
// heading comment. The caption follows the IMG tag on the same line. The paragraph's markup and
// ampersand pass through unchanged. A page link with an empty caption still gives an empty anchor.
void TestPageGenerator::fullPersonalPage()
{
    WizardAnswers a;
    a.Title = "Ann's Page";
    a.SubTitle = "Welcome";
    a.CentreHeadings = true;
    a.RuleAfterTitle = true;
    a.ColouredBackground = true;
    a.BackgroundColour = "80FF00";
    a.ImageLocation = "me.jpg";
    a.ImageCaption = "Me at the sea";
    a.CentreImage = true;
    a.Paragraph = "I like <B>boats</B> & trains.";
    a.SiteLinkUrl = "http://boats.example/";
    a.SiteLinkCaption = "Boats";
    a.PageLinkUrl = "trains.html";
    a.PageLinkCaption = "";
    a.UserName = "Ann";
    a.UserEmail = "ann@mail.example";
    QStringList expected = head("Ann's Page");
    expected << "<BODY BGCOLOR=\"#80FF00\">" << "<P ALIGN=CENTERED>"
             << "<!-- You can change the heading sizes by adjusting the <H> tags (tags between 1-6) -->"
             << "<CENTER><H1>Ann's Page</H1></CENTER>" << "<CENTER><H2>Welcome</H2></CENTER>" << "<HR>"
             << "<P ALIGN=center>" << "<BR>" << "<!-- You can use the IMG tag to insert your images in your pages -->"
             << "<IMG SRC=\"me.jpg\" ALT=\"[IMAGE]\">Me at the sea" << "<P>" << "<P>"
             << "I like <B>boats</B> & trains."
             << "<!-- You can use A tags to define links to other web sites and pages -->" << "<BR>"
             << "<A HREF=\"http://boats.example/\">Boats</A>" << "<BR>" << "<A HREF=\"trains.html\"></A>";
    expected << footer("Ann", "ann@mail.example");
    QVERIFY(sameLines(personalPage(a, stamp()), expected));
}

// A 300-character title comes out as 255 characters both in the TITLE line at index 10 and in the
// H1. The last check joins the whole page and confirms that no run of 256 'T' survives anywhere.
void TestPageGenerator::longTitleIsCut()
{
    WizardAnswers a;
    a.Title = QString(300, u'T');
    const QString cut(255, u'T');
    const QStringList page = personalPage(a, stamp());
    QCOMPARE(page.at(10), "<TITLE>" + cut + "</TITLE>");
    QVERIFY(page.contains("<H1>" + cut + "</H1>"));
    QVERIFY(!page.join('\n').contains(QString(256, u'T')));
}

// The four rows cover both background switches. When both are on, the colour is used and the image
// is ignored.
void TestPageGenerator::bodyTag_data()
{
    QTest::addColumn<bool>("coloured");
    QTest::addColumn<bool>("graphic");
    QTest::addColumn<QString>("line");
    QTest::newRow("none or plain") << false << false << "<BODY>";
    QTest::newRow("coloured") << true << false << "<BODY BGCOLOR=\"#C0FFEE\">";
    QTest::newRow("graphic") << false << true << "<BODY BACKGROUND=\"paper.gif\">";
    QTest::newRow("both: the colour wins") << true << true << "<BODY BGCOLOR=\"#C0FFEE\">";
}

void TestPageGenerator::bodyTag()
{
    QFETCH(bool, coloured);
    QFETCH(bool, graphic);
    QFETCH(QString, line);
    WizardAnswers a;
    a.ColouredBackground = coloured;
    a.GraphicBackground = graphic;
    a.BackgroundColour = "C0FFEE";
    a.BackgroundImage = "paper.gif";
    QCOMPARE(bodyTagLine(a), line);
    // Both pages carry the same body line, right after the head.
    QCOMPARE(personalPage(a, stamp()).at(17), line);
    QCOMPARE(businessPage(a, stamp()).at(17), line);
}

// A link is written only when its location is non-empty. Captions alone produce nothing, not even
// the comment line. Each link that is written is preceded by its own "<BR>".
void TestPageGenerator::linksBlock_data()
{
    QTest::addColumn<QString>("siteUrl");
    QTest::addColumn<QString>("pageUrl");
    QTest::addColumn<QStringList>("block");
    const QString comment = "<!-- You can use A tags to define links to other web sites and pages -->";
    QTest::newRow("captions without locations") << "" << "" << QStringList{};
    QTest::newRow("site") << "s.html" << "" << QStringList{comment, "<BR>", "<A HREF=\"s.html\">Site</A>"};
    QTest::newRow("page") << "" << "p.html" << QStringList{comment, "<BR>", "<A HREF=\"p.html\">Page</A>"};
    QTest::newRow("both") << "s.html" << "p.html"
                          << QStringList{comment, "<BR>", "<A HREF=\"s.html\">Site</A>", "<BR>",
                                         "<A HREF=\"p.html\">Page</A>"};
}

void TestPageGenerator::linksBlock()
{
    QFETCH(QString, siteUrl);
    QFETCH(QString, pageUrl);
    QFETCH(QStringList, block);
    WizardAnswers a;
    a.SiteLinkUrl = siteUrl;
    a.SiteLinkCaption = "Site";
    a.PageLinkUrl = pageUrl;
    a.PageLinkCaption = "Page";
    // In the personal page the block stands between the paragraph and the footer.
    const QStringList page = personalPage(a, stamp());
    // indexOf finds the first "<P>". With default headings the empty paragraph line follows it, so
    // the link block starts two lines later. The footer's "<HR>" must come right after the block.
    // In the empty row, that "<HR>" directly follows the paragraph line.
    const qsizetype paragraph = page.indexOf("<P>");
    QCOMPARE(page.mid(paragraph + 2, block.size()), block);
    QCOMPARE(page.at(paragraph + 2 + block.size()), "<HR>");
}

// Without centring, the business page writes both headings as H1 with no CENTER. With no product
// code, no order table appears even though a price and a description are set. The image block
// closes with "</P>". The phone gets a "Phone: " prefix and a "<BR>". The address is copied as
// typed, and its embedded newline stays inside one list entry.
void TestPageGenerator::businessPageWithoutProductCode()
{
    WizardAnswers a;
    a.Title = "Boats Ltd";
    a.SubTitle = "Since 1990";
    a.RuleAfterTitle = true;
    a.CentreImage = true;
    a.ImageLocation = "logo.png";
    a.Paragraph = "We make boats.";
    a.ProductPrice = "$100";
    a.ProductDescription = "A boat";
    a.Phone = "555 0100";
    a.BusinessAddress = "1 Quay<BR>\nPort Town";
    a.UserName = "Boats Ltd";
    QStringList expected = head("Boats Ltd");
    expected << "<BODY>" << "<H1>Boats Ltd</H1>" << "<H1>Since 1990</H1>" << "<HR>" << "<P ALIGN=center>"
             << "<!-- You can use the IMG tag to insert your images in your pages -->"
             << "<IMG SRC=\"logo.png\" ALT=\"[IMAGE]\">" << "</P>" << "<P>" << "We make boats." << "<HR>"
             << "Phone: 555 0100<BR>" << "1 Quay<BR>\nPort Town";
    expected << footer("Boats Ltd", QString());
    QVERIFY(sameLines(businessPage(a, stamp()), expected));
}

// A product code alone is enough to produce the order table. Its single row holds the code, the
// price and the empty description in three cells. Without RuleAfterTitle there is no "<HR>" after
// the headings. Fax gets a "Fax: " prefix. The empty address still leaves an empty line before the
// footer.
void TestPageGenerator::businessPageOrderForm()
{
    WizardAnswers a;
    a.CentreHeadings = true;
    a.ProductCode = "B-1";
    a.ProductPrice = "$";
    a.Fax = "555 0101";
    a.SiteLinkUrl = "http://boats.example/";
    const QStringList page = businessPage(a, stamp());
    QStringList expected = head(QString());
    expected << "<BODY>" << "<CENTER><H1></H1></CENTER>" << "<CENTER><H2></H2></CENTER>" << "<P>" << ""
             << "<CENTER>" << "<!-- You can adjust the table properties below -->"
             << "<TABLE BORDER=1 CELLPADDING=1 WIDTH=\"100%\">"
             << "<TR><TH>Product Code</TH><TH>Product Price</TH><TH>Product</TH></TR>"
             << "<!-- If you want to add more enteries, copy and paste the below line -->"
             << "<TR><TD>B-1</TD><TD>$</TD><TD></TD></TR>" << "</TABLE>" << "</CENTER>"
             << "<!-- You can use A tags to define links to other web sites and pages -->" << "<BR>"
             << "<A HREF=\"http://boats.example/\"></A>" << "<HR>" << "Fax: 555 0101<BR>" << "";
    expected << footer(QString(), QString());
    QVERIFY(sameLines(page, expected));
}

void TestPageGenerator::linksPageAfterBusinessPage()
{
    // The business wizard left its name and address in the answers.
    WizardAnswers a;
    a.Title = "Boats Ltd";
    a.UserName = "Boats Ltd";
    a.UserEmail = "sales@boats.example";
    a.Phone = "555 0100";
    (void)businessPage(a, stamp());
    // The links wizard owns only these.
    a.Title = "Links";
    a.LinksIntro = "Sites we like:";
    a.LinkCaption = "Sails";
    a.LinkUrl = "http://sails.example/";
    // The links page has no BODY line; it starts with two "<BR>" lines after the head. The phone
    // left over from the business answers does not appear. The name and mail address still fill
    // the footer, so that footer is eleven lines.
    QStringList expected = head("Links");
    expected << "<BR>" << "<BR>" << "<CENTER>" << "Sites we like:" << "<BR>" << "<HR>"
             << "<!-- If you want to add more site links copy (CTRL + C) from this line -->" << "<BR>"
             << "<A HREF=\"http://sails.example/\">Sails</A>" << "<!-- To this line and paste (CTRL + V) below -->"
             << "<BR>" << "</CENTER>";
    expected << footer("Boats Ltd", "sales@boats.example");
    QVERIFY(sameLines(linksPage(a, stamp()), expected));

    // With everything empty: an empty title, an empty link and the footer.
    const WizardAnswers empty;
    // With default answers the footer has no address line, so its ten lines are exactly the page's
    // last ten.
    const QStringList bare = linksPage(empty, stamp());
    QCOMPARE(bare.at(10), "<TITLE></TITLE>");
    QVERIFY(bare.contains("<A HREF=\"\"></A>"));
    QVERIFY(sameLines(bare.mid(bare.size() - 10), footer(QString(), QString())));
}

void TestPageGenerator::glossaryPage()
{
    WizardAnswers a;
    a.Title = QString::fromLatin1(GlossaryTitle);
    const QStringList page = ::glossaryPage(a, stamp());
    // The title from GlossaryTitle appears in the page as "Glossary Page". The expected body is
    // rebuilt in loops: 26 letter links, then seven lines per letter. Each letter block ends with
    // "<HR>", except Z, whose block ends with "<P>".
    QStringList expected = head("Glossary Page");
    expected << "<H1>" << "<CENTER><A NAME=\"GlossaryTOP\">Glossary Page</A></CENTER>" << "</H1>" << "<HR>"
             << "<!-- Main Glossary Headings -->" << "<H3>";
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (QChar l : letters)
        expected << QString("<A HREF=\"#G%1\">%1</A>").arg(l);
    expected << "</H3>" << "<HR>";
    for (QChar l : letters)
        expected << QString("<!-- Letter %1 -->").arg(l) << QString("<H1><A NAME=\"G%1\">%1</A></H1>").arg(l)
                 << "<DL>" << QString("   <DD>The letter %1").arg(l) << "</DL>"
                 << "<SMALL><A HREF=\"#GlossaryTOP\">Goto Top</A></SMALL>" << (l == u'Z' ? "<P>" : "<HR>");
    expected << footer(QString(), QString());
    QVERIFY(sameLines(page, expected));
    // glossaryBody is the part between head and footer. It starts after the 17 head lines and
    // leaves out the 10 footer lines.
    QCOMPARE(glossaryBody(), page.mid(17, page.size() - 17 - 10));
}

void TestPageGenerator::contentsPage()
{
    WizardAnswers a;
    a.Title = QString::fromLatin1(ContentsTitle);
    a.UserName = "Ann";
    // The contents page has no BODY line. Its six topics are split into two groups of three under
    // identical headings, and every HREF is empty.
    QStringList expected = head("Contents Page");
    expected << "<CENTER><H1>Contents Page</H1></CENTER>" << "<P>" << "<H2><A HREF=\"\">Heading Topic</A></H2>"
             << "<UL>" << "   <LI><A HREF=\"\">Topic 1</A></LI>" << "   <LI><A HREF=\"\">Topic 2</A></LI>"
             << "   <LI><A HREF=\"\">Topic 3</A></LI>" << "</UL>" << "<P>"
             << "<H2><A HREF=\"\">Heading Topic</A></H2>" << "<UL>" << "   <LI><A HREF=\"\">Topic 4</A></LI>"
             << "   <LI><A HREF=\"\">Topic 5</A></LI>" << "   <LI><A HREF=\"\">Topic 6</A></LI>" << "</UL>";
    expected << footer("Ann", QString());
    QVERIFY(sameLines(::contentsPage(a, stamp()), expected));
}

void TestPageGenerator::slideShowPage()
{
    WizardAnswers a;
    a.SlidePosition = "Relative";
    a.SlideLeft = 50;
    a.SlideTop = 50;
    a.SlideWidth = 200;
    a.SlideHeight = 200;
    a.SlideDuration = 2;
    a.SlideTransition = 12;
    a.Slides[0] = {"one.jpg", "<P>First</P>"};
    a.Slides[1] = {"two.jpg", ""};
    a.Slides[2] = {"three.jpg", "not shown"};
    const QStringList page = ::slideShowPage(a, 2);
    // The page has 62 fixed lines before the slides, six lines per slide and two closing lines.
    // With a count of 2 that gives 76 lines, and the third slide is not written. The transition
    // number appears both in the script at index 38 and in the container style.
    QCOMPARE(page.size(), 62 + 2 * 6 + 2);
    QCOMPARE(page.at(12), "   SlideCount = 2         'Number of slides");
    QCOMPARE(page.at(38), "         SlideContainer.filters.item(0).transition = 12");
    QCOMPARE(page.at(55), ".container { position:Relative; left:50; top:50; width:200; height: 200; "
                          "filter:revealTrans(duration=2, transition=12); }");
    QCOMPARE(page.at(56), ".slide { position:Relative; left:0; top:0; width:200; height:200; font-family:verdana; "
                          "color: silver; font-size: 14pt; }");
    QCOMPARE(page.at(61), "<div id=\"SlideContainer\" class=\"container\" onclick=\"VBScript: SwitchSlides()\">");
    // The second slide's empty text still produces a line of six spaces.
    QCOMPARE(page.mid(62), (QStringList{"   <!-- Slide 1 -->", "   <div id=\"Slide1\" class=\"slide\">",
                                        "      <img src=\"one.jpg\">", "      <P>First</P>", "   </div>", "",
                                        "   <!-- Slide 2 -->", "   <div id=\"Slide2\" class=\"slide\">",
                                        "      <img src=\"two.jpg\">", "      ", "   </div>", "", "</BODY>",
                                        "</HTML>"}));
    // Empty lines stand where the script has them.
    for (int line : {11, 15, 21, 27, 34, 53, 60})
        QVERIFY2(page.at(line - 1).isEmpty(), qPrintable(QString::number(line)));
}

// The slide count is limited to the list. A count of 5000 gives 1000 slides, and the entry at
// index 999 is the last one written, six lines before the end. A negative count gives no slides at
// all, leaving only the 62 fixed lines and the 2 closing lines.
void TestPageGenerator::slideShowCountOutsideTheList()
{
    WizardAnswers a;
    a.Slides[999].imageLocation = "last.jpg";
    const QStringList all = ::slideShowPage(a, 5000);
    QCOMPARE(all.size(), 62 + 1000 * 6 + 2);
    QCOMPARE(all.at(12), "   SlideCount = 1000         'Number of slides");
    QCOMPARE(all.at(all.size() - 6), "      <img src=\"last.jpg\">");
    QCOMPARE(::slideShowPage(a, -3).size(), 64);
}

// The clock page begins with a comment line, then HTML, then HEAD, with the body line at index 3.
// The script runs from index 6 to 48, and the page's own "</BODY>" and "</HTML>" are at 49 and 50.
// The footer is appended after them, from index 51.
void TestPageGenerator::clockPage()
{
    WizardAnswers a;
    a.ClockFontSize = "24pt";
    a.ClockColour = "#000066";
    a.UserName = "Ann";
    const QStringList page = ::clockPage(a, stamp());
    QCOMPARE(page.mid(0, 6),
             (QStringList{"<!-- Dynamic HTML Clock for use with MS Internet Explorer -->", "<HTML>",
                          "<HEAD><TITLE>Dynamic HTML Clock</TITLE></HEAD>",
                          "<BODY TOPMARGIN=0 LEFTMARGIN=40 BGCOLOR=\"#FFFFFF\" LINK=\"#000066\" VLINK=\"#666666\" "
                          "TEXT=\"#000000\">",
                          "<FONT FACE=\"verdana,arial,helvetica\" SIZE=2>",
                          "<div id=Clock align=center style=\"font-family: Verdana; font-size: 24pt; "
                          "color:#000066\">&nbsp;</div>"}));
    QCOMPARE(page.at(6), "<SCRIPT>");
    QCOMPARE(page.at(7), "function tick(){");
    QCOMPARE(page.at(21), "      hours = intHours+\":\"");
    QCOMPARE(page.at(45), "   window.setTimeout(\"tick();\",100);");
    QCOMPARE(page.at(46), "}");
    QCOMPARE(page.mid(47, 4), (QStringList{"window.onload = tick;", "</SCRIPT>", "</BODY>", "</HTML>"}));
    // The footer follows the page's own closing lines.
    QVERIFY(sameLines(page.mid(51), footer("Ann", QString())));
    // The preview's part: from the body line to the page's "</HTML>".
    QCOMPARE(clockBody(a), page.mid(3, 48));

    // Without answers the style holds empty values.
    QCOMPARE(clockBody(WizardAnswers()).at(2),
             "<div id=Clock align=center style=\"font-family: Verdana; font-size: ; color:\">&nbsp;</div>");
}

// Hour 0 prints as 12 and is labelled Midnight for the whole hour, up to 0:59:59. Hours 1 to 11
// are A.M. Hour 12 prints as 12 with Noon. Hours 13 to 23 drop 12 and are P.M. Minutes and seconds
// are padded to two digits; hours are not.
void TestPageGenerator::clockText_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight") << QTime(0, 0, 0) << "12:00:00:Midnight";
    QTest::newRow("the hour after midnight") << QTime(0, 59, 59) << "12:59:59:Midnight";
    QTest::newRow("morning") << QTime(1, 5, 9) << "1:05:09:A.M.";
    QTest::newRow("before noon") << QTime(11, 10, 10) << "11:10:10:A.M.";
    QTest::newRow("noon") << QTime(12, 0, 7) << "12:00:07:Noon";
    QTest::newRow("afternoon") << QTime(13, 0, 0) << "1:00:00:P.M.";
    QTest::newRow("before midnight") << QTime(23, 59, 59) << "11:59:59:P.M.";
}

// The text the page's script writes, including its ":" before the part of the day.
void TestPageGenerator::clockText()
{
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QCOMPARE(::clockText(time), text);
}

void TestPageGenerator::clockBodyAt()
{
    WizardAnswers a;
    a.ClockFontSize = "24pt";
    a.ClockColour = "red";
    // clockBodyAt gives a fixed five-line body, with the clock text for the given time in place of
    // the empty cell. 14:03:00 becomes "2:03:00:P.M.".
    const QStringList still = ::clockBodyAt(a, QTime(14, 3, 0));
    QCOMPARE(still,
             (QStringList{"<BODY TOPMARGIN=0 LEFTMARGIN=40 BGCOLOR=\"#FFFFFF\" LINK=\"#000066\" VLINK=\"#666666\" "
                          "TEXT=\"#000000\">",
                          "<FONT FACE=\"verdana,arial,helvetica\" SIZE=2>",
                          "<div id=Clock align=center style=\"font-family: Verdana; font-size: 24pt; "
                          "color:red\">2:03:00:P.M.</div>",
                          "</BODY>", "</HTML>"}));
    // A colour that reads like the empty cell's text is left as it is.
    a.ClockColour = "&nbsp;";
    // With "&nbsp;" as the colour, the time still goes into the div's content and the style keeps
    // "&nbsp;".
    QVERIFY(::clockBodyAt(a, QTime(1, 0, 0)).at(2).endsWith("color:&nbsp;\">1:00:00:A.M.</div>"));
}

// A count of N gives N - 1 items: count 3 gives two and count 5 gives four, while 0, 1 and
// negative counts give none. A trailing "@" is removed and makes the item end in "<BR>". So
// "Home@" becomes "Home" with a break, "Mail me @@" loses only its last "@", and a lone "@" leaves
// an empty span with a break.
void TestPageGenerator::rollOverPage_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("lines");
    const QStringList items{"Home@", "News", "Mail me @@", "@"};
    QTest::newRow("count 0") << 0 << items << QStringList{};
    QTest::newRow("count 1") << 1 << items << QStringList{};
    QTest::newRow("negative") << -4 << items << QStringList{};
    QTest::newRow("count 3: two items") << 3 << items
                                        << QStringList{"<span class=Item>Home</span><BR>", "<span class=Item>News</span>"};
    QTest::newRow("count 5: four items")
        << 5 << items
        << QStringList{"<span class=Item>Home</span><BR>", "<span class=Item>News</span>",
                       "<span class=Item>Mail me @</span><BR>", "<span class=Item></span><BR>"};
}

void TestPageGenerator::rollOverPage()
{
    QFETCH(int, count);
    QFETCH(QStringList, items);
    QFETCH(QStringList, lines);
    WizardAnswers a;
    a.RollOverCount = count;
    for (int i = 0; i < items.size(); ++i)
        a.RollOverItems[size_t(i)].text = items.at(i);
    const QStringList page = ::rollOverPage(a);
    // The page has 30 fixed lines up to the Rollover div, then the item lines, then 19 closing
    // lines that begin with "</div>" and end with "</HTML>".
    QCOMPARE(page.size(), 30 + lines.size() + 19);
    QCOMPARE(page.first(), "<HTML>");
    QCOMPARE(page.at(24), "<body>");
    QVERIFY(page.at(25).isEmpty());
    QCOMPARE(page.at(29), "<div id=Rollover>");
    QCOMPARE(page.mid(30, lines.size()), lines);
    QCOMPARE(page.at(30 + lines.size()), "</div>");
    QCOMPARE(page.last(), "</HTML>");
}

// Both UTF-8 variants give "utf-8", and both UTF-16 byte orders give "utf-16". Windows-1252 is
// kept while every character fits it, as with "café €". Text with characters it lacks is reported
// as "utf-8".
void TestPageGenerator::charset_data()
{
    QTest::addColumn<platform::TextEncoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("charset");
    using E = platform::TextEncoding;
    QTest::newRow("utf-8") << E::Utf8 << "plain" << "utf-8";
    QTest::newRow("utf-8 with mark") << E::Utf8Bom << "plain" << "utf-8";
    QTest::newRow("utf-16le") << E::Utf16LE << "plain" << "utf-16";
    QTest::newRow("utf-16be") << E::Utf16BE << "plain" << "utf-16";
    QTest::newRow("1252") << E::Windows1252 << "caf\u00e9 \u20ac" << "windows-1252";
    // Saving turns such a document into UTF-8.
    QTest::newRow("1252 with a character it lacks") << E::Windows1252 << "\u6f22\u5b57" << "utf-8";
}

void TestPageGenerator::charset()
{
    QFETCH(platform::TextEncoding, encoding);
    QFETCH(QString, text);
    QFETCH(QString, charset);
    QCOMPARE(charsetFor(encoding, {"<HTML>", text}), charset);
}

void TestPageGenerator::timeWithoutZone_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("time");
    QTest::newRow("en_US") << "en_US" << "1:05:07 PM";
    QTest::newRow("en_GB") << "en_GB" << "13:05:07";
    QTest::newRow("de_DE") << "de_DE" << "13:05:07";
}

void TestPageGenerator::timeWithoutZone()
{
    QFETCH(QString, locale);
    QFETCH(QString, time);
    const QLocale l(locale);
    // longTimeFormat gives the locale's long time format without a zone. For en_US, 13:05:07
    // becomes "1:05:07 PM"; the two 24-hour locales keep "13:05:07".
    QCOMPARE(l.toString(QTime(13, 5, 7), longTimeFormat(l)), time);
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application object. The moc include supplies the
// meta-object code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestPageGenerator)
#include "tst_pagegenerator.moc"
