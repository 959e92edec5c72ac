/*
 * Holds the fixed lists the style sheet editor offers and composes CSS text from its fields.
 * declarations() appends each set property in a fixed order and writes colours by their table
 * position. wrapped() then puts the result in one of four forms, chosen by style form position in
 * the order of styleForms().
 */
#include "dialogs/StyleSheetText.h"

namespace StyleSheet {

const std::array<Colour, 15>& colours()
{
    // A colour's position here is what the colour lists and a saved sheet store, so reordering the
    // table changes which colour old sheets name.
    static const std::array<Colour, 15> table = {{
        {"Black", 0xff000000}, {"Maroon", 0xff800000}, {"Green", 0xff008000}, {"Olive", 0xff808000},
        {"Navy", 0xff000080}, {"Purple", 0xff800080}, {"Teal", 0xff008080}, {"Gray", 0xff808080},
        {"Silver", 0xffc0c0c0}, {"Red", 0xffff0000}, {"Lime", 0xff00ff00}, {"Blue", 0xff0000ff},
        {"Fuchsia", 0xffff00ff}, {"Aqua", 0xff00ffff}, {"White", 0xffffffff},
    }};
    return table;
}

QStringList weights()
{
    return {QStringLiteral("bold"), QStringLiteral("normal")};
}

QStringList fontStyles()
{
    return {QStringLiteral("italic")};
}

QStringList decorations()
{
    return {QStringLiteral("italic"), QStringLiteral("line-through"), QStringLiteral("none"),
            QStringLiteral("underline")};
}

QStringList alignments()
{
    return {QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("right")};
}

QStringList units()
{
    return {QStringLiteral("cm"), QStringLiteral("in"), QStringLiteral("pt"), QStringLiteral("px")};
}

QStringList styleForms()
{
    return {QStringLiteral("<STYLE>"), QStringLiteral("<SPAN STYLE>"), QStringLiteral("STYLE="), QStringLiteral("{}")};
}

QStringList media()
{
    return {QStringLiteral("PRINT"), QStringLiteral("SCREEN"), QStringLiteral("PROJECTION"),
            QStringLiteral("BRAILLE"), QStringLiteral("AURAL"), QStringLiteral("ALL")};
}

namespace {

QString colourName(int index)
{
    // std::array::at throws for a bad index, so callers check validColour first.
    return QLatin1String(colours().at(std::size_t(index)).name);
}

bool validColour(int index)
{
    return index >= 0 && index < int(colours().size());
}

// For example, number "12" with unit "pt" appends "; font-size: 12pt", and an emptied number with
// unit "pt" appends "; font-size: pt".
void addMeasure(QString& out, const char* property, const Measure& m)
{
    // Only the figure "0" leaves a measure out; an emptied field still writes its unit.
    if (m.number != QLatin1String("0"))
        out += QStringLiteral("; ") + QLatin1String(property) + QStringLiteral(": ") + m.number + m.unit;
}

void addText(QString& out, const char* property, const QString& value)
{
    // An empty text means nothing chosen, and the property is left out.
    if (!value.isEmpty())
        out += QStringLiteral("; ") + QLatin1String(property) + QStringLiteral(": ") + value;
}

} // namespace

QString declarations(const Fields& f)
{
    QString out;
    addMeasure(out, "font-size", f.size);
    addText(out, "font-family", f.font);
    addText(out, "font-weight", f.weight);
    addText(out, "font-style", f.fontStyle);
    QStringList ticked;
    const QStringList names = media();
    for (int i = 0; i < MediaCount; ++i)
        if (f.media[std::size_t(i)])
            ticked.append(names.at(i));
    // Ticked media are joined in list order, so PRINT and ALL give '; media="PRINT, ALL"'. With
    // none ticked, nothing is written.
    if (!ticked.isEmpty())
        out += QStringLiteral("; media=\"") + ticked.join(QStringLiteral(", ")) + QLatin1Char('"');
    addMeasure(out, "line-height", f.leading);
    addText(out, "text-decoration", f.decoration);
    addText(out, "text-align", f.alignment);
    addMeasure(out, "text-indent", f.indent);
    addMeasure(out, "margin-left", f.leftMargin);
    addMeasure(out, "margin-right", f.rightMargin);
    // A colour position of -1, or any position outside the table, writes no color.
    if (validColour(f.colour))
        out += QStringLiteral("; color: ") + colourName(f.colour);
    if (validColour(f.background))
        out += QStringLiteral("; background: ") + colourName(f.background);
    // Drops only the leading ';' and keeps the blank after it; an empty result stays empty.
    return out.mid(1);
}

QString wrapped(int styleForm, const QString& declarations)
{
    switch (styleForm) {
    case 0:
        // Form 0 puts the declarations in braces inside an HTML-commented STYLE block, with lines
        // ended by CR LF.
        return QStringLiteral("<STYLE TYPE=\"text/css\">\r\n<!-- \r\n   { ") + declarations
            + QStringLiteral(" }\r\n-->\r\n</STYLE>");
    // The opening tag is closed before the line break, so the span holds the line.
    case 1: return QStringLiteral("<SPAN STYLE=\"") + declarations + QStringLiteral("\">\r\n</SPAN>");
    case 2: return QStringLiteral("STYLE=\"") + declarations + QLatin1Char('"');
    case 3: return QLatin1Char('{') + declarations + QLatin1Char('}');
    // Any other value, including -1, returns the declarations bare.
    default: return declarations;
    }
}

} // namespace StyleSheet
