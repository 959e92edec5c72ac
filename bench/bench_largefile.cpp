// Prints what large documents cost, each figure beside its budget: opening
// 1, 10 and 50 MB of generated HTML (each in a fresh process, so the peak
// memory of one size does not hide in another's), a key typed at the end of
// 50 MB, moving the selection deep into it, saving it, and the same
// operations on a minified page whose megabytes stand on one line; then the
// whole program opening the 10 and 50 MB pages, from exec until it is idle,
// with its peak memory (bench::timeStart).
//
//   bench_largefile            run everything
//   bench_largefile FILE MODE  one child run (MODE: load, ops or longline)
//
// Verdicts go by processor time, which a busy machine does not inflate.
#include "HtmlGenerator.h"
#include "ProcessStart.h"
#include "platform/TSyntaxMemo.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

qint64 peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Wall-clock and processor time of this thread: on a busy machine the wall
// clock also counts the time other programs had the processor.
class Stopwatch {
public:
    Stopwatch() { restart(); }
    void restart()
    {
        m_wall.start();
        m_cpu = cpuNow();
    }
    double wallMs() const { return double(m_wall.nsecsElapsed()) / 1e6; }
    double cpuMs() const { return cpuNow() - m_cpu; }

private:
    static double cpuNow()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
    QElapsedTimer m_wall;
    double m_cpu = 0;
};

struct Figure {
    double wall;
    double cpu = -1;
};

QString number(double value)
{
    return QString::number(value, 'f', value < 10 ? 3 : 1);
}

// budget < 0: a figure without a budget.
void report(const QString& what, Figure value, const QString& unit, double budget = -1)
{
    out() << qSetFieldWidth(50) << Qt::left << what << qSetFieldWidth(0) << number(value.wall) << ' ' << unit;
    if (value.cpu >= 0)
        out() << " (cpu " << number(value.cpu) << ")";
    if (budget >= 0)
        out() << "   budget " << budget << ' ' << unit << ": "
              << ((value.cpu >= 0 ? value.cpu : value.wall) <= budget ? "ok" : "OVER");
    out() << "\n";
    out().flush();
}

Figure since(const Stopwatch& watch)
{
    return {watch.wallMs(), watch.cpuMs()};
}

void paint(platform::TSyntaxMemo& memo)
{
    memo.editor()->viewport()->repaint();
}

// From the key press to the repaint that shows it.
Figure typeKey(platform::TSyntaxMemo& memo, QChar ch)
{
    Stopwatch watch;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(memo.editor(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(memo.editor(), &release);
    paint(memo);
    return since(watch);
}

Figure median(QList<Figure> values)
{
    std::sort(values.begin(), values.end(), [](Figure a, Figure b) { return a.cpu < b.cpu; });
    return values[values.size() / 2];
}

Figure worst(const QList<Figure>& values)
{
    return *std::max_element(values.begin(), values.end(), [](Figure a, Figure b) { return a.cpu < b.cpu; });
}

int textLength(const platform::TSyntaxMemo& memo)
{
    const int last = memo.Lines().count() - 1;
    return last < 0 ? 0 : memo.LineIndex(last) + int(memo.Lines().at(last).size());
}

// Opening: until the document is painted and answers the editor operations.
void childLoad(platform::TSyntaxMemo& memo, const QString& path, const QString& label, double budgetMs)
{
    Stopwatch watch;
    memo.Lines().loadFromFile(path);
    paint(memo);
    const int end = textLength(memo);
    memo.SetSelection(end, end);
    report(label + QStringLiteral(": open until painted"), since(watch), QStringLiteral("ms"), budgetMs);
    report(label + QStringLiteral(": peak resident memory"), {double(peakKiB()) / 1024.0}, QStringLiteral("MiB"), 220);
}

void childOps(platform::TSyntaxMemo& memo, const QString& path, const QString& label, bool longLine)
{
    const double budget = longLine ? -1 : 10;
    const int length = textLength(memo);

    // The first view of the end colours everything before it, once.
    Stopwatch watch;
    memo.SetSelection(length, length);
    paint(memo);
    report(label + QStringLiteral(": caret to the end, painted"), since(watch), QStringLiteral("ms"));

    QList<Figure> keys;
    for (int i = 0; i < 30; ++i)
        keys.append(typeKey(memo, QChar(u'a' + i % 26)));
    report(label + QStringLiteral(": key at the end to repaint, median"), median(keys), QStringLiteral("ms"), budget);
    report(label + QStringLiteral(": key at the end to repaint, worst"), worst(keys), QStringLiteral("ms"), budget);

    // Selection deep in the text.
    const int deep = longLine ? length - 1000 : qMin(40'000'000, length - 1);
    const int rounds = longLine ? 200 : 2000;
    qint64 checksum = 0;
    watch.restart();
    for (int i = 0; i < rounds; ++i) {
        memo.SetSelection(deep - i % 7, deep - i % 7);
        checksum += memo.SelStart();
    }
    Figure each = since(watch);
    report(label + QStringLiteral(": SetSelection + SelStart at ") + QString::number(deep),
           {each.wall * 1000 / rounds, each.cpu * 1000 / rounds}, QStringLiteral("us"), 50);
    watch.restart();
    for (int i = 0; i < rounds; ++i)
        checksum += memo.LineFromChar(deep - i) + memo.LineIndex(memo.LineFromChar(deep + i));
    each = since(watch);
    report(label + QStringLiteral(": LineFromChar + LineIndex there"), {each.wall * 1000 / rounds, each.cpu * 1000 / rounds},
           QStringLiteral("us"));

    // An inserted tag at the end, scrolled into view and painted.
    memo.SetSelection(length, length);
    paint(memo);
    watch.restart();
    memo.ReplaceSelection(QStringLiteral("<HR>"));
    paint(memo);
    report(label + QStringLiteral(": ReplaceSelection at the end, painted"), since(watch), QStringLiteral("ms"), budget);

    watch.restart();
    memo.Lines().saveToFile(QFileInfo(path).absolutePath() + QStringLiteral("/saved.html"));
    report(label + QStringLiteral(": save"), since(watch), QStringLiteral("ms"), longLine ? -1 : 500);
    if (checksum == 42)
        out() << "";
}

int child(const QString& path, const QString& mode)
{
    platform::TSyntaxMemo memo;
    memo.resize(1000, 700);
    memo.show();
    QApplication::processEvents();
    const double mib = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    const bool longLine = mode == u"longline";
    const QString label = QString::number(mib, 'f', 0) + (longLine ? QStringLiteral(" MB, one line") : QStringLiteral(" MB"));
    if (longLine) {
        Stopwatch watch;
        memo.Lines().loadFromFile(path);
        paint(memo);
        report(label + QStringLiteral(": open until painted"), since(watch), QStringLiteral("ms"));
    } else {
        childLoad(memo, path, label, mib > 20 ? 800 : mib > 5 ? 200 : 100);
    }
    if (mode != u"load")
        childOps(memo, path, label, longLine);
    return 0;
}

void runChild(const QString& path, const QString& mode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationFilePath(), {path, mode});
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        out() << "child run " << mode << " on " << path << " failed\n";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3)
        return child(args[1], args[2]);

    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    };
    for (int mb : {1, 10, 50}) {
        const QString path = write(QStringLiteral("page%1.html").arg(mb), bench::generateHtml(qint64(mb) * 1024 * 1024, 7));
        runChild(path, mb == 50 ? QStringLiteral("ops") : QStringLiteral("load"));
    }
    QByteArray minified = bench::generateHtml(5 * 1024 * 1024, 11);
    minified.replace("\r\n", " ");
    minified.replace('\n', ' ');
    runChild(write(QStringLiteral("minified.html"), minified), QStringLiteral("longline"));

    // What a user waits for: the program started on the page until it is idle
    // (painted, coloured, the browser tab and command state settled).
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/tavrel");
    for (int mb : {10, 50}) {
        const QString path = dir.filePath(QStringLiteral("page%1.html").arg(mb));
        QList<double> idle, busy, peak;
        for (int run = 0; run < 3; ++run) {
            const bench::StartRun r = bench::timeStart(program, {path});
            if (r.idleSeconds < 0)
                continue;
            idle << r.idleSeconds * 1000;
            busy << r.busySeconds * 1000;
            peak << r.peakMiB;
        }
        std::sort(idle.begin(), idle.end());
        std::sort(busy.begin(), busy.end());
        std::sort(peak.begin(), peak.end());
        const QString label = QString::number(mb) + QStringLiteral(" MB, the program");
        if (idle.isEmpty()) {
            out() << label << ": never idle within the time-out\n";
            continue;
        }
        report(label + QStringLiteral(": exec until idle, median"),
               {idle[idle.size() / 2]}, QStringLiteral("ms"));
        report(label + QStringLiteral(": busy (ran or waited) until idle"), {busy[busy.size() / 2]}, QStringLiteral("ms"));
        report(label + QStringLiteral(": peak resident memory"), {peak[peak.size() / 2]}, QStringLiteral("MiB"));
    }
    return 0;
}
