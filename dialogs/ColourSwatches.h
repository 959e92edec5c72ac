#pragma once

#include <QIcon>
#include <QRgb>
#include <QString>

class QComboBox;
class QWidget;

// The named colour list of the font and marquee dialogs: each entry a swatch
// of its colour inside a 2-pixel white border, with the colour's name beside
// it for the eye and for screen readers. No entry is chosen at first.
namespace ColourSwatches {

QComboBox* list(QWidget* parent, const char* name);
// A colour's swatch as the lists show it.
QIcon swatch(QRgb rgb);
// The chosen colour's name; empty when none is chosen.
QString chosenName(const QComboBox* list);

} // namespace ColourSwatches
