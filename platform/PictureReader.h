#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

// A picture read for a preview: its size in pixels and the picture itself at
// a reduced scale. JPEG is decoded by libjpeg at the smallest of its scales
// that still covers the size asked for; other kinds go through Qt's readers.
// Pictures that are truncated, damaged, larger than a preview can hold, or
// no pictures at all give an error and no image. A JPEG's EXIF orientation
// is applied to both. Safe to call off the UI thread.
struct Picture {
    QSize size;     // the picture's own width and height, as it is shown
    QImage preview; // at least `fit` in one dimension where the picture is that large
    QString error;  // why the picture cannot be shown; empty when it can
};

Picture readPicture(const QByteArray& data, const QSize& fit);
Picture readPictureFile(const QString& path, const QSize& fit);

} // namespace platform
