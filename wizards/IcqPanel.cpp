/*
 * Writes the ICQ communication panels as HTML lines. icqPanelLines fills a Form from the UIN,
 * image base and extras, then chooses by kind among a one-column vertical table, a horizontal row
 * of cells and a text-only link pack; writeButton writes each picture button from its info and
 * link target. icqPanelPictures calls icqPanelLines with a marker as image base to learn which
 * pictures a kind uses. GenerateIcqPanel appends the lines to the target document, and an unknown
 * kind gives no lines, so nothing is written.
 */
#include "wizards/IcqPanel.h"

#include "platform/Paths.h"
#include "wizards/PageGeneration.h"

#include <QList>

namespace {

const QString IcqSite = QStringLiteral("http://www.icq.com/");
const QString Pager = QStringLiteral("http://wwp.icq.com");
const QString PagerMailDomain = QStringLiteral("pager.icq.com");
const QString ListPagePlaceholder = QStringLiteral("YOUR_LIST_PAGE");

enum class Button {
    Head, PageMe, PageUser, JoinChat, JoinOtherChat, EmailMe, InstallPanel, ViewList, ViewOtherLists, Foot
};

// One cell of a horizontal panel: its buttons, or a separator when empty.
using Cell = QList<Button>;

// How a panel is written: the tag case of its form, its names and targets.
struct Form {
    // True for the vertical forms, which write lower-case tags.
    bool lower = false;
    QString base;  // before each picture's file name
    QString uin;   // escaped for attributes
    // Where the View List button links.
    QString listTarget;
    QString separator; // the separator picture's file name
    // Set only for the Full Panel; it changes the Email Me alt text.
    bool full = false;
};

// Text that goes inside a double-quoted attribute.
QString attribute(QString text)
{
    // "&" is replaced first so the ampersands of the entities added afterwards are not escaped
    // again; a"b<c becomes a&quot;b&lt;c. ">" and apostrophes are left as they are.
    return text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'"', QStringLiteral("&quot;"))
        .replace(u'<', QStringLiteral("&lt;"));
}

// A button's picture file, its height in pixels (writeButton always writes width 94) and its alt
// text.
struct ButtonInfo {
    const char* file;
    int height;
    const char* alt;
};

ButtonInfo info(Button b, bool full)
{
    switch (b) {
    case Button::Head: return {"icq-head.gif", 54, "ICQ Communication Panel"};
    case Button::PageMe: return {"icq-pageme.gif", 27, "Page Me"};
    case Button::PageUser: return {"icq-pageuser.gif", 27, "Page User"};
    case Button::JoinChat: return {"icq-joinchat.gif", 27, "Join Chat Room"};
    case Button::JoinOtherChat: return {"icq-joinochat.gif", 27, "Join Other Chat Rooms"};
    case Button::EmailMe: return {"icq-emailme.gif", 27, full ? "Email Express Me" : "EmailExpress Me"};
    case Button::InstallPanel: return {"icq-installpanel.gif", 27, "Install Panel"};
    case Button::ViewList: return {"icq-viewlist.gif", 27, "View List"};
    case Button::ViewOtherLists: return {"icq-viewolist.gif", 27, "View Other Lists"};
    case Button::Foot: return {"icq-foot.gif", 54, "Download ICQ"};
    }
    // Reached only for a value outside the enumerators.
    return {"", 0, ""};
}

QString target(Button b, const Form& f)
{
    switch (b) {
    case Button::Head:
    case Button::Foot: return IcqSite;
    // f.uin is already attribute-escaped, and here it goes into URLs and the mailto address as it
    // is.
    case Button::PageMe: return Pager + u'/' + f.uin;
    case Button::PageUser: return Pager + u'/';
    case Button::JoinChat: return Pager + QStringLiteral("/scripts/Search.dll?to=") + f.uin;
    case Button::JoinOtherChat: return IcqSite + QStringLiteral("icqchat");
    case Button::EmailMe: return QStringLiteral("mailto:") + f.uin + u'@' + PagerMailDomain;
    case Button::InstallPanel: return IcqSite + QStringLiteral("enablingsite.html");
    case Button::ViewList: return f.listTarget;
    case Button::ViewOtherLists: return IcqSite + QStringLiteral("extras.html");
    }
    return QString();
}

// A button's two lines; `ending` follows its closing tag.
void writeButton(QStringList& out, Button b, const Form& f, const QString& ending)
{
    const ButtonInfo i = info(b, f.full);
    // Tag and attribute names follow f.lower; width, height, border and alt are lower-case in both
    // forms.
    const QString a = f.lower ? QStringLiteral("a") : QStringLiteral("A");
    out << u'<' + a + (f.lower ? QStringLiteral(" href=\"") : QStringLiteral(" HREF=\"")) + target(b, f)
            + QStringLiteral("\">");
    out << (f.lower ? QStringLiteral("<img src=\"") : QStringLiteral("<IMG SRC=\"")) + f.base
            + QLatin1String(i.file) + QStringLiteral("\" width=94 height=") + QString::number(i.height)
            + QStringLiteral(" border=0 alt=\"") + QLatin1String(i.alt) + QStringLiteral("\"></") + a + u'>'
            + ending;
}

// Written beside the vertical panel's buttons when additional text is chosen.
const char* const Explanation[] = {
    "You can <b>ICQ-Page</b> the owner of this web page as well as other users or you can <b>EmailExpress</b> him "
    "<b>right from here with no additional software</b>. Your message will be instantly delivered.",
    "If the user is online, the message will popup on his screen if he is offline it will be stored and forwarded "
    "to him as soon as he connects to the internet.",
    "Installing the <b>ICQ client</b> will enable you to know if your peers are online and <b>communicate "
    "directly</b> with them,",
    "<b>join chat</b> rooms and <b>receive ICQ paging</b> and <b>EmailExpress</b> directly to your screen.",
};

QString creditRow(bool lower, const QString& fontEnd)
{
    const QString link = lower ? QStringLiteral("<a href=\"") + IcqSite
            + QStringLiteral("enablingsite.html\">ICQ COMMUNICATION PANEL</a>")
                               : QStringLiteral("<A HREF=\"") + IcqSite
            + QStringLiteral("enablingsite.html\">ICQ COMMUNICATION PANEL</A>");
    // Spans eight columns. fontEnd closes the font: the vertical panel passes "</font>", the
    // horizontal panel passes its layout's creditEnd, which the Full Panel extends with two
    // breaks.
    return lower ? QStringLiteral("<tr><td colspan=\"8\" align=\"center\"><font face=\"arial\" size=\"-2\">"
                                  "THIS SITE IS POWERED BY THE ")
            + link + fontEnd + QStringLiteral("</td></tr>")
                 : QStringLiteral("<TR><TD COLSPAN=\"8\" ALIGN=\"CENTER\"><FONT FACE=\"arial\" SIZE=\"-2\">"
                                  "THIS SITE IS POWERED BY THE ")
            + link + fontEnd + QStringLiteral("</TD></TR>");
}

QStringList bracketGreeting(const QString& name)
{
    // The name goes inside square brackets without escaping; the Full and Chat horizontal panels
    // use their own greetings instead.
    return {QStringLiteral("<B>Web-page Visitor - Communicate with [") + name + QStringLiteral("]<BR>"),
            QStringLiteral("by using this ICQ Communication Panel</B><BR><BR>")};
}

// A panel of one column of buttons with the explanation beside it.
QStringList verticalPanel(const QList<Button>& buttons, const Form& f, const QString& name, bool text)
{
    QStringList out;
    out << QStringLiteral("<table border=\"1\" bgcolor=\"WHITE\" cellpadding=\"5\"><tr><td>");
    out << QStringLiteral("<center>");
    if (text) {
        const QStringList greeting = bracketGreeting(name);
        out << QStringLiteral("<font face=\"Arial\" size=\"-1\">") + greeting.at(0);
        out << greeting.at(1) + QStringLiteral("</font>");
    }
    out << QStringLiteral("<table border=\"0\" cellpadding=\"5\" cellspacing=\"0\" width=\"65%\"><tr>");
    out << QStringLiteral("<td>");
    // All buttons share one cell, each followed by "<br>".
    for (Button b : buttons)
        writeButton(out, b, f, QStringLiteral("<br>"));
    out << QStringLiteral("</td>");
    if (text) {
        out << QStringLiteral("<td valign=\"top\"><i><font face=\"Arial\" size=\"-1\">");
        for (const char* line : Explanation)
            out << QString::fromLatin1(line);
        out << QStringLiteral("</font></i></td>");
    }
    out << QStringLiteral("</tr>");
    out << creditRow(true, QStringLiteral("</font>"));
    out << QStringLiteral("</table>");
    out << QStringLiteral("<br>");
    out << QStringLiteral("</center>");
    out << QStringLiteral("</td></tr></table>");
    return out;
}

// How one horizontal panel is laid out: an empty comment is left out, and an empty cell becomes a
// separator picture.
struct HorizontalLayout {
    QString comment;      // before the frame
    QString innerComment; // before the inner table
    QStringList greeting;
    QList<Cell> cells;
    QString creditEnd = QStringLiteral("</FONT>");
    bool outerCentre = false;
};

QStringList horizontalPanel(const HorizontalLayout& l, const Form& f, bool text)
{
    QStringList out;
    if (!l.comment.isEmpty())
        out << l.comment;
    if (l.outerCentre)
        out << QStringLiteral("<CENTER>");
    out << QStringLiteral("<TABLE BORDER=\"1\" BGCOLOR=\"WHITE\" CELLPADDING=\"5\"><TR><TD>");
    out << QStringLiteral("<CENTER>");
    // The font tags go around the whole greeting: the opening tag goes before its first line and
    // the closing tag after its last, so a one-line greeting gets both.
    if (text && !l.greeting.isEmpty()) {
        QStringList greeting = l.greeting;
        greeting.first().prepend(QStringLiteral("<FONT FACE=\"Arial\" SIZE=\"-1\">"));
        greeting.last().append(QStringLiteral("</FONT>"));
        out << greeting;
    }
    if (!l.innerComment.isEmpty())
        out << l.innerComment;
    out << QStringLiteral("<TABLE BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\"><TR>");
    for (const Cell& cell : l.cells) {
        if (cell.isEmpty()) {
            // An 8 by 54 picture whose file name comes from f.separator, which only the Chat, List
            // and Mini panels set; the Full Panel has no empty cells.
            out << QStringLiteral("<TD><IMG SRC=\"") + f.base + f.separator
                    + QStringLiteral("\" width=8 height=54 border=0></TD>");
            continue;
        }
        out << QStringLiteral("<TD>");
        for (qsizetype i = 0; i < cell.size(); ++i)
            writeButton(out, cell.at(i), f, i + 1 < cell.size() ? QStringLiteral("<BR>") : QStringLiteral("</TD>"));
    }
    out << QStringLiteral("</TR>");
    out << creditRow(false, l.creditEnd);
    out << QStringLiteral("</TABLE>");
    out << QStringLiteral("<BR>");
    out << QStringLiteral("</CENTER>");
    out << QStringLiteral("</TD></TR></TABLE>");
    if (l.outerCentre)
        out << QStringLiteral("</CENTER>");
    return out;
}

bool givenUrl(const QString& text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && t.compare(QLatin1String("http://"), Qt::CaseInsensitive) != 0;
}

// The ICQ link pack: the panel's main links as text, one a line (vertical)
// or in a row; it needs no pictures.
QStringList linkPack(const Form& f, bool vertical, bool text, const QString& name)
{
    const struct {
        Button button;
        const char* caption;
    } links[] = {
        {Button::PageMe, "Page Me"},
        {Button::EmailMe, "EmailExpress Me"},
        {Button::JoinChat, "Join My Chat Room"},
        {Button::Foot, "Download ICQ"},
    };
    QStringList out{QStringLiteral("<!-- ICQ Link Pack -->"), QStringLiteral("<FONT FACE=\"Arial\" SIZE=\"-1\">")};
    if (text)
        out << QStringLiteral("<B>Contact ") + name + QStringLiteral(" through ICQ:</B><BR>");
    const qsizetype count = std::size(links);
    for (qsizetype i = 0; i < count; ++i) {
        QString line = QStringLiteral("<A HREF=\"") + target(links[i].button, f) + QStringLiteral("\">")
            + QLatin1String(links[i].caption) + QStringLiteral("</A>");
        // In the vertical form every link ends with a break; in a row, " |" follows each link but
        // the last, so the row ends "Download ICQ</A>".
        if (vertical)
            line += QStringLiteral("<BR>");
        else if (i + 1 < count)
            line += QStringLiteral(" |");
        out << line;
    }
    out << QStringLiteral("</FONT>");
    return out;
}

} // namespace

QStringList icqPanelKinds()
{
    // These names must match the comparisons in icqPanelLines and icqPanelDescription exactly.
    return {QStringLiteral("Chat Panel"), QStringLiteral("Full Panel"), QStringLiteral("List Panel"),
            QStringLiteral("Mini Panel"), QStringLiteral("Link Pack")};
}

QString icqPanelDescription(const QString& kind)
{
    if (kind == QLatin1String("Chat Panel"))
        return QStringLiteral("This panel is for site owners who have their own ICQ chat room(s).");
    if (kind == QLatin1String("Full Panel"))
        return QStringLiteral("This panel displays all the features available by ICQ");
    if (kind == QLatin1String("List Panel"))
        return QStringLiteral("This panel allows site owners to have quick access to their own ICQ list page.");
    if (kind == QLatin1String("Mini Panel"))
        return QStringLiteral("This panel is the smallest out of the collection of communication panels, this panel "
                              "allows you to conmunicate with your friends and other ICQ users, join available chat "
                              "rooms and view other peoples chat rooms.");
    // The Link Pack and unknown kinds get no description.
    return QString();
}

bool icqPanelHasVerticalForm(const QString& kind)
{
    // The Full Panel is always written horizontally, since icqPanelLines ignores its orientation.
    return kind != QLatin1String("Full Panel");
}

QString icqPictureFolder()
{
    return platform::paths::sharedDataDir() + QStringLiteral("/ICQ/");
}

QString icqImageBase(const QString& imageLocation)
{
    if (!givenUrl(imageLocation))
        return icqPictureFolder();
    QString base = imageLocation.trimmed();
    if (!base.endsWith(u'/'))
        base += u'/';
    return base;
}

QStringList icqPanelPictures(const QString& kind, const QString& orientation)
{
    QStringList files;
    // The "\x01" marker survives attribute(), so in each picture line the file name lies between
    // the marker and the next quote. The link pack yields none, and repeated pictures such as the
    // separator appear once.
    const QStringList lines = icqPanelLines(kind, orientation, QString(), QString(), QStringLiteral("\x01"));
    for (const QString& line : lines) {
        const qsizetype at = line.indexOf(u'\x01');
        if (at >= 0)
            files << line.mid(at + 1, line.indexOf(u'"', at) - at - 1);
    }
    files.removeDuplicates();
    return files;
}

QStringList icqPanelLines(const QString& kind, const QString& orientation, const QString& uin,
                          const QString& ownerName, const QString& imageBase, const IcqPanelExtras& extras)
{
    // Only exactly "Vertical" selects the one-column forms and lower-case tags.
    const bool vertical = orientation == QLatin1String("Vertical");
    Form f;
    f.base = attribute(imageBase);
    f.uin = attribute(uin);
    f.lower = vertical;
    // A given list page is used escaped. Without one, the horizontal List Panel links to the UIN
    // itself, and every other kind writes the literal placeholder text.
    f.listTarget = givenUrl(extras.listPage) ? attribute(extras.listPage.trimmed())
        : !vertical && kind == QLatin1String("List Panel") ? f.uin
                                                             : ListPagePlaceholder;
    const bool text = extras.additionalText;
    using B = Button;
    if (kind == QLatin1String("Full Panel")) {
        // The Full Panel ignores orientation: it always uses upper-case tags, and its two comments
        // have the same text.
        f.lower = false;
        f.full = true;
        HorizontalLayout l;
        l.comment = l.innerComment = QStringLiteral("<!-- Full Panel -->");
        l.greeting = {QStringLiteral("<B>Web-Page visitor - Communicate with your ") + ownerName
                      + QStringLiteral(" <BR> by using this ICQ Communication Panel</B><BR><BR>")};
        l.cells = {{B::Head}, {B::PageMe, B::PageUser}, {B::ViewList, B::ViewOtherLists},
                   {B::JoinChat, B::JoinOtherChat}, {B::EmailMe, B::InstallPanel}, {B::Foot}};
        l.creditEnd = QStringLiteral("</FONT><BR><BR>");
        return horizontalPanel(l, f, text);
    }
    if (kind == QLatin1String("Link Pack"))
        return linkPack(f, vertical, text, ownerName);
    if (kind == QLatin1String("Chat Panel")) {
        if (vertical)
            return verticalPanel({B::Head, B::PageMe, B::PageUser, B::JoinChat, B::JoinOtherChat, B::EmailMe,
                                  B::InstallPanel, B::Foot},
                                 f, ownerName, text);
        // The empty cells put separators between the head, the chat buttons, the mail and list
        // buttons, and the foot.
        f.separator = QStringLiteral("icq-separate.gif");
        HorizontalLayout l;
        l.comment = QStringLiteral("<!-- Chat Master Panel -->");
        l.innerComment = QStringLiteral("<!-- Chat Masters Panel -->");
        l.greeting = {QStringLiteral("<B>Web-Page Visitor - Communicate with ") + ownerName
                      + QStringLiteral("<BR> by using this ICQ Communication Panel</B><BR><BR>")};
        l.cells = {{B::Head}, {}, {B::JoinChat, B::JoinOtherChat}, {}, {B::EmailMe, B::ViewOtherLists}, {B::Foot}};
        return horizontalPanel(l, f, text);
    }
    if (kind == QLatin1String("List Panel")) {
        if (vertical)
            return verticalPanel({B::Head, B::PageMe, B::PageUser, B::ViewList, B::ViewOtherLists, B::EmailMe,
                                  B::InstallPanel, B::Foot},
                                 f, ownerName, text);
        f.separator = QStringLiteral("icq-seperate.gif");
        HorizontalLayout l;
        l.comment = QStringLiteral("<!-- ListMaster Panel -->");
        l.greeting = bracketGreeting(ownerName);
        l.cells = {{B::Head}, {B::PageMe, B::PageUser}, {}, {B::ViewList, B::ViewOtherLists}, {},
                   {B::EmailMe, B::JoinOtherChat}, {B::Foot}};
        return horizontalPanel(l, f, text);
    }
    if (kind == QLatin1String("Mini Panel")) {
        if (vertical)
            return verticalPanel({B::Head, B::PageMe, B::PageUser, B::ViewOtherLists, B::JoinOtherChat, B::Foot}, f,
                                 ownerName, text);
        f.separator = QStringLiteral("icq-seperate.gif");
        HorizontalLayout l;
        l.greeting = bracketGreeting(ownerName);
        l.cells = {{B::Head}, {B::PageMe, B::PageUser}, {}, {B::JoinOtherChat, B::ViewOtherLists}, {B::Foot}};
        // The Mini Panel has no comments and is centred as a whole.
        l.outerCentre = true;
        return horizontalPanel(l, f, text);
    }
    // An unknown kind gives no lines.
    return {};
}

void GenerateIcqPanel(TMainForm& form, const QString& kind, const QString& orientation, const QString& uin,
                      const QString& ownerName, const QString& imageLocation, const IcqPanelExtras& extras)
{
    const QStringList lines = icqPanelLines(kind, orientation, uin, ownerName, icqImageBase(imageLocation), extras);
    // Checked first so that an unknown kind returns before PrepareTargetDocument is called.
    if (lines.isEmpty())
        return;
    appendPage(PrepareTargetDocument(form), lines);
}
