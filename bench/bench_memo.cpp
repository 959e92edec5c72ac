// Prints how long the editor takes to load a 5 MB document and to convert
// between character offsets and the control's positions on it.
#include "platform/TSyntaxMemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QString makeDocument(bool singleLine)
{
    const QString line = QStringLiteral("<P CLASS=\"x\">Caf\u00E9 na\u00EFve \u20AC 12 \U0001F600 text of a paragraph</P>");
    QString text;
    text.reserve(5'400'000);
    while (text.size() < 5'000'000) {
        text += line;
        if (!singleLine)
            text += QStringLiteral("\r\n");
    }
    return text;
}

void bench(const char* title, bool singleLine)
{
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.html"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(makeDocument(singleLine).toUtf8());
    }

    platform::TSyntaxMemo memo;
    memo.resize(800, 600);
    QElapsedTimer timer;
    timer.start();
    memo.Lines().loadFromFile(path);
    out << title << ": load " << timer.elapsed() << " ms, " << memo.Lines().count() << " lines, "
        << QFileInfo(path).size() / 1024 << " KiB\n";

    const int length = int(memo.Lines().text().size());
    constexpr int Rounds = 20000;
    QRandomGenerator random(42);
    qint64 sum = 0;
    timer.restart();
    for (int i = 0; i < Rounds; ++i) {
        const int offset = int(random.bounded(length));
        memo.SetSelection(offset, offset);
        sum += memo.SelStart();
    }
    const double perCall = double(timer.nsecsElapsed()) / Rounds / 1000.0;
    out << title << ": SetSelection + SelStart " << QString::number(perCall, 'f', 2) << " us per pair\n";

    timer.restart();
    for (int i = 0; i < Rounds; ++i)
        sum += memo.LineFromChar(int(random.bounded(length)));
    out << title << ": LineFromChar " << QString::number(double(timer.nsecsElapsed()) / Rounds / 1000.0, 'f', 2)
        << " us\n";

    timer.restart();
    const QString text = memo.Lines().text();
    out << title << ": whole text " << timer.elapsed() << " ms (" << text.size() << " chars)\n";

    timer.restart();
    memo.Lines().saveToFile(dir.filePath(QStringLiteral("copy.html")));
    out << title << ": save " << timer.elapsed() << " ms\n";
    out << "(checksum " << sum % 1000 << ")\n";
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench("5 MB, lines", false);
    bench("5 MB, one line", true);
    return 0;
}
