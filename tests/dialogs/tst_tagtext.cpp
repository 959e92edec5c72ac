// The texts the tag dialogs compose and the URL builder's rewriting, from their fields.
#include "dialogs/DateTimeFormat.h"
#include "dialogs/FieldHistory.h"
#include "dialogs/TAutoRedirectDlg.h"
#include "dialogs/TBaseDlg.h"
#include "dialogs/TCommentDlg.h"
#include "dialogs/TDateTimeDlg.h"
#include "dialogs/TDivisionDlg.h"
#include "dialogs/TDocTypeDlg.h"
#include "dialogs/TEmailDlg.h"
#include "dialogs/THeadingsDlg.h"
#include "dialogs/TIsIndexDlg.h"
#include "dialogs/TListsDlg.h"
#include "dialogs/TTitleDlg.h"
#include "dialogs/UrlBuilding.h"

#include <QtTest>

// Checks the exact strings built by the tag dialogs' free text functions, the date and time
// pattern formatter, the field history's add rule and the URL builder's step-by-step rewriting.
// Each *_data slot fills a table, and Qt Test feeds its rows one at a time to the slot of the same
// name, which fetches the columns and compares. Shared fixtures are the Afternoon instant, two
// hand-built locales, and runSteps, which replays field edits through UrlBuilding and carries the
// chosen type and server from step to step. The metatype declaration lets Justification serve as a
// table column type.
Q_DECLARE_METATYPE(Justification)

namespace {

// 2024-03-05 was a Tuesday.
const QDateTime Afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));

// Day arrays start at Sunday and month arrays at January, both at index 0. The separators keep
// DateTimeLocale's defaults, which the expected English texts show to be "/" and ":".
DateTimeLocale english()
{
    DateTimeLocale l;
    l.shortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    l.longDays = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    l.shortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    l.longMonths = {"January", "February", "March", "April", "May", "June",
                    "July", "August", "September", "October", "November", "December"};
    return l;
}

// Names and separators unlike the English ones: dots between the fields.
DateTimeLocale german()
{
    DateTimeLocale l;
    l.shortDays = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    l.longDays = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    l.shortMonths = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    l.longMonths = {"Januar", "Februar", "März", "April", "Mai", "Juni",
                    "Juli", "August", "September", "Oktober", "November", "Dezember"};
    // Pattern '/' and ':' stand for these separators, so "d/mm/yy" gives "5.03.24". Other
    // punctuation such as '-' or ',' is copied as is, so "d-mm-yy" reads the same in both locales.
    l.dateSeparator = ".";
    l.timeSeparator = ".";
    return l;
}

// The URL builder's fields as the rewriting sees them; each step is
// "field=value" (the field's text, then the field left or the type chosen).
QString runSteps(const QString& startUrl, const QStringList& steps)
{
    QString type = UrlBuilding::defaultHyperlinkType();
    QString url = startUrl;
    // The server is kept across steps because pathLeft needs it. A path step with no server step
    // before it passes an empty server.
    QString server;
    for (const QString& step : steps) {
        // Splitting at the first '=' lets a value contain '=' itself.
        const qsizetype eq = step.indexOf('=');
        const QString field = step.left(eq);
        const QString value = step.mid(eq + 1);
        if (field == "type") {
            type = value;
            // The new type also stays in force for later server and path steps.
            url = UrlBuilding::typeChosen(url, type);
        } else if (field == "server") {
            server = value;
            // Only the type and server are used, so whatever URL was there is discarded.
            url = UrlBuilding::serverLeft(type, server);
        } else if (field == "port") {
            url = UrlBuilding::portLeft(url, value);
        } else if (field == "path") {
            url = UrlBuilding::pathLeft(url, type, server, value);
        } else if (field == "file") {
            url = UrlBuilding::fileLeft(url, value);
        } else if (field == "anchor") {
            url = UrlBuilding::anchorLeft(url, value);
        } else if (field == "url") {
            // Replaces the URL outright, as if the whole field were retyped.
            url = value;
        }
    }
    return url;
}

} // namespace

// Qt Test runs each private slot in declaration order, and each X_data slot runs just before its
// X.
class TestTagText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void simpleTags_data();
    void simpleTags();
    void headings_data();
    void headings();
    void headingSampleSizes();
    void lists_data();
    void lists();
    void listBufferCut();
    void listStylesPerKind();
    void comment_data();
    void comment();
    void docTypes();
    void dateTimePatterns_data();
    void dateTimePatterns();
    void dateTimeLanguage_data();
    void dateTimeLanguage();
    void dateTimeChoice();
    void systemLocaleNames();
    void historyAdd_data();
    void historyAdd();
    void urlRewriting_data();
    void urlRewriting();
};

void TestTagText::simpleTags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Text is wrapped verbatim, without trimming or escaping, as the blank and quote row shows.
    QTest::newRow("title") << titleText({"My page"}) << "<TITLE>My page</TITLE>";
    QTest::newRow("title, empty") << titleText({""}) << "<TITLE></TITLE>";
    QTest::newRow("title, blanks and quotes kept") << titleText({" a \"b\" "}) << "<TITLE> a \"b\" </TITLE>";
    // Both attributes are quoted even when empty.
    QTest::newRow("base") << baseText({"http://x.org/", "_top"}) << "<BASE HREF=\"http://x.org/\" TARGET=\"_top\">";
    QTest::newRow("base, empty") << baseText({"", ""}) << "<BASE HREF=\"\" TARGET=\"\">";
    // Values are written unquoted, and NOWRAP is appended only when the flag is true. Empty values
    // leave bare "CLASS=" and similar.
    QTest::newRow("division") << divisionText({"note", "center", "all", false})
                              << "<DIV CLASS=note ALIGN=center CLEAR=all></DIV>";
    QTest::newRow("division, no wrap") << divisionText({"note", "center", "all", true})
                                       << "<DIV CLASS=note ALIGN=center CLEAR=all NOWRAP></DIV>";
    QTest::newRow("division, empty") << divisionText({"", "", "", false}) << "<DIV CLASS= ALIGN= CLEAR=></DIV>";
    // HREF is unquoted while PROMPT is quoted.
    QTest::newRow("isindex") << isIndexText({"search.cgi", "Find:"})
                             << "<ISINDEX HREF=search.cgi PROMPT=\"Find:\">";
    QTest::newRow("isindex, empty") << isIndexText({"", ""}) << "<ISINDEX HREF= PROMPT=\"\">";
    QTest::newRow("email") << emailText({"Ann", "ann@example.org"}) << "<A HREF=\"mailto:ann@example.org\">Ann</A>";
    // The expected text has CONTENT right after the closing quote of refresh. Because QCOMPARE is
    // exact, any change in spacing fails here.
    QTest::newRow("redirect") << autoRedirectText({"10", "next.html"})
                              << "<META HTTP-EQUIV=\"refresh\"CONTENT=\"10;URL=next.html\">";
    QTest::newRow("redirect, empty address") << autoRedirectText({"0", ""})
                                             << "<META HTTP-EQUIV=\"refresh\"CONTENT=\"0;URL=\">";
}

void TestTagText::simpleTags()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The tag text was composed while the table was built, so this only compares.
    QCOMPARE(text, expected);
}

void TestTagText::headings_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("type");
    QTest::addColumn<Justification>("justification");
    QTest::addColumn<QString>("expected");
    // "Heading N" maps to HN, and the justification adds an outer tag: Right gives RIGHT, Centre
    // gives CENTER, Left gives LEFT.
    QTest::newRow("worked example") << "News" << "Heading 3" << Justification::Right
                                    << "<RIGHT><H3>News</H3></RIGHT>";
    QTest::newRow("centre") << "Top" << "Heading 1" << Justification::Centre << "<CENTER><H1>Top</H1></CENTER>";
    QTest::newRow("left") << "Small" << "Heading 6" << Justification::Left << "<LEFT><H6>Small</H6></LEFT>";
    QTest::newRow("empty") << "" << "Heading 2" << Justification::Centre << "<CENTER><H2></H2></CENTER>";
}

void TestTagText::headings()
{
    QFETCH(QString, heading);
    QFETCH(QString, type);
    QFETCH(Justification, justification);
    QFETCH(QString, expected);
    QCOMPARE(headingText({heading, type, justification}), expected);
}

void TestTagText::headingSampleSizes()
{
    // Sizes fall by 2 per level, from 20 for Heading 1 to 10 for Heading 6.
    const int sizes[] = {20, 18, 16, 14, 12, 10};
    for (int level = 1; level <= 6; ++level)
        QCOMPARE(headingSampleSize(QStringLiteral("Heading %1").arg(level)), sizes[level - 1]);
}

void TestTagText::lists_data()
{
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("orderedAfter");

    // Style "A,B,C" yields lower-case TYPE=a, and start=3 comes before TYPE. The caption becomes
    // LH followed by BR. Each row is indented three spaces after LI, and every line ends in CRLF.
    QTest::newRow("worked example") << true << "Numbered" << "A,B,C" << "3" << "Steps" << QStringList{"one", "two"}
                                    << "<OL start=3 TYPE=a>\r\n<LH>Steps</LH><BR>\r\n   <LI>one\r\n   <LI>two\r\n</OL>"
                                    << true;
    // Kind Bulleted forces UL and a false ordered flag even when ordered was chosen. An empty
    // start leaves two spaces before TYPE.
    QTest::newRow("bulleted is always unordered") << true << "Bulleted" << "circle" << "" << "" << QStringList{"x"}
                                                  << "<UL  TYPE=circle>\r\n   <LI>x\r\n</UL>" << false;
    QTest::newRow("1,2,3") << true << "Numbered" << "1,2,3" << "" << "" << QStringList{} << "<OL  TYPE=1>\r\n</OL>"
                           << true;
    QTest::newRow("a,b,c gives a") << true << "Numbered" << "a,b,c" << "" << "" << QStringList{}
                                   << "<OL  TYPE=a>\r\n</OL>" << true;
    // Both Roman numeral styles map to TYPE=i.
    QTest::newRow("I,II,III gives i") << true << "Numbered" << "I,II,III" << "" << "" << QStringList{}
                                      << "<OL  TYPE=i>\r\n</OL>" << true;
    QTest::newRow("i,ii,iii gives i") << true << "Numbered" << "i,ii,iii" << "" << "" << QStringList{}
                                      << "<OL  TYPE=i>\r\n</OL>" << true;
    // An unordered Numbered list uses UL but still takes TYPE=1 from its style.
    QTest::newRow("numbered, unordered chosen") << false << "Numbered" << "1,2,3" << "" << "" << QStringList{"x"}
                                                << "<UL  TYPE=1>\r\n   <LI>x\r\n</UL>" << false;
    // Rows are read only up to the first empty one, so "three" is dropped.
    QTest::newRow("stops at the first empty row") << true << "Numbered" << "1,2,3" << "" << ""
                                                  << QStringList{"one", "", "three"}
                                                  << "<OL  TYPE=1>\r\n   <LI>one\r\n</OL>" << true;
    // Only an exactly empty row ends the list, so a single blank is emitted as an item.
    QTest::newRow("a row of blanks is not empty") << true << "Numbered" << "1,2,3" << "" << ""
                                                  << QStringList{" ", "two", ""}
                                                  << "<OL  TYPE=1>\r\n   <LI> \r\n   <LI>two\r\n</OL>" << true;
    // Definition has no style of its own and gets TYPE=1 when ordered and TYPE=disc when not.
    QTest::newRow("definition, ordered") << true << "Definition" << "" << "" << "" << QStringList{"t"}
                                         << "<OL  TYPE=1>\r\n   <LI>t\r\n</OL>" << true;
    QTest::newRow("definition, unordered") << false << "Definition" << "" << "" << "" << QStringList{"t"}
                                           << "<UL  TYPE=disc>\r\n   <LI>t\r\n</UL>" << false;
}

void TestTagText::lists()
{
    QFETCH(bool, ordered);
    QFETCH(QString, kind);
    QFETCH(QString, style);
    QFETCH(QString, start);
    QFETCH(QString, caption);
    QFETCH(QStringList, rows);
    QFETCH(QString, expected);
    QFETCH(bool, orderedAfter);
    // ListOutput returns the text together with the ordered flag after the kind has been applied.
    const ListOutput out = listText({ordered, kind, style, start, caption, rows});
    QCOMPARE(out.text, expected);
    QCOMPARE(out.ordered, orderedAfter);
}

void TestTagText::listBufferCut()
{
    // The opening and caption lines share 255 characters; the items are not cut.
    const QString caption(300, QLatin1Char('c'));
    const QString item(300, QLatin1Char('i'));
    const ListOutput out = listText({true, "Numbered", "1,2,3", "", caption, {item}});
    // With 300 characters of caption, this head far exceeds 255. The cut falls inside the caption
    // and drops the closing "</LH><BR>\r\n" entirely, yet the item still follows whole.
    const QString head = QStringLiteral("<OL  TYPE=1>\r\n<LH>") + caption + QStringLiteral("</LH><BR>\r\n");
    QCOMPARE(out.text, head.left(255) + "   <LI>" + item + "\r\n</OL>");

    // Exactly 255 characters pass whole.
    const QString fits(255 - QStringLiteral("<OL  TYPE=1>\r\n<LH></LH><BR>\r\n").size(), QLatin1Char('f'));
    // The frame is 29 characters, so fits holds 226 and the head totals exactly 255. The closing
    // LH line directly precedes "</OL>" only if nothing was cut.
    QVERIFY(listText({true, "Numbered", "1,2,3", "", fits, {}}).text.contains("</LH><BR>\r\n</OL>"));
}

void TestTagText::listStylesPerKind()
{
    // listStyles matches the kind case-insensitively ("numbered", "DEFINITION"), and Definition
    // has no styles.
    QCOMPARE(listKinds(), QStringList({"Bulleted", "Numbered", "Definition"}));
    QCOMPARE(listStyles("Bulleted"), QStringList({"circle", "disc", "square"}));
    QCOMPARE(listStyles("numbered"), QStringList({"1,2,3", "A,B,C", "a,b,c", "I,II,III", "i,ii,iii"}));
    QCOMPARE(listStyles("DEFINITION"), QStringList());
}

void TestTagText::comment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Empty text gives "<!-- -->" with no break. Otherwise each line is followed by CRLF and then
    // " -->".
    QTest::newRow("empty") << "" << "<!-- -->";
    QTest::newRow("one line") << "note" << "<!--note\r\n -->";
    QTest::newRow("two lines") << "a\nb" << "<!--a\r\nb\r\n -->";
    // A trailing break adds no empty line and an inner empty line is kept. CRLF counts as one
    // break, as the next rows show.
    QTest::newRow("ending in a break") << "a\n" << "<!--a\r\n -->";
    QTest::newRow("empty line inside") << "a\n\nb" << "<!--a\r\n\r\nb\r\n -->";
    QTest::newRow("CR LF breaks") << "a\r\nb" << "<!--a\r\nb\r\n -->";
}

void TestTagText::comment()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(commentText({text}), expected);
}

void TestTagText::docTypes()
{
    // The leading :: is needed because the slot named docTypes hides the free function, and the
    // same holds for dateTimePatterns.
    const QStringList types = ::docTypes();
    QCOMPARE(types.size(), 7);
    QCOMPARE(types.first(), "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Final//EN\">");
    // Entry 4 and the last entry have two spaces after PUBLIC, while the first has one.
    QCOMPARE(types.at(4), "<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML 2.0//EN\">");
    QCOMPARE(types.last(), "<!DOCTYPE HTML PUBLIC  \"-//Microsoft/DTD Microsoft Internet Explorer 3.01 HTML//EN\">");
}

void TestTagText::dateTimePatterns_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("englishText");
    QTest::addColumn<QString>("germanText");
    // Each row holds a pattern, its English text for Afternoon and its German text for the same
    // instant.
    const char* rows[][3] = {
        {"d mmmm yyyy", "5 March 2024", "5 März 2024"},
        {"d/mm/yy", "5/03/24", "5.03.24"},
        {"d mmmm, yyyy", "5 March, 2024", "5 März, 2024"},
        {"mmm d, yyyy", "Mar 5, 2024", "Mär 5, 2024"},
        {"d-mm-yy", "5-03-24", "5-03-24"},
        {"mmm, yy", "Mar, 24", "Mär, 24"},
        {"mmm-yy", "Mar-24", "Mär-24"},
        {"d/mm/yy  h:nn", "5/03/24  14:07", "5.03.24  14.07"},
        {"d/mm/yy  h:nn:ss", "5/03/24  14:07:09", "5.03.24  14.07.09"},
        {"h:nn am/pm", "2:07 pm", "2.07 pm"},
        {"h:nn:ss am/pm", "2:07:09 pm", "2.07.09 pm"},
        {"hh:nn", "14:07", "14.07"},
        {"hh:nn:ss", "14:07:09", "14.07.09"},
    };
    // i pairs each table row with the list position the row checks.
    int i = 0;
    for (const auto& row : rows) {
        QTest::newRow(row[0]) << i << QString::fromUtf8(row[1]) << QString::fromUtf8(row[2]);
        // Checking the list order while building the table ensures each row's index selects its
        // own pattern.
        QCOMPARE(::dateTimePatterns().at(i), QString::fromUtf8(row[0]));
        ++i;
    }
    // Catches patterns in the list that no row covers.
    QCOMPARE(::dateTimePatterns().size(), i);
}

void TestTagText::dateTimePatterns()
{
    QFETCH(int, index);
    QFETCH(QString, englishText);
    QFETCH(QString, germanText);
    const QString pattern = ::dateTimePatterns().at(index);
    QCOMPARE(formatDateTime(pattern, Afternoon, english()), englishText);
    QCOMPARE(formatDateTime(pattern, Afternoon, german()), germanText);
}

void TestTagText::dateTimeLanguage_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("expected");
    // Hour, minute and second are single digits here, so the zero-padding rows have something to
    // show.
    const QDateTime morning(QDate(2009, 11, 22), QTime(9, 5, 3));  // a Sunday
    // 0:30 on the 12-hour clock reads 12:30 am, and 12:00 reads 12:00 pm.
    const QDateTime midnight(QDate(2024, 1, 1), QTime(0, 30, 0));
    const QDateTime noon(QDate(2024, 1, 1), QTime(12, 0, 0));
    QTest::newRow("four-digit year only") << "yyyy" << Afternoon << "2024";
    QTest::newRow("leading zeros") << "dd/mm/yy hh:nn:ss" << morning << "22/11/09 09:05:03";
    // A lone m is the month (11) and n is the minutes, so no letter is shared between them.
    QTest::newRow("no leading zeros") << "d/m/yy h:n:s" << morning << "22/11/09 9:5:3";
    QTest::newRow("day names") << "ddd dddd" << morning << "Sun Sunday";
    QTest::newRow("month names") << "mmm mmmm" << morning << "Nov November";
    QTest::newRow("capital letters") << "DD MMMM YYYY" << morning << "22 November 2009";
    // Single or double quotes copy the enclosed text and drop the quotes.
    QTest::newRow("quoted text copied") << "'dd' \"mm\" d" << morning << "dd mm 22";
    QTest::newRow("unclosed quote runs to the end") << "d 'mm yy" << morning << "22 mm yy";
    QTest::newRow("other characters copied") << "d.m#x" << morning << "22.11#x";
    QTest::newRow("midnight on the 12-hour clock") << "h:nn am/pm" << midnight << "12:30 am";
    QTest::newRow("noon") << "hh:nn am/pm" << noon << "12:00 pm";
    QTest::newRow("AM/PM keeps its case") << "h AM/PM" << Afternoon << "2 PM";
    // Any am/pm in the pattern switches hh as well, so 14 becomes 02.
    QTest::newRow("am/pm anywhere makes every hour 12-hour") << "am/pm hh" << Afternoon << "pm 02";
    QTest::newRow("24-hour without am/pm") << "h" << Afternoon << "14";
    // Runs of d are read up to four at a time: "dddd" gives Tuesday, and the leftover "d" gives 5.
    QTest::newRow("five d are four and one") << "ddddd" << Afternoon << "Tuesday5";
    QTest::newRow("empty pattern") << "" << Afternoon << "";
}

void TestTagText::dateTimeLanguage()
{
    QFETCH(QString, pattern);
    QFETCH(QDateTime, when);
    QFETCH(QString, expected);
    QCOMPARE(formatDateTime(pattern, when, english()), expected);
}

void TestTagText::dateTimeChoice()
{
    // The custom pattern is applied at OK; without one the entry goes in as listed.
    const QDateTime later = Afternoon.addSecs(120);
    // The first field is the custom pattern and the second is the listed entry. later is two
    // minutes after Afternoon, so "hh:nn" formats the time passed in (14:09), while an empty
    // pattern inserts the entry "14:07" unchanged.
    QCOMPARE(dateTimeText({"yyyy", "5 March 2024"}, later, english()), "2024");
    QCOMPARE(dateTimeText({"", "14:07"}, later, english()), "14:07");
    QCOMPARE(dateTimeText({"hh:nn", "14:07"}, later, english()), "14:09");
}

void TestTagText::systemLocaleNames()
{
    // DateTimeLocale::of takes its names and separators from Qt's locale data. German uses "." for
    // dates but ":" for times.
    const DateTimeLocale de = DateTimeLocale::of(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(de.longDays.at(2), "Dienstag");
    QCOMPARE(de.longMonths.at(2), "März");
    QCOMPARE(de.dateSeparator, ".");
    QCOMPARE(de.timeSeparator, ":");
    // The '/' in the pattern becomes the German ".", giving "5.03".
    QCOMPARE(formatDateTime("dddd d/mm", Afternoon, de), "Dienstag 5.03");
    const DateTimeLocale fi = DateTimeLocale::of(QLocale(QLocale::Finnish, QLocale::Finland));
    // Finnish uses "." as its time separator.
    QCOMPARE(fi.timeSeparator, ".");
    const DateTimeLocale us = DateTimeLocale::of(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(us.longDays.first(), "Sunday");
    QCOMPARE(us.shortMonths.at(11), "Dec");
    QCOMPARE(us.dateSeparator, "/");
}

void TestTagText::historyAdd_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // add appends unless the text is empty or already present ignoring case, accented letters
    // included. A lone blank still counts as text.
    QTest::newRow("new text appended") << QStringList{"a"} << "b" << QStringList{"a", "b"};
    QTest::newRow("same text") << QStringList{"a", "b"} << "b" << QStringList{"a", "b"};
    QTest::newRow("other letter case") << QStringList{"Note"} << "NOTE" << QStringList{"Note"};
    QTest::newRow("accented case") << QStringList{"été"} << "ÉTÉ" << QStringList{"été"};
    QTest::newRow("empty text not appended") << QStringList{"a"} << "" << QStringList{"a"};
    QTest::newRow("blank appended") << QStringList{} << " " << QStringList{" "};
}

void TestTagText::historyAdd()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    // add changes the list in place.
    FieldHistory::add(entries, text);
    QCOMPARE(entries, expected);
}

void TestTagText::urlRewriting_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    // typeChosen swaps the scheme in front of the rest, prefixes a bare host, and on an empty URL
    // leaves the type alone.
    QTest::newRow("type replaces the scheme") << "http://www.example.com" << QStringList{"type=ftp://"}
                                              << "ftp://www.example.com";
    QTest::newRow("then mailto") << "http://www.example.com" << QStringList{"type=ftp://", "type=mailto:"}
                                 << "mailto:www.example.com";
    QTest::newRow("mailto back to http") << "mailto:ann@x.org" << QStringList{"type=http://"} << "http://ann@x.org";
    QTest::newRow("type on an empty URL") << "" << QStringList{"type=news:"} << "news:";
    QTest::newRow("type on a bare host") << "host" << QStringList{"type=http://"} << "http://host";
    // Where a slash comes before the first colon, everything through that slash is dropped and
    // "b:c" is kept whole.
    QTest::newRow("slash before colon") << "a/b:c" << QStringList{"type=ftp://"} << "ftp://b:c";
    QTest::newRow("file:///localhost/") << "file:///localhost/docs/a.html" << QStringList{"type=http://"}
                                        << "http://docs/a.html";
    QTest::newRow("file://localhost/ keeps the host") << "file://localhost/docs" << QStringList{"type=http://"}
                                                      << "http://localhost/docs";
    // Parts are joined as type, server, "/" and path, "/" and file, then "#" and anchor.
    QTest::newRow("server, path, file, anchor")
        << "" << QStringList{"server=S", "path=P", "file=F", "anchor=A"} << "http://S/P/F#A";
    // A server ending in "/" does not get a second slash before the path.
    QTest::newRow("server ending in a slash") << "" << QStringList{"server=S/", "path=P"} << "http://S/P";
    QTest::newRow("server starts the URL afresh") << "http://old/x" << QStringList{"server=new"} << "http://new";
    QTest::newRow("empty server gives the type") << "http://old" << QStringList{"server="} << "http://";
    // portLeft appends ":" and the value every time without looking for an existing port, and it
    // does so even when the value is empty.
    QTest::newRow("port twice") << "" << QStringList{"server=host", "port=80", "port=80"} << "http://host:80:80";
    QTest::newRow("empty port") << "" << QStringList{"server=host", "port="} << "http://host:";
    QTest::newRow("path without server, URL ending in /") << "http://" << QStringList{"path=P"} << "http://P";
    QTest::newRow("path without server") << "x" << QStringList{"path=P"} << "http:///P";
    QTest::newRow("file after a slash") << "http://h/" << QStringList{"file=F"} << "http://h/F";
    // fileLeft adds "/" unless the URL already ends in one, even when the URL is empty.
    QTest::newRow("file on an empty URL") << "" << QStringList{"file=F"} << "/F";
    // A leading "#" in the anchor is not doubled, and an empty anchor still adds "#".
    QTest::newRow("anchor with #") << "http://h" << QStringList{"anchor=#top"} << "http://h#top";
    QTest::newRow("empty anchor") << "http://h" << QStringList{"anchor="} << "http://h#";
}

void TestTagText::urlRewriting()
{
    QFETCH(QString, url);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    QCOMPARE(runSteps(url, steps), expected);
}

// Provides main with a QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestTagText)
#include "tst_tagtext.moc"
