/*
 * Builds channel subscription output from a wizard's answers: an XML channel file, an
 * attribute-style channel file, the HTML snippets that link to them, and a full page whose scripts
 * hand the channel to a browser component. channelOutput decides which of these a run produces and
 * pairs each file's lines with the path it is written to. channelFileBytes turns lines into UTF-8
 * text with a newline after each. channelFilePath and channelLocationOfPath convert between the
 * location the user types, either a file: URL or an absolute path, and a local path. Bytes that
 * are not UTF-8 survive the conversion as surrogate code points.
 */
#include "wizards/ChannelFiles.h"

#include "platform/FileNames.h"
#include "wizards/PageStamp.h"
#include "wizards/WizardAnswers.h"

#include <QRegularExpression>

namespace {

QString q(const char* text)
{
    // A Latin-1 conversion meant for the built-in ASCII literals; user answers are already
    // QStrings and are added without it.
    return QString::fromLatin1(text);
}

// Text inside an XML attribute value in double quotes.
QString xmlText(const QString& text)
{
    // Single quotes are left unchanged, because every attribute written here uses double quotes.
    // For example, a "b" & c becomes a &quot;b&quot; &amp; c.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

// Text inside a script's string literal quoted by `quote`: a quote or a
// backslash in a title would otherwise end the string and break the script,
// and "</" could end the script block itself.
QString scriptText(const QString& text, QChar quote)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash or the chosen quote gets a backslash in front, while the other quote kind
        // passes through. With quote " the title Say "hi" becomes Say \"hi\".
        if (c == u'\\' || c == quote)
            out += u'\\';
        // A raw line break would end the string literal, so it is written as the two characters
        // \n; a carriage return likewise becomes \r.
        if (c == u'\n') {
            out += QLatin1String("\\n");
            continue;
        }
        if (c == u'\r') {
            out += QLatin1String("\\r");
            continue;
        }
        out += c;
        // The slash after "<" gets a backslash, so a title holding </SCRIPT> is written as
        // <\/SCRIPT>. The script reads the same text, but the HTML parser sees no end tag.
        if (c == u'<' && i + 1 < text.size() && text.at(i + 1) == u'/')
            out += u'\\';
    }
    return out;
}

// The scripts the page needs besides its channel variables: each sends a
// browser without Netcaster to the download page, and hands the channel to
// the Netcaster component.
QStringList netcasterScripts()
{
    const QString download = q(NetcasterDownloadAddress);
    // addChannel reads the Channel* globals that netcasterPage defines in the script block before
    // these blocks, so the names must match exactly, including ChannelCordURL.
    return {
        q("<SCRIPT LANGUAGE=\"JavaScript1.2\">"),
        q("<!--"),
        q("function needNetcaster() {"),
        q("  window.open('") + download
            + q("', \"need_netcaster\", "
                "\"width=500,height=400,titlebar=yes,toolbar=no,location=no,directories=no,status=yes,menubar=no,"
                "scrollbars=yes\");"),
        q("}"),
        q("function hasNetscape4() {"),
        q("  return navigator.appName == \"Netscape\" && parseInt(navigator.appVersion) >= 4;"),
        q("}"),
        q("if (!hasNetscape4())"),
        q("  needNetcaster();"),
        q("//-->"),
        q("</SCRIPT>"),
        q("<SCRIPT LANGUAGE=\"JavaScript1.2\">"),
        q("<!--"),
        q("var netcaster = null;"),
        q("var netcasterActive = 0;"),
        q("var activatingWindow = null;"),
        q("function activateNetcaster() {"),
        q("  activatingWindow = window.open(\"\", \"activating_netcaster\", \"width=300,height=200\");"),
        q("  var d = activatingWindow.document;"),
        q("  d.open();"),
        q("  d.writeln('<HTML><BODY><FORM>');"),
        q("  d.writeln('In order to add a channel to Netcaster, you first need to launch Netcaster.');"),
        q("  d.writeln('<P><INPUT TYPE=\"button\" VALUE=\"Launch Netcaster!\" onClick=\"opener.launchNetcaster()\">');"),
        q("  d.writeln('<\\/FORM><\\/BODY><\\/HTML>');"),
        q("  d.close();"),
        q("}"),
        q("function launchNetcaster() {"),
        q("  netcaster.activate();"),
        q("  netcasterActive = 1;"),
        q("  var d = activatingWindow.document;"),
        q("  d.open();"),
        q("  d.writeln('<HTML><BODY>');"),
        q("  d.writeln('Please wait a few secnods until Netcaster finishes loading.');"),
        q("  d.writeln('<P>Then, try again to add the channel.');"),
        q("  d.writeln('<\\/BODY><\\/HTML>');"),
        q("  d.close();"),
        q("  activatingWindow.setTimeout('window.close()', 15000);"),
        q("}"),
        q("function checkNetcaster() {"),
        q("  netcaster = components[\"netcaster\"];"),
        q("  if (netcaster == null) {"),
        q("    alert(\"\\nThis page requires the Netcaster component.\");"),
        q("    needNetcaster();"),
        q("  } else if (!netcaster.active) {"),
        q("    activateNetcaster();"),
        q("  } else {"),
        q("    netcasterActive = 1;"),
        q("    addChannel();"),
        q("  }"),
        q("}"),
        q("function addChannel() {"),
        q("  if (netcasterActive == 0) {"),
        q("    checkNetcaster();"),
        q("  } else {"),
        q("    var channel = netcaster.getChannelObject();"),
        q("    channel.url = ChannelURL;"),
        q("    channel.name = ChannelName;"),
        q("    channel.desc = ChannelDesc;"),
        q("    channel.intervalTime = ChannelIntTime;"),
        q("    channel.absoluteTime = ChannelABSTime;"),
        q("    channel.depth = ChannelDepth;"),
        q("    channel.active = ChannelActive;"),
        q("    channel.topHint = ChannelTopHint;"),
        q("    channel.leftHint = ChannelLeftHint;"),
        q("    channel.widthHint = ChannelWidthHint;"),
        q("    channel.heightHint = ChannelHeightHint;"),
        q("    channel.mode = ChannelMode;"),
        q("    // 1 = HTTP channel; 2 = Castanet channel"),
        q("    channel.type = ChannelType;"),
        q("    channel.cardURL = ChannelCordURL;"),
        q("    netcaster.addChannel(channel);"),
        q("  }"),
        q("  netcasterActive = 0;"),
        q("}"),
        q("//-->"),
        q("</SCRIPT>"),
        q("<SCRIPT LANGUAGE=\"JavaScript1.2\">"),
        q("<!--"),
        q("function addMyChannel() {"),
        q("  if (hasNetscape4())"),
        q("    addChannel();"),
        q("  else"),
        q("    needNetcaster();"),
        q("}"),
        q("//-->"),
        q("</SCRIPT>"),
    };
}

bool isHexDigit(char c)
{
    // Only ASCII hex digits count, so any other byte after "%" leaves the "%" as it is.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "%xx" to the byte it stands for; a "%" without two hex digits stays.
QByteArray percentDecoded(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        // The bound keeps both digits inside the array. For "a%4" at the end, i + 2 equals the
        // size, so the "%" is copied unchanged; "a%20b" becomes "a b".
        if (c == '%' && i + 2 < text.size() && isHexDigit(text.at(i + 1)) && isHexDigit(text.at(i + 2))) {
            // Two hex digits give 0 to 255, which fits in one byte; the index then skips both
            // digits.
            out += char(QByteArray(text.constData() + i + 1, 2).toInt(nullptr, 16));
            i += 2;
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace

ChannelTimes channelTimes(ChannelUpdate update)
{
    // The first member is in minutes, so Day gives 24 * 60 = 1440. The second member is 0 in every
    // case.
    switch (update) {
    case ChannelUpdate::HalfHour: return {30, 0};
    case ChannelUpdate::Hour: return {60, 0};
    case ChannelUpdate::Day: return {24 * 60, 0};
    case ChannelUpdate::Week: return {7 * 24 * 60, 0};
    }
    // An enum value outside the listed cases falls back to the daily interval.
    return {24 * 60, 0};
}

QStringList explorerChannelFile(const WizardAnswers& a)
{
    // Each answer passes through xmlText, since it lands inside a quoted attribute or element
    // text.
    return {
        q("<CHANNEL"),
        q("\t HREF=\"") + xmlText(a.ChannelUrl) + q("\">"),
        q("   <TITLE>") + xmlText(a.ChannelTitle) + q("</TITLE>"),
        q("   <LOGO HREF=\"") + xmlText(a.LogoIcon) + q("\" STYLE=\"icon\" />"),
        q("   <LOGO HREF=\"") + xmlText(a.LogoImage) + q("\" STYLE=\"image\" />"),
        q("</CHANNEL>"),
    };
}

QStringList explorerChannelLinks(const WizardAnswers& a)
{
    return {
        q("<!--This Image links to the channel information file for Internet Explorer.-->"),
        q("<A HREF=\"") + q(ExplorerChannelLink) + q("\"><IMG SRC=\"") + a.LogoImage
            + q("\" alt=\"Add Channel\" border=0></A>"),
    };
}

QStringList pointCastChannelFile(const WizardAnswers& a)
{
    // Only the title, description, self location, frequency and channel URL come from the answers;
    // the other attributes are fixed.
    return {
        q("<CHANNEL"),
        q("   Title = \"") + a.ChannelTitle + q("\""),
        q("   Abstract = \"") + a.ChannelDescription + q("\""),
        q("   SELF = \"") + a.PointCastSelf + q("\""),
        q("   ContentID = \"0\""),
        q("   Ratings = \"(No Rating)\""),
        q("   Frequency = \"") + QString::number(a.PointCastFrequency) + q("\""),
        q("   Authenticate = \"No\""),
        q("   >"),
        q("<ITEM"),
        q("   Title = \"") + a.ChannelTitle + q("\""),
        q("   HREF = \"") + a.ChannelUrl + q("\""),
        q("   Type = \"HTML\""),
        q("   Show = \"Channel\""),
        q("   Precache = \"Yes\""),
        q("   Authenticate = \"No\""),
        q("   >"),
        q("</ITEM>"),
        q("</CHANNEL>"),
    };
}

QStringList pointCastChannelLinks(const WizardAnswers& a)
{
    return {
        q("<!--This Image links to the channel information file for pointcast.-->"),
        q("<A HREF=\"") + a.PointCastSelf + q("\"><IMG SRC=\"Add image path here!\" alt=\"Add Channel\" border=0></A>"),
    };
}

QStringList netcasterPage(const WizardAnswers& a)
{
    // Locations go into single-quoted literals and text into double-quoted ones, each escaped by
    // scriptText for its own quote; numbers are written bare.
    QStringList page{
        q("<HTML>"),
        q("<HEAD>"),
        q("<TITLE></TITLE>"),
        q("<META NAME=\"generator\" CONTENT=\"Tavrel Edit Professional ") + q(EditorVersionText) + q("\">"),
        q("<SCRIPT LANGUAGE=\"JavaScript1.2\">"),
        q("<!--"),
        q("var ChannelURL = '") + scriptText(a.ChannelUrl, u'\'') + q("';"),
        q("var ChannelName = \"") + scriptText(a.ChannelTitle, u'"') + q("\";"),
        q("var ChannelDesc = \"") + scriptText(a.ChannelDescription, u'"') + q("\";"),
        q("var ChannelIntTime = ") + QString::number(a.IntervalTime) + q(";"),
        q("var ChannelABSTime = ") + QString::number(a.AbsoluteTime) + q(";"),
        q("var ChannelDepth = ") + QString::number(a.ChannelDepth) + q(";"),
        q("var ChannelActive = 1"),
        q("var ChannelTopHint = screen.availTop;"),
        q("var ChannelLeftHint = screen.availLeft;"),
        q("var ChannelWidthHint = 600;"),
        q("var ChannelHeightHint = 391;"),
        q("var ChannelMode = \"") + scriptText(a.ChannelMode, u'"') + q("\";"),
        q("var ChannelType = \"1\";"),
        q("var ChannelCordURL = '") + scriptText(a.CardUrl, u'\'') + q("';"),
        q("//-->"),
        q("</SCRIPT>"),
    };
    // The shared scripts follow the variable block, so the globals already exist by the time a
    // click calls addChannel.
    page += netcasterScripts();
    page += {
        q("</HEAD>"),
        q("<BODY>"),
        q("<!-- Clicking this image will send your channel information to Netscape Netcaster -->"),
        q("<A HREF=\"\" onClick=\"addMyChannel();return false\"><IMG SRC=\"") + a.ChannelUrl
            + q("\" alt=\"Add Channel\" border=0></A>"),
    };
    // Links to the other channel files are added only when their path is set, the same test
    // channelOutput uses before writing those files.
    if (!a.IeCdfPath.isEmpty())
        page += explorerChannelLinks(a);
    if (!a.PointCastCdfPath.isEmpty())
        page += pointCastChannelLinks(a);
    page += {q("</BODY>"), q("</HTML>")};
    return page;
}

ChannelOutput channelOutput(const WizardAnswers& a, bool netcaster, bool explorer, bool pointCast)
{
    ChannelOutput out;
    // With Netcaster the page decides by the locations alone.
    const bool withExplorer = netcaster ? !a.IeCdfPath.isEmpty() : explorer;
    const bool withPointCast = netcaster ? !a.PointCastCdfPath.isEmpty() : pointCast;
    if (netcaster) {
        out.lines = netcasterPage(a);
    } else {
        if (withExplorer)
            out.lines += explorerChannelLinks(a);
        if (withPointCast)
            out.lines += pointCastChannelLinks(a);
    }
    // This repeats the path test, so a file is never listed with an empty path to write to.
    if (withExplorer && !a.IeCdfPath.isEmpty())
        out.files.append({a.IeCdfPath, explorerChannelFile(a)});
    if (withPointCast && !a.PointCastCdfPath.isEmpty())
        out.files.append({a.PointCastCdfPath, pointCastChannelFile(a)});
    return out;
}

QByteArray channelFileBytes(const QStringList& lines)
{
    QByteArray bytes;
    // Every line, the last one included, ends in a newline; an empty list gives empty bytes.
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

QString channelFilePath(const QString& location, QString* problem)
{
    // A scheme is a letter followed by letters, digits, "+", "." or "-", then a colon, so "http:"
    // matches and "/x" does not.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    QString path;
    if (location.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        QString rest = location.mid(5);
        if (rest.startsWith(QLatin1String("//"))) {
            const qsizetype slash = rest.indexOf(u'/', 2);
            // Without a slash after the host, all of the rest is the host, and no path is left.
            const QString host = rest.mid(2, slash < 0 ? -1 : slash - 2);
            if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
                rest.clear(); // a file on another computer
            else
                rest = slash < 0 ? QString() : rest.mid(slash);
        }
        // Bytes kept as surrogates go back to bytes first, so "%xx" and
        // the name's own bytes make one byte string.
        if (rest.startsWith(u'/'))
            path = platform::decodeFileName(percentDecoded(platform::encodeFileName(rest)));
    } else if (location.startsWith(u'/')) {
        // A plain absolute path is taken as it is, with no percent decoding.
        path = location;
    } else if (!scheme.match(location).hasMatch()) {
        path.clear(); // a relative path: relative to nothing the user sees
    }
    // The path must be absolute and must not end in a slash, which would name a folder. It must
    // also hold no NUL character, which a "%00" in a file: URL could produce.
    const bool names = path.startsWith(u'/') && !path.endsWith(u'/') && !path.contains(QChar(0));
    if (!names) {
        if (problem)
            *problem = QStringLiteral("The channel file location \"%1\" does not name a local file. "
                                      "Choose the file with the save button or type a \"file:///\" location.")
                           .arg(location);
        return QString();
    }
    // The problem text is cleared on success, so a message from an earlier call does not linger.
    if (problem)
        problem->clear();
    return path;
}

QString channelLocationOfPath(const QString& path)
{
    QString location = QStringLiteral("file://");
    for (const QChar c : path) {
        if (c == u'%')
            location += QLatin1String("%25");
        else if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) // a byte that is not UTF-8
            location += QStringLiteral("%%1").arg(c.unicode() - 0xDC00, 2, 16, QLatin1Char('0')).toUpper();
        else
            location += c;
    }
    return location;
}
