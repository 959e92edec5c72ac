// Prints how long previewing a 1 MB document in the browser tab takes, from
// switching to the tab until the page has loaded, once the web engine runs,
// beside the time the web engine alone takes for the same file.
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "app/DocumentTab.h"
#include "platform/Registry.h"
#include "platform/TSyntaxMemo.h"
#include "preview/BrowserTab.h"
#include "preview/DocumentPreview.h"
#include "program/Subsystems.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWebEngineView>
#include <QEventLoop>

namespace {

// 1 MB of dense markup: a paragraph with a bold word every 70 bytes.
QString denseDocument()
{
    QString text = QStringLiteral("<HTML><BODY>\r\n");
    int n = 0;
    while (text.size() < 1'000'000)
        text += QStringLiteral("<P CLASS=\"x\">Paragraph %1 of the page, with <B>bold</B> text</P>\r\n").arg(++n);
    return text + QStringLiteral("</BODY></HTML>\r\n");
}

// 1 MB of a text page: paragraphs of a few hundred characters.
QString textDocument()
{
    const QString words = QStringLiteral(" of the page, with <B>bold</B> text and a longer run of ordinary words that goes on "
                                         "for a while before the paragraph ends, as the paragraphs of an article or a "
                                         "manual do, with a <A HREF=\"#top\">link</A> now and then.");
    QString text = QStringLiteral("<HTML><BODY>\r\n");
    int n = 0;
    while (text.size() < 1'000'000)
        text += QStringLiteral("<P>Paragraph %1").arg(++n) + words + QStringLiteral("</P>\r\n");
    return text + QStringLiteral("</BODY></HTML>\r\n");
}

// Previews the document at `index` through the browser tab; the time to loadFinished in ms.
qint64 preview(TMainForm& form, int documentIndex)
{
    DocumentPreview* p = DocumentPreview::of(form);
    form.PageControl1->setCurrentIndex(documentIndex);
    QSignalSpy loaded(p->browserTab(), &BrowserTab::loadFinished);
    QElapsedTimer timer;
    timer.start();
    form.PageControl1->setCurrentWidget(p->browserTab());
    if (!loaded.wait(120000))
        qFatal("the page did not load");
    return timer.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    platform::Registry::instance().setDirectory(dir.filePath(QStringLiteral("registry")));
    WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"),
                 QStringLiteral("FirstRun"));
    // No Recently Used Files dialog waiting at first activation.
    WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String, QStringLiteral("False"),
                 QStringLiteral("RecentlyUsed"));
    registerSubsystems();
    auto form = startEditor({});
    form->show();
    while (form->FirstActivation)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    QTextStream out(stdout);
    const QList<std::pair<QString, QString>> documents = {{QStringLiteral("dense markup"), denseDocument()},
                                                          {QStringLiteral("text page"), textDocument()}};
    bool first = true;
    for (const auto& [name, text] : documents) {
        form->CreateNewTab(false);
        DocumentTab* doc = form->activeDocument();
        const int index = form->PageControl1->indexOf(doc);
        doc->editor()->Lines().setText(text);
        form->PageControl1->setTabText(index, dir.filePath(QStringLiteral("page.html")));
        if (first)
            out << "first preview (starts the web engine): " << preview(*form, index) << " ms\n";
        first = false;
        qint64 worst = 0;
        for (int i = 0; i < 3; ++i)
            worst = std::max(worst, preview(*form, index));
        out << "previewing a 1 MB document (" << name << ") in the browser tab: " << worst
            << " ms (worst of 3; budget 1000 ms)\n";

        // The web engine's own share: the same file loaded in a bare view of the same size.
        QWebEngineView bare;
        bare.resize(DocumentPreview::of(*form)->browserTab()->size());
        bare.show();
        qint64 bareWorst = 0;
        for (int i = 0; i < 3; ++i) {
            QSignalSpy loaded(&bare, &QWebEngineView::loadFinished);
            QElapsedTimer timer;
            timer.start();
            bare.load(QUrl::fromLocalFile(dir.filePath(QStringLiteral("tempview.htm"))));
            if (!loaded.wait(120000))
                qFatal("the page did not load");
            bareWorst = std::max(bareWorst, timer.elapsed());
        }
        out << "  the same file in a bare web view: " << bareWorst << " ms (worst of 3)\n";
        out.flush();
        // Closing must not stop at "lose the changes?".
        doc->setClean(true);
    }
    form->close();
    return 0;
}
