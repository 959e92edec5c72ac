/*
 * Converts colours to and from the settings' text form. Writing matches the colour against the
 * sixteen standard names and otherwise writes the hex form. Reading tries the standard, extra and
 * system names without regard to case, then a number decoded by fromNumber. Both directions use
 * the 0x00BBGGRR layout, with red in the low byte.
 */
#include "settings/ColourText.h"

#include "platform/Error.h"

#include <span>

namespace {

struct NamedColour {
    const char* name;
    quint32 bgr; // 0x00BBGGRR
};

// The sixteen standard colours: the only names written.
const NamedColour kStandard[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000},   {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080}, {"clTeal", 0x808000},    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},    {"clLime", 0x00FF00},    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},   {"clWhite", 0xFFFFFF},
};

// Names only read: later standard names and the system colours, the latter
// as the classic desktop scheme shows them. Listed by system colour index.
const NamedColour kExtra[] = {
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
};

const NamedColour kSystem[] = {
    {"clScrollBar", 0xC0C0C0},         // 0
    {"clBackground", 0x808000},        // 1
    {"clActiveCaption", 0x800000},     // 2
    {"clInactiveCaption", 0x808080},   // 3
    {"clMenu", 0xC0C0C0},              // 4
    {"clWindow", 0xFFFFFF},            // 5
    {"clWindowFrame", 0x000000},       // 6
    {"clMenuText", 0x000000},          // 7
    {"clWindowText", 0x000000},        // 8
    {"clCaptionText", 0xFFFFFF},       // 9
    {"clActiveBorder", 0xC0C0C0},      // 10
    {"clInactiveBorder", 0xC0C0C0},    // 11
    {"clAppWorkSpace", 0x808080},      // 12
    {"clHighlight", 0x800000},         // 13
    {"clHighlightText", 0xFFFFFF},     // 14
    {"clBtnFace", 0xC0C0C0},           // 15
    {"clBtnShadow", 0x808080},         // 16
    {"clGrayText", 0x808080},          // 17
    {"clBtnText", 0x000000},           // 18
    {"clInactiveCaptionText", 0xC0C0C0}, // 19
    {"clBtnHighlight", 0xFFFFFF},      // 20
    {"cl3DDkShadow", 0x000000},        // 21
    {"cl3DLight", 0xC0C0C0},           // 22
    {"clInfoText", 0x000000},          // 23
    {"clInfoBk", 0xE1FFFF},            // 24
};

// Unpacks the low byte as red: 0x0000FF gives red 255, green 0 and blue 0.
QColor fromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The top byte picks the kind. 0x80000005 is system index 5, the clWindow entry, giving white.
// 0x02008000 drops its top byte and gives the same colour as 0x008000. An index past the table's
// 25 entries, or any other top byte, gives nothing.
std::optional<QColor> fromNumber(quint32 value)
{
    const quint32 high = value >> 24;
    if (high == 0x80) { // a system colour by index
        const quint32 index = value & 0xFFFFFF;
        if (index < std::size(kSystem))
            return fromBgr(kSystem[index].bgr);
        return std::nullopt;
    }
    if (high == 0x00 || high == 0x02) // plain, or palette-relative RGB
        return fromBgr(value & 0xFFFFFF);
    return std::nullopt; // clNone, clDefault and other specials
}

} // namespace

QString colourToText(const QColor& colour)
{
    if (!colour.isValid())
        return QStringLiteral("clNone");
    // Alpha is dropped; only red, green and blue are packed.
    const QColor rgb = colour.toRgb();
    const quint32 bgr = quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
    for (const NamedColour& c : kStandard)
        if (c.bgr == bgr)
            return QLatin1String(c.name);
    // Padded to eight digits: QColor(1, 2, 3) packs to 0x030201 and is written "$00030201".
    return QStringLiteral("$") + QString::number(bgr, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

std::optional<QColor> colourFromText(const QString& text)
{
    const QString name = text.trimmed();
    using Table = std::span<const NamedColour>;
    // Tables are searched in order and the first match wins, before any number is tried.
    for (Table table : {Table(kStandard), Table(kExtra), Table(kSystem)})
        for (const NamedColour& c : table)
            if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
                return fromBgr(c.bgr);
    try {
        return fromNumber(quint32(platform::toInteger(name)));
    } catch (const platform::ConvertError&) {
        return std::nullopt;
    }
}
