// Times filling the results window from a results file of 20,000 findings:
// reading and decoding the file, parsing it, handing the findings to the list
// and the list's first paint (budget: 200 ms); then the same for a results
// file whose one message line is 50 MB long, and a repaint of that list.
#include "platform/TextFile.h"
#include "validation/ResultsFile.h"
#include "validation/THTMLValResultsWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    // QT_QPA_PLATFORM defaults to offscreen, so the benchmark runs without a display. A platform
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.val"));
    const int count = 20000;
    {
        QByteArray text;
        const char* kinds[] = {"ERROR", "WARNING", "COMMENT"};
        // Each finding has four CRLF lines. Types cycle through the three kinds with i % 3, and
        // columns run from 1 to 80 with i % 80 + 1.
        for (int i = 0; i < count; ++i) {
            text += "LINENUMBER=" + QByteArray::number(i + 1) + "\r\nCHARLOCATION=" + QByteArray::number(i % 80 + 1)
                    + "\r\nMESSAGETYPE=" + kinds[i % 3] + "\r\nMESSAGE=<td> is not allowed inside <p> here (finding "
                    + QByteArray::number(i) + ")\r\n";
        }
        QFile file(path);
        if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            std::fprintf(stderr, "cannot write the results file\n");
            return 1;
        }
    }

    // The window is built with a callable that returns nullptr.
    THTMLValResultsWindow window([] { return nullptr; });
    window.resize(700, 300);
    window.show();
    double best = 1e30;
    qsizetype shown = 0;
    // The best of five runs is reported, not the median.
    for (int run = 0; run < 5; ++run) {
        // The old list is cleared and its events handled before the timer starts, so tearing it
        // down is not counted.
        window.clear();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        const std::optional<QString> text = platform::readTextFile(path);
        window.setFindings(validation::parseResults(text.value_or(QString())).findings);
        // repaint() paints at once, unlike update(), so the first paint falls inside the timed
        // span.
        window.ListView1->viewport()->repaint();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        shown = window.findings().size();
    }
    std::printf("Filling the results list with %lld findings (read, parse, list, paint): %.1f ms (budget 200 ms)\n",
                static_cast<long long>(shown), best);

    const QString longPath = dir.filePath(QStringLiteral("long.val"));
    {
        QFile file(longPath);
        // The message is 50 MiB of 'm' on one LF-terminated line, which makes this file a single
        // finding.
        const QByteArray line = "MESSAGE=" + QByteArray(50 * 1024 * 1024, 'm') + "\n";
        if (!file.open(QIODevice::WriteOnly) || file.write("LINENUMBER=1\nMESSAGETYPE=ERROR\n") < 0
            || file.write(line) != line.size()) {
            std::fprintf(stderr, "cannot write the long results file\n");
            return 1;
        }
    }
    QElapsedTimer timer;
    timer.start();
    const std::optional<QString> text = platform::readTextFile(longPath);
    window.setFindings(validation::parseResults(text.value_or(QString())).findings);
    window.ListView1->viewport()->repaint();
    const double fill = timer.nsecsElapsed() / 1e6;
    timer.restart();
    for (int i = 0; i < 10; ++i)
        window.ListView1->viewport()->repaint();
    // Dividing by 1e7 is dividing by the 10 repaints and by 1e6, which gives milliseconds per
    // repaint.
    const double paint = timer.nsecsElapsed() / 1e7;
    std::printf("Filling the results list from a 50 MB message line (read, parse, list, paint): %.1f ms; "
                "one repaint: %.2f ms\n",
                fill, paint);
    // The exit code is 0 only if the first file gave 20,000 findings and the long file gave
    // exactly one.
    return shown == count && window.findings().size() == 1 ? 0 : 1;
}
