#pragma once

#include <QColor>
#include <QString>
#include <optional>

// Colours stored as text: a standard colour name ("clBlack", "clWhite", ...)
// when the colour equals one, else "$00BBGGRR". Reading also takes the system
// colour names ("clWindow", "clBtnFace", ...; mapped to the classic fixed
// colours) and a plain decimal number holding 0x00BBGGRR.
QString colourToText(const QColor& colour);
// std::nullopt for text that names no colour (and for "clNone"/"clDefault").
std::optional<QColor> colourFromText(const QString& text);
