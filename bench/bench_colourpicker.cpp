// Times the colour picker (plane picture, opening, a drag across the plane),
// the table, frame and frameset dialogs and the special characters palette,
// each from its command to its first complete paint, beside their budgets.
#include "Median.h"
#include "dialogs/ColourPicking.h"
#include "dialogs/ColourPlane.h"
#include "dialogs/TColourPicker.h"
#include "dialogs/TFrameDlg.h"
#include "dialogs/TFrameSetDlg.h"
#include "dialogs/TCharacterPalette.h"
#include "dialogs/TTableWiz.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <QEventLoop>

namespace {

// Notes when the window's first paint pass is over (all its widgets are
// painted in that pass, before the event loop runs again) and then calls done.
class PaintedAfter : public QObject {
public:
    PaintedAfter(QWidget* window, QElapsedTimer& timer, std::function<void()> done)
        : m_window(window), m_timer(timer), m_done(std::move(done))
    {
        window->installEventFilter(this);
    }
    double ms = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, m_window, [this] {
                ms = m_timer.nsecsElapsed() / 1e6;
                m_done();
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    QElapsedTimer& m_timer;
    std::function<void()> m_done;
    bool m_seen = false;
};

// The command: make the dialog, run it modally, destroy it when it closes.
template <class Dialog, class... Args>
double modalToPainted(Args... args)
{
    QElapsedTimer timer;
    timer.start();
    Dialog dialog(nullptr, args...);
    PaintedAfter painted(&dialog, timer, [&dialog] { dialog.reject(); });
    QTimer::singleShot(3000, &dialog, &QDialog::reject);
    dialog.exec();
    return painted.ms;
}

double paletteToPainted()
{
    QElapsedTimer timer;
    timer.start();
    auto* palette = new TCharacterPalette(nullptr);
    QEventLoop loop;
    PaintedAfter painted(palette, timer, [&loop] { loop.quit(); });
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    palette->show();
    loop.exec();
    palette->close(); // deletes itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return painted.ms;
}

void report(const char* name, const std::function<double()>& open)
{
    const double first = open();
    std::vector<double> later;
    for (int i = 0; i < 7; ++i)
        later.push_back(open());
    std::printf("%-34s first %6.1f ms, then median %6.1f ms (budget 50 ms)\n", name, first, median(later));
}

void timePlane()
{
    for (const bool blocks : {false, true}) {
        std::vector<double> runs;
        for (int i = 0; i < 9; ++i) {
            QElapsedTimer timer;
            timer.start();
            const QImage image = colourPlaneImage(blocks);
            runs.push_back(timer.nsecsElapsed() / 1e6);
            if (image.isNull())
                std::printf("no picture\n");
        }
        std::printf("Plane picture%-21s median %6.2f ms (once per dialog; part of the 50 ms opening)\n",
                    blocks ? " in 4x4 blocks:" : ":", median(runs));
    }
}

// A drag across the plane: each mouse movement picks, and the plane, swatch,
// list and code field are repainted before the next movement.
void timeDrag()
{
    TColourPicker dialog(nullptr, false);
    dialog.show();
    QCoreApplication::processEvents();
    ColourPlane* plane = dialog.Plane;
    const auto send = [plane](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), plane->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(plane, &e);
    };
    send(QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    std::vector<double> frames;
    for (int i = 1; i <= 600; ++i) {
        // A diagonal sweep there and back, some of it beyond the edges.
        const int t = i % 300;
        const QPoint at(t - 20, (t * 7) % 280 - 20);
        QElapsedTimer timer;
        timer.start();
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        dialog.repaint();
        frames.push_back(timer.nsecsElapsed() / 1e6);
    }
    send(QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
    std::sort(frames.begin(), frames.end());
    std::printf("Drag frame (pick + repaint):        median %6.2f ms, 99th %6.2f ms (budget 16.7 ms, 60 frames/s)\n",
                frames[frames.size() / 2], frames[frames.size() * 99 / 100]);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    platform::Registry::instance().setDirectory(dir.path());

    // First uses come first, so "first" includes what a run's first opening pays.
    report("Colours (colour picker):", [] { return modalToPainted<TColourPicker>(false); });
    report("Tables (table builder):", [] { return modalToPainted<TTableWiz>(TagDialog::EditorTarget{}); });
    report("Frames:", [] { return modalToPainted<TFrameDlg>(TagDialog::EditorTarget{}); });
    report("FrameSet:", [] { return modalToPainted<TFrameSetDlg>(TagDialog::EditorTarget{}); });
    report("Special Characters (palette):", paletteToPainted);
    timePlane();
    timeDrag();
    return 0;
}
