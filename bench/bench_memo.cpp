// Prints how long the editor takes to load and save a 5 MB document and to
// convert between character offsets and the control's positions on it, for a
// document of ordinary lines and for one long line (a minified page).
#include "platform/TSyntaxMemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QString makeDocument(bool singleLine)
{
    // Mixes characters of two and three UTF-8 bytes with one outside the Basic Multilingual Plane,
    // a surrogate pair in QString, so character offsets, UTF-16 units and bytes all differ.
    const QString line = QStringLiteral("<P CLASS=\"x\">Caf\u00E9 na\u00EFve \u20AC 12 \U0001F600 text of a paragraph</P>");
    QString text;
    text.reserve(5'400'000);
    // Stops at the first length of at least 5,000,000 UTF-16 units; the reserve of 5,400,000
    // leaves room for the last line's overshoot.
    while (text.size() < 5'000'000) {
        text += line;
        if (!singleLine)
            text += QStringLiteral("\r\n");
    }
    return text;
}

// The average time of one round: 40,000,000 ns over 20,000 rounds prints "2.00 us".
QString microseconds(const QElapsedTimer& timer, int rounds)
{
    return QString::number(double(timer.nsecsElapsed()) / rounds / 1000.0, 'f', 2) + QStringLiteral(" us");
}

void bench(const QString& title, bool singleLine)
{
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.html"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        // Written as UTF-8, so the file holds more bytes than the text has UTF-16 units.
        file.write(makeDocument(singleLine).toUtf8());
    }

    platform::TSyntaxMemo memo;
    memo.resize(800, 600);
    QElapsedTimer timer;
    timer.start();
    memo.Lines().loadFromFile(path);
    out << title << ": loadFromFile " << timer.elapsed() << " ms (" << memo.Lines().count() << " lines, "
        << QFileInfo(path).size() / 1024 << " KiB)\n";

    const int length = int(memo.Lines().text().size());
    // The one-line document gets 200 rounds against 20,000 for ordinary lines.
    const int rounds = singleLine ? 200 : 20000;
    QRandomGenerator random(42);
    // Sums the results of the calls and prints them, so the timed loops produce output.
    qint64 checksum = 0;

    timer.restart();
    for (int i = 0; i < rounds; ++i) {
        // bounded(length) yields 0 to length - 1, so offset + 1 never passes the end.
        const int offset = int(random.bounded(length));
        memo.SetSelection(offset, offset + 1);
    }
    out << title << ": SetSelection " << microseconds(timer, rounds) << "\n";

    timer.restart();
    for (int i = 0; i < rounds; ++i)
        checksum += memo.SelStart();
    out << title << ": SelStart " << microseconds(timer, rounds) << "\n";

    timer.restart();
    for (int i = 0; i < rounds; ++i)
        checksum += memo.LineFromChar(int(random.bounded(length)));
    out << title << ": LineFromChar " << microseconds(timer, rounds) << "\n";

    timer.restart();
    const QString text = memo.Lines().text();
    out << title << ": Lines().text() " << timer.elapsed() << " ms\n";

    timer.restart();
    memo.Lines().saveToFile(dir.filePath(QStringLiteral("copy.html")));
    out << title << ": saveToFile " << timer.elapsed() << " ms\n";

    // Includes scrolling the caret into view, which lays out the caret's line.
    timer.restart();
    memo.SetSelection(length, length);
    memo.ReplaceSelection(QStringLiteral("<HR>"));
    out << title << ": ReplaceSelection at the end " << timer.elapsed() << " ms\n";
    out << "(checksum " << checksum % 1000 << ")\n";
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench(QStringLiteral("5 MB, CR LF lines"), false);
    bench(QStringLiteral("5 MB, one line"), true);

    // A generated page: line after line into a new document.
    platform::TSyntaxMemo memo;
    QElapsedTimer timer;
    timer.start();
    // The 10,000 adds sit between beginUpdate and endUpdate, and the timer also covers the work
    // endUpdate does.
    memo.Lines().beginUpdate();
    for (int i = 0; i < 10000; ++i)
        memo.Lines().add(QStringLiteral("<LI>generated line é</LI>"));
    memo.Lines().endUpdate();
    QTextStream(stdout) << "10000 x Lines().add into a new document: " << timer.elapsed() << " ms\n";
    return 0;
}
