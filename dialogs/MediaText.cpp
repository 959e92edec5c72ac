/*
 * Builds the tag text of the anchor, font, image, graphic, marquee, background-sound and RealAudio
 * dialogs from plain field structs, along with the style and control tables the dialogs list.
 * Numeric fields arrive as text, and the text "0" (Zero) marks an attribute that is left out;
 * unless() drops each such part. imageSourceAddress turns an image's typed name into the text that
 * SRC and LOWSRC hold.
 */
#include "dialogs/MediaText.h"

#include "platform/FileNames.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

const std::array<NamedColour, 16> NamedColours{{
    {"Aqua", 0x00FFFF}, {"Black", 0x000000}, {"Blue", 0x0000FF}, {"Fuchsia", 0xFF00FF},
    {"Gray", 0x808080}, {"Green", 0x008000}, {"Lime", 0x00FF00}, {"Maroon", 0x800000},
    {"Navy", 0x000080}, {"Olive", 0x808000}, {"Purple", 0x800080}, {"Red", 0xFF0000},
    {"Silver", 0xC0C0C0}, {"Teal", 0x008080}, {"White", 0xFFFFFF}, {"Yellow", 0xFFFF00},
}};

// Index i matches styles[i] of TextAttributesFields, and the order sets the nesting, with B
// outermost.
const std::array<const char*, TextStyleCount> TextStyleTags{
    "B", "EM", "STRONG", "U", "I", "BLINK", "SUP", "SUB", "BIG", "SMALL"};

// Index i matches controls[i] of RealAudioFields, and each ticked control yields its own EMBED
// line.
const std::array<const char*, RealAudioControlCount> RealAudioControls{
    "Default", "ControlPanel", "InfoVolumePanel", "InfoPanel", "StatusBar", "PlayButton",
    "StopButton", "VolumeSlider", "PositionSlider", "StatusField", "PositionField", "ImageWindow"};

namespace {

// Fields are compared with this as text, so " 0" or "00" count as set and are written.
const QString Zero = QStringLiteral("0");

// The part when the value is set, else nothing.
QString unless(bool skip, const QString& part)
{
    return skip ? QString() : part;
}

} // namespace

QString anchorText(const QString& anchor, const QString& description)
{
    return QStringLiteral("<A HREF=\"") + anchor + QStringLiteral("\">") + description + QStringLiteral("</A>");
}

QString textAttributesText(const TextAttributesFields& fields)
{
    // Face, size and colour are always written, even when empty: an empty colour gives COLOR="".
    QString text = QStringLiteral("<FONT FACE=\"") + fields.font + QStringLiteral("\" SIZE=\"") + fields.size
        + QStringLiteral("\" COLOR=\"") + fields.colour + QStringLiteral("\">");
    // Opening tags go in table order and closing tags in reverse, so ticking B and U gives
    // "<B><U></U></B>" after the FONT tag, with nothing between.
    for (int i = 0; i < TextStyleCount; ++i)
        if (fields.styles[i])
            text += QLatin1Char('<') + QLatin1String(TextStyleTags[i]) + QLatin1Char('>');
    for (int i = TextStyleCount - 1; i >= 0; --i)
        if (fields.styles[i])
            text += QStringLiteral("</") + QLatin1String(TextStyleTags[i]) + QLatin1Char('>');
    return text + QStringLiteral("</FONT>");
}

QString imageSourceAddress(const QString& text, const QString& name)
{
    if (name.contains(QLatin1String("www.")))
        return text;
    // An address with a scheme of its own (http:, ftp:, file:) stays as it
    // is; a one-letter "scheme" is a drive.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(text).hasMatch())
        return text;
    if (text.startsWith(QLatin1Char('/'))) {
        // A local file: its URL, with what a URL cannot hold (blanks, quotes,
        // "#", "%", bytes that are not UTF-8) percent-encoded from the name's bytes.
        const QByteArray path = platform::encodeFileName(text).toPercentEncoding("/!$&'()*+,;=:@~");
        return QUrl::fromEncoded(QByteArray("file://") + path).toString(QUrl::EncodeSpaces | QUrl::EncodeDelimiters);
    }
    QString slashed = text;
    // Backslashes become slashes in every case left, relative names too: "pics\a.gif" gives
    // "pics/a.gif".
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A drive path as Windows writes it; a relative name stays relative to the page.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:/"));
    if (drive.match(slashed).hasMatch())
        return QStringLiteral("file:///") + slashed;
    return slashed;
}

QString imageText(const ImageFields& f)
{
    // LOWSRC goes through the same address rules, judged by the main name. USEMAP gets a "#"
    // before the field's text, so the field holds the bare map name.
    return QStringLiteral("<IMG SRC=\"") + imageSourceAddress(f.name, f.name) + QLatin1Char('"')
        + unless(f.width == Zero, QStringLiteral(" WIDTH=") + f.width)
        + unless(f.height == Zero, QStringLiteral(" HEIGHT=") + f.height)
        + unless(f.hSpace == Zero, QStringLiteral(" HSPACE=") + f.hSpace)
        + unless(f.vSpace == Zero, QStringLiteral(" VSPACE=") + f.vSpace)
        + unless(f.borderWidth == Zero, QStringLiteral(" BORDER=") + f.borderWidth)
        + unless(f.alignment.isEmpty(), QStringLiteral(" ALIGN=\"") + f.alignment + QLatin1Char('"'))
        + unless(f.lowsrc.isEmpty(),
                 QStringLiteral(" LOWSRC=\"") + imageSourceAddress(f.lowsrc, f.name) + QLatin1Char('"'))
        + unless(f.description.isEmpty(), QStringLiteral(" ALT=\"") + f.description + QLatin1Char('"'))
        + unless(f.useMap.isEmpty(), QStringLiteral(" USEMAP=\"#") + f.useMap + QLatin1Char('"'))
        + unless(!f.isMap, QStringLiteral(" ISMAP")) + QLatin1Char('>');
}

bool isPreviewedPicture(const QString& name)
{
    // ".JPG" may stand anywhere in the name, so "a.jpg.txt" counts, while the other kinds must end
    // the name.
    if (name.contains(QLatin1String(".JPG"), Qt::CaseInsensitive))
        return true;
    static const char* const others[] = {".jpeg", ".png", ".gif", ".webp", ".svg", ".bmp"};
    return std::any_of(std::begin(others), std::end(others),
                       [&name](const char* suffix) { return name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive); });
}

QString graphicText(const QString& path)
{
    // With no slash, lastIndexOf gives -1 and mid(0) keeps the whole text. Only '/' separates, so
    // "C:\pics\a.gif" stays whole.
    return QStringLiteral("<IMG SRC=\"") + path.mid(path.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("\">");
}

QString marqueeText(const MarqueeFields& f)
{
    // Every optional part ends in a blank, and an empty Align still adds one, so with nothing set
    // and infinite left true the tag is "<MARQUEE  LOOP=INFINITE>".
    QString text = QStringLiteral("<MARQUEE ")
        + unless(f.background.isEmpty(), QStringLiteral("BGCOLOR=\"") + f.background + QStringLiteral("\" "))
        + unless(f.height.isEmpty(), QStringLiteral("HEIGHT=\"") + f.height + QStringLiteral("\" "))
        + unless(f.width.isEmpty(), QStringLiteral("WIDTH=\"") + f.width + QStringLiteral("\" "))
        + (f.align.isEmpty() ? QStringLiteral(" ") : QStringLiteral("ALIGN=\"") + f.align + QStringLiteral("\" "))
        + unless(f.scrollAmount == Zero, QStringLiteral("SCROLLAMOUNT=") + f.scrollAmount + QLatin1Char(' '))
        + unless(f.behavior.isEmpty(), QStringLiteral("BEHAVIOR=") + f.behavior + QLatin1Char(' '))
        + unless(f.scrollDelay == Zero, QStringLiteral("SCROLLDELAY=") + f.scrollDelay + QLatin1Char(' '))
        + unless(f.direction.isEmpty(), QStringLiteral("DIRECTION=\"") + f.direction + QStringLiteral("\" "))
        + unless(f.hSpace == Zero, QStringLiteral("HSPACE=") + f.hSpace + QLatin1Char(' '))
        + unless(f.vSpace == Zero, QStringLiteral("VSPACE=") + f.vSpace + QLatin1Char(' '));
    // infinite wins over loop, and a finite loop of "0" writes no LOOP at all.
    if (f.infinite)
        text += QStringLiteral("LOOP=INFINITE>");
    else if (f.loop != Zero)
        text += QStringLiteral("LOOP=") + f.loop + QLatin1Char('>');
    else
        text += QLatin1Char('>');
    return text + f.text + QStringLiteral("</MARQUEE>");
}

QStringList marqueeSizeChoices()
{
    QStringList sizes;
    for (int percent = 10; percent <= 100; percent += 10)
        sizes << QString::number(percent) + QLatin1Char('%');
    // The sort is by text, so "100%" follows "10%": the list runs 10%, 100%, 20%, ... 90%.
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

QString backgroundSoundText(const BackgroundSoundFields& f)
{
    // Here a loop of "0" means INFINITE, whereas the marquee leaves LOOP out for "0".
    const QString loop = f.infinite || f.loop == Zero ? QStringLiteral("INFINITE") : f.loop;
    return QStringLiteral("<BGSOUND SRC=\"") + f.clip + QStringLiteral("\" LOOP=") + loop + QLatin1Char('>');
}

QString realAudioText(const RealAudioFields& f)
{
    // Width and height are built once and reused on every line. An unset one leaves an empty slot,
    // so the blanks around it pile up: width "0" with height "50" gives three blanks before
    // HEIGHT=50.
    const QString width = unless(f.width == Zero, QStringLiteral(" WIDTH=") + f.width);
    const QString height = unless(f.height == Zero, QStringLiteral(" HEIGHT=") + f.height);
    const QString autoStart = f.autoStart ? QStringLiteral("True") : QStringLiteral("False");
    QString text;
    // Ticking Default and StopButton gives two EMBED lines that differ only in CONTROLS.
    for (int i = 0; i < RealAudioControlCount; ++i) {
        if (!f.controls[i])
            continue;
        text += QStringLiteral("<EMBED SRC=\"") + f.file + QStringLiteral("\" ") + width + QLatin1Char(' ') + height
            + QStringLiteral(" CONTROLS=") + QLatin1String(RealAudioControls[i]) + QStringLiteral(" AUTOSTART=")
            + autoStart + QStringLiteral(" CONSOLE=Clip1>\r\n");
    }
    return text;
}
