// Prints how long previewing a 1 MB document in the browser tab takes, from
// switching to the tab until the page has loaded, once the web engine runs.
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

namespace {

QString makeDocument()
{
    QString text = QStringLiteral("<HTML><BODY>\r\n");
    int n = 0;
    while (text.size() < 1'000'000)
        text += QStringLiteral("<P CLASS=\"x\">Paragraph %1 of the page, with <B>bold</B> text</P>\r\n").arg(++n);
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

    form->CreateNewTab(false);
    DocumentTab* doc = form->activeDocument();
    doc->editor()->Lines().setText(makeDocument());
    form->PageControl1->setTabText(form->PageControl1->indexOf(doc), dir.filePath(QStringLiteral("page.html")));

    QTextStream out(stdout);
    out << "first preview (starts the web engine): " << preview(*form, 0) << " ms\n";
    qint64 worst = 0;
    for (int i = 0; i < 3; ++i)
        worst = std::max(worst, preview(*form, 0));
    out << "previewing a 1 MB document in the browser tab: " << worst << " ms (worst of 3; budget 1000 ms)\n";
    out.flush();
    // Closing must not stop at "lose the changes?".
    doc->editor()->setModified(false);
    form->close();
    return 0;
}
