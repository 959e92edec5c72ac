// The ICQ panel wizard: the panels it writes, the ICQ client's registry
// entries it reads, its preview and its pages.
#include "app/Extensions.h"
#include "app/MainCommands.h"
#include "app/TMainForm.h"
#include "platform/Registry.h"
#include "platform/TSyntaxMemo.h"
#include "platform/WebView.h"
#include "settings/SettingsStore.h"
#include "support/ModalDialogs.h"
#include "support/PageScript.h"
#include "support/TestEnvironment.h"
#include "support/WebTestMain.h"
#include "wizards/IcqOwners.h"
#include "wizards/IcqPanel.h"
#include "wizards/IcqPictures.h"
#include "wizards/TICQPreview.h"
#include "wizards/TICQWizard.h"
#include "wizards/WizardAnswers.h"
#include "wizards/WizardLayoutCheck.h"
#include "wizards/Wizards.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using platform::Prompts;
using platform::Registry;
using platform::RegistryRoot;

namespace {

const QString Uin = QStringLiteral("12345678");
const QString Owner = QStringLiteral("Ann Lee");
const QString Base = QStringLiteral("http://pics.example/");

// Copies the editor's lines one by one into a plain list, so a written document can be compared
// directly with the list that icqPanelLines returns.
QStringList linesOf(const platform::TSyntaxMemo* memo)
{
    QStringList lines;
    for (int i = 0; i < memo->Lines().count(); ++i)
        lines << memo->Lines().at(i);
    return lines;
}

// The panel's buttons cell by cell, read from its markup: cells are divided by
// "|", the pictures of a cell (without "icq-" and ".gif") with blanks; a cell
// of text is "text". The frame's cell and the credit row are left out.
QString cellsOf(const QStringList& lines)
{
    // Captures the name between "icq-" and ".gif" inside a src attribute. The match ignores case,
    // so the upper-case forms (SRC=) and the lower-case forms (src=) are both read.
    static const QRegularExpression picture(QStringLiteral("src=\"[^\"]*icq-([a-z]+)\\.gif\""),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList cells;
    // Lines are skipped until the first one holding cellspacing="0", which is taken as the start
    // of the buttons' table. The outer frame line, which has cellpadding but no cellspacing, is
    // therefore never counted as a cell.
    bool inner = false;
    for (const QString& line : lines) {
        const QString l = line.toLower();
        if (l.contains(QLatin1String("cellspacing=\"0\""))) {
            inner = true;
            continue;
        }
        // Lines with colspan are the credit row, which is left out of the result just as the frame
        // is.
        if (!inner || l.contains(QLatin1String("colspan")))
            continue;
        // Each "<td" opens a new cell. A cell with valign="top" is recorded as "text"; any other
        // cell starts empty and collects picture names from this line onward.
        if (l.contains(QLatin1String("<td")))
            cells << (l.contains(QLatin1String("valign=\"top\"")) ? QStringLiteral("text") : QString());
        // Pictures go into the last cell opened, so a cell must have been opened before the first
        // picture. A line such as "<TD><IMG ... icq-separate.gif ...></TD>" first opens its cell
        // and then adds "separate" to it. The vertical chat panel puts all its pictures in one
        // cell, then a text cell, giving "head pageme ... foot|text".
        for (auto m = picture.globalMatch(line); m.hasNext();) {
            QString& cell = cells.last();
            cell += (cell.isEmpty() ? QString() : QStringLiteral(" ")) + m.next().captured(1);
        }
    }
    return cells.join(u'|');
}

// The tags opened and closed a different number of times; empty when none.
QString unbalancedTags(const QStringList& lines)
{
    // Lower-cases the whole panel, so "<TABLE" and "<table" are counted alike.
    const QString all = lines.join(u'\n').toLower();
    QStringList wrong;
    for (const char* tag : {"table", "tr", "td", "center", "a", "font", "b", "i"}) {
        const QString name = QLatin1String(tag);
        // An opening tag must be followed by a blank or ">". This keeps "<br>" from counting as
        // "b" and "<img" from counting as "i". Closing tags are counted only as the exact
        // "</name>". A result such as "td b" lists every name whose two counts differ.
        const auto opened = all.count(QRegularExpression(QStringLiteral("<") + name + QStringLiteral("[ >]")));
        const auto closed = all.count(QStringLiteral("</") + name + u'>');
        if (opened != closed)
            wrong << name;
    }
    return wrong.join(u' ');
}

// One <img> of the markup: its source and the width and height it declares.
struct Picture {
    QString src;
    int width = 0;
    int height = 0;
};

QList<Picture> picturesOf(const QStringList& lines)
{
    // The src must come right after "<img " and be followed by unquoted width and height, in the
    // order the panels write them. An image written in any other way is not counted.
    static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]*)\" width=(\\d+) height=(\\d+)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QList<Picture> out;
    for (const QString& line : lines)
        for (auto m = img.globalMatch(line); m.hasNext();) {
            const auto match = m.next();
            out << Picture{match.captured(1), match.captured(2).toInt(), match.captured(3).toInt()};
        }
    return out;
}

void addOwner(const QString& uin, const QString& name)
{
    // Stores the Name value under IcqKey\Owners\<uin> in the current user's hive. This is the
    // place that icqOwners and ReceiveICQOwnersName are expected to read from in the tests below.
    Registry::instance().writeValue(RegistryRoot::CurrentUser, IcqKey + QStringLiteral("\\Owners\\") + uin,
                                    QStringLiteral("Name"), name);
}

QString heading(const WizardFrame& w)
{
    // Looks for the label named "Heading" on the page of the current step. A page without one
    // yields an empty string, which the comparisons below would then report.
    auto* label = w.page(w.step())->findChild<QLabel*>(QStringLiteral("Heading"));
    return label ? label->text() : QString();
}

} // namespace

// QtTest runs the private slots in declaration order. It calls init before each test function and
// cleanup after it, and calls initTestCase once at the start. Each pair such as panelMarkup_data
// and panelMarkup provides the rows and the check.
class TestIcqWizard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void panelMarkup_data();
    void panelMarkup();
    void buttonLines_data();
    void buttonLines();
    void extras();
    void linkPack();
    void imageBase_data();
    void imageBase();
    void shippedPictures();
    void generateWritesIntoTheDocument();

    void ownersPresent();
    void ownersMissing();
    void ownersMalformed();
    void menuCommandAsksWithoutIcq();

    void kindsSetThePage_data();
    void kindsSetThePage();
    void navigation();
    void cancelAsks();
    void layoutAndAccelerators();
    void finishCopiesPictures();
    void finishStopsWhenPicturesCannotBeCopied();
    void browseSetsTheImageFolder();
    void previewShowsTheChosenPanel();
    void previewLoadsThePictures();
    void previewCloseReportsAFileLeft();

private:
    // Both members are created anew for every test function by init and destroyed by cleanup. The
    // form is always destroyed before the environment it was built in.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TMainForm> form;
};

void TestIcqWizard::initTestCase()
{
    // Clears any registered extensions and registers only the wizards, once for the whole run, so
    // the main form offers the ICQ command.
    clearExtensions();
    addExtension(&installWizards);
}

void TestIcqWizard::init()
{
    env = std::make_unique<TestEnvironment>();
    // Every test starts from a new environment, with its own files, registry and recorded prompts.
    env->markReturningUser();
    // Resets the shared wizard answers to their defaults, so answers given in one test do not
    // reach the next.
    wizardAnswers() = WizardAnswers();
    // The form is built after the environment and with no file arguments. Tests such as
    // generateWritesIntoTheDocument rely on PageControl1 starting with a count of 0.
    form = std::make_unique<TMainForm>(QStringList{});
}

void TestIcqWizard::cleanup()
{
    // Removes any preview presenter a test installed, so later tests do not call into a lambda
    // whose captured locals are gone.
    TICQWizard::setPreviewPresenter({});
    form.reset();
    env.reset();
}

void TestIcqWizard::panelMarkup_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QStringList>("comments");
    QTest::addColumn<QString>("greeting");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<bool>("lower");

    // Used for the panels that write no "<!--" comment line at all.
    const QStringList none;
    // The bracketed greeting and the full panel's greeting differ in wording, in case and in line
    // breaks. Each row names the exact text its panel must contain.
    const QString bracketed = "<B>Web-page Visitor - Communicate with [Ann Lee]<BR>\n"
                              "by using this ICQ Communication Panel</B><BR><BR>";
    const QString full = "<B>Web-Page visitor - Communicate with your Ann Lee <BR> by using this ICQ "
                         "Communication Panel</B><BR><BR>";
    // The full panel writes the same cells in both orientations, so both of its rows share this
    // string.
    const QString fullCells = "head|pageme pageuser|viewlist viewolist|joinchat joinochat|emailme installpanel|foot";
    QTest::newRow("chat, vertical") << "Chat Panel" << "Vertical" << none << bracketed
                                    << "head pageme pageuser joinchat joinochat emailme installpanel foot|text" << true;
    QTest::newRow("chat, horizontal")
        << "Chat Panel" << "Horizontal"
        << QStringList{"<!-- Chat Master Panel -->", "<!-- Chat Masters Panel -->"}
        << "<B>Web-Page Visitor - Communicate with Ann Lee<BR> by using this ICQ Communication Panel</B><BR><BR>"
        << "head|separate|joinchat joinochat|separate|emailme viewolist|foot" << false;
    // addRow fills in %s and names these rows "full, Vertical" and "full, Horizontal". Both rows
    // pass false for lower: the full panel writes upper-case tags even in its vertical form.
    for (const char* orientation : {"Vertical", "Horizontal"})
        QTest::addRow("full, %s", orientation)
            << "Full Panel" << orientation << QStringList{"<!-- Full Panel -->", "<!-- Full Panel -->"} << full
            << fullCells << false;
    QTest::newRow("list, vertical") << "List Panel" << "Vertical" << none << bracketed
                                    << "head pageme pageuser viewlist viewolist emailme installpanel foot|text" << true;
    QTest::newRow("list, horizontal")
        << "List Panel" << "Horizontal" << QStringList{"<!-- ListMaster Panel -->"} << bracketed
        << "head|pageme pageuser|seperate|viewlist viewolist|seperate|emailme joinochat|foot" << false;
    QTest::newRow("mini, vertical") << "Mini Panel" << "Vertical" << none << bracketed
                                    << "head pageme pageuser viewolist joinochat foot|text" << true;
    QTest::newRow("mini, horizontal") << "Mini Panel" << "Horizontal" << none << bracketed
                                      << "head|pageme pageuser|seperate|joinochat viewolist|foot" << false;
}

void TestIcqWizard::panelMarkup()
{
    QFETCH(QString, kind);
    QFETCH(QString, orientation);
    QFETCH(QStringList, comments);
    QFETCH(QString, greeting);
    QFETCH(QString, cells);
    QFETCH(bool, lower);
    const QStringList lines = icqPanelLines(kind, orientation, Uin, Owner, Base);
    QVERIFY(!lines.isEmpty());
    // filter keeps every line containing "<!--", in order, so both the text and the number of
    // comment lines must match. The horizontal chat panel, for example, writes two different ones.
    QCOMPARE(lines.filter(QStringLiteral("<!--")), comments);
    QVERIFY2(lines.join(u'\n').contains(greeting), qPrintable(lines.join(u'\n')));
    // The cells string checks which buttons appear, how they are grouped into table cells and in
    // what order, independent of the markup around them.
    QCOMPARE(cellsOf(lines), cells);
    QCOMPARE(unbalancedTags(lines), QString());
    // The vertical forms write their tags in lower case, the others in upper.
    const QString all = lines.join(u'\n');
    // Both directions are checked. A panel that mixed upper-case and lower-case tags would fail
    // one of the two comparisons.
    QCOMPARE(all.contains(QLatin1String("<A HREF")) || all.contains(QLatin1String("<TABLE")), !lower);
    QCOMPARE(all.contains(QLatin1String("<a href")) || all.contains(QLatin1String("<table")), lower);
    // The frame, the credit row and, beside vertical buttons, the explanation.
    QVERIFY(lines.contains(lower ? "<table border=\"1\" bgcolor=\"WHITE\" cellpadding=\"5\"><tr><td>"
                                 : "<TABLE BORDER=\"1\" BGCOLOR=\"WHITE\" CELLPADDING=\"5\"><TR><TD>"));
    // Exactly one credit row, whatever the kind and orientation.
    QCOMPARE(lines.filter(QStringLiteral("THIS SITE IS POWERED BY THE ")).size(), 1);
    QCOMPARE(lines.contains("<b>join chat</b> rooms and <b>receive ICQ paging</b> and <b>EmailExpress</b> directly "
                            "to your screen."),
             lower);
    // The mini panel alone is centred from outside its frame.
    QCOMPARE(lines.first() == QLatin1String("<CENTER>"), kind == "Mini Panel" && orientation == "Horizontal");
    // Every picture is looked up below the location given.
    for (const Picture& p : picturesOf(lines))
        QVERIFY2(p.src.startsWith(Base), qPrintable(p.src));
}

void TestIcqWizard::buttonLines_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("orientation");
    // Each row checks a run of lines starting at the first line equal to its first entry. The rows
    // in upper case come from horizontal forms, those in lower case from vertical ones, except the
    // full panel's.
    QTest::addColumn<QStringList>("expected"); // consecutive lines
    QTest::newRow("chat search by the number, between buttons")
        << "Chat Panel" << "Horizontal"
        << QStringList{"<A HREF=\"http://wwp.icq.com/scripts/Search.dll?to=12345678\">",
                       "<IMG SRC=\"http://pics.example/icq-joinchat.gif\" width=94 height=27 border=0 "
                       "alt=\"Join Chat Room\"></A><BR>"};
    // The last button of a cell ends its line with </TD> instead of <BR>, because the cell closes
    // right there.
    QTest::newRow("last button of a cell")
        << "Chat Panel" << "Horizontal"
        << QStringList{"<A HREF=\"http://www.icq.com/icqchat\">",
                       "<IMG SRC=\"http://pics.example/icq-joinochat.gif\" width=94 height=27 border=0 "
                       "alt=\"Join Other Chat Rooms\"></A></TD>"};
    QTest::newRow("chat separator")
        << "Chat Panel" << "Horizontal"
        << QStringList{"<TD><IMG SRC=\"http://pics.example/icq-separate.gif\" width=8 height=54 border=0></TD>"};
    QTest::newRow("full panel's e-mail button")
        << "Full Panel" << "Horizontal"
        << QStringList{"<A HREF=\"mailto:12345678@pager.icq.com\">",
                       "<IMG SRC=\"http://pics.example/icq-emailme.gif\" width=94 height=27 border=0 "
                       "alt=\"Email Express Me\"></A><BR>"};
    QTest::newRow("paging the number")
        << "Full Panel" << "Vertical"
        << QStringList{"<A HREF=\"http://wwp.icq.com/12345678\">",
                       "<IMG SRC=\"http://pics.example/icq-pageme.gif\" width=94 height=27 border=0 "
                       "alt=\"Page Me\"></A><BR>"};
    QTest::newRow("full panel's credit row")
        << "Full Panel" << "Horizontal"
        << QStringList{"<TR><TD COLSPAN=\"8\" ALIGN=\"CENTER\"><FONT FACE=\"arial\" SIZE=\"-2\">THIS SITE IS "
                       "POWERED BY THE <A HREF=\"http://www.icq.com/enablingsite.html\">ICQ COMMUNICATION "
                       "PANEL</A></FONT><BR><BR></TD></TR>"};
    QTest::newRow("vertical head")
        << "Mini Panel" << "Vertical"
        << QStringList{"<td>", "<a href=\"http://www.icq.com/\">",
                       "<img src=\"http://pics.example/icq-head.gif\" width=94 height=54 border=0 "
                       "alt=\"ICQ Communication Panel\"></a><br>"};
    QTest::newRow("vertical e-mail button")
        << "Chat Panel" << "Vertical"
        << QStringList{"<a href=\"mailto:12345678@pager.icq.com\">",
                       "<img src=\"http://pics.example/icq-emailme.gif\" width=94 height=27 border=0 "
                       "alt=\"EmailExpress Me\"></a><br>"};
    QTest::newRow("vertical foot ends the cell")
        << "List Panel" << "Vertical"
        << QStringList{"<img src=\"http://pics.example/icq-foot.gif\" width=94 height=54 border=0 "
                       "alt=\"Download ICQ\"></a><br>",
                       "</td>"};
    // With no list page given, the vertical list panel leaves this placeholder as the link target.
    QTest::newRow("vertical list page placeholder")
        << "List Panel" << "Vertical" << QStringList{"<a href=\"YOUR_LIST_PAGE\">"};
    // The horizontal list panel points View List at the number itself, unlike the vertical form's
    // placeholder.
    QTest::newRow("horizontal list leads to the number")
        << "List Panel" << "Horizontal"
        << QStringList{"<A HREF=\"12345678\">",
                       "<IMG SRC=\"http://pics.example/icq-viewlist.gif\" width=94 height=27 border=0 "
                       "alt=\"View List\"></A><BR>"};
}

void TestIcqWizard::buttonLines()
{
    QFETCH(QString, kind);
    QFETCH(QString, orientation);
    QFETCH(QStringList, expected);
    const QStringList lines = icqPanelLines(kind, orientation, Uin, Owner, Base);
    // indexOf finds only the first line equal to expected.first(). If that line occurs more than
    // once, such as "<td>", only the run after its first occurrence is checked.
    const qsizetype at = lines.indexOf(expected.first());
    QVERIFY2(at >= 0, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.mid(at, expected.size()), expected);
}

void TestIcqWizard::extras()
{
    // Without the additional text: no greeting and no explanation, the
    // buttons as they were.
    for (const QString& kind : {QStringLiteral("Chat Panel"), QStringLiteral("Full Panel")}) {
        // Extras that differ from the defaults only by turning the additional text off. The call
        // without extras below stands for the default, which includes the text.
        IcqPanelExtras bare;
        bare.additionalText = false;
        const QStringList with = icqPanelLines(kind, "Vertical", Uin, Owner, Base);
        const QStringList without = icqPanelLines(kind, "Vertical", Uin, Owner, Base, bare);
        QVERIFY(with.join(u' ').contains(Owner));
        QVERIFY(!without.join(u' ').contains(QLatin1String("Communicate with")));
        QVERIFY(!without.join(u' ').contains(QLatin1String("ICQ-Page")));
        // Removing "|text" from the cells of the full version must give the cells of the bare one.
        // Only the explanation cell may disappear; for the vertical chat panel this turns "...
        // installpanel foot|text" into "... installpanel foot".
        QCOMPARE(cellsOf(without), cellsOf(with).remove(QStringLiteral("|text")));
        QCOMPARE(unbalancedTags(without), QString());
    }
    // A list page given is where View List leads, in every panel that has it;
    // the bare "http://" keeps the placeholder.
    IcqPanelExtras list;
    // The blanks around the address are expected to be trimmed. The link line is upper-cased
    // before the comparison, because vertical forms write "<a href" and horizontal forms write "<A
    // HREF".
    list.listPage = QStringLiteral(" http://me.example/list.html ");
    for (const char* kind : {"List Panel", "Full Panel"})
        for (const char* orientation : {"Vertical", "Horizontal"}) {
            const QStringList lines = icqPanelLines(kind, orientation, Uin, Owner, Base, list);
            // A regular expression passed to indexOf must match the whole line, hence the leading
            // and trailing ".*".
            const qsizetype at = lines.indexOf(QRegularExpression(".*icq-viewlist.gif.*"));
            // The link sits on the line before the picture, so the picture must not be the first
            // line; otherwise at - 1 would be out of range.
            QVERIFY(at > 0);
            QCOMPARE(lines.at(at - 1).toUpper(), QStringLiteral("<A HREF=\"HTTP://ME.EXAMPLE/LIST.HTML\">"));
        }
    list.listPage = QStringLiteral("http://");
    QVERIFY(icqPanelLines("List Panel", "Vertical", Uin, Owner, Base, list).contains("<a href=\"YOUR_LIST_PAGE\">"));
    // A number read from another program's entries cannot leave its attribute.
    const QStringList odd = icqPanelLines("Full Panel", "Horizontal", "1\" onclick=\"x&2", Owner, Base);
    // The quote and the ampersand in the number come out as &quot; and &amp;, so the href value
    // ends where the panel's own quote ends it.
    QVERIFY(odd.contains("<A HREF=\"http://wwp.icq.com/1&quot; onclick=&quot;x&amp;2\">"));
    // An even number of quotes on every line shows that no attribute value was left open by the
    // odd number.
    for (const QString& line : odd)
        QVERIFY2(line.count(u'"') % 2 == 0, qPrintable(line));
}

void TestIcqWizard::linkPack()
{
    // The vertical link pack starts with its own comment line and writes each link on its own line
    // ending in <BR>. The horizontal form separates links with " |".
    const QStringList vertical = icqPanelLines("Link Pack", "Vertical", Uin, Owner, Base);
    QCOMPARE(vertical.first(), QStringLiteral("<!-- ICQ Link Pack -->"));
    QVERIFY(vertical.contains("<A HREF=\"http://wwp.icq.com/12345678\">Page Me</A><BR>"));
    QVERIFY(vertical.contains("<A HREF=\"mailto:12345678@pager.icq.com\">EmailExpress Me</A><BR>"));
    QVERIFY(vertical.contains("<B>Contact Ann Lee through ICQ:</B><BR>"));
    QCOMPARE(unbalancedTags(vertical), QString());
    const QStringList horizontal = icqPanelLines("Link Pack", "Horizontal", Uin, Owner, Base);
    QVERIFY(horizontal.contains("<A HREF=\"http://wwp.icq.com/12345678\">Page Me</A> |"));
    QVERIFY(horizontal.contains("<A HREF=\"http://www.icq.com/\">Download ICQ</A>"));
    // Text links only: nothing to look up or copy.
    QVERIFY(picturesOf(horizontal).isEmpty());
    // icqPanelPictures also lists nothing, so finishing with a link pack has nothing to copy.
    QVERIFY(icqPanelPictures("Link Pack", "Vertical").isEmpty());
    // An unknown kind has no panel.
    QVERIFY(icqPanelLines("Banner", "Vertical", Uin, Owner, Base).isEmpty());
    QVERIFY(icqPanelLines("chat panel", "Vertical", Uin, Owner, Base).isEmpty());
}

void TestIcqWizard::imageBase_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("base"); // "@" is the shipped pictures' folder
    QTest::newRow("empty") << "" << "@";
    QTest::newRow("the field's default") << "http://" << "@";
    QTest::newRow("blanks") << "  " << "@";
    QTest::newRow("web folder") << "http://pics.example/icq/" << "http://pics.example/icq/";
    // A missing final slash is added, so picture names can be appended to the base as they are.
    QTest::newRow("web folder without its slash") << "http://pics.example/icq" << "http://pics.example/icq/";
    QTest::newRow("folder from the browser") << "/home/ann/pictures" << "/home/ann/pictures/";
}

void TestIcqWizard::imageBase()
{
    QFETCH(QString, location);
    QFETCH(QString, base);
    // "@" is resolved at run time to the shipped pictures' folder, which ends in "/" as
    // shippedPictures checks.
    if (base == "@")
        base = icqPictureFolder();
    QCOMPARE(icqImageBase(location), base);
    // The written panel's pictures all start there.
    form->CreateNewTab(true);
    GenerateIcqPanel(*form, "Chat Panel", "Horizontal", Uin, Owner, location);
    const QList<Picture> pictures = picturesOf(linesOf(form->activeEditor()));
    // The horizontal chat panel's cells in panelMarkup_data are head, separate, joinchat
    // joinochat, separate, emailme viewolist and foot. That makes 8 pictures, with separate
    // counted twice.
    QCOMPARE(pictures.size(), 8);
    for (const Picture& p : pictures)
        QVERIFY2(p.src.startsWith(base) && p.src.size() > base.size() && !p.src.mid(base.size()).contains(u'/'),
                 qPrintable(p.src));
}

void TestIcqWizard::shippedPictures()
{
    // Every picture a panel refers to comes with the program, as a GIF of the
    // size the panel gives it.
    QVERIFY(icqPictureFolder().endsWith(u'/'));
    QStringList seen;
    for (const QString& kind : icqPanelKinds())
        for (const char* orientation : {"Vertical", "Horizontal"}) {
            const QStringList lines = icqPanelLines(kind, orientation, Uin, Owner, icqPictureFolder());
            QStringList named;
            for (const Picture& p : picturesOf(lines)) {
                // The format is read from the file itself, so a picture with a .gif name but other
                // contents fails here.
                QImageReader reader(p.src);
                QCOMPARE(reader.format(), QByteArray("gif"));
                const QImage image = reader.read();
                QVERIFY2(!image.isNull(), qPrintable(p.src + ": " + reader.errorString()));
                // The decoded size must equal the width and height the markup declares for that
                // picture.
                QCOMPARE(image.size(), QSize(p.width, p.height));
                named << QFileInfo(p.src).fileName();
            }
            // Duplicates are removed before comparing, because the horizontal chat panel shows
            // separate twice. icqPanelPictures must give the same names in order of first
            // appearance.
            named.removeDuplicates();
            QCOMPARE(icqPanelPictures(kind, orientation), named);
            seen << named;
        }
    seen.removeDuplicates();
    // The data of panelMarkup_data uses twelve names: head, foot, pageme, pageuser, viewlist,
    // viewolist, joinchat, joinochat, emailme, installpanel, separate and seperate. The link pack
    // uses none.
    QCOMPARE(seen.size(), 12);
}

void TestIcqWizard::generateWritesIntoTheDocument()
{
    // An unknown kind writes nothing and opens no document.
    GenerateIcqPanel(*form, QString(), "Horizontal", Uin, Owner, Base);
    GenerateIcqPanel(*form, "Banner", "Horizontal", Uin, Owner, Base);
    QCOMPARE(form->PageControl1->count(), 0);
    // With no document a new one takes the panel.
    GenerateIcqPanel(*form, "Mini Panel", "Vertical", Uin, Owner, Base);
    QCOMPARE(form->PageControl1->count(), 1);
    // With no document open, the new document holds exactly the panel's lines and nothing else.
    QCOMPARE(linesOf(form->activeEditor()), icqPanelLines("Mini Panel", "Vertical", Uin, Owner, Base));
    // In a document the panel goes after the last line, as one undo step.
    form->activeEditor()->Lines().setText("<BODY>\n</BODY>");
    GenerateIcqPanel(*form, "List Panel", "Horizontal", Uin, Owner, Base);
    const QStringList lines = linesOf(form->activeEditor());
    // The panel is appended after the existing lines, which stay unchanged in front of it.
    QCOMPARE(lines.mid(0, 2), (QStringList{"<BODY>", "</BODY>"}));
    QCOMPARE(lines.mid(2), icqPanelLines("List Panel", "Horizontal", Uin, Owner, Base));
    // One Undo takes back the whole panel, so it was inserted as a single step. The document
    // itself stays open, as the tab count shows.
    form->activeEditor()->Undo();
    QCOMPARE(linesOf(form->activeEditor()), (QStringList{"<BODY>", "</BODY>"}));
    QCOMPARE(form->PageControl1->count(), 1);
}

void TestIcqWizard::ownersPresent()
{
    addOwner(Uin, Owner);
    addOwner("87654321", "Bo Chen");
    // icqInstalled becomes true as soon as the owner entries exist under IcqKey.
    QVERIFY(icqInstalled());
    // Numbers are listed in the order they were written.
    QCOMPARE(icqOwners(), (QStringList{Uin, "87654321"}));
    TICQWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.UinCombo->count(), 2);
    QCOMPARE(w.UinCombo->itemText(1), QStringLiteral("87654321"));
    // The first number is chosen on opening, and its owner's name fills the name field.
    QCOMPARE(w.UinCombo->currentText(), Uin);
    QCOMPARE(w.NameEdit->text(), Owner);
    // Choosing the second number shows its owner's name.
    w.UinCombo->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices. The signal is
    // emitted by hand, so the wizard looks up the name as it would after a click.
    Q_EMIT w.UinCombo->activated(1);
    QCOMPARE(w.NameEdit->text(), QStringLiteral("Bo Chen"));
    // What the user typed outlives the wizard becoming active again (as on
    // returning from the preview), and a number added meanwhile is listed.
    w.UinCombo->setEditText("55555");
    w.NameEdit->setText("Cy");
    addOwner("99", "Di");
    // A number added after the wizard opened shows up once refreshOwners runs, while the edited
    // number and name stay as typed.
    w.refreshOwners();
    QCOMPARE(w.UinCombo->count(), 3);
    QCOMPARE(w.UinCombo->currentText(), QStringLiteral("55555"));
    QCOMPARE(w.NameEdit->text(), QStringLiteral("Cy"));
    // Finish writes the panel with the fields' texts.
    w.PanelList->setCurrentRow(1);
    w.FinishClick();
    QVERIFY(!w.isVisible());
    const QString written = linesOf(form->activeEditor()).join(u'\n');
    QVERIFY(written.contains("Communicate with your Cy <BR>"));
    for (const char* link : {"http://wwp.icq.com/55555\"", "Search.dll?to=55555\"", "mailto:55555@pager.icq.com\""})
        QVERIFY2(written.contains(QLatin1String(link)), link);
    // The image field was left unchanged, so every src, counted without regard to case, starts
    // with the shipped pictures' folder.
    QCOMPARE(written.count(QStringLiteral("src=\""), Qt::CaseInsensitive),
             written.count(QStringLiteral("src=\"") + icqPictureFolder(), Qt::CaseInsensitive));
    // Only the entries named are read: a number that is a key path reads nothing.
    QCOMPARE(ReceiveICQOwnersName(Uin), Owner);
    // A number containing "\..\" must not reach another owner's entry. It reads nothing, as does a
    // number with no entry.
    QCOMPARE(ReceiveICQOwnersName("12345678\\..\\87654321"), QString());
    QCOMPARE(ReceiveICQOwnersName("404"), QString());
}

void TestIcqWizard::ownersMissing()
{
    // A new environment has no ICQ key, so there are no owners and the number field's list is
    // empty.
    QVERIFY(!icqInstalled());
    QVERIFY(icqOwners().isEmpty());
    TICQWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.UinCombo->count(), 0);
    QCOMPARE(w.UinCombo->currentText(), QString());
    QCOMPARE(w.NameEdit->text(), QString());
    // The user types the number and the name.
    w.PanelList->setCurrentRow(0);
    w.VerticalRadio->setChecked(true);
    w.UinCombo->setEditText("4242");
    w.NameEdit->setText("Eve");
    QCOMPARE(ReceiveICQOwnersName("4242"), QString());
    w.FinishClick();
    // The document matches the generated panel line for line, with the shipped folder as the
    // default base.
    QCOMPARE(linesOf(form->activeEditor()),
             icqPanelLines("Chat Panel", "Vertical", "4242", "Eve", icqPictureFolder()));
    // Reading left the other program's keys as they were: none.
    QVERIFY(!Registry::instance().keyExists(RegistryRoot::CurrentUser, "\\Software\\Mirabilis"));
}

void TestIcqWizard::ownersMalformed()
{
    // A hive written by hand: an owner without a name, one whose name is no
    // string, a line that is nothing the format knows, and an Owners key
    // without subkeys elsewhere.
    QFile::remove(Registry::instance().hivePath(RegistryRoot::CurrentUser));
    env->writeFile("config/tavrel/HKEY_CURRENT_USER.reg",
                   "Windows Registry Editor Version 5.00\r\n\r\n"
                   "[HKEY_CURRENT_USER\\Software\\Mirabilis\\ICQ\\Owners\\3333]\r\n"
                   "this line is not a value\r\n\r\n"
                   "[HKEY_CURRENT_USER\\Software\\Mirabilis\\ICQ\\Owners\\2222]\r\n"
                   "\"Name\"=dword:00000007\r\n\r\n"
                   "[HKEY_CURRENT_USER\\Software\\Mirabilis\\ICQ\\Owners\\12345678]\r\n"
                   "\"Name\"=\"Ann Lee\"\r\n");
    // Points Registry at the environment's registry directory, where the hand-written file was
    // placed.
    Registry::instance().setDirectory(env->registryDir());
    // Every Owners subkey is listed in file order, including those whose Name is missing or is not
    // a string.
    QCOMPARE(icqOwners(), (QStringList{"3333", "2222", Uin}));
    TICQWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The first number has no usable name, so the name field stays empty instead of showing an
    // error.
    QCOMPARE(w.UinCombo->currentText(), QStringLiteral("3333"));
    QCOMPARE(w.NameEdit->text(), QString());
    // Index 2 is the one owner with a string name; choosing it fills the field.
    w.UinCombo->setCurrentIndex(2);
    Q_EMIT w.UinCombo->activated(2);
    QCOMPARE(w.NameEdit->text(), Owner);

    // Owners without any number: nothing listed, the number is typed.
    Registry::instance().deleteKey(RegistryRoot::CurrentUser, IcqKey);
    Registry::instance().createKey(RegistryRoot::CurrentUser, IcqKey + "\\Owners");
    Registry::instance().writeValue(RegistryRoot::CurrentUser, IcqKey, "Owners", "not a key");
    QVERIFY(icqInstalled());
    QVERIFY(icqOwners().isEmpty());
    TICQWizard fresh(*form, nullptr);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowActive(&fresh));
    QCOMPARE(fresh.UinCombo->count(), 0);
    QCOMPARE(fresh.NameEdit->text(), QString());
}

void TestIcqWizard::menuCommandAsksWithoutIcq()
{
    const QString question = "ICQ has not been detected on your system, are you sure you want to run the ICQ wizard?";
    QAction* command = form->commands().action(Cmd::InsIcq);
    QVERIFY(command);
    QCOMPARE(command->text(), QStringLiteral("IC&Q..."));
    QCOMPARE(command->statusTip(), QStringLiteral("Select one of the many ICQ panels"));
    // installed says whether IcqKey exists, answer is the reply queued for the question (none when
    // nothing is asked), and opens says whether the wizard must appear.
    struct Case {
        bool installed;
        QVariant answer;
        bool opens;
    };
    // No and Cancel both stop the command; only Yes, or an installed ICQ, opens the wizard. The
    // key is created only in the last case, so the first three still see no ICQ.
    for (const Case& c : {Case{false, Prompts::No, false}, Case{false, Prompts::Cancel, false},
                          Case{false, Prompts::Yes, true}, Case{true, QVariant(), true}}) {
        env->prompts.asked.clear();
        if (c.installed)
            Registry::instance().createKey(RegistryRoot::CurrentUser, IcqKey);
        if (c.answer.isValid())
            env->prompts.answer(c.answer);
        bool shown = false;
        // trigger runs the modal wizard's event loop and returns only when it ends. A timer firing
        // every 10 ms is what spots the wizard and closes it from inside that loop. When no wizard
        // opens, trigger returns at once and shown stays false.
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, this, [&shown] {
            if (auto* w = qobject_cast<TICQWizard*>(QApplication::activeModalWidget())) {
                shown = true;
                // done(Rejected) ends the wizard's modal loop, which lets command->trigger()
                // return.
                w->done(QDialog::Rejected);
            }
        });
        closer.start();
        command->trigger();
        closer.stop();
        QCOMPARE(shown, c.opens);
        // The question is asked only when no ICQ was found, and it offers Yes, No and Cancel.
        QCOMPARE(env->prompts.messages(), c.installed ? QStringList() : QStringList{question});
        if (!c.installed)
            QCOMPARE(env->prompts.asked.first().buttons, Prompts::Yes | Prompts::No | Prompts::Cancel);
    }
}

void TestIcqWizard::kindsSetThePage_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("chat") << 0 << "This panel is for site owners who have their own ICQ chat room(s)." << true;
    QTest::newRow("full") << 1 << "This panel displays all the features available by ICQ" << false;
    QTest::newRow("list") << 2 << "This panel allows site owners to have quick access to their own ICQ list page."
                          << true;
    QTest::newRow("mini") << 3
                          << "This panel is the smallest out of the collection of communication panels, this panel "
                             "allows you to conmunicate with your friends and other ICQ users, join available chat "
                             "rooms and view other peoples chat rooms."
                          << true;
    // The link pack has no description, so the label is empty rather than showing the "No
    // Communication Panel Selected" text.
    QTest::newRow("link pack") << 4 << "" << true;
}

void TestIcqWizard::kindsSetThePage()
{
    QFETCH(int, row);
    QFETCH(QString, description);
    QFETCH(bool, vertical);
    TICQWizard w(*form, nullptr);
    // The wizard starts at step 1 with no kind chosen. The form choice and Preview stay disabled
    // until a kind is chosen.
    QCOMPARE(w.step(), 1);
    QCOMPARE(w.windowTitle(), QStringLiteral("ICQ Panel Wizard"));
    QCOMPARE(w.PanelList->count(), 5);
    QCOMPARE(w.DescriptionLabel->text(), QStringLiteral("No Communication Panel Selected"));
    QVERIFY(w.HorizontalRadio->isChecked());
    QVERIFY(!w.HorizontalRadio->isEnabled() && !w.VerticalRadio->isEnabled() && !w.PreviewButton->isEnabled());
    // From the vertical form of another kind.
    w.PanelList->setCurrentRow(row == 0 ? 2 : 0);
    w.VerticalRadio->setChecked(true);
    w.PanelList->setCurrentRow(row);
    QCOMPARE(w.kind(), icqPanelKinds().at(row));
    QCOMPARE(w.DescriptionLabel->text(), description);
    // Only the full panel (row 1) has no vertical form, so only its row disables the Vertical
    // button.
    QCOMPARE(w.VerticalRadio->isEnabled(), vertical);
    QVERIFY(w.HorizontalRadio->isEnabled() && w.PreviewButton->isEnabled());
    // A form the kind does not have is not left chosen.
    QCOMPARE(w.orientation(), vertical ? QStringLiteral("Vertical") : QStringLiteral("Horizontal"));
    // Nothing chosen again: back to the start.
    w.PanelList->clearSelection();
    QCOMPARE(w.kind(), QString());
    QCOMPARE(w.DescriptionLabel->text(), QStringLiteral("No Communication Panel Selected"));
    QVERIFY(!w.HorizontalRadio->isEnabled() && !w.PreviewButton->isEnabled());
}

void TestIcqWizard::navigation()
{
    TICQWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Help stays disabled, and Back is disabled on the first page.
    QVERIFY(!w.helpButton()->isEnabled());
    QVERIFY(!w.backButton()->isEnabled());
    // The heading's numbers do not count the welcome page: step 2 shows "Step 1 - Panel Type".
    w.nextButton()->click();
    QCOMPARE(heading(w), QStringLiteral("Step 1 - Panel Type"));
    QVERIFY(w.backButton()->isEnabled());
    // No kind: a beep, the warning, and the page stays.
    w.nextButton()->click();
    QCOMPARE(w.step(), 2);
    QCOMPARE(env->prompts.beeps, 1);
    QCOMPARE(env->prompts.messages(), QStringList{"Enter a ICQ panel type before continuing with the wizard"});
    QCOMPARE(env->prompts.asked.first().buttons, Prompts::Ok);
    w.PanelList->setCurrentRow(3);
    const QStringList headings{"Step 2 - ICQ User Information", "Step 3 - Extra Information",
                               "Step 4 - List Page Information", "Finished"};
    // Row 3, the mini panel, passes step 2. Four more clicks reach "Finished" at step 6, where
    // Next is disabled.
    for (const QString& h : headings) {
        w.nextButton()->click();
        QCOMPARE(heading(w), h);
    }
    QVERIFY(!w.nextButton()->isEnabled());
    QVERIFY(w.findChild<QLabel*>("MakerLink")->text().contains("href=\"http://www.mirabilis.com/\""));
    // Back goes one step at a time from 6 down to 1, where it is disabled again, and asks nothing
    // on the way.
    for (int n = 5; n >= 1; --n) {
        w.backButton()->click();
        QCOMPARE(w.step(), n);
    }
    QVERIFY(!w.backButton()->isEnabled());
    QCOMPARE(env->prompts.asked.size(), 1);
    // Finish with the page's defaults: the horizontal mini panel.
    w.finishButton()->click();
    // Going back did not clear the mini panel choice. Finish from step 1 writes it horizontally,
    // with an empty number and name and the shipped pictures.
    QCOMPARE(linesOf(form->activeEditor()), icqPanelLines("Mini Panel", "Horizontal", "", "", icqPictureFolder()));
}

void TestIcqWizard::cancelAsks()
{
    TICQWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Next moves to step 2, so the check below can show that a refused cancel keeps the current
    // step.
    w.Next();
    env->prompts.answer(Prompts::No);
    w.cancelButton()->click();
    QCOMPARE(env->prompts.asked.size(), 1);
    QCOMPARE(env->prompts.asked.first().text, QStringLiteral("Are your sure you want to cancel the ICQ Panel Wizard?"));
    QCOMPARE(env->prompts.asked.first().buttons, Prompts::Yes | Prompts::No);
    QVERIFY(w.isVisible());
    QCOMPARE(w.step(), 2);
    env->prompts.answer(Prompts::Yes);
    // Escape asks the same question as the Cancel button. With Yes queued, the wizard closes as
    // Rejected and writes nothing.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QCOMPARE(form->PageControl1->count(), 0);
}

void TestIcqWizard::layoutAndAccelerators()
{
    TICQWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A kind is chosen first so that Next can pass step 2 and reach every page.
    w.PanelList->setCurrentRow(0);
    for (int n = 1; n <= w.pageCount(); ++n) {
        // Each page is checked for layout first and for accelerators only if its layout is right,
        // so one problem is reported per page.
        QString problem = layoutProblem(&w);
        if (problem.isEmpty())
            problem = acceleratorClash(&w);
        QVERIFY2(problem.isEmpty(), qPrintable(heading(w) + ": " + problem));
        w.Next();
    }
    QCOMPARE(w.step(), w.pageCount());
    // The fields are read by their captions.
    QCOMPARE(w.UinCombo->accessibleName(), QStringLiteral("ICQ Personal UIN Number:"));
    QCOMPARE(w.ImageUrlEdit->accessibleName(), QStringLiteral("Image URL:"));
    QCOMPARE(w.PanelList->accessibleName(), QStringLiteral("Panel Type:"));
    QCOMPARE(w.AdditionalTextBox->toolTip(), QStringLiteral("Show additional text with the panel"));
}

void TestIcqWizard::finishCopiesPictures()
{
    // A folder of the user's with a picture of one of the names, their own.
    const QByteArray mine = "the user's own picture";
    const QString folder = env->path("site/images");
    env->writeFile("site/images/icq-head.gif", mine);
    const QByteArray shippedFoot = readFile(icqPictureFolder() + "icq-foot.gif");
    env->writeFile("site/images/icq-foot.gif", shippedFoot); // already there as shipped
    const QStringList needed = icqPanelPictures("Mini Panel", "Horizontal");
    // The same folder is used for both answers: first No keeps the user's picture, then Yes
    // replaces it.
    for (const bool replace : {false, true}) {
        env->prompts.asked.clear();
        TICQWizard w(*form, nullptr);
        // Row 3 with the default horizontal form gives the mini horizontal panel whose pictures
        // are listed in needed.
        w.PanelList->setCurrentRow(3);
        w.ImageUrlEdit->setText(folder);
        env->prompts.answer(replace ? Prompts::Yes : Prompts::No);
        w.FinishClick();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // Asked once, about the user's own file only.
        QCOMPARE(env->prompts.messages(), QStringList{icqReplaceQuestion(folder + "/icq-head.gif")});
        QCOMPARE(readFile(folder + "/icq-head.gif"),
                 replace ? readFile(icqPictureFolder() + "icq-head.gif") : mine);
        // Every other picture the panel needs now equals its shipped copy.
        for (const QString& file : needed)
            if (file != "icq-head.gif")
                QCOMPARE(readFile(folder + u'/' + file), readFile(icqPictureFolder() + file));
        // Only what the panel shows is copied.
        QVERIFY(!QFile::exists(folder + "/icq-joinchat.gif"));
        // The written panel refers to the copied pictures through the folder followed by "/".
        QVERIFY(linesOf(form->activeEditor()).join(u'\n').contains("SRC=\"" + folder + "/icq-pageme.gif\""));
    }
    // A web address or a path of the web site copies nothing.
    QCOMPARE(icqLocalPictureFolder("http://pics.example/"), QString());
    QCOMPARE(icqLocalPictureFolder("/images/of/the/site/"), QString());
    QCOMPARE(icqLocalPictureFolder(QUrl::fromLocalFile(folder).toString()), folder);
}

void TestIcqWizard::finishStopsWhenPicturesCannotBeCopied()
{
    // A folder where a picture's name is taken by a folder: nothing can be
    // written there, the wizard says so and stays with its answers.
    const QString folder = env->path("site");
    // A folder holding a file takes the name icq-foot.gif. The horizontal chat panel needs that
    // picture, so it can be neither written nor replaced.
    QVERIFY(QDir().mkpath(folder + "/icq-foot.gif/inside"));
    TICQWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.PanelList->setCurrentRow(0);
    w.ImageUrlEdit->setText(folder + "/");
    w.FinishClick();
    // The wizard stays open, reports one message naming the blocked file, and writes no document.
    QVERIFY(w.isVisible());
    QCOMPARE(env->prompts.asked.size(), 1);
    QVERIFY2(env->prompts.asked.first().text.contains("icq-foot.gif"), qPrintable(env->prompts.asked.first().text));
    QCOMPARE(form->PageControl1->count(), 0);
    // The blocking folder and its contents are left as they were.
    QVERIFY(QFileInfo(folder + "/icq-foot.gif/inside").isDir());
}

void TestIcqWizard::browseSetsTheImageFolder()
{
    TICQWizard w(*form, nullptr);
    // The queued answer is the folder the browse dialog returns; the field then shows exactly that
    // path.
    env->prompts.answer(env->path("pictures"));
    w.BrowseButton->click();
    QCOMPARE(env->prompts.asked.first().dialog, QStringLiteral("folder"));
    QCOMPARE(w.ImageUrlEdit->text(), env->path("pictures"));
    // Cancelled: the field keeps its text.
    w.BrowseButton->click();
    QCOMPARE(w.ImageUrlEdit->text(), env->path("pictures"));
}

void TestIcqWizard::previewShowsTheChosenPanel()
{
    TICQWizard w(*form, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Row 2 with Vertical checked: the vertical list panel, with a number and a name typed in.
    w.PanelList->setCurrentRow(2);
    w.VerticalRadio->setChecked(true);
    w.UinCombo->setEditText(Uin);
    w.NameEdit->setText(Owner);
    QString file;
    QByteArray page;
    QString caption;
    // The presenter receives the preview in place of showing it. The test records the title, the
    // file name and the page, then closes the preview the way its Close button does.
    TICQWizard::setPreviewPresenter([&](TICQPreview& preview) {
        caption = preview.windowTitle();
        file = preview.pageFile();
        page = readFile(file);
        preview.CloseClick();
    });
    w.PreviewButton->click();
    QCOMPARE(caption, QStringLiteral("ICQ Panel Preview"));
    QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("tempview.htm"));
    // The chosen kind and form, without the owner's number and name, with
    // the shipped pictures; nothing around it.
    const QStringList expected = icqPanelLines("List Panel", "Vertical", "", "", icqPictureFolder());
    // The page holds exactly the panel's lines, each ending in CRLF, read back as UTF-8. The typed
    // number and name are not used in the preview.
    QCOMPARE(QString::fromUtf8(page), expected.join("\r\n") + "\r\n");
    // Closing the preview removes its file and opens no document. It also leaves no override
    // cursor behind.
    QVERIFY(!QFile::exists(file));
    QCOMPARE(form->PageControl1->count(), 0);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestIcqWizard::previewLoadsThePictures()
{
    const QStringList lines = icqPanelLines("Full Panel", "Horizontal", "", "", icqPictureFolder());
    TICQPreview preview(lines, nullptr);
    QVERIFY(preview.browser());
    // The spy records pageLoaded. The page may take up to 60 seconds to load, and its first
    // argument must be true.
    QSignalSpy loaded(&preview, &TICQPreview::pageLoaded);
    preview.show();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    QVERIFY(loaded.wait(60000));
    QCOMPARE(loaded.first().first().toBool(), true);
    QCOMPARE(preview.browser()->url(), QUrl::fromLocalFile(preview.pageFile()));
    // Every button shows its picture.
    const QString check = "Promise.all(Array.from(document.images).map(i => i.decode().then(() => i.naturalWidth > 0,"
                          " () => false))).then(r => r.length + ':' + r.every(x => x))";
    // The script stores its promise's result in window.done and returns 0 at once. The result is
    // then read back in a separate call.
    evaluateInPage(preview.browser(), check + ".then(s => { window.done = s; }); 0");
    QString result;
    // Polls window.done for up to 20 seconds until the decode check has filled it in.
    QTRY_VERIFY_WITH_TIMEOUT(!(result = evaluateInPage(preview.browser(), "window.done || ''").toString()).isEmpty(), 20000);
    // The result must be the number of pictures followed by ":true". For the horizontal full
    // panel's ten pictures, from head through foot, that is "10:true".
    QCOMPARE(result, QString::number(picturesOf(lines).size()) + ":true");
    QVERIFY(env->prompts.asked.isEmpty());
    const QString file = preview.pageFile();
    preview.closeButton()->click();
    QVERIFY(!preview.isVisible());
    // Closing the preview removes its page file and reports nothing.
    QVERIFY(!QFile::exists(file));
    QVERIFY(env->prompts.asked.isEmpty());
}

void TestIcqWizard::previewCloseReportsAFileLeft()
{
    TICQPreview preview(icqPanelLines("Chat Panel", "Horizontal", "", "", icqPictureFolder()), nullptr);
    // The page's name taken by a folder with a file in it: it cannot be removed.
    const QString file = preview.pageFile();
    // The written page is replaced by a folder holding a file. The removal on close then cannot
    // succeed.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file + "/held"));
    preview.CloseClick();
    QCOMPARE(env->prompts.beeps, 1);
    QCOMPARE(env->prompts.messages(), QStringList{"There was an error trying to free resources."});
    // The error is reported with a beep and one message, yet the preview still ends as Accepted.
    QCOMPARE(preview.result(), int(QDialog::Accepted));
}

TAVREL_WEB_TEST_MAIN(TestIcqWizard)

#include "tst_icqwizard.moc"
