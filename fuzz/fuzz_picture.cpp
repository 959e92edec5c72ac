// The image dialog's picture reader on any bytes: it reads a size and a
// preview or says why not, and never crashes, hangs or holds unbounded memory.
#include "platform/PictureReader.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt's readers of some kinds (SVG text) want the application's fonts.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const platform::Picture picture = platform::readPicture(bytes, QSize(160, 160));
    if (picture.error.isEmpty() == picture.preview.isNull())
        std::abort(); // either a preview or a reason, never both or neither
    return 0;
}
