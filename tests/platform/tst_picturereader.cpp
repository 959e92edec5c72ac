// The picture reader of the image preview, and the sound preview player: what
// they read from real files, and how they refuse what they cannot.
#include "platform/JpegOrientation.h"
#include "platform/PictureReader.h"
#include "platform/SoundPreview.h"

#include <QtTest>
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>

using platform::Picture;
using platform::readPicture;

namespace {

// The colour every encoded test picture is filled with; reads are compared against it through
// near(), because JPEG and WebP are lossy.
const QRgb Fill = qRgb(200, 40, 90);

// On a failed write this only warns and returns whatever bytes were written, so a format the build
// cannot encode gives an empty array, which sizes() checks for first.
QByteArray encoded(const QSize& size, const char* format, bool progressive = false, bool grey = false)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Fill);
    if (grey)
        image = image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qWarning() << "cannot write" << format << writer.errorString();
    return bytes;
}

bool near(QRgb a, QRgb b)
{
    // Each channel may differ by up to 6, enough for encoder rounding but not for a swapped
    // channel: Fill read as BGR would differ by 110 in red and blue.
    return qAbs(qRed(a) - qRed(b)) <= 6 && qAbs(qGreen(a) - qGreen(b)) <= 6 && qAbs(qBlue(a) - qBlue(b)) <= 6;
}

// A WAV file of silence: 16-bit mono at 8000 samples a second.
QByteArray wav(int milliseconds)
{
    // At 8000 samples a second that is 8 per millisecond; for 1500 ms, 12000 samples and 24000
    // data bytes.
    const quint32 samples = 8 * milliseconds;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after its own field: the 36 bytes of header that follow plus
    // the sample data.
    out << quint32(36 + 2 * samples);
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk: 16 bytes long, PCM (1), one channel, 8000 Hz, 16000 bytes a second (8000 ×
    // 2), 2 bytes per frame, 16 bits.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(2 * samples);
    bytes.append(QByteArray(2 * samples, '\0'));
    return bytes;
}


// An EXIF segment whose first directory holds a resolution entry and then
// the Orientation entry, as cameras write them, in either byte order.
QByteArray exifSegment(quint16 orientation, bool bigEndian, quint16 type = 3)
{
    QByteArray tiff;
    QDataStream out(&tiff, QIODevice::WriteOnly);
    out.setByteOrder(bigEndian ? QDataStream::BigEndian : QDataStream::LittleEndian);
    out.writeRawData(bigEndian ? "MM" : "II", 2);
    // "42" marks TIFF, 8 is the first directory's offset (right after this header), and the
    // directory holds 2 entries.
    out << quint16(42) << quint32(8) << quint16(2);
    // A rational does not fit in four bytes, so the entry points to offset 38: 8 header + 2 count
    // + 24 for two entries + 4 next-directory bytes.
    out << quint16(0x011A) << quint16(5) << quint32(1) << quint32(38); // XResolution, a rational
    // A SHORT orientation sits in the first two bytes of the four-byte value field, padded with
    // zero; any other type makes the entry malformed for the reader.
    out << quint16(0x0112) << quint16(type) << quint32(1) << orientation << quint16(0);
    // No next directory, then the 72/1 rational that offset 38 points to.
    out << quint32(0) << quint32(72) << quint32(1);
    QByteArray segment("\xFF\xE1", 2);
    // The JPEG length counts itself and "Exif\0\0" but not the FF E1 marker; with a 46-byte TIFF
    // block it is 54, and the TIFF block starts at segment offset 10.
    const qsizetype length = 2 + 6 + tiff.size();
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    segment.append("Exif\0\0", 6).append(tiff);
    return segment;
}

// The corners of the upright test picture, each its own colour.
const QRgb Corners[4] = {qRgb(220, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 220), qRgb(240, 240, 240)};

// 64 x 32, four quadrants: red, green above; blue, white below.
QImage uprightPicture()
{
    // A pixel takes Corners[(y >= 16) * 2 + (x >= 32)], e.g. (40, 20) gives 2 + 1 = 3, white.
    QImage image(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, Corners[(y >= 16) * 2 + (x >= 32)]);
    return image;
}

// The picture as a camera stores it for `orientation`, from the EXIF
// definition: where the stored picture's first row and first column end up.
QImage storedPicture(const QImage& upright, int orientation)
{
    // Both tables are indexed by orientation 1 to 8; index 0 only repeats orientation 1.
    enum Side { Top, Bottom, Left, Right };
    const Side firstRow[9] = {Top, Top, Top, Bottom, Bottom, Left, Right, Right, Left};
    const Side firstColumn[9] = {Left, Left, Right, Right, Left, Top, Top, Bottom, Bottom};
    // Orientations 5 to 8 store the picture turned, so its width and height swap.
    const bool turned = orientation >= 5;
    const QSize size = turned ? upright.size().transposed() : upright.size();
    QImage stored(size, QImage::Format_RGB32);
    const int w = size.width(), h = size.height();
    for (int sy = 0; sy < h; ++sy) {
        for (int sx = 0; sx < w; ++sx) {
            int dx, dy;
            if (!turned) {
                dy = firstRow[orientation] == Top ? sy : h - 1 - sy;
                dx = firstColumn[orientation] == Left ? sx : w - 1 - sx;
            } else {
                // E.g. orientation 6: first row Right, first column Top, stored size 32 × 64, so
                // stored (sx, sy) takes upright (63 - sy, sx), and stored (0, 0) holds upright
                // (63, 0), the green corner.
                dx = firstRow[orientation] == Left ? sy : h - 1 - sy;
                dy = firstColumn[orientation] == Top ? sx : w - 1 - sx;
            }
            stored.setPixel(sx, sy, upright.pixel(dx, dy));
        }
    }
    return stored;
}

QByteArray jpegOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // High quality keeps each quadrant's centre within near() of its colour after compression.
    writer.setQuality(95);
    writer.write(image);
    return bytes;
}

// `segment` put in after the JFIF segment (or right after the start marker).
QByteArray withSegment(const QByteArray& jpeg, const QByteArray& segment, bool afterJfif = true)
{
    // Offset 2 is just past the FF D8 start marker; if an FF E0 segment follows, its big-endian
    // length (which counts itself) plus its two marker bytes are skipped too.
    qsizetype at = 2;
    if (afterJfif && uchar(jpeg[3]) == 0xE0)
        at += 2 + (uchar(jpeg[4]) << 8 | uchar(jpeg[5]));
    return jpeg.left(at) + segment + jpeg.mid(at);
}

} // namespace

class TestPictureReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizes_data();
    void sizes();
    void largeJpegDecodedAtReducedScale();
    void refused_data();
    void refused();
    void orientations_data();
    void orientations();
    void damagedOrientation_data();
    void damagedOrientation();
    void files();
    void soundPreview();
};

void TestPictureReader::sizes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::newRow("jpeg") << encoded({640, 480}, "jpeg") << QSize(640, 480);
    QTest::newRow("progressive jpeg") << encoded({333, 111}, "jpeg", true) << QSize(333, 111);
    QTest::newRow("grey jpeg") << encoded({17, 9}, "jpeg", false, true) << QSize(17, 9);
    QTest::newRow("png") << encoded({37, 23}, "png") << QSize(37, 23);
    QTest::newRow("bmp") << encoded({5, 300}, "bmp") << QSize(5, 300);
    QTest::newRow("webp") << encoded({64, 40}, "webp") << QSize(64, 40);
    // One pixel of the first palette colour.
    QTest::newRow("gif") << QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xc8\x28\x5a\x00\x00\x00"
                                       "!\xf9\x04\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                                       "\x02\x02\x44\x01\x00;", 43)
                         << QSize(1, 1);
    // The reported size is the document's declared size, while the preview is drawn to fit the 160
    // × 160 panel.
    QTest::newRow("svg") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1200\" height=\"300\">"
                                       "<rect width=\"1200\" height=\"300\" fill=\"#C8285A\"/></svg>")
                         << QSize(1200, 300);
}

void TestPictureReader::sizes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QVERIFY(!bytes.isEmpty());
    const Picture picture = readPicture(bytes, QSize(160, 160));
    QVERIFY2(picture.error.isEmpty(), qPrintable(picture.error));
    QCOMPARE(picture.size, size);
    QVERIFY(!picture.preview.isNull());
    // The colours come through (no channel swapped on the way).
    const QImage preview = picture.preview.convertToFormat(QImage::Format_RGB32);
    const QRgb centre = preview.pixel(preview.width() / 2, preview.height() / 2);
    // Grey rows only check that the channels are equal, since the greyed fill no longer matches
    // Fill.
    if (QByteArray(QTest::currentDataTag()).contains("grey"))
        QVERIFY(qRed(centre) == qGreen(centre) && qGreen(centre) == qBlue(centre));
    else
        QVERIFY2(near(centre, Fill), qPrintable(QString::number(centre, 16)));
    // Never larger than needed: a picture bigger than the preview is cut down.
    if (size.width() > 320 && size.height() > 320)
        QVERIFY(preview.width() < size.width());
}

void TestPictureReader::largeJpegDecodedAtReducedScale()
{
    const QByteArray bytes = encoded({4000, 3000}, "jpeg");
    const Picture picture = readPicture(bytes, QSize(160, 160));
    QVERIFY2(picture.error.isEmpty(), qPrintable(picture.error));
    QCOMPARE(picture.size, QSize(4000, 3000));
    // The smallest of libjpeg's eighths that still covers the panel.
    QCOMPARE(picture.preview.size(), QSize(500, 375));
    QVERIFY(near(picture.preview.pixel(250, 180), Fill));
    // A panel larger than an eighth takes a larger scale.
    QCOMPARE(readPicture(bytes, QSize(600, 600)).preview.size(), QSize(1000, 750));
    // A small picture is read at its size.
    QCOMPARE(readPicture(encoded({90, 60}, "jpeg"), QSize(160, 160)).preview.size(), QSize(90, 60));
}

void TestPictureReader::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray jpeg = encoded({300, 200}, "jpeg");
    const QByteArray progressive = encoded({300, 200}, "jpeg", true);
    const QByteArray png = encoded({300, 200}, "png");
    QTest::newRow("truncated jpeg") << jpeg.left(jpeg.size() / 2);
    // Cut 20 bytes past the start-of-scan marker: all headers are present but the scan data barely
    // begins.
    QTest::newRow("jpeg cut after its header") << jpeg.left(jpeg.indexOf(QByteArray("\xFF\xDA", 2)) + 20);
    QTest::newRow("truncated progressive jpeg") << progressive.left(progressive.size() * 2 / 3);
    QTest::newRow("truncated png") << png.left(png.size() / 2);
    // 33 bytes are the 8-byte PNG signature and the 25-byte IHDR chunk, so the size is known but
    // no pixel data exists.
    QTest::newRow("png header only") << png.left(33);
    // A frame header claiming a picture far larger than the data.
    QByteArray liar = jpeg;
    const qsizetype frame = liar.indexOf(QByteArray("\xFF\xC0", 2));
    // In the FF C0 frame header the marker is followed by length (2 bytes), precision (1), height
    // (2) and width (2); +5 and +7 are the high bytes of height and width.
    liar[frame + 5] = char(0x7F);
    liar[frame + 7] = char(0x7F);
    QTest::newRow("jpeg lying about its size") << liar;
    QByteArray huge = jpeg;
    // Height and width both become 0xFFF0, 65520 each.
    huge[frame + 5] = char(0xFF);
    huge[frame + 6] = char(0xF0);
    huge[frame + 7] = char(0xFF);
    huge[frame + 8] = char(0xF0);
    QTest::newRow("jpeg too large to preview") << huge;
    QTest::newRow("jpeg start only") << QByteArray("\xFF\xD8\xFF", 3);
    QTest::newRow("text") << QByteArray("<html>no picture</html>");
    QTest::newRow("empty") << QByteArray();
}

void TestPictureReader::refused()
{
    QFETCH(QByteArray, bytes);
    const Picture picture = readPicture(bytes, QSize(160, 160));
    // A refusal must give both an error text and no preview.
    QVERIFY(!picture.error.isEmpty());
    QVERIFY(picture.preview.isNull());
}

void TestPictureReader::orientations_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("bigEndian");
    // Eight orientations in two byte orders make 16 rows.
    for (int o = 1; o <= 8; ++o) {
        QTest::addRow("%d, Intel order", o) << o << false;
        QTest::addRow("%d, Motorola order", o) << o << true;
    }
}

void TestPictureReader::orientations()
{
    QFETCH(int, orientation);
    QFETCH(bool, bigEndian);
    const QImage upright = uprightPicture();
    const QByteArray jpeg
        = withSegment(jpegOf(storedPicture(upright, orientation)), exifSegment(quint16(orientation), bigEndian), bigEndian);
    QCOMPARE(platform::jpegOrientation(jpeg), orientation);
    const Picture picture = readPicture(jpeg, QSize(160, 160));
    QVERIFY2(picture.error.isEmpty(), qPrintable(picture.error));
    // Measured and shown as the camera's holder saw it.
    QCOMPARE(picture.size, upright.size());
    QCOMPARE(picture.preview.size(), upright.size());
    // The quadrant centres in the same order as Corners.
    const QPoint centres[4] = {{16, 8}, {48, 8}, {16, 24}, {48, 24}};
    for (int i = 0; i < 4; ++i) {
        const QRgb seen = picture.preview.pixel(centres[i]);
        QVERIFY2(near(seen, Corners[i]), qPrintable(QStringLiteral("quadrant %1 is %2").arg(i).arg(seen, 0, 16)));
    }
}

void TestPictureReader::damagedOrientation_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Every row here must read back as orientation 1, the value for "no turn".
    const QByteArray plain = jpegOf(uprightPicture());
    QTest::newRow("no EXIF block") << plain;
    // EXIF allows orientations 1 to 8 only, so 0 and 9 must fall back.
    QTest::newRow("orientation 0") << withSegment(plain, exifSegment(0, false));
    QTest::newRow("orientation 9") << withSegment(plain, exifSegment(9, true));
    QTest::newRow("orientation as a long") << withSegment(plain, exifSegment(6, false, 4));
    QByteArray farDirectory = exifSegment(6, false);
    // Segment byte 14 is the low byte of the little-endian directory offset, making it 240, beyond
    // the 54-byte segment.
    farDirectory[14] = char(0xF0); // the first directory's offset past the block
    QTest::newRow("directory past the block") << withSegment(plain, farDirectory);
    QByteArray manyEntries = exifSegment(6, true);
    // Bytes 18 and 19 hold the big-endian entry count, now 0x7F10.
    manyEntries[18] = char(0x7F); // entries claimed beyond the block
    manyEntries[19] = char(0x10);
    manyEntries.truncate(42); // the block ends after the first entry
    // The length field is rewritten to 40 so the segment's own length agrees with its truncated
    // size.
    manyEntries[2] = 0;
    manyEntries[3] = char(manyEntries.size() - 2);
    QTest::newRow("directory longer than the block") << withSegment(plain, manyEntries);
    QByteArray badOrder = exifSegment(6, false);
    // Byte 10 is the first byte-order letter, so the block starts with neither "II" nor "MM".
    badOrder[10] = 'X';
    QTest::newRow("unknown byte order") << withSegment(plain, badOrder);
    // After the start of the picture data an EXIF block is data, not a segment.
    const qsizetype scan = plain.indexOf(QByteArray("\xFF\xDA", 2));
    // The block is put right after the start-of-scan marker, where segments are no longer parsed.
    QTest::newRow("EXIF bytes inside the picture data") << plain.left(scan + 2) + exifSegment(6, false) + plain.mid(scan + 2);
    // The APP1 length claims 0x7F00 bytes, but the whole file is 16.
    QTest::newRow("segment longer than the file") << QByteArray("\xFF\xD8\xFF\xE1\x7F\x00Exif\0\0II*\0", 16);
}

void TestPictureReader::damagedOrientation()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(platform::jpegOrientation(bytes), 1);
}

void TestPictureReader::files()
{
    QTemporaryDir dir;
    // A non-ASCII name with an upper-case extension, read through the file path rather than from
    // bytes.
    const QString path = dir.filePath(QStringLiteral("Photo ä.JPG"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(encoded({31, 47}, "jpeg"));
    file.close();
    const Picture picture = platform::readPictureFile(path, QSize(160, 160));
    QVERIFY2(picture.error.isEmpty(), qPrintable(picture.error));
    QCOMPARE(picture.size, QSize(31, 47));

    // A missing file and a directory must both be refused like bad data.
    for (const QString& bad : {dir.filePath("missing.jpg"), dir.path()}) {
        const Picture none = platform::readPictureFile(bad, QSize(160, 160));
        QVERIFY(!none.error.isEmpty());
        QVERIFY(none.preview.isNull());
    }
}

void TestPictureReader::soundPreview()
{
    QTemporaryDir dir;
    const QString sound = dir.filePath("bell.wav");
    const QString letter = dir.filePath("letter.wav");
    {
        QFile f(sound);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav(1500));
        QFile g(letter);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("Dear Ann, this is no sound.\n");
    }
    QString error;
    // The player is owned here; on failure it comes back null and error says why.
    std::unique_ptr<platform::SoundPreview> player(platform::createSoundPreview(nullptr, &error));
    QVERIFY2(player, qPrintable(error));
    QSignalSpy length(player.get(), &platform::SoundPreview::lengthChanged);
    QSignalSpy failed(player.get(), &platform::SoundPreview::failed);
    player->open(QUrl::fromLocalFile(sound));
    // The length arrives asynchronously; waiting for either the length or a failure lets a failure
    // end the wait early.
    QTRY_VERIFY_WITH_TIMEOUT(player->length() > 0 || !failed.isEmpty(), 10000);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    // The 1500 ms of silence must be measured within 50 ms.
    QVERIFY(qAbs(player->length() - 1500) <= 50);
    QVERIFY(!length.isEmpty());

    // A text file with a .wav name must fail to open.
    player->open(QUrl::fromLocalFile(letter));
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 10000);
    QVERIFY(!failed.first().first().toString().isEmpty());
    // Waiting a little longer checks that the failure is reported just once.
    QTest::qWait(200);
    QCOMPARE(failed.size(), 1);
}

QTEST_MAIN(TestPictureReader)
#include "tst_picturereader.moc"
