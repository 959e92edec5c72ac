#include "dialogs/ColourPicking.h"

#include <QColor>
#include <algorithm>
#include <cstdint>
#include <QRgb>

namespace {

// numerator / denominator (both >= 0) to the nearest integer, halves to even.
int roundHalfEven(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t quotient = numerator / denominator;
    const std::int64_t twice = 2 * (numerator % denominator);
    const bool up = twice > denominator || (twice == denominator && quotient % 2 != 0);
    return static_cast<int>(quotient + (up ? 1 : 0));
}

QString twoHexDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// The conversion is done in exact fractions: every value is a whole number
// over 240 * 240 (the m values) or over 717 (x = h + 1/3, h, h - 1/3 with
// h = H / 239). Binary floating point lands a hair beside the true halves
// (0.3 * 255 as 76.50000000000001), which would make the halves-to-even rule
// depend on the order of operations; exact arithmetic applies it as stated.
RgbColour hslToRgb(int hue, int saturation, int luminosity)
{
    constexpr std::int64_t Scale = 240;
    constexpr std::int64_t D = Scale * Scale;      // denominator of m1, m2
    constexpr std::int64_t X = 3 * 239;            // denominator of x
    if (saturation == 0) {
        const int grey = roundHalfEven(std::int64_t(luminosity) * 255, Scale);
        return {grey, grey, grey};
    }
    const std::int64_t L = luminosity, S = saturation;
    const std::int64_t m2 = 2 * L <= Scale ? L * (Scale + S) : Scale * L + Scale * S - L * S;
    const std::int64_t m1 = 2 * Scale * L - m2;
    // channel(x) * 255 as a fraction over D * X.
    const auto channel = [&](std::int64_t x) {
        if (x < 0)
            x += X;
        else if (x > X)
            x -= X;
        std::int64_t v;
        if (6 * x < X)
            v = m1 * X + (m2 - m1) * 6 * x;
        else if (2 * x < X)
            v = m2 * X;
        else if (3 * x < 2 * X)
            v = m1 * X + (m2 - m1) * 6 * (2 * X / 3 - x);
        else
            v = m1 * X;
        return roundHalfEven(v * 255, D * X);
    };
    const std::int64_t h = 3 * std::int64_t(hue);
    return {channel(h + 239), channel(h), channel(h - 239)};
}

QString htmlColourCode(const RgbColour& colour)
{
    return QLatin1Char('#') + twoHexDigits(colour.red) + twoHexDigits(colour.green) + twoHexDigits(colour.blue);
}

QString htmlColourCode(const QColor& colour)
{
    return htmlColourCode(RgbColour{colour.red(), colour.green(), colour.blue()});
}

HueSaturation planePick(QPoint position)
{
    return {std::clamp(position.x(), 0, PlaneWidth), PlaneHeight - std::clamp(position.y(), 0, PlaneHeight)};
}

QImage colourPlaneImage(bool blocks)
{
    const auto rgb = [](int hue, int saturation) {
        const RgbColour c = hslToRgb(hue, saturation, PickerLuminosity);
        return qRgb(c.red, c.green, c.blue);
    };
    if (!blocks) {
        QImage image(PlaneWidth, PlaneHeight, QImage::Format_RGB32);
        for (int y = 0; y < PlaneHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < PlaneWidth; ++x)
                line[x] = rgb(x, PlaneHeight - y);
        }
        return image;
    }
    QImage image(PlaneBlockColumns * PlaneBlock, PlaneBlockRows * PlaneBlock, QImage::Format_RGB32);
    for (int row = 0; row < PlaneBlockRows; ++row) {
        for (int column = 0; column < PlaneBlockColumns; ++column) {
            const QRgb colour = rgb(PlaneBlock * column, PlaneHeight - PlaneBlock * row);
            for (int y = row * PlaneBlock; y < (row + 1) * PlaneBlock; ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                std::fill(line + column * PlaneBlock, line + (column + 1) * PlaneBlock, colour);
            }
        }
    }
    return image;
}

QString colourInsertText(ColourOutput output, const QString& code)
{
    switch (output) {
    case ColourOutput::FontColor:
        return QStringLiteral("<FONT COLOR=\"") + code + QStringLiteral("\">");
    case ColourOutput::BackgroundColor:
        return QStringLiteral("BGCOLOR=\"") + code + QLatin1Char('"');
    case ColourOutput::ColorCode:
        break;
    }
    return code;
}
