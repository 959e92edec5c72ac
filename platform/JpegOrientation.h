#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace platform {

// The way a camera held sideways or upside down wrote its picture: the
// Orientation tag of the EXIF block of a JPEG, 1 (stored upright) to 8.
// Anything missing, damaged or out of range reads as 1.
int jpegOrientation(const QByteArray& jpeg);

// The picture as it is meant to be seen, and its size so.
QImage orientedImage(const QImage& stored, int orientation);
QSize orientedSize(const QSize& stored, int orientation);

} // namespace platform
