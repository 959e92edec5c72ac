// The picture reader of the image preview, and the sound preview player: what
// they read from real files, and how they refuse what they cannot.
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

const QRgb Fill = qRgb(200, 40, 90);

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
    return qAbs(qRed(a) - qRed(b)) <= 6 && qAbs(qGreen(a) - qGreen(b)) <= 6 && qAbs(qBlue(a) - qBlue(b)) <= 6;
}

// A WAV file of silence: 16-bit mono at 8000 samples a second.
QByteArray wav(int milliseconds)
{
    const quint32 samples = 8 * milliseconds;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + 2 * samples);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(2 * samples);
    bytes.append(QByteArray(2 * samples, '\0'));
    return bytes;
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
    QTest::newRow("jpeg cut after its header") << jpeg.left(jpeg.indexOf(QByteArray("\xFF\xDA", 2)) + 20);
    QTest::newRow("truncated progressive jpeg") << progressive.left(progressive.size() * 2 / 3);
    QTest::newRow("truncated png") << png.left(png.size() / 2);
    QTest::newRow("png header only") << png.left(33);
    // A frame header claiming a picture far larger than the data.
    QByteArray liar = jpeg;
    const qsizetype frame = liar.indexOf(QByteArray("\xFF\xC0", 2));
    liar[frame + 5] = char(0x7F);
    liar[frame + 7] = char(0x7F);
    QTest::newRow("jpeg lying about its size") << liar;
    QByteArray huge = jpeg;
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
    QVERIFY(!picture.error.isEmpty());
    QVERIFY(picture.preview.isNull());
}

void TestPictureReader::files()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Photo ä.JPG"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(encoded({31, 47}, "jpeg"));
    file.close();
    const Picture picture = platform::readPictureFile(path, QSize(160, 160));
    QVERIFY2(picture.error.isEmpty(), qPrintable(picture.error));
    QCOMPARE(picture.size, QSize(31, 47));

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
    std::unique_ptr<platform::SoundPreview> player(platform::createSoundPreview(nullptr, &error));
    QVERIFY2(player, qPrintable(error));
    QSignalSpy length(player.get(), &platform::SoundPreview::lengthChanged);
    QSignalSpy failed(player.get(), &platform::SoundPreview::failed);
    player->open(QUrl::fromLocalFile(sound));
    QTRY_VERIFY_WITH_TIMEOUT(player->length() > 0 || !failed.isEmpty(), 10000);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    QVERIFY(qAbs(player->length() - 1500) <= 50);
    QVERIFY(!length.isEmpty());

    player->open(QUrl::fromLocalFile(letter));
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 10000);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QTest::qWait(200);
    QCOMPARE(failed.size(), 1);
}

QTEST_MAIN(TestPictureReader)
#include "tst_picturereader.moc"
