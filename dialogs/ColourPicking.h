#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

class QColor;

// The colour picker's arithmetic: hue, saturation and luminosity on the
// 0-to-240 scale of the classic colour dialog, the plane of hues and
// saturations, and the texts it inserts.

struct RgbColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

struct HueSaturation {
    int hue = 0;
    int saturation = 0;
    friend bool operator==(const HueSaturation&, const HueSaturation&) = default;
};

// The luminosity the picker works at.
constexpr int PickerLuminosity = 120;

// The plane's picture and the area that takes the mouse.
constexpr int PlaneWidth = 239;
constexpr int PlaneHeight = 240;
constexpr int PlaneArea = 249;
// On screens of 8 bits or fewer the plane is drawn in blocks of 4 x 4 pixels,
// 60 columns by 61 rows (240 x 244 pixels).
constexpr int PlaneBlock = 4;
constexpr int PlaneBlockColumns = 60;
constexpr int PlaneBlockRows = 61;

// Hue 0..239 (divided by 239), saturation and luminosity 0..240; components
// rounded to the nearest integer, halves to the even neighbour.
RgbColour hslToRgb(int hue, int saturation, int luminosity);

// "#" and the components as two upper-case hexadecimal digits each.
QString htmlColourCode(const RgbColour& colour);
QString htmlColourCode(const QColor& colour);

// The hue and saturation under a mouse position on the plane, clamped to the
// plane's range: x to 0..239, y to 0..240 (saturation 240 - y).
HueSaturation planePick(QPoint position);

// The plane at luminosity 120: hue across, saturation from 240 at the top down.
// In blocks, the block at column a and row c has hue 4a and saturation 240 - 4c.
QImage colourPlaneImage(bool blocks);

enum class ColourOutput { FontColor, BackgroundColor, ColorCode };

// The text "&Insert" writes for the code as it stands in the code field.
QString colourInsertText(ColourOutput output, const QString& code);
