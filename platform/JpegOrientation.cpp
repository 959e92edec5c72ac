/*
 * Reads the EXIF Orientation tag of a JPEG and turns stored pictures and sizes into their upright
 * form. jpegOrientation walks the marker segments up to the first scan. On an APP1 segment
 * starting with "Exif" and two zero bytes, it hands the rest to TiffBlock, which checks the byte
 * order header and scans the first directory for the tag. orientedImage and orientedSize then
 * apply the value, with 5 to 8 swapping width and height.
 */
#include "platform/JpegOrientation.h"

#include <QTransform>

#include <algorithm>

namespace platform {

namespace {

constexpr quint16 OrientationTag = 0x0112;
constexpr quint16 ShortType = 3;

// Reads the TIFF block of an EXIF segment, every offset checked against its end.
class TiffBlock {
public:
    TiffBlock(const uchar* data, qsizetype size) : m_data(data), m_size(size) {}

    bool readHeader()
    {
        if (m_size < 8)
            return false;
        if (m_data[0] == 'I' && m_data[1] == 'I')
            m_bigEndian = false;
        else if (m_data[0] == 'M' && m_data[1] == 'M')
            m_bigEndian = true;
        else
            return false;
        return u16(2) == 42;
    }

    // Reads at an offset with no bounds check of its own; every caller tests the offset against
    // m_size first.
    quint16 u16(qsizetype at) const
    {
        const uchar* p = m_data + at;
        return m_bigEndian ? quint16(p[0] << 8 | p[1]) : quint16(p[1] << 8 | p[0]);
    }

    quint32 u32(qsizetype at) const
    {
        const uchar* p = m_data + at;
        return m_bigEndian ? quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]
                           : quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
    }

    // The orientation in the first directory, or 0.
    int orientation() const
    {
        const qsizetype directory = u32(4);
        // Offsets count from the start of the TIFF block; below 8 would point into the header, and
        // the entry count itself needs two bytes.
        if (directory < 8 || directory > m_size - 2)
            return 0;
        const int entries = u16(directory);
        for (int i = 0; i < entries; ++i) {
            const qsizetype entry = directory + 2 + qsizetype(i) * 12;
            if (entry > m_size - 12)
                return 0;
            if (u16(entry) == OrientationTag)
                return u16(entry + 2) == ShortType && u32(entry + 4) == 1 ? u16(entry + 8) : 0;
        }
        return 0;
    }

private:
    const uchar* m_data;
    qsizetype m_size;
    bool m_bigEndian = false;
};

bool standalone(uchar marker)
{
    // TEM, the restart markers D0 to D7 and SOI carry no length field, so the walk steps over just
    // their two marker bytes.
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

} // namespace

int jpegOrientation(const QByteArray& jpeg)
{
    const auto* data = reinterpret_cast<const uchar*>(jpeg.constData());
    const qsizetype size = jpeg.size();
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return 1;
    // The segments before the picture data; the EXIF block is one of them.
    qsizetype at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF)
            return 1;
        const uchar marker = data[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (standalone(marker)) {
            at += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) // start of scan, end of image
            return 1;
        // The big-endian length counts its own two bytes but not the marker, so the next segment
        // starts at at + 2 + length; length 16 at offset 2 puts the next marker at 20.
        const qsizetype length = data[at + 2] << 8 | data[at + 3];
        if (length < 2 || at + 2 + length > size)
            return 1;
        const uchar* payload = data + at + 4;
        const qsizetype payloadSize = length - 2;
        if (marker == 0xE1 && payloadSize >= 6 && std::equal(payload, payload + 6, "Exif\0\0")) {
            TiffBlock tiff(payload + 6, payloadSize - 6);
            if (!tiff.readHeader())
                return 1;
            const int orientation = tiff.orientation();
            return orientation >= 1 && orientation <= 8 ? orientation : 1;
        }
        at += 2 + length;
    }
    return 1;
}

QSize orientedSize(const QSize& stored, int orientation)
{
    return orientation >= 5 && orientation <= 8 ? stored.transposed() : stored;
}

QImage orientedImage(const QImage& stored, int orientation)
{
    // 2 to 4 mirror or turn half way; 5 to 8 also swap rows and columns.
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5:
        return stored.mirrored(false, true).transformed(QTransform().rotate(90));
    case 6:
        return stored.transformed(QTransform().rotate(90));
    case 7:
        return stored.mirrored(true, false).transformed(QTransform().rotate(90));
    case 8:
        return stored.transformed(QTransform().rotate(270));
    default:
        return stored;
    }
}

} // namespace platform
