// Prints what large documents cost, each figure beside its budget: opening
// 1, 10 and 50 MB of generated HTML (each in a fresh process, so the peak
// memory of one size does not hide in another's), a key typed at the end of
// 50 MB, moving the selection deep into it, saving it, and the same
// operations on a minified page whose megabytes stand on one line.
//
//   bench_largefile            run everything
//   bench_largefile FILE MODE  one child run (MODE: load, ops or longline)
#include "HtmlGenerator.h"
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

QString verdict(double value, double budget)
{
    return value <= budget ? QStringLiteral("ok") : QStringLiteral("OVER");
}

void report(const QString& what, double value, const QString& unit, double budget)
{
    out() << qSetFieldWidth(52) << Qt::left << what << qSetFieldWidth(0) << QString::number(value, 'f', value < 10 ? 3 : 1)
          << ' ' << unit << "   (budget " << budget << ' ' << unit << ", " << verdict(value, budget) << ")\n";
    out().flush();
}

void note(const QString& what, double value, const QString& unit)
{
    out() << qSetFieldWidth(52) << Qt::left << what << qSetFieldWidth(0) << QString::number(value, 'f', value < 10 ? 3 : 1)
          << ' ' << unit << "   (no budget)\n";
    out().flush();
}

double ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void paint(platform::TSyntaxMemo& memo)
{
    memo.editor()->viewport()->repaint();
}

// Time from the key press to the repaint that shows it.
double typeKey(platform::TSyntaxMemo& memo, QChar ch)
{
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(memo.editor(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(memo.editor(), &release);
    paint(memo);
    return ms(timer);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Opening: until the document is painted and answers the editor operations.
void childLoad(platform::TSyntaxMemo& memo, const QString& path, const QString& label, double budgetMs)
{
    QElapsedTimer timer;
    timer.start();
    memo.Lines().loadFromFile(path);
    paint(memo);
    const int end = memo.Lines().count() > 0 ? memo.LineIndex(memo.Lines().count() - 1) : 0;
    memo.SetSelection(end, end);
    const double elapsed = ms(timer);
    report(label + QStringLiteral(": open until painted"), elapsed, QStringLiteral("ms"), budgetMs);
    report(label + QStringLiteral(": peak resident memory"), double(peakKiB()) / 1024.0, QStringLiteral("MiB"), 220);
}

void childOps(platform::TSyntaxMemo& memo, const QString& label, bool longLine)
{
    const QString dir = QFileInfo(memo.property("path").toString()).absolutePath();
    const int length = memo.LineIndex(memo.Lines().count() - 1) + int(memo.Lines().at(memo.Lines().count() - 1).size());

    // Typing at the end.
    memo.SetSelection(length, length);
    paint(memo);
    QList<double> keys;
    for (int i = 0; i < 30; ++i)
        keys.append(typeKey(memo, QChar(u'a' + i % 26)));
    const double worst = *std::max_element(keys.begin(), keys.end());
    if (longLine) {
        note(label + QStringLiteral(": key at the end to repaint, median"), median(keys), QStringLiteral("ms"));
        note(label + QStringLiteral(": key at the end to repaint, worst"), worst, QStringLiteral("ms"));
    } else {
        report(label + QStringLiteral(": key at the end to repaint, median"), median(keys), QStringLiteral("ms"), 10);
        report(label + QStringLiteral(": key at the end to repaint, worst"), worst, QStringLiteral("ms"), 10);
    }

    // Selection deep in the text and back.
    const int deep = longLine ? length - 1000 : qMin(40'000'000, length - 1);
    const int rounds = 2000;
    qint64 checksum = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        memo.SetSelection(deep - i % 7, deep - i % 7);
        checksum += memo.SelStart();
    }
    const double perCall = double(timer.nsecsElapsed()) / rounds / 1000.0;
    report(label + QStringLiteral(": SetSelection + SelStart at ") + QString::number(deep), perCall, QStringLiteral("us"), 50);
    timer.restart();
    for (int i = 0; i < rounds; ++i)
        checksum += memo.LineFromChar(deep - i) + memo.LineIndex(memo.LineFromChar(deep + i));
    note(label + QStringLiteral(": LineFromChar + LineIndex there"), double(timer.nsecsElapsed()) / rounds / 1000.0, QStringLiteral("us"));

    // An inserted tag at the end, with the caret scrolled into view and painted.
    memo.SetSelection(length, length);
    timer.restart();
    memo.ReplaceSelection(QStringLiteral("<HR>"));
    paint(memo);
    if (longLine)
        note(label + QStringLiteral(": ReplaceSelection at the end, painted"), ms(timer), QStringLiteral("ms"));
    else
        report(label + QStringLiteral(": ReplaceSelection at the end, painted"), ms(timer), QStringLiteral("ms"), 10);

    timer.restart();
    memo.Lines().saveToFile(dir + QStringLiteral("/saved.html"));
    const double saveMs = ms(timer);
    if (longLine)
        note(label + QStringLiteral(": save"), saveMs, QStringLiteral("ms"));
    else
        report(label + QStringLiteral(": save"), saveMs, QStringLiteral("ms"), 500);
    if (checksum == 42)
        out() << "";
}

int child(const QString& path, const QString& mode)
{
    platform::TSyntaxMemo memo;
    memo.setProperty("path", path);
    memo.resize(1000, 700);
    memo.show();
    QApplication::processEvents();
    const double mib = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    const QString label = QString::number(mib, 'f', 0) + (mode == u"longline" ? QStringLiteral(" MB one line") : QStringLiteral(" MB"));
    if (mode == u"longline") {
        QElapsedTimer timer;
        timer.start();
        memo.Lines().loadFromFile(path);
        paint(memo);
        note(label + QStringLiteral(": open until painted"), ms(timer), QStringLiteral("ms"));
        // The control lays out a whole line before it can put the caret on
        // it; this is that cost, paid once per change of the line.
        const int end = memo.LineIndex(0) + int(memo.Lines().at(0).size());
        timer.restart();
        memo.SetSelection(end, end);
        memo.editor()->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
        paint(memo);
        note(label + QStringLiteral(": caret to the end, scrolled and painted"), ms(timer), QStringLiteral("ms"));
        childOps(memo, label, true);
        return 0;
    }
    childLoad(memo, path, label, mib > 20 ? 800 : mib > 5 ? 200 : 100);
    if (mode == u"ops")
        childOps(memo, label, false);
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
    return 0;
}
