#include "platform/PictureReader.h"

#include "platform/FileNames.h"
#include "platform/JpegOrientation.h"

#include <QBuffer>
#include <QImageReader>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <cerrno>

#include <fcntl.h>
#include <jpeglib.h>
#include <jerror.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Beyond these a preview is refused rather than decoded: a picture of more
// pixels (at 1/8 scale still 16 million), and what libjpeg may hold while
// decoding (a progressive picture keeps all its coefficients).
constexpr qint64 MaxPixels = qint64(1) << 30;
constexpr long MaxDecoderMemory = 512L << 20;
constexpr qint64 MaxFileSize = qint64(512) << 20;
// Damaged data gives a warning per bad block; past this many the picture is
// refused instead of decoded into noise.
constexpr long MaxWarnings = 100;

QString tr(const char* text)
{
    return QString::fromUtf8(text);
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpegFail(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void jpegMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return; // trace messages
    // Data that ends before the picture does (the file cut short, or a frame
    // header promising more than there is) would show its missing part
    // grey: refused.
    const int code = info->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || ++info->err->num_warnings > MaxWarnings)
        jpegFail(info);
}

void jpegSilent(j_common_ptr) {}

struct JpegResult {
    QSize size;
    QImage image;
    bool tooLarge = false;
};

// The smallest of libjpeg's scales n/8 at which the picture still covers `fit`.
void chooseScale(jpeg_decompress_struct& info, const QSize& fit)
{
    info.scale_denom = 8;
    for (unsigned n = 1; n <= 8; ++n) {
        info.scale_num = n;
        jpeg_calc_output_dimensions(&info);
        if (int(info.output_width) >= fit.width() || int(info.output_height) >= fit.height())
            return;
    }
}

// No object with a destructor is made between setjmp and a longjmp out of
// libjpeg: only `out` (the caller's) is assigned to.
bool decodeJpeg(const QByteArray& data, const QSize& fit, JpegResult* out, char* message)
{
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFail;
    errors.manager.emit_message = jpegMessage;
    errors.manager.output_message = jpegSilent;
    if (setjmp(errors.jump)) {
        std::memcpy(message, errors.message, JMSG_LENGTH_MAX);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = MaxDecoderMemory;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    out->size = QSize(int(info.image_width), int(info.image_height));
    if (qint64(info.image_width) * info.image_height > MaxPixels) {
        out->tooLarge = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
        info.out_color_space = JCS_CMYK;
    else
        info.out_color_space = JCS_EXT_BGRX; // QImage::Format_RGB32 on a little-endian machine
    // A preview is a picture made smaller: the cheaper upsampling and
    // transform lose nothing that shows.
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    info.do_block_smoothing = FALSE;
    chooseScale(info, fit);
    jpeg_start_decompress(&info);
    out->image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (out->image.isNull()) {
        out->tooLarge = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    const bool cmyk = info.out_color_space == JCS_CMYK;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    if (cmyk) {
        // Adobe writes CMYK inverted; the pixel holds C, M, Y, K in byte order.
        for (int y = 0; y < out->image.height(); ++y) {
            auto* pixel = reinterpret_cast<uchar*>(out->image.scanLine(y));
            for (int x = 0; x < out->image.width(); ++x, pixel += 4) {
                const int k = pixel[3];
                const QRgb rgb = qRgb(pixel[0] * k / 255, pixel[1] * k / 255, pixel[2] * k / 255);
                std::memcpy(pixel, &rgb, 4);
            }
        }
    }
    return true;
}

bool isJpeg(const QByteArray& data)
{
    return data.size() >= 3 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8 && uchar(data[2]) == 0xFF;
}

Picture readJpeg(const QByteArray& data, const QSize& fit)
{
    Picture picture;
    JpegResult result;
    char message[JMSG_LENGTH_MAX] = {};
    const bool read = decodeJpeg(data, fit, &result, message);
    picture.size = result.size;
    if (result.tooLarge)
        picture.error = tr("The picture is too large to preview.");
    else if (!read)
        picture.error = tr("The JPEG picture cannot be read: ") + QString::fromLocal8Bit(message) + QLatin1Char('.');
    else
        picture.preview = std::move(result.image);
    // A picture taken sideways is shown, and measured, upright: as browsers
    // show it.
    const int orientation = jpegOrientation(data);
    picture.size = orientedSize(picture.size, orientation);
    if (!picture.preview.isNull())
        picture.preview = orientedImage(picture.preview, orientation);
    return picture;
}

Picture readOther(const QByteArray& data, const QSize& fit)
{
    Picture picture;
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        picture.error = tr("The file is not a picture this program can show.");
        return picture;
    }
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPixels) {
        picture.size = size;
        picture.error = tr("The picture is too large to preview.");
        return picture;
    }
    // Readers that can scale (SVG, for one) draw at the preview's size.
    if (size.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)
        && (size.width() > fit.width() || size.height() > fit.height()))
        reader.setScaledSize(size.scaled(fit, Qt::KeepAspectRatioByExpanding));
    QImage image = reader.read();
    if (image.isNull()) {
        picture.size = size;
        picture.error = tr("The picture cannot be read: ") + reader.errorString() + QLatin1Char('.');
        return picture;
    }
    picture.size = size.isValid() ? size : image.size();
    if (image.width() > 2 * fit.width() && image.height() > 2 * fit.height())
        image = image.scaled(fit, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    picture.preview = std::move(image);
    return picture;
}

} // namespace

Picture readPicture(const QByteArray& data, const QSize& fit)
{
    if (data.isEmpty()) {
        Picture picture;
        picture.error = tr("The file is empty.");
        return picture;
    }
    return isJpeg(data) ? readJpeg(data, fit) : readOther(data, fit);
}

Picture readPictureFile(const QString& path, const QSize& fit)
{
    Picture picture;
    const int fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        picture.error = QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char('.');
        return picture;
    }
    struct stat status {};
    QByteArray data;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        picture.error = tr("Not a file.");
    } else if (status.st_size > MaxFileSize) {
        picture.error = tr("The picture is too large to preview.");
    } else {
        data.resize(qsizetype(status.st_size));
        qsizetype done = 0;
        while (done < data.size()) {
            const ssize_t n = ::read(fd, data.data() + done, size_t(data.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        data.truncate(done);
    }
    ::close(fd);
    if (!picture.error.isEmpty())
        return picture;
    return readPicture(data, fit);
}

} // namespace platform
