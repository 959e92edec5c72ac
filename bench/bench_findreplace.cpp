// Prints how long Replace All takes for 100,000 matches in a 10 MB document
// of many lines and in a 10 MB page on one line, how long one Undo and one
// Redo take, the ratio to sed doing the same replacement on the file, and how
// long Find Next takes in a 50 MB document when the next hit is far away.
#include "editing/EditorSearch.h"
#include "platform/TSyntaxMemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream out(stdout);

void report(const QString& what, double ms, double budgetMs)
{
    out << what << ": " << QString::number(ms, 'f', 1) << " ms (budget " << budgetMs << " ms) "
        << (ms <= budgetMs ? "ok" : "OVER") << "\n";
    out.flush();
}

double msSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Lines of about 100 characters, one "needle" on each; or the same cells all
// on one line, as a minified page has them.
const QString Cell = QStringLiteral("<TD CLASS=\"cell\">Some text of the table, a needle in it, and more words</TD>   ");

// An editor of a size a user has, shown, holding the text.
void showText(platform::TSyntaxMemo& memo, const QString& text)
{
    memo.resize(800, 600);
    memo.show();
    memo.Lines().setText(text);
}

QString replaceDocument(bool oneLine)
{
    QString text;
    text.reserve(10'500'000);
    for (int i = 0; i < 100'000; ++i) {
        text += Cell;
        text += oneLine ? QStringLiteral("  ") : QStringLiteral("\r\n");
    }
    return text;
}

void benchReplaceAll(bool oneLine)
{
    const QString text = replaceDocument(oneLine);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.html"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(text.toUtf8());
    }
    platform::TSyntaxMemo memo;
    memo.resize(800, 600);
    memo.show();
    memo.Lines().loadFromFile(path);
    out << "Document: " << text.size() / 1024 << " KiB, " << memo.Lines().count() << " lines\n";

    QElapsedTimer timer;
    timer.start();
    const int replaced = replaceAll(memo, QStringLiteral("needle"), QStringLiteral("thread"), {}).replaced;
    QApplication::processEvents(); // the repaint that follows belongs to the command
    const double replaceMs = msSince(timer);
    report(QStringLiteral("Replace All, %1 matches, ignoring case").arg(replaced), replaceMs, 1000);
    const QString replacedText = memo.Lines().text();

    timer.restart();
    memo.Undo();
    QApplication::processEvents();
    report(QStringLiteral("Undo of the Replace All"), msSince(timer), 1000);
    if (memo.Lines().text() != text)
        out << "ERROR: Undo did not restore the text\n";

    timer.restart();
    memo.Redo();
    QApplication::processEvents();
    report(QStringLiteral("Redo of the Replace All"), msSince(timer), 1000);
    if (memo.Lines().text() != replacedText)
        out << "ERROR: Redo did not replace again\n";
    memo.Undo();

    timer.restart();
    replaceAll(memo, QStringLiteral("needle"), QStringLiteral("thread"), {true, false, false, false});
    QApplication::processEvents();
    report(QStringLiteral("Replace All, case-sensitive"), msSince(timer), 1000);
    memo.Undo();

    timer.restart();
    replaceAll(memo, QStringLiteral("n(ee)dle"), QStringLiteral("thr\\1ad"), {false, false, true, false});
    QApplication::processEvents();
    report(QStringLiteral("Replace All, regular expression with a group"), msSince(timer), 1000);
    memo.Undo();

    QProcess sed;
    timer.restart();
    sed.start(QStringLiteral("sed"), {QStringLiteral("-e"), QStringLiteral("s/needle/thread/g"), path});
    sed.setStandardOutputFile(QProcess::nullDevice());
    if (!sed.waitForFinished(60000) || sed.exitCode() != 0) {
        out << "sed did not run: " << sed.errorString() << "\n";
        return;
    }
    const double sedMs = msSince(timer);
    out << "sed on the file: " << QString::number(sedMs, 'f', 1) << " ms; Replace All / sed = "
        << QString::number(replaceMs / sedMs, 'f', 1) << "\n";
}

// A long line on the screen while the caret works on short lines around it.
void benchLongLineOffTheCaret()
{
    QString text = QStringLiteral("<P>first line</P>\r\n");
    text.reserve(9'000'000);
    for (int i = 0; i < 100'000; ++i)
        text += Cell;
    text += QStringLiteral("\r\n<P>last line</P>\r\n");
    platform::TSyntaxMemo memo;
    showText(memo, text);
    memo.SetSelection(3, 3);
    QApplication::processEvents();
    out << "Document: " << text.size() / 1024 << " KiB, the second line " << (text.size() - 40) / 1024 << " KiB\n";

    QElapsedTimer timer;
    timer.start();
    memo.editor()->viewport()->update();
    QApplication::processEvents();
    report(QStringLiteral("Repaint of the window, caret on the first line"), msSince(timer), 100);
    const int last = int(text.size()) - 4;
    timer.restart();
    memo.SetSelection(last, last);
    QApplication::processEvents();
    report(QStringLiteral("Caret to the last line"), msSince(timer), 100);
    timer.restart();
    memo.SetSelection(3, 3);
    QApplication::processEvents();
    report(QStringLiteral("Caret back to the first line"), msSince(timer), 100);
}

void benchFindNext()
{
    // 50 MB with a hit at the start and one at the end.
    const QString filler = QStringLiteral("<P>Plain paragraph text without the word we look for, repeated.</P>\r\n");
    QString text = QStringLiteral("Needle first\r\n");
    text.reserve(52'500'000);
    while (text.size() < 50'000'000)
        text += filler;
    text += QStringLiteral("the last needle\r\n");
    platform::TSyntaxMemo memo;
    showText(memo, text);
    out << "Document: " << text.size() / (1024 * 1024) << " MiB\n";
    {
        // The very first search in a document has read nothing before.
        platform::TSyntaxMemo fresh;
        fresh.Lines().setText(text);
        fresh.SetSelection(0, 6);
        QElapsedTimer timer;
        timer.start();
        const TextMatch hit = SearchText(fresh, TextSearcher(QStringLiteral("needle"), {}));
        report(QStringLiteral("Find next far away, first search in the document"), msSince(timer), 50);
        if (!hit.found())
            out << "ERROR: not found\n";
        SearchOptions regex;
        regex.regularExpression = true;
        fresh.SetSelection(0, 6);
        timer.restart();
        const TextMatch regexHit = SearchText(fresh, TextSearcher(QStringLiteral("ne+dle"), regex));
        report(QStringLiteral("Find next far away, first search in the document, regular expression"), msSince(timer), 50);
        if (!regexHit.found())
            out << "ERROR: not found\n";
    }

    struct Case {
        QString name;
        QString pattern;
        SearchOptions options;
    };
    const QList<Case> cases = {
        {QStringLiteral("ignoring case"), QStringLiteral("needle"), {}},
        {QStringLiteral("case-sensitive"), QStringLiteral("needle"), {true, false, false, false}},
        {QStringLiteral("whole words"), QStringLiteral("needle"), {false, true, false, false}},
        {QStringLiteral("regular expression"), QStringLiteral("ne+dle"), {false, false, true, false}},
        {QStringLiteral("backwards"), QStringLiteral("needle"), {false, false, false, true}},
        {QStringLiteral("backwards to the start"), QStringLiteral("needle first"), {false, false, false, true}},
        {QStringLiteral("regular expression backwards to the start"), QStringLiteral("ne+dle f"), {false, false, true, true}},
    };
    for (const Case& c : cases) {
        const TextSearcher searcher(c.pattern, c.options);
        // The first search after a change reads the text; later ones reuse it.
        memo.SetSelection(0, 6);
        memo.ReplaceSelection(memo.SelectedText()); // a change, so the text is read again
        memo.SetSelection(c.options.backwards ? int(text.size()) - 17 : 0, c.options.backwards ? int(text.size()) - 17 : 6);
        QElapsedTimer timer;
        timer.start();
        TextMatch hit = SearchText(memo, searcher);
        report(QStringLiteral("Find next far away, %1, first after a change").arg(c.name), msSince(timer), 50);
        if (!hit.found())
            out << "ERROR: not found\n";
        memo.SetSelection(c.options.backwards ? int(text.size()) - 17 : 0, c.options.backwards ? int(text.size()) - 17 : 6);
        timer.restart();
        hit = SearchText(memo, searcher);
        report(QStringLiteral("Find next far away, %1, text unchanged").arg(c.name), msSince(timer), 50);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // "replace", "oneline", "offcaret" or "find" runs one part alone.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() || only == u"replace") {
        out << "Many lines\n";
        benchReplaceAll(false);
    }
    if (only.isEmpty() || only == u"oneline") {
        out << "One line\n";
        benchReplaceAll(true);
    }
    if (only.isEmpty() || only == u"offcaret") {
        out << "Long line off the caret\n";
        benchLongLineOffTheCaret();
    }
    if (only.isEmpty() || only == u"find")
        benchFindNext();
    return 0;
}
