// Draws the ICQ panel's pictures: the head and foot, the buttons and the
// separator, in the panel's sizes. Each picture is read back and compared
// with what was drawn before it is kept.
#include "GifWriter.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>

namespace {

// The colours of the drawing: plate fill and border, the highlight line, and the flower's petals.
const QColor Green(0x2e, 0x8b, 0x2e);
const QColor DarkGreen(0x1b, 0x5e, 0x20);
const QColor Light(0xe8, 0xf5, 0xe9);
const QColor Petal(0xd3, 0x2f, 0x2f);

QFont font(int pixels, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    // Without antialiasing the glyphs are drawn only in the pen colour, adding no blended shades
    // to the picture.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QImage canvas(int width, int height)
{
    // QImage leaves new pixel data unset, so the white fill gives every picture a defined
    // background.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A rounded green plate with a lighter edge, as the panel's buttons share.
void plate(QPainter& p, const QRect& r)
{
    p.setPen(QPen(DarkGreen, 1));
    p.setBrush(Green);
    // Shrinking by one pixel keeps the 1-pixel outline's right and bottom edges inside r; the
    // radius-5 corners are why the highlight is inset 4 pixels at each end.
    p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 5, 5);
    p.setPen(QPen(Light, 1));
    p.drawLine(r.left() + 4, r.top() + 1, r.right() - 4, r.top() + 1);
}

// A small flower of five petals: the panel's own mark.
void flower(QPainter& p, const QPoint& centre, int radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Petal);
    // Each petal is drawn above the centre and turned by i × 72 degrees, five turns making 360;
    // save and restore undo the translate and rotate before the next petal. With radius 7 a petal
    // is an ellipse of radii 4 and 5 centred 7 pixels above the centre.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(i * 72);
        p.drawEllipse(QPoint(0, -radius), radius / 2 + 1, radius / 2 + 2);
        p.restore();
    }
    p.setBrush(QColor(0xff, 0xeb, 0x3b));
    // The yellow centre is drawn last so it covers the petals' inner ends.
    p.drawEllipse(centre, radius / 2, radius / 2);
}

QImage button(const QString& caption)
{
    QImage image = canvas(94, 27);
    QPainter p(&image);
    plate(p, image.rect().adjusted(1, 1, -1, -1));
    p.setPen(Qt::white);
    // Captions over 12 characters get 9-pixel text and may wrap: "Join Other Chat Rooms" (21) uses
    // 9, while "Page Me" (7) uses 11.
    p.setFont(font(caption.size() > 12 ? 9 : 11, true));
    p.drawText(image.rect().adjusted(4, 1, -4, 0), Qt::AlignCenter | Qt::TextWordWrap, caption);
    return image;
}

QImage tall(const QString& title, const QString& line)
{
    QImage image = canvas(94, 54);
    QPainter p(&image);
    plate(p, image.rect().adjusted(1, 1, -1, -1));
    flower(p, QPoint(16, 20), 7);
    p.setPen(Qt::white);
    p.setFont(font(18, true));
    // The title sits right of the flower at (16, 20); the smaller line wraps across the lower part
    // of the plate.
    p.drawText(QRect(30, 6, 60, 26), Qt::AlignCenter, title);
    p.setFont(font(9, false));
    p.drawText(QRect(4, 32, 86, 20), Qt::AlignCenter | Qt::TextWordWrap, line);
    return image;
}

QImage separator()
{
    QImage image = canvas(8, 54);
    QPainter p(&image);
    p.fillRect(QRect(3, 4, 2, 46), Green);
    return image;
}

bool save(const QString& folder, const QString& name, const QImage& image)
{
    const QByteArray gif = gifFile(image);
    // Repeats the conversion gifFile makes, so the comparison below asks whether the file decodes
    // to exactly those pixels.
    const QImage drawn = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
                             .convertToFormat(QImage::Format_RGB32);
    QImage back;
    // Empty output, a failed decode (also when no GIF reader plugin is loaded) or any differing
    // pixel means the file is not written.
    if (gif.isEmpty() || !back.loadFromData(gif, "GIF") || back.convertToFormat(QImage::Format_RGB32) != drawn) {
        std::fprintf(stderr, "%s does not read back as drawn\n", qPrintable(name));
        return false;
    }
    QFile file(folder + QLatin1Char('/') + name);
    // A short write counts as a failure, like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The application object must exist before fonts are used and QPainter draws text.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icq_pictures FOLDER\n");
        // Exit code 2 for wrong usage, 1 when any picture failed, 0 otherwise.
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const struct {
        const char* file;
        const char* caption;
    } buttons[] = {
        {"icq-pageme.gif", "Page Me"},
        {"icq-pageuser.gif", "Page User"},
        {"icq-joinchat.gif", "Join Chat Room"},
        {"icq-joinochat.gif", "Join Other Chat Rooms"},
        {"icq-emailme.gif", "EmailExpress Me"},
        {"icq-installpanel.gif", "Install Panel"},
        {"icq-viewlist.gif", "View List"},
        {"icq-viewolist.gif", "View Other Lists"},
    };
    bool ok = true;
    for (const auto& b : buttons)
        ok = save(folder, QLatin1String(b.file), button(QLatin1String(b.caption))) && ok;
    const QString icq = QStringLiteral("ICQ");
    ok = save(folder, QStringLiteral("icq-head.gif"), tall(icq, QStringLiteral("Communication Panel"))) && ok;
    ok = save(folder, QStringLiteral("icq-foot.gif"), tall(icq, QStringLiteral("Download ICQ"))) && ok;
    // The chat panel names its separator one way, the others another.
    ok = save(folder, QStringLiteral("icq-separate.gif"), separator()) && ok;
    ok = save(folder, QStringLiteral("icq-seperate.gif"), separator()) && ok;
    return ok ? 0 : 1;
}
