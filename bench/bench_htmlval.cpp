// Times the validator on a 10 MB page beside "tidy -e" on the same file
// (budget: at most 1.2 times tidy's time for the whole run), and reading a
// results file of 20,000 findings (budget: 200 ms).
#include "ResultsWriter.h"
#include "Validator.h"
#include "platform/TextCodec.h"
#include "validation/ResultsFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

// A page of realistic markup with a fault every few rows.
static QByteArray bigPage(qsizetype size)
{
    // Rows are added until the page reaches `size`. Every 7th row (0, 7, 14, …) has an unclosed
    // <b>. Every 11th row has a blink element. Every 50th row is followed by a comment and a <% %>
    // block. Row 0 gets all three.
    QByteArray page = "<!DOCTYPE html>\n<html>\n<head><title>Big page</title></head>\n<body>\n<table>\n";
    for (int row = 0; page.size() < size; ++row) {
        page += "<tr><td class=\"name\">Row " + QByteArray::number(row) + " &amp; more</td>";
        page += row % 7 == 0 ? "<td><b>unclosed</td>" : "<td><b>bold</b></td>";
        page += row % 11 == 0 ? "<td><blink>old</blink></td>" : "<td><a href=\"p.html?a=1&amp;b=2\">link</a></td>";
        page += "</tr>\n";
        if (row % 50 == 0)
            page += "<!-- section " + QByteArray::number(row) + " -->\n<% Response.Write(\"x\") %>\n";
    }
    page += "</table>\n</body>\n</html>\n";
    return page;
}

static double bestMs(int runs, const std::function<void()>& work)
{
    // Keeps the fastest of `runs` timings, not the median. The first run always replaces 1e30.
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

static bool runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // Returns false if the program does not start or crashes. The exit code is not checked, so a
    // run that ends normally with a non-zero code still counts as true.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8()); // default options

    const QString page = dir.filePath(QStringLiteral("big page.html"));
    {
        QFile file(page);
        // The file is closed at the end of the block, so the 10 MB page is complete on disk before
        // either validator reads it.
        if (!file.open(QIODevice::WriteOnly) || file.write(bigPage(10 * 1024 * 1024)) < 0) {
            std::fprintf(stderr, "cannot write the page\n");
            return 1;
        }
    }
    const int runs = 3;

    const double inProcess = bestMs(runs, [&] { validateFile(page, ValidatorOptions()); });
    // The htmlval program is expected in the same folder as this benchmark's executable.
    const QString htmlval = QCoreApplication::applicationDirPath() + QStringLiteral("/htmlval");
    const double program = bestMs(runs, [&] { runProgram(htmlval, {QStringLiteral("-e,TMainForm,43"), page}); });
    // Reads the results file left at resultsPath(page) by the last of the timed runs. The open
    // result is not checked.
    const QString resultsPath = validation::resultsFilePath(page);
    QFile results(resultsPath);
    results.open(QIODevice::ReadOnly);
    const auto found = validation::parseResults(platform::decodeText(results.readAll()).text).findings.size();

    std::printf("10 MB page, %lld findings\n", static_cast<long long>(found));
    std::printf("  validateFile (read, check, count, write): %8.1f ms\n", inProcess);
    std::printf("  htmlval -e,TMainForm,43 FILE (program):   %8.1f ms\n", program);
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty()) {
        std::printf("  tidy -e: not installed (Debian package \"tidy\"), no comparison\n");
    } else {
        const double tidyMs = bestMs(runs, [&] { runProgram(tidy, {QStringLiteral("-e"), QStringLiteral("-q"), page}); });
        std::printf("  tidy -e FILE:                             %8.1f ms\n", tidyMs);
        // The ratio uses the htmlval program's time, not the in-process figure, and is printed
        // only when tidy is found on PATH.
        std::printf("  htmlval / tidy: %.2f (budget 1.20)\n", program / tidyMs);
    }

    // 20,000 findings as the validator writes them, read the way the editor will.
    QList<CheckMessage> messages;
    for (int i = 0; i < 20000; ++i)
        messages.append({i + 1, (i % 80) + 1, i % 3,
                         QStringLiteral("<td> attribute \"width\" has invalid value \"%1px\"").arg(i)});
    const QString manyPath = dir.filePath(QStringLiteral("many.val"));
    {
        QFile file(manyPath);
        file.open(QIODevice::WriteOnly);
        // The file is closed at the end of the block, so the timed reads see all 20,000 findings.
        file.write(composeResults(messages, PageCounts(), validatorName(), QStringLiteral("bench")));
    }
    qsizetype read = 0;
    // Takes the fastest of five reads. `read` is overwritten each time and keeps the last count.
    const double readMs = bestMs(5, [&] {
        QFile file(manyPath);
        file.open(QIODevice::ReadOnly);
        read = validation::parseResults(platform::decodeText(file.readAll()).text).findings.size();
    });
    std::printf("Reading a results file of %lld findings: %.1f ms (budget 200 ms)\n", static_cast<long long>(read),
                readMs);
    return 0;
}
