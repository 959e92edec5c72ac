// Prints how long Save takes on 10 MB and 50 MB pages and how long the
// auto-save tick holds the UI thread with five changed 10 MB pages open,
// beside their budgets.
#include "app/AutoSave.h"
#include "app/DocumentTab.h"
#include "app/FileCommands.h"
#include "app/TMainForm.h"
#include "platform/Registry.h"
#include "platform/TSyntaxMemo.h"
#include "program/Subsystems.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// A page of tables, links and paragraphs of mixed text, about `bytes` long.
QString makePage(qint64 bytes)
{
    // QString::size() counts UTF-16 units, so `bytes` bounds characters, not encoded bytes. The
    // euro sign and the accented letters take more than one byte each in UTF-8.
    QString text = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
                                  "<TITLE>Catalogue</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n");
    // The extra 4096 leaves room for the last row's overshoot past `bytes` and the closing tags
    // without a reallocation.
    text.reserve(bytes + 4096);
    int row = 0;
    while (text.size() < bytes) {
        const QString n = QString::number(row++);
        text += QStringLiteral("<TABLE BORDER=\"1\" WIDTH=\"100%\">\r\n<TR><TD><A HREF=\"item") + n
            + QStringLiteral(".html\">Item ") + n + QStringLiteral("</A></TD><TD ALIGN=\"RIGHT\">\u20AC ") + n
            + QStringLiteral(",95</TD></TR>\r\n</TABLE>\r\n<P>Caf\u00E9 cr\u00E8me, <B>na\u00EFve</B> prose about item ")
            + n + QStringLiteral(" with a <I>little</I> markup &amp; an entity.</P>\r\n");
    }
    return text + QStringLiteral("</BODY>\r\n</HTML>\r\n");
}

void line(QTextStream& out, const QString& what, double ms, double budget)
{
    // Appends "OVER BUDGET" only when ms > budget. The flush makes each line appear before the
    // next long step starts.
    out << what << ": " << QString::number(ms, 'f', 1) << " ms (budget " << budget << " ms)"
        << (ms <= budget ? "" : "  OVER BUDGET") << "\n";
    out.flush();
}

double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    // The environment and the registry folder are set before registerSubsystems and TMainForm are
    // built, so anything they read or write stays under the temporary folder.
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    platform::Registry::instance().setDirectory(dir.filePath("config/tavrel"));
    registerSubsystems();
    TMainForm form({});
    FileCommands* files = FileCommands::of(form);
    AutoSave* autoSave = form.findChild<AutoSave*>(QStringLiteral("AutoSave"));

    // The sizes give the files page10.html and page50.html (size / 1'000'000). The budget is 500
    // ms for the 50 MB page and 100 ms for the 10 MB one (size > 10'000'000).
    for (const qint64 size : {qint64(10'000'000), qint64(50'000'000)}) {
        form.CreateNewTab(true);
        DocumentTab* doc = form.activeDocument();
        doc->editor()->Lines().setText(makePage(size));
        const QString path = dir.filePath(QStringLiteral("page%1.html").arg(size / 1'000'000));
        // Before Save, the tab text is set to a path in the temporary folder and the document is
        // marked not clean.
        form.PageControl1->setTabText(form.PageControl1->indexOf(doc), path);
        doc->setClean(false);
        QElapsedTimer t;
        t.start();
        files->Save();
        line(out, QStringLiteral("Save %1 MB").arg(size / 1'000'000), msSince(t), size > 10'000'000 ? 500 : 100);
        // Closing the tab means the 50 MB page is not open while the auto-save steps run.
        form.CloseTab(form.PageControl1->indexOf(doc));
    }

    for (int i = 0; i < 5; ++i) {
        form.CreateNewTab(true);
        form.activeEditor()->Lines().setText(makePage(10'000'000));
        form.activeDocument()->setClean(false);
    }
    QElapsedTimer t;
    t.start();
    // Only the tick is timed here. It measures how long the UI thread is held; the worker's
    // remaining writing is timed separately by flush().
    autoSave->tick();
    line(out, QStringLiteral("Auto-save tick, five changed 10 MB pages, UI thread"), msSince(t), 100);
    t.restart();
    autoSave->flush();
    out << "  the worker wrote the copies in a further " << QString::number(msSince(t), 'f', 1) << " ms\n";
    t.restart();
    // The second tick and flush come after nothing has changed, and they are timed together.
    autoSave->tick();
    autoSave->flush();
    line(out, QStringLiteral("Auto-save tick, nothing changed since"), msSince(t), 100);
    // Shuts auto-save down before `form` and the application are destroyed.
    autoSave->shutdown();
    return 0;
}
