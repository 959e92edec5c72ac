// The channel wizard: the channel files and page it composes, the files it
// writes to disk, and how its pages are walked.
#include "app/Extensions.h"
#include "app/TMainForm.h"
#include "dialogs/FieldHistory.h"
#include "platform/FileNames.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/ModalDialogs.h"
#include "support/Unprivileged.h"
#include "support/TestEnvironment.h"
#include "wizards/ChannelFiles.h"
#include "wizards/NewItems.h"
#include "wizards/TChannelWiz.h"
#include "wizards/WizardAnswers.h"
#include "wizards/WizardLayoutCheck.h"
#include "wizards/WizardStart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using platform::Prompts;

namespace {

// Copies the memo's lines one by one into a QStringList, so a whole editor can be compared with an
// expected list in one QCOMPARE.
QStringList linesOf(const platform::TSyntaxMemo* memo)
{
    QStringList lines;
    for (int i = 0; i < memo->Lines().count(); ++i)
        lines << memo->Lines().at(i);
    return lines;
}

QString heading(const WizardFrame& w)
{
    // Looks for a label named "Heading" on the page the wizard is on now, not on page 1.
    auto* label = w.page(w.step())->findChild<QLabel*>(QStringLiteral("Heading"));
    // A page without such a label gives an empty string, so a heading check fails with a readable
    // value instead of crashing.
    return label ? label->text() : QString();
}

// One fixed set of answers shared by the composing tests, filledWizard and the expected texts. A
// test copies it and overrides only the fields it is about, so every literal below that is not
// overridden comes from here (IntervalTime 60 gives "var ChannelIntTime = 60;", ChannelDepth 2
// gives "var ChannelDepth = 2;").
WizardAnswers example()
{
    WizardAnswers a;
    a.ChannelUrl = "http://www.example.com/news.html";
    a.ChannelTitle = "My News";
    a.ChannelDescription = "The news of the day";
    a.ChannelDepth = 2;
    a.ChannelMode = "window";
    a.CardUrl = "http://www.example.com/card.ico";
    a.IntervalTime = 60;
    a.AbsoluteTime = 0;
    a.LogoIcon = "http://www.example.com/logo.ico";
    a.LogoImage = "http://www.example.com/logo.gif";
    a.PointCastSelf = "http://www.example.com/pc.cdf";
    a.PointCastFrequency = 1;
    return a;
}

// The two lines explorerChannelLinks is expected to give for example(). The HREF is a fixed
// relative path that does not follow IeCdfPath. Only the IMG SRC follows LogoImage.
const QStringList ExplorerLinks{
    "<!--This Image links to the channel information file for Internet Explorer.-->",
    "<A HREF=\"../html files/iechannel.cdf\"><IMG SRC=\"http://www.example.com/logo.gif\" alt=\"Add Channel\" "
    "border=0></A>"};
// The two lines pointCastChannelLinks is expected to give for example(). The HREF is
// PointCastSelf, and the IMG SRC is a fixed text that no answer changes.
const QStringList PointCastLinks{
    "<!--This Image links to the channel information file for pointcast.-->",
    "<A HREF=\"http://www.example.com/pc.cdf\"><IMG SRC=\"Add image path here!\" alt=\"Add Channel\" border=0></A>"};

// The lines of `page` between <BODY> and </BODY>.
QStringList bodyOf(const QStringList& page)
{
    // indexOf finds only the first "<BODY>" and the first "</BODY>".
    const qsizetype from = page.indexOf("<BODY>");
    const qsizetype to = page.indexOf("</BODY>");
    // A missing marker, or an end before the start, gives an empty list. For
    // ["<HTML>","<BODY>","a","b","</BODY>"], from is 1 and to is 4, so mid(2, 2) gives ["a","b"].
    return from < 0 || to < from ? QStringList() : page.mid(from + 1, to - from - 1);
}

using Receivers = QList<bool>; // Netcaster, Internet Explorer, PointCast

} // namespace

// Each private slot is one test, and each *_data slot fills the rows of the slot with the same
// name. init and cleanup run around every test, so each test starts with a fresh environment,
// fresh wizard answers and a new main form.
class TestChannelWizard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test.
    void initTestCase();
    // Runs before each test.
    void init();
    void cleanup();

    void explorerFile_data();
    void explorerFile();
    void pointCastFile_data();
    void pointCastFile();
    void netcasterPage_data();
    void netcasterPage();
    void netcasterScripts();
    void output_data();
    void output();
    void updateTimes_data();
    void updateTimes();
    void filePaths_data();
    void filePaths();
    void locationsGiveTheirPathBack_data();
    void locationsGiveTheirPathBack();

    void walkAllPages();
    void walkPassesReceiversNotChosen_data();
    void walkPassesReceiversNotChosen();
    void cancelAsks();
    void finishWritesFilesAndPage();
    void finishOnTheWelcomePage();
    void finishNeedsALocation();
    void unwritableLocationKeepsTheWizard_data();
    void unwritableLocationKeepsTheWizard();
    void existingFileIsAskedAbout();
    void savedLocationIsNotAskedTwice();
    void historyKeepsATextOnce();
    void layoutAndAccelerators();
    void newDialogOpensTheWizard();

private:
    // A wizard on show with the answers of example() typed into its fields
    // and the two locations given.
    std::unique_ptr<TChannelWiz> filledWizard(const QString& explorerLocation, const QString& pointCastLocation);

    // Supplies the test folder (path, writeFile, root) and the recorded prompts, which tests
    // answer in advance and read back afterwards.
    std::unique_ptr<TestEnvironment> env;
    // Built after env in init and destroyed before it in cleanup, the reverse of the order it was
    // built in.
    std::unique_ptr<TMainForm> form;
};

void TestChannelWizard::initTestCase()
{
    // Done once for the whole run, not per test.
    clearExtensions();
}

void TestChannelWizard::init()
{
    env = std::make_unique<TestEnvironment>();
    // Written before the main form is built, so the form starts with this setting already stored.
    WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "NO", "FirstRun");
    // wizardAnswers() hands back a shared set of answers. Resetting it keeps answers left by one
    // test out of the next; finishOnTheWelcomePage sets its own stale ones on purpose.
    wizardAnswers() = WizardAnswers();
    // Built last, with no command-line arguments, so it sees the settings and answers prepared
    // above.
    form = std::make_unique<TMainForm>(QStringList{});
}

void TestChannelWizard::cleanup()
{
    // The form goes before the environment it was created in.
    form.reset();
    env.reset();
}

// --- composing ---

void TestChannelWizard::explorerFile_data()
{
    // url, title and image replace the matching fields of example(). file is the whole expected
    // channel file, and link is the expected second link line.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QString>("link");
    QTest::newRow("example") << "http://www.example.com/news.html" << "My News" << "http://www.example.com/logo.gif"
                             << QStringList{"<CHANNEL",
                                            "\t HREF=\"http://www.example.com/news.html\">",
                                            "   <TITLE>My News</TITLE>",
                                            "   <LOGO HREF=\"http://www.example.com/logo.ico\" STYLE=\"icon\" />",
                                            "   <LOGO HREF=\"http://www.example.com/logo.gif\" STYLE=\"image\" />",
                                            "</CHANNEL>"}
                             << ExplorerLinks.at(1);
    // The file is XML: its texts are escaped. The page's link is not.
    QTest::newRow("XML characters")
        << "http://x.org/?a=1&b=2" << "Tom & \"Jerry\" <live>" << "i.gif?s=\"1\""
        << QStringList{"<CHANNEL",
                       "\t HREF=\"http://x.org/?a=1&amp;b=2\">",
                       "   <TITLE>Tom &amp; &quot;Jerry&quot; &lt;live&gt;</TITLE>",
                       "   <LOGO HREF=\"http://www.example.com/logo.ico\" STYLE=\"icon\" />",
                       "   <LOGO HREF=\"i.gif?s=&quot;1&quot;\" STYLE=\"image\" />",
                       "</CHANNEL>"}
        << "<A HREF=\"../html files/iechannel.cdf\"><IMG SRC=\"i.gif?s=\"1\"\" alt=\"Add Channel\" border=0></A>";
    // Empty answers give empty attributes, and no line is dropped. The icon line still carries
    // example()'s LogoIcon, because no row changes it.
    QTest::newRow("empty answers") << "" << "" << ""
                                   << QStringList{"<CHANNEL", "\t HREF=\"\">", "   <TITLE></TITLE>",
                                                  "   <LOGO HREF=\"http://www.example.com/logo.ico\" STYLE=\"icon\" />",
                                                  "   <LOGO HREF=\"\" STYLE=\"image\" />", "</CHANNEL>"}
                                   << "<A HREF=\"../html files/iechannel.cdf\"><IMG SRC=\"\" alt=\"Add Channel\" border=0></A>";
}

void TestChannelWizard::explorerFile()
{
    QFETCH(QString, url);
    QFETCH(QString, title);
    QFETCH(QString, image);
    QFETCH(QStringList, file);
    QFETCH(QString, link);
    // Start from example() so the icon and every other field stay fixed across rows.
    WizardAnswers a = example();
    a.ChannelUrl = url;
    a.ChannelTitle = title;
    a.LogoImage = image;
    // The whole file is compared line by line, which also checks the order and the indentation
    // (tab, then three blanks).
    QCOMPARE(explorerChannelFile(a), file);
    // The comment line never changes. The second line comes from the row and is not XML-escaped,
    // unlike the file.
    QCOMPARE(explorerChannelLinks(a), QStringList({ExplorerLinks.at(0), link}));
}

void TestChannelWizard::pointCastFile_data()
{
    // Only the frequency and the description vary. Each is written back into its line between
    // quotes, with an empty description giving Abstract = "".
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("frequencyLine");
    QTest::addColumn<QString>("abstractLine");
    QTest::newRow("every hour") << 1 << "The news of the day" << "   Frequency = \"1\""
                                << "   Abstract = \"The news of the day\"";
    QTest::newRow("every six hours, no description") << 6 << "" << "   Frequency = \"6\"" << "   Abstract = \"\"";
}

void TestChannelWizard::pointCastFile()
{
    QFETCH(int, frequency);
    QFETCH(QString, description);
    QFETCH(QString, frequencyLine);
    QFETCH(QString, abstractLine);
    WizardAnswers a = example();
    a.PointCastFrequency = frequency;
    a.ChannelDescription = description;
    // Both the CHANNEL block and the ITEM block take their Title from ChannelTitle. SELF is
    // PointCastSelf and HREF is ChannelUrl. Every other line is fixed text that no answer in this
    // test changes.
    QCOMPARE(pointCastChannelFile(a), QStringList({"<CHANNEL",
                                                   "   Title = \"My News\"",
                                                   abstractLine,
                                                   "   SELF = \"http://www.example.com/pc.cdf\"",
                                                   "   ContentID = \"0\"",
                                                   "   Ratings = \"(No Rating)\"",
                                                   frequencyLine,
                                                   "   Authenticate = \"No\"",
                                                   "   >",
                                                   "<ITEM",
                                                   "   Title = \"My News\"",
                                                   "   HREF = \"http://www.example.com/news.html\"",
                                                   "   Type = \"HTML\"",
                                                   "   Show = \"Channel\"",
                                                   "   Precache = \"Yes\"",
                                                   "   Authenticate = \"No\"",
                                                   "   >",
                                                   "</ITEM>",
                                                   "</CHANNEL>"}));
    // The links do not depend on the frequency or the description.
    QCOMPARE(pointCastChannelLinks(a), PointCastLinks);
}

void TestChannelWizard::netcasterPage_data()
{
    // A path that is empty means that file's links are left out; any non-empty path puts them in.
    // The path's own text never appears in the links.
    QTest::addColumn<QString>("explorerPath");
    QTest::addColumn<QString>("pointCastPath");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("no locations") << "" << "" << QStringList();
    QTest::newRow("Internet Explorer") << "file:///a.cdf" << "" << ExplorerLinks;
    QTest::newRow("PointCast") << "" << "file:///b.cdf" << PointCastLinks;
    // When both are given, the explorer links come first.
    QTest::newRow("both") << "file:///a.cdf" << "file:///b.cdf" << ExplorerLinks + PointCastLinks;
}

void TestChannelWizard::netcasterPage()
{
    QFETCH(QString, explorerPath);
    QFETCH(QString, pointCastPath);
    QFETCH(QStringList, links);
    WizardAnswers a = example();
    a.IeCdfPath = explorerPath;
    a.PointCastCdfPath = pointCastPath;
    // Qualified with :: because, inside this member, the bare name would mean the test slot of the
    // same name.
    const QStringList page = ::netcasterPage(a);
    QCOMPARE(page.mid(0, 22),
             QStringList({"<HTML>",
                          "<HEAD>",
                          "<TITLE></TITLE>",
                          "<META NAME=\"generator\" CONTENT=\"Tavrel Edit Professional 3.00.39\">",
                          "<SCRIPT LANGUAGE=\"JavaScript1.2\">",
                          "<!--",
                          "var ChannelURL = 'http://www.example.com/news.html';",
                          "var ChannelName = \"My News\";",
                          "var ChannelDesc = \"The news of the day\";",
                          "var ChannelIntTime = 60;",
                          "var ChannelABSTime = 0;",
                          "var ChannelDepth = 2;",
                          "var ChannelActive = 1",
                          "var ChannelTopHint = screen.availTop;",
                          "var ChannelLeftHint = screen.availLeft;",
                          "var ChannelWidthHint = 600;",
                          "var ChannelHeightHint = 391;",
                          "var ChannelMode = \"window\";",
                          "var ChannelType = \"1\";",
                          "var ChannelCordURL = 'http://www.example.com/card.ico';",
                          "//-->",
                          "</SCRIPT>"}));
    // The page ends with the body and html closings and nothing after them.
    QCOMPARE(page.mid(page.size() - 2), QStringList({"</BODY>", "</HTML>"}));
    // The head closes just before the body opens.
    QCOMPARE(page.at(page.indexOf("<BODY>") - 1), "</HEAD>");
    // The body holds a comment, then an image link whose SRC is ChannelUrl and whose click calls
    // addMyChannel, then the links chosen by the paths.
    QCOMPARE(bodyOf(page),
             QStringList({"<!-- Clicking this image will send your channel information to Netscape Netcaster -->",
                          "<A HREF=\"\" onClick=\"addMyChannel();return false\"><IMG "
                          "SRC=\"http://www.example.com/news.html\" alt=\"Add Channel\" border=0></A>"})
                 + links);
}

void TestChannelWizard::netcasterScripts()
{
    // Quotes, backslashes and "</" in the answers stay inside the script's strings.
    WizardAnswers a = example();
    // Each answer lands in a variable quoted a different way: the URL and the card address in
    // single quotes, the name and the description in double quotes.
    a.ChannelUrl = "http://x.org/it's";
    a.ChannelTitle = "Say \"hi\" \\o/";
    a.ChannelDescription = "ends </SCRIPT> here";
    a.CardUrl = "c:\\x";
    const QStringList page = ::netcasterPage(a);
    // A single quote inside a single-quoted string is written as \'.
    QVERIFY(page.contains("var ChannelURL = 'http://x.org/it\\'s';"));
    // Double quotes and backslashes are escaped in a double-quoted string: "Say \"hi\" \o/"
    // becomes "Say \\\"hi\\\" \\\\o/" in the C++ literal.
    QVERIFY(page.contains("var ChannelName = \"Say \\\"hi\\\" \\\\o/\";"));
    // "</" is written as "<\/", so the description cannot end the script block it sits in.
    QVERIFY(page.contains("var ChannelDesc = \"ends <\\/SCRIPT> here\";"));
    // The single backslash of c:\x is doubled.
    QVERIFY(page.contains("var ChannelCordURL = 'c:\\\\x';"));
    // The image's address is HTML, not script: as typed.
    QVERIFY(bodyOf(page).value(1).contains("<IMG SRC=\"http://x.org/it's\""));

    // Every script block is closed before the next opens, and none is
    // closed early by a line inside it.
    const QString joined = page.join(u'\n');
    // The depth of the open script blocks; it must be 0 or 1 on every line.
    int open = 0;
    for (const QString& line : page) {
        // A new block may open only when none is open.
        if (line.startsWith("<SCRIPT")) {
            QCOMPARE(open, 0);
            ++open;
        } else if (line.contains("</SCRIPT>", Qt::CaseInsensitive) && !line.contains("<\\/SCRIPT>")) {
            QCOMPARE(line, "</SCRIPT>");
            QCOMPARE(open, 1);
            --open;
        }
    }
    // Every block that opened was closed.
    QCOMPARE(open, 0);
    // The page carries exactly four script blocks.
    QCOMPARE(joined.count("<SCRIPT LANGUAGE=\"JavaScript1.2\">"), 4);
    // What the scripts must do, by the names and texts visitors meet.
    for (const char* needed :
         {"\"need_netcaster\"",
          "\"width=500,height=400,titlebar=yes,toolbar=no,location=no,directories=no,status=yes,menubar=no,"
          "scrollbars=yes\"",
          NetcasterDownloadAddress, "\"activating_netcaster\", \"width=300,height=200\"",
          "In order to add a channel to Netcaster, you first need to launch Netcaster.", "Launch Netcaster!",
          "Please wait a few secnods until Netcaster finishes loading.", "Then, try again to add the channel.",
          "15000", "components[\"netcaster\"]", "alert(\"\\nThis page requires the Netcaster component.\");",
          "function addMyChannel()", "channel.cardURL = ChannelCordURL;", "channel.absoluteTime = ChannelABSTime;"})
        QVERIFY2(joined.contains(QString::fromLatin1(needed)), needed);
}

// receivers gives the three flags in the order of the Receivers alias and goes to channelOutput.
// page tells whether out.lines is a whole HTML page. links are the lines expected after the two
// fixed body lines, or the whole output when there is no page. files lists the written locations
// in order.
void TestChannelWizard::output_data()
{
    QTest::addColumn<Receivers>("receivers");
    QTest::addColumn<QString>("explorerPath");
    QTest::addColumn<QString>("pointCastPath");
    QTest::addColumn<bool>("page");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("files");
    // The compare in output() tells the two files apart by location, so the two paths must differ.
    const QString ie = "file:///s/ie.cdf";
    const QString pc = "file:///s/pc.cdf";
    QTest::newRow("all three, both locations")
        << Receivers{true, true, true} << ie << pc << true << ExplorerLinks + PointCastLinks << QStringList{ie, pc};
    // With no locations, the page has no links and nothing is written.
    QTest::newRow("Netcaster only, no locations")
        << Receivers{true, false, false} << "" << "" << true << QStringList() << QStringList();
    // The page goes by the locations, whatever is ticked.
    QTest::newRow("Netcaster only, a location left from before")
        << Receivers{true, false, false} << ie << "" << true << ExplorerLinks << QStringList{ie};
    // The third flag is ticked but has no location, so it adds neither links nor a file.
    QTest::newRow("Netcaster and PointCast without its location")
        << Receivers{true, false, true} << "" << "" << true << QStringList() << QStringList();
    QTest::newRow("Internet Explorer and PointCast")
        << Receivers{false, true, true} << ie << pc << false << ExplorerLinks + PointCastLinks << QStringList{ie, pc};
    // Without the page, the output follows the ticks: the explorer path is given but unticked, so
    // neither its links nor its file come out.
    QTest::newRow("PointCast only") << Receivers{false, false, true} << ie << pc << false << PointCastLinks
                                    << QStringList{pc};
    // Let through by PointCast: the Internet Explorer links come all the same.
    QTest::newRow("Internet Explorer without its location")
        << Receivers{false, true, true} << "" << pc << false << ExplorerLinks + PointCastLinks << QStringList{pc};
}

void TestChannelWizard::output()
{
    QFETCH(Receivers, receivers);
    QFETCH(QString, explorerPath);
    QFETCH(QString, pointCastPath);
    QFETCH(bool, page);
    QFETCH(QStringList, links);
    QFETCH(QStringList, files);
    WizardAnswers a = example();
    a.IeCdfPath = explorerPath;
    a.PointCastCdfPath = pointCastPath;
    // The flags are passed in the order of the Receivers columns.
    const ChannelOutput out = channelOutput(a, receivers.at(0), receivers.at(1), receivers.at(2));
    // QList::startsWith compares only the first line with "<HTML>".
    QCOMPARE(out.lines.startsWith("<HTML>"), page);
    // With a page, the comment and the image link at the top of the body are dropped first,
    // leaving only the chosen links.
    QCOMPARE(page ? bodyOf(out.lines).mid(2) : out.lines, links);
    QStringList locations;
    // Each file's lines are picked by its location: the explorer path gets the explorer file, and
    // any other path gets the PointCast file.
    for (const ChannelFile& file : out.files) {
        locations << file.location;
        QCOMPARE(file.lines, file.location == explorerPath ? explorerChannelFile(a) : pointCastChannelFile(a));
    }
    // Also checks the order, explorer file before PointCast file.
    QCOMPARE(locations, files);
}

void TestChannelWizard::updateTimes_data()
{
    // The interval counts minutes: a day is 24 × 60 = 1440 and a week 7 × 1440 = 10080. The
    // absolute time is 0 for every choice.
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("absolute");
    QTest::newRow("30 minutes") << int(ChannelUpdate::HalfHour) << 30 << 0;
    QTest::newRow("1 hour") << int(ChannelUpdate::Hour) << 60 << 0;
    QTest::newRow("1 day") << int(ChannelUpdate::Day) << 1440 << 0;
    QTest::newRow("1 week") << int(ChannelUpdate::Week) << 10080 << 0;
}

void TestChannelWizard::updateTimes()
{
    QFETCH(int, choice);
    QFETCH(int, interval);
    QFETCH(int, absolute);
    // The choice travels through the data rows as an int and is turned back into ChannelUpdate
    // here.
    const ChannelTimes times = channelTimes(ChannelUpdate(choice));
    QCOMPARE(times.interval, interval);
    QCOMPARE(times.absolute, absolute);
}

void TestChannelWizard::filePaths_data()
{
    // A local file location is accepted in several spellings: three slashes, localhost, one slash,
    // or a scheme in capitals. Percent escapes that form UTF-8 are decoded, but a lone percent is
    // kept. "#" and "?" stay part of the name. A plain absolute path is taken as typed, escapes
    // and all.
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("path"); // empty: refused
    QTest::newRow("save button's form") << "file:///home/ann/My Site/chan.cdf" << "/home/ann/My Site/chan.cdf";
    QTest::newRow("letters beyond ASCII") << "file:///home/ann/Zoë’s Ŝite/été.cdf" << "/home/ann/Zoë’s Ŝite/été.cdf";
    QTest::newRow("escaped UTF-8") << "file:///tmp/%C3%A9t%C3%A9%20x.cdf" << "/tmp/été x.cdf";
    QTest::newRow("a lone percent") << "file:///tmp/100%.cdf" << "/tmp/100%.cdf";
    QTest::newRow("hash and question mark") << "file:///tmp/a#1?.cdf" << "/tmp/a#1?.cdf";
    QTest::newRow("localhost") << "file://localhost/tmp/a.cdf" << "/tmp/a.cdf";
    QTest::newRow("scheme in capitals") << "FILE:///tmp/A.CDF" << "/tmp/A.CDF";
    QTest::newRow("one slash") << "file:/tmp/a.cdf" << "/tmp/a.cdf";
    QTest::newRow("plain path, taken as typed") << "/tmp/%41.cdf" << "/tmp/%41.cdf";
    // The default text names the root folder, not a file, so it is refused like any other folder.
    QTest::newRow("the default text") << "file:///" << "";
    QTest::newRow("a folder") << "file:///tmp/" << "";
    QTest::newRow("another computer") << "file://server/share/a.cdf" << "";
    QTest::newRow("a web address") << "http://www.example.com/a.cdf" << "";
    QTest::newRow("a relative name") << "chan.cdf" << "";
    QTest::newRow("empty") << "" << "";
    // An escaped zero byte is refused rather than decoded into the name.
    QTest::newRow("a zero byte") << "file:///tmp/a%00b.cdf" << "";
}

void TestChannelWizard::filePaths()
{
    QFETCH(QString, location);
    QFETCH(QString, path);
    // Starts non-empty so the test proves channelFilePath writes the problem in both cases: it
    // clears it on success and sets it on refusal.
    QString problem = "stale";
    QCOMPARE(channelFilePath(location, &problem), path);
    if (path.isEmpty())
        QCOMPARE(problem, QStringLiteral("The channel file location \"%1\" does not name a local file. Choose the file "
                                         "with the save button or type a \"file:///\" location.")
                              .arg(location));
    else
        QVERIFY(problem.isEmpty());
}

void TestChannelWizard::locationsGiveTheirPathBack_data()
{
    // Each path is turned into a location and back, and must come out unchanged.
    QTest::addColumn<QString>("path");
    QTest::newRow("blanks") << "/home/ann/My Site/chan.cdf";
    QTest::newRow("percent signs") << "/tmp/%41%/50%.cdf";
    QTest::newRow("non-ASCII") << "/tmp/Ωmega/été.cdf";
    // The byte that is not UTF-8 goes through platform::decodeFileName, so the row holds the
    // QString form the platform gives such a name.
    QTest::newRow("a byte that is not UTF-8") << platform::decodeFileName("/tmp/caf\xe9.cdf");
    QTest::newRow("hash") << "/tmp/#1.cdf";
}

void TestChannelWizard::locationsGiveTheirPathBack()
{
    QFETCH(QString, path);
    const QString location = channelLocationOfPath(path);
    QVERIFY(location.startsWith("file:///"));
    // A null problem pointer is allowed when the caller does not want the message.
    QCOMPARE(channelFilePath(location, nullptr), path);
}

// --- the wizard ---

std::unique_ptr<TChannelWiz> TestChannelWizard::filledWizard(const QString& explorerLocation,
                                                              const QString& pointCastLocation)
{
    // A wizard with no parent, working on the test's main form.
    auto w = std::make_unique<TChannelWiz>(*form, nullptr);
    w->show();
    // Callers check the pointer with QVERIFY, so a window that never became active fails the test
    // there.
    if (!QTest::qWaitForWindowActive(w.get()))
        return nullptr;
    const WizardAnswers a = example();
    // Hour matches example()'s IntervalTime of 60, so the written page shows "var ChannelIntTime =
    // 60;".
    w->UpdateCombo->setCurrentIndex(int(ChannelUpdate::Hour));
    w->NetcasterIconCombo->setEditText(a.CardUrl);
    w->LevelsEdit->setValue(a.ChannelDepth);
    w->ModeCombo->setCurrentText(a.ChannelMode);
    w->ExplorerFileCombo->setEditText(explorerLocation);
    w->ExplorerIconCombo->setEditText(a.LogoIcon);
    w->ExplorerImageCombo->setEditText(a.LogoImage);
    w->PointCastFileCombo->setEditText(pointCastLocation);
    w->UploadEdit->setText(a.PointCastSelf);
    w->TitleEdit->setText(a.ChannelTitle);
    w->UrlCombo->setEditText(a.ChannelUrl);
    w->DescriptionEdit->setText(a.ChannelDescription);
    // Only these three fields are left. Leaving a location copies it to the last page's path
    // edits, and leaving a field is what records its history, as the later tests show.
    for (QWidget* field : std::initializer_list<QWidget*>{w->ExplorerFileCombo, w->PointCastFileCombo, w->UrlCombo})
        leaveField(field);
    return w;
}

void TestChannelWizard::walkAllPages()
{
    TChannelWiz w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Titles, page count and tooltips as shown on opening, on step 1.
    QCOMPARE(w.windowTitle(), "Channel Wizard");
    QCOMPARE(w.pageCount(), 7);
    QVERIFY(!w.backButton()->isEnabled());
    QVERIFY(!w.helpButton()->isEnabled());
    QCOMPARE(w.finishButton()->toolTip(), "Skip the rest of the sections and use default values");
    QCOMPARE(w.cancelButton()->toolTip(), "Cancel the wizard and return to the editor");
    QVERIFY(w.page(1)->findChild<QLabel*>("PageText")->text().contains(
        "The three most popular browsers which support this Push Technology are: Netscape Netcaster, MS Internet "
        "Explorer and Pointcast."));
    // Pages 2 to 7 in order, with the widget that must hold focus on each. The last page has no
    // such widget to check.
    const QList<std::pair<QString, QWidget*>> pages{
        {"Select Browser", w.NetcasterBox},
        {"Netscape Netcaster Channel Properties", w.UpdateCombo},
        {"MS Internet Explorer Channel Properties", w.ExplorerFileCombo},
        {"Pointcast Channel Properties", w.PointCastFileCombo},
        {"Common Channel Properties", w.TitleEdit},
        {"Channel Finished", nullptr}};
    for (const auto& [title, focus] : pages) {
        w.nextButton()->click();
        QCOMPARE(heading(w), title);
        if (focus)
            QCOMPARE(QApplication::focusWidget(), focus);
    }
    // Steps count from 1, so six clicks from step 1 end on step 7.
    QCOMPARE(w.step(), 7);
    // The last page cannot be passed.
    QVERIFY(!w.nextButton()->isEnabled());
    // The defaults met on the way.
    QCOMPARE(w.UpdateCombo->currentText(), "1 day");
    QCOMPARE(w.ModeCombo->currentText(), "webtop");
    QCOMPARE(w.LevelsEdit->value(), 1);
    QCOMPARE(w.LevelsEdit->minimum(), 1);
    QCOMPARE(w.ExplorerFileCombo->currentText(), "file:///");
    QCOMPARE(w.ExplorerImageCombo->currentText(), "http://");
    QCOMPARE(w.PointCastFileCombo->currentText(), "file:///");
    // Leaving a location shows it on the last page.
    QCOMPARE(w.ExplorerPathEdit->text(), "file:///");
    QCOMPARE(w.PointCastPathEdit->text(), "file:///");
    // Back walks through all seven steps one by one, since every receiver was left ticked.
    for (int n = 6; n >= 1; --n) {
        w.backButton()->click();
        QCOMPARE(w.step(), n);
    }
    QVERIFY(!w.backButton()->isEnabled());
}

void TestChannelWizard::walkPassesReceiversNotChosen_data()
{
    // pages lists the steps visited in order: 1 welcome, 2 receiver choice, 3 to 5 the three
    // receiver pages, 6 common, 7 finished. Each receiver page is visited only when its box is
    // ticked.
    QTest::addColumn<Receivers>("receivers");
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("PointCast only") << Receivers{false, false, true} << QList<int>{1, 2, 5, 6, 7};
    QTest::newRow("Netcaster only") << Receivers{true, false, false} << QList<int>{1, 2, 3, 6, 7};
    QTest::newRow("Internet Explorer and PointCast") << Receivers{false, true, true} << QList<int>{1, 2, 4, 5, 6, 7};
    QTest::newRow("none") << Receivers{false, false, false} << QList<int>{1, 2, 6, 7};
}

void TestChannelWizard::walkPassesReceiversNotChosen()
{
    QFETCH(Receivers, receivers);
    QFETCH(QList<int>, pages);
    TChannelWiz w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Moves to step 2 before the boxes are set, which is why the loop starts at index 2.
    w.Next();
    w.NetcasterBox->setChecked(receivers.at(0));
    w.ExplorerBox->setChecked(receivers.at(1));
    w.PointCastBox->setChecked(receivers.at(2));
    // Compares the steps from the third entry through the last one, which is always 7.
    for (qsizetype i = 2; i < pages.size(); ++i) {
        w.Next();
        QCOMPARE(w.step(), pages.at(i));
    }
    // Next on the last page keeps the wizard on step 7.
    w.Next();
    QCOMPARE(w.step(), 7);
    // Back retraces the same steps in reverse, from the one before 7 down to 1.
    for (qsizetype i = pages.size() - 2; i >= 0; --i) {
        w.Back();
        QCOMPARE(w.step(), pages.at(i));
    }
    // The fields of pages passed over were never entered, so never left.
    if (!receivers.at(1))
        QCOMPARE(w.ExplorerPathEdit->text(), QString());
    if (!receivers.at(2))
        QCOMPARE(w.PointCastPathEdit->text(), QString());
}

void TestChannelWizard::cancelAsks()
{
    const QString file = env->path("ie.cdf");
    // Only the explorer location is given, and the wizard starts on step 1.
    auto w = filledWizard(channelLocationOfPath(file), QString());
    QVERIFY(w);
    w->Next();
    w->Next();
    // The answer is queued before the click that asks the question.
    env->prompts.answer(Prompts::No);
    // Cancel asks exactly once, with Yes and No; a No keeps the wizard on the step it was on, with
    // every answer kept.
    w->cancelButton()->click();
    QCOMPARE(env->prompts.asked.size(), 1);
    QCOMPARE(env->prompts.asked.first().text, "Are your sure you want to cancel the Channel Wizard?");
    QCOMPARE(env->prompts.asked.first().buttons, Prompts::Yes | Prompts::No);
    QVERIFY(w->isVisible());
    QCOMPARE(w->step(), 3);
    QCOMPARE(w->TitleEdit->text(), "My News");
    // Escape asks the same question, and with Yes the wizard closes as Rejected.
    env->prompts.answer(Prompts::Yes);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(w->result(), int(QDialog::Rejected));
    // Nothing written: no document, no file, no history.
    QCOMPARE(form->PageControl1->count(), 0);
    // Cancelling writes nothing: no file at the typed location and no URL history.
    QVERIFY(!QFile::exists(file));
    QVERIFY(FieldHistory::read(TChannelWiz::HistoryKey, "URL").isEmpty());
}

void TestChannelWizard::finishWritesFilesAndPage()
{
    // Locations as the user types them: blanks and letters beyond ASCII.
    QVERIFY(QDir().mkpath(env->path("Mÿ Site/chânnels")));
    // Blanks and letters beyond ASCII in both the folders and the names.
    const QString explorerFile = env->path("Mÿ Site/chânnels/ie channel.cdf");
    const QString pointCastFile = env->path("Mÿ Site/pointcast ünïcode.cdf");
    const QString explorerLocation = "file://" + explorerFile;
    // The PointCast location spells its blanks as %20 while the explorer location keeps them raw,
    // so both spellings must reach the same kind of file.
    const QString pointCastLocation = "file://" + QString(pointCastFile).replace(" ", "%20");
    // A document with a line of its own, so the test can see where the page is added.
    form->CreateNewTab(true);
    form->activeEditor()->Lines().setText("<!-- mine -->");
    auto w = filledWizard(explorerLocation, pointCastLocation);
    QVERIFY(w);
    // Leaving the fields copied the locations exactly as typed, with their escapes kept.
    QCOMPARE(w->ExplorerPathEdit->text(), explorerLocation);
    QCOMPARE(w->PointCastPathEdit->text(), pointCastLocation);
    // filledWizard stays on step 1, so Finish is pressed from the welcome page.
    w->finishButton()->click();
    // No prompt was shown at all.
    QCOMPARE(env->prompts.messages(), QStringList());
    QVERIFY(!w->isVisible());
    QCOMPARE(w->result(), int(QDialog::Accepted));

    WizardAnswers a = example();
    a.IeCdfPath = explorerLocation;
    a.PointCastCdfPath = pointCastLocation;
    // The files hold the bytes channelFileBytes makes from the composed lines. The answers carry
    // the locations as typed, as the wizard would.
    QCOMPARE(readFile(explorerFile), channelFileBytes(explorerChannelFile(a)));
    QCOMPARE(readFile(pointCastFile), channelFileBytes(pointCastChannelFile(a)));
    // Lines are joined with "\n", and the tab indent survives into the file.
    QVERIFY(readFile(explorerFile).startsWith("<CHANNEL\n\t HREF=\"http://www.example.com/news.html\">\n"));
    // No file of the writing is left beside them.
    QCOMPARE(QDir(env->path("Mÿ Site/chânnels")).entryList(QDir::Files | QDir::Hidden), QStringList{"ie channel.cdf"});

    // The page goes after the document's own line, with the links once, in its body.
    const QStringList lines = linesOf(form->activeEditor());
    QCOMPARE(form->PageControl1->count(), 1);
    // The document keeps its own line, and the page follows it.
    QCOMPARE(lines, QStringList{"<!-- mine -->"} + ::netcasterPage(a));
    // The explorer link line appears once, so the links are not added twice.
    QCOMPARE(lines.count(ExplorerLinks.at(1)), 1);
    QCOMPARE(bodyOf(lines).mid(2), ExplorerLinks + PointCastLinks);
    QVERIFY(lines.contains("var ChannelIntTime = 60;"));

    // Every history is saved.
    QCOMPARE(FieldHistory::read(TChannelWiz::HistoryKey, "ExpCDFLocation"), QStringList{explorerLocation});
    QCOMPARE(FieldHistory::read(TChannelWiz::HistoryKey, "PointCastCDFLocation"), QStringList{pointCastLocation});
    QCOMPARE(FieldHistory::read(TChannelWiz::HistoryKey, "URL"), QStringList{"http://www.example.com/news.html"});
}

void TestChannelWizard::finishOnTheWelcomePage()
{
    // Answers an earlier run left do not stand in for the fields on show.
    wizardAnswers().ChannelTitle = "Old title";
    // These stale values must not reach the page; the fields' defaults win.
    wizardAnswers().ChannelDepth = 7;
    TChannelWiz w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // With these two unticked, no location is needed and Finish can go ahead.
    w.ExplorerBox->setChecked(false);
    w.PointCastBox->setChecked(false);
    w.finishButton()->click();
    QCOMPARE(env->prompts.messages(), QStringList());
    QVERIFY(!w.isVisible());
    QCOMPARE(form->PageControl1->count(), 1);
    const QStringList lines = linesOf(form->activeEditor());
    // The lines come from the default fields: an empty title, "1 day" giving 1440, a depth of 1,
    // and "webtop".
    for (const char* line : {"var ChannelName = \"\";", "var ChannelIntTime = 1440;", "var ChannelDepth = 1;",
                             "var ChannelMode = \"webtop\";"})
        QVERIFY2(lines.contains(line), line);
    // Only the comment and the image link: no location was given, so no links.
    QCOMPARE(bodyOf(lines).size(), 2); // no links
}

void TestChannelWizard::finishNeedsALocation()
{
    TChannelWiz w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Of the three boxes only ExplorerBox is left as it was, and the empty location it needs stops
    // Finish with an error.
    w.NetcasterBox->setChecked(false);
    w.PointCastBox->setChecked(false);
    w.finishButton()->click();
    QCOMPARE(env->prompts.messages(), QStringList{"Please choose a path to save the MS Internet Explorer .CDF File!"});
    QCOMPARE(env->prompts.asked.first().kind, Prompts::Kind::Error);
    QVERIFY(w.isVisible());
    // Nothing is opened in the editor.
    QCOMPARE(form->PageControl1->count(), 0);

    // With PointCast's location given, Finish goes on after the message.
    env->prompts.asked.clear();
    const QString file = env->path("pc.cdf");
    w.PointCastBox->setChecked(true);
    // Finish takes the location from PointCastPathEdit on the last page; the combo still holds its
    // default.
    w.PointCastPathEdit->setText(channelLocationOfPath(file));
    w.finishButton()->click();
    // The explorer message is still shown, but this time Finish goes on after it.
    QCOMPARE(env->prompts.messages(), QStringList{"Please choose a path to save the MS Internet Explorer .CDF File!"});
    QVERIFY(!w.isVisible());
    QVERIFY(QFile::exists(file));
    QCOMPARE(linesOf(form->activeEditor()).mid(0, 2), ExplorerLinks.mid(0, 1) + QStringList{
        "<A HREF=\"../html files/iechannel.cdf\"><IMG SRC=\"http://\" alt=\"Add Channel\" border=0></A>"});
}

void TestChannelWizard::unwritableLocationKeepsTheWizard_data()
{
    // The explorer location is always writable, so each row fails only because of its PointCast
    // location.
    QTest::addColumn<QString>("explorer");  // below the test's folder
    QTest::addColumn<QString>("pointCast"); // below the test's folder, or a whole location
    QTest::addColumn<QString>("message");   // the start of the message shown
    QTest::addColumn<bool>("readOnly");     // "locked" is a read-only folder
    QTest::newRow("folder that does not exist")
        << "ok/ie.cdf" << "no such folder/pc.cdf" << "Cannot create file" << false;
    QTest::newRow("a file where a folder should be") << "ok/ie.cdf" << "ok/plain.txt/pc.cdf" << "Cannot create file"
                                                     << false;
    QTest::newRow("read-only folder") << "ok/ie.cdf" << "locked/pc.cdf" << "Cannot create file" << true;
    // A whole location that is not a file, used as given.
    QTest::newRow("not a local file") << "ok/ie.cdf" << "http://www.example.com/pc.cdf"
                                      << "The channel file location \"http://www.example.com/pc.cdf\" does not name"
                                      << false;
    // env->path("ok") is a folder, which channelFilePath refuses.
    QTest::newRow("a folder") << "ok/ie.cdf" << "ok" << "The channel file location" << false;
    // Both locations name the same file once ".." is resolved, so the comparison goes by path, not
    // by the text typed.
    QTest::newRow("the same file twice") << "ok/ie.cdf" << "ok/../ok/ie.cdf"
                                         << "The two channel files cannot both be written to" << false;
}

void TestChannelWizard::unwritableLocationKeepsTheWizard()
{
    QFETCH(QString, explorer);
    QFETCH(QString, pointCast);
    QFETCH(QString, message);
    QFETCH(bool, readOnly);
    // Also creates ok, the folder that every row's explorer file could be written to.
    env->writeFile("ok/plain.txt", "mine");
    // Anyone may write here: without root's rights only the other folder fails.
    QVERIFY(QFile::setPermissions(env->path("ok"), QFile::Permissions(0x7777)));
    QVERIFY(QDir().mkpath(env->path("locked")));
    // Read and execute only, for owner, group and others alike.
    QVERIFY(QFile::setPermissions(env->path("locked"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    // Locations that already carry a scheme are used as typed. The others are built from a path
    // below the test's folder.
    const QString pointCastLocation =
        pointCast.contains("://") ? pointCast : channelLocationOfPath(env->path(pointCast));
    form->CreateNewTab(true);
    // A document with a line of its own, to show Finish leaves it untouched.
    form->activeEditor()->Lines().setText("<!-- mine -->");
    auto w = filledWizard(channelLocationOfPath(env->path(explorer)), pointCastLocation);
    QVERIFY(w);
    {
        // Kept in a block so the dropped rights end right after the click. Only the read-only row
        // drops them, and that row is skipped when Unprivileged is not active.
        std::unique_ptr<Unprivileged> user;
        if (readOnly) {
            user = std::make_unique<Unprivileged>(env->root());
            if (!user->active())
                QSKIP("running as root and the rights of user nobody could not be taken");
        }
        w->finishButton()->click();
    }
    // Exactly one error, and no second prompt.
    QCOMPARE(env->prompts.asked.size(), 1);
    QCOMPARE(env->prompts.asked.first().kind, Prompts::Kind::Error);
    const QString told = env->prompts.asked.first().text;
    // The message must start with the row's text and name the last part of the PointCast location,
    // such as "pc.cdf", or "ok" for the folder row.
    QVERIFY2(told.startsWith(message) && told.contains(pointCast.section(u'/', -1)), qPrintable(told));
    // The wizard stays with its answers; nothing is written, not even the
    // file whose folder could take it.
    QVERIFY(w->isVisible());
    QCOMPARE(w->TitleEdit->text(), "My News");
    QCOMPARE(linesOf(form->activeEditor()), QStringList{"<!-- mine -->"});
    // ie.cdf is missing although its folder could take it: no file is written unless both can be.
    QCOMPARE(QDir(env->path("ok")).entryList(QDir::Files | QDir::Hidden), QStringList{"plain.txt"});
    QCOMPARE(QDir(env->path("locked")).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(readFile(env->path("ok/plain.txt")), QByteArray("mine"));
    QVERIFY(FieldHistory::read(TChannelWiz::HistoryKey, "URL").isEmpty());
    // Reached only when every check before it passed. A failing QCOMPARE or QVERIFY returns early
    // and leaves locked without write rights.
    QFile::setPermissions(env->path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestChannelWizard::existingFileIsAskedAbout()
{
    // writeFile gives back the full path of the file it created.
    const QString file = env->writeFile("Site/Channel.CDF", "my own channel file");
    // Another file whose name differs only in case is another file.
    const QString other = env->path("Site/channel.cdf");
    auto w = filledWizard(channelLocationOfPath(file), channelLocationOfPath(other));
    QVERIFY(w);
    // Only the existing file raises the replace question; the other does not exist, so it is not
    // asked about.
    env->prompts.answer(Prompts::No);
    w->finishButton()->click();
    QCOMPARE(env->prompts.messages(), QStringList{platform::replaceQuestion(file)});
    QCOMPARE(env->prompts.asked.first().buttons, Prompts::Yes | Prompts::No);
    QVERIFY(w->isVisible());
    // After No, neither file is written, not even the new one, and no page is added.
    QCOMPARE(readFile(file), QByteArray("my own channel file"));
    QVERIFY(!QFile::exists(other));
    QCOMPARE(form->PageControl1->count(), 0);

    // After Yes, both files are written in one Finish.
    env->prompts.answer(Prompts::Yes);
    w->finishButton()->click();
    QVERIFY(!w->isVisible());
    QVERIFY(readFile(file).startsWith("<CHANNEL\n"));
    // The second file is the PointCast one, as its first lines show.
    QVERIFY(readFile(other).startsWith("<CHANNEL\n   Title = \"My News\""));
}

void TestChannelWizard::savedLocationIsNotAskedTwice()
{
    // The save dialog asks before it gives a file that exists.
    const QString file = env->writeFile("ie.cdf", "old");
    // The explorer location starts as the default text, which the save button will replace.
    auto w = filledWizard("file:///", QString());
    QVERIFY(w);
    // PointCast is unticked so its empty location cannot stop Finish.
    w->PointCastBox->setChecked(false);
    // The queued answer is the path the save dialog will give.
    env->prompts.answer(file);
    w->ExplorerSaveBtn->click();
    QCOMPARE(env->prompts.asked.size(), 1);
    QCOMPARE(env->prompts.asked.first().dialog, "saveFile");
    // The filter offers both upper- and lower-case extensions.
    QCOMPARE(env->prompts.asked.first().filter, "Channel File (*.CDF)|*.CDF;*.cdf");
    QCOMPARE(w->ExplorerFileCombo->currentText(), "file://" + file);
    QCOMPARE(w->ExplorerPathEdit->text(), "file://" + file);
    w->finishButton()->click();
    // Still one prompt: the save dialog already confirmed the existing file, so Finish does not
    // ask again.
    QCOMPARE(env->prompts.asked.size(), 1);
    QVERIFY(!w->isVisible());
    QVERIFY(readFile(file).startsWith("<CHANNEL\n"));
    // Left with its default text first, then given by the save button.
    QCOMPARE(FieldHistory::read(TChannelWiz::HistoryKey, "ExpCDFLocation"),
             QStringList({"file:///", "file://" + file}));
}

void TestChannelWizard::historyKeepsATextOnce()
{
    // The two texts differ only in letter case, in the scheme and in the file name.
    for (const char* typed : {"http://www.example.com/a.html", "HTTP://www.example.com/A.html"}) {
        TChannelWiz w(*form, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Nothing to write, so each run ends on Finish without a prompt.
        w.ExplorerBox->setChecked(false);
        w.PointCastBox->setChecked(false);
        w.UrlCombo->setEditText(typed);
        leaveField(w.UrlCombo);
        w.finishButton()->click();
        QVERIFY(!w.isVisible());
    }
    // The second text matched the first without regard to case, so only the first spelling is
    // kept.
    QCOMPARE(FieldHistory::read(TChannelWiz::HistoryKey, "URL"), QStringList{"http://www.example.com/a.html"});
    // The next wizard offers it.
    TChannelWiz w(*form, nullptr);
    // A new wizard offers the saved text in its list but starts with an empty edit text.
    QCOMPARE(w.UrlCombo->count(), 1);
    QCOMPARE(w.UrlCombo->currentText(), QString());
}

void TestChannelWizard::layoutAndAccelerators()
{
    TChannelWiz w(*form, nullptr);
    w.show();
    // Only exposed, not active, since nothing here is typed.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int n = 1; n <= w.pageCount(); ++n) {
        // The accelerator check runs only on a page with no layout problem, so each failure
        // reports one problem, prefixed by the page heading.
        QString problem = layoutProblem(&w);
        if (problem.isEmpty())
            problem = acceleratorClash(&w);
        QVERIFY2(problem.isEmpty(), qPrintable(heading(w) + ": " + problem));
        w.Next();
    }
    // Next on the last page does not move past it, so the loop ends on step pageCount.
    QCOMPARE(w.step(), w.pageCount());
}

void TestChannelWizard::newDialogOpensTheWizard()
{
    // Stays false if no wizard ever runs as a modal dialog.
    bool seen = false;
    // The callback gets the wizard once it runs modally, records its title and step, and rejects
    // it so startNewItem can return.
    whenModal<TChannelWiz>([&seen](TChannelWiz* w) {
        seen = w->windowTitle() == "Channel Wizard" && w->step() == 1;
        w->done(QDialog::Rejected);
    });
    // The channel entry of the new-item dialog must open the wizard on its first step.
    startNewItem(*form, NewItem::ChannelButton, nullptr);
    QVERIFY(seen);
}

// Makes the application object and runs every test slot in the order they are declared. The moc
// include after it is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestChannelWizard)
#include "tst_channelwizard.moc"
