#pragma once

#include <QByteArray>
#include <QImage>

// A GIF89a file of one picture: the image reduced to at most 256 colours,
// compressed with LZW. Empty when the image cannot be reduced.
QByteArray gifFile(const QImage& image);
