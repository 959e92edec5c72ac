/*
 * Turns a QImage into the bytes of a one-frame GIF89a file. gifFile reduces the image to an 8-bit
 * palette and writes the header, the logical screen descriptor, the global colour table and the
 * image descriptor, then passes the indexed pixels to lzw. lzw walks the pixels row by row and
 * grows a string table keyed by prefix code and next index. It feeds variable-width codes to a
 * CodeWriter, which packs them into bytes and splits those into length-prefixed sub-blocks ended
 * by a zero byte.
 */
#include "GifWriter.h"

#include <QHash>

#include <algorithm>

namespace {

// Codes go out least significant bit first, in blocks of up to 255 bytes.
class CodeWriter {
public:
    void write(int code, int size)
    {
        // m_count is below 8 on entry and codes are at most 12 bits, so at most 19 bits are
        // pending and they fit in 32. Example: a 3-bit code 5 after 6 pending bits fills bits 6 to
        // 8, and one full byte goes out.
        m_bits |= quint32(code) << m_count;
        m_count += size;
        while (m_count >= 8) {
            m_bytes.append(char(m_bits & 0xff));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    QByteArray blocks()
    {
        // Pads the last partial byte with zero bits; the pending bits are not cleared, so blocks
        // belongs after the last write and is called once.
        if (m_count > 0)
            m_bytes.append(char(m_bits & 0xff));
        QByteArray out;
        // Example: 600 bytes give sub-blocks of 255, 255 and 90, each preceded by its length byte.
        for (qsizetype at = 0; at < m_bytes.size(); at += 255) {
            const qsizetype n = std::min<qsizetype>(255, m_bytes.size() - at);
            out.append(char(n));
            out.append(m_bytes.mid(at, n));
        }
        out.append('\0');
        return out;
    }

private:
    QByteArray m_bytes;
    quint32 m_bits = 0;
    int m_count = 0;
};

QByteArray lzw(const QImage& indexed, int minCodeSize)
{
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    int codeSize = minCodeSize + 1;
    int last = end; // the last code given out
    QHash<quint32, int> table;
    CodeWriter out;
    out.write(clear, codeSize);
    int current = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const int pixel = row[x];
            if (current < 0) {
                current = pixel;
                continue;
            }
            // A prefix code uses at most 12 bits and a pixel 8, so the pair packs into one 20-bit
            // key.
            const quint32 key = quint32(current) << 8 | quint32(pixel);
            if (const auto found = table.constFind(key); found != table.constEnd()) {
                current = *found;
                continue;
            }
            out.write(current, codeSize);
            table.insert(key, ++last);
            // Widens codes once the newest code no longer fits the current width: with minCodeSize
            // 2 the codes start at 3 bits, and code 8 moves them to 4.
            if (last >= (1 << codeSize))
                ++codeSize;
            // 4095 is the highest 12-bit code; the clear code resets table and width so the
            // decoder starts over at the same point.
            if (last == 4095) {
                out.write(clear, codeSize);
                table.clear();
                codeSize = minCodeSize + 1;
                last = end;
            }
            current = pixel;
        }
    }
    // gifFile passes only non-null images, which have at least one pixel, so current holds a code
    // here.
    out.write(current, codeSize);
    out.write(end, codeSize);
    return out.blocks();
}

void put16(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

} // namespace

QByteArray gifFile(const QImage& image)
{
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QList<QRgb> colours = indexed.colorTable();
    // Empty output when the conversion fails or yields no usable palette.
    if (indexed.isNull() || colours.isEmpty() || colours.size() > 256)
        return {};
    // bits is the smallest width covering the palette: 5 colours give 3 bits and an 8-entry table
    // whose last 3 entries are black.
    int bits = 1;
    while ((1 << bits) < colours.size())
        ++bits;
    QByteArray out("GIF89a");
    put16(out, indexed.width());
    put16(out, indexed.height());
    // Packed field: global colour table present, colour resolution 7 (8 bits per primary), and
    // table size bits - 1, which means 2^bits entries.
    out.append(char(0x80 | 0x70 | (bits - 1)));
    out.append('\0'); // background colour
    out.append('\0'); // pixel aspect
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < colours.size() ? colours.at(i) : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Image descriptor at 0,0 covering the whole screen; the zero packed byte means no local table
    // and no interlacing.
    out.append(',');
    put16(out, 0);
    put16(out, 0);
    put16(out, indexed.width());
    put16(out, indexed.height());
    out.append('\0');
    // GIF needs an LZW minimum code size of at least 2, so a two-colour image still uses 2.
    const int minCodeSize = std::max(2, bits);
    out.append(char(minCodeSize));
    out.append(lzw(indexed, minCodeSize));
    out.append(';');
    return out;
}
