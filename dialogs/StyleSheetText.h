#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>

// The style sheet editor's lists and the CSS it composes from them.
namespace StyleSheet {

struct Colour {
    const char* name;
    QRgb rgb;
};
// The 15 colours of both colour lists, in list order (no yellow).
const std::array<Colour, 15>& colours();

QStringList weights();      // "bold", "normal"
QStringList fontStyles();   // "italic"
QStringList decorations();  // "italic", "line-through", "none", "underline"
QStringList alignments();   // "center", "left", "right"
QStringList units();        // "cm", "in", "pt", "px"
QStringList styleForms();   // "<STYLE>", "<SPAN STYLE>", "STYLE=", "{}"
constexpr int MediaCount = 6;
QStringList media();        // "PRINT", "SCREEN", "PROJECTION", "BRAILLE", "AURAL", "ALL"

// A number field with its unit list, both as texts.
struct Measure {
    QString number = QStringLiteral("0");
    QString unit;
};

// The editor's fields as the user sees them; an empty text is "nothing
// chosen" for the fixed lists, -1 for the colour and style form lists.
struct Fields {
    Measure size;
    QString font;
    QString weight;
    QString fontStyle;
    std::array<bool, MediaCount> media{};
    Measure leading;
    QString decoration;
    QString alignment;
    Measure indent;
    Measure leftMargin;
    Measure rightMargin;
    int styleForm = 0;
    int colour = -1;
    int background = -1;
};

// The declarations: "; name: value" for each property set, in the fixed
// order, with the first ";" dropped (so a non-empty result starts with a blank).
QString declarations(const Fields& fields);
// The declarations wrapped in the style form (bare when none is chosen).
QString wrapped(int styleForm, const QString& declarations);
inline QString text(const Fields& fields)
{
    return wrapped(fields.styleForm, declarations(fields));
}

} // namespace StyleSheet
