// Times the link, font, image and media dialogs from their command to their
// first paint, the font list filled with 2,000 families, and the image
// preview of a 20-megapixel photograph (the reader alone, and in the dialog
// with the longest pause of the dialog's event loop meanwhile).
#include "DialogTiming.h"
#include "Median.h"
#include "dialogs/TAnchorDlg.h"
#include "dialogs/TBackgroundSoundDlg.h"
#include "dialogs/TCreateImageDlg.h"
#include "dialogs/TMarqueeDlg.h"
#include "dialogs/TRealAudioDlg.h"
#include "dialogs/TTextAttributesDlg.h"
#include "platform/PictureReader.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

// A photograph-like picture: smooth shading with grain, so it compresses as
// a camera's picture does rather than as a flat colour.
QString writePhoto(const QTemporaryDir& dir, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    // A fixed seed makes every run write the same picture, so its size and decoding time can be
    // compared between runs.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int grain = int(random.bounded(24));
            // Red rises across the width, green down the height, and blue every 40 steps of x + y,
            // each with 0 to 23 of grain, wrapped by & 255. At x = 2736 of 5472, red is 2736 * 255
            // / 5472 = 127 plus the grain.
            line[x] = qRgb((x * 255 / size.width() + grain) & 255, (y * 255 / size.height() + grain) & 255,
                           ((x + y) / 40 + grain) & 255);
        }
    }
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.write(image);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Without a usable temporary folder neither the settings nor the photograph has anywhere to
    // go, so the run stops with exit code 1.
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // Points the settings store at the temporary folder, so whatever the dialogs read or write
    // there is not the user's own settings.
    platform::Registry::instance().setDirectory(dir.path());

    // The first six runs time each dialog with the fonts and settings of this machine; the later
    // run times the font dialog again with the generated list.
    timeDialog<TAnchorDlg>("Anchor");
    timeDialog<TTextAttributesDlg>("Text Attributes (installed fonts)");
    timeDialog<TCreateImageDlg>("Create Image");
    timeDialog<TMarqueeDlg>("Marquee");
    timeDialog<TBackgroundSoundDlg>("Background Sound");
    timeDialog<TRealAudioDlg>("RealAudio");

    // The padded number keeps every name the same length and sorting in order: i = 7 gives "Family
    // 0007 Sans Condensed".
    QStringList families;
    for (int i = 0; i < 2000; ++i)
        families << QStringLiteral("Family %1 Sans Condensed").arg(i, 4, 10, QLatin1Char('0'));
    timeDialog<TTextAttributesDlg>("Text Attributes (2,000 families)", [&families](TTextAttributesDlg& d) {
        TTextAttributesDlg::fillFonts(d.FontCombo, families);
    });
    std::vector<double> fills;
    // Nine fills, each into a fresh editable combo box, so no run finds the previous run's items;
    // the median is the fifth-fastest.
    for (int i = 0; i < 9; ++i) {
        QComboBox box;
        box.setEditable(true);
        QElapsedTimer timer;
        timer.start();
        TTextAttributesDlg::fillFonts(&box, families);
        fills.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("Font list of 2,000 families filled:        median %6.1f ms (budget 16 ms, one frame)\n",
                median(fills));

    // 5472 x 3648 is 19,961,856 pixels.
    std::printf("Writing a 20-megapixel JPEG (5472 x 3648)...\n");
    const QString photo = writePhoto(dir, QSize(5472, 3648));
    std::printf("  %.1f MB\n", QFileInfo(photo).size() / 1048576.0);
    std::vector<double> reads, cpu;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer timer;
        timer.start();
        // std::clock counts the processor time of the whole process, so time spent decoding on
        // other threads shows in the CPU figure too.
        const std::clock_t start = std::clock();
        const platform::Picture picture = platform::readPictureFile(photo, QSize(160, 160));
        reads.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC);
        // One failed read ends the run with exit code 1, since its times would not describe a
        // decoded picture.
        if (!picture.error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(picture.error));
            return 1;
        }
    }
    std::printf("20 MP JPEG read for the preview:           median %6.1f ms (budget 150 ms), %6.1f ms of CPU\n",
                median(reads), median(cpu));

    // In the dialog: from the click to the preview shown, and the longest
    // the dialog's event loop went without turning meanwhile.
    std::vector<double> shown, stalls;
    for (int i = 0; i < 7; ++i) {
        TCreateImageDlg dialog(nullptr, {});
        dialog.show();
        QApplication::processEvents();
        QElapsedTimer timer, tick;
        double longest = 0;
        QTimer ticker;
        // A 1 ms interval, so any gap between ticks well above 1 ms is time the event loop could
        // not turn.
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, tick.nsecsElapsed() / 1e6);
            tick.restart();
        });
        QEventLoop loop;
        QObject::connect(&dialog, &TCreateImageDlg::previewDone, &loop, &QEventLoop::quit);
        // The loop ends on previewDone or after 5 seconds at most, so a preview that never arrives
        // costs about 5000 ms instead of a hang.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        timer.start();
        tick.start();
        ticker.start();
        // Ticks only start once loop.exec() runs, so any time previewPicture spends before
        // returning appears as the first gap.
        dialog.previewPicture(photo);
        loop.exec();
        shown.push_back(timer.nsecsElapsed() / 1e6);
        stalls.push_back(longest);
    }
    std::printf("20 MP JPEG preview in the dialog:          median %6.1f ms (budget 150 ms)\n", median(shown));
    std::printf("  longest pause of the dialog meanwhile:   median %6.1f ms (budget 16 ms: typing never waits)\n",
                median(stalls));
    return 0;
}
