/*
 * Sends the active document to a browser by way of a preview file. The Preview button pops up a
 * menu built from the browser list; a chosen item writes the document to a preview file and then
 * either starts that program with the file's address or switches to the internal browser tab. The
 * browser tab is kept last among the tabs. Each switch to it loads the preview of the last
 * non-empty document tab the user left, which tabChanged tracks through m_current and m_source.
 * installPreview creates the object as a child of the form and wires the button, the settings
 * hooks and new documents to it.
 */
#include "preview/DocumentPreview.h"

#include "app/DocumentFiles.h"
#include "app/DocumentTab.h"
#include "app/ExceptionHandler.h"
#include "app/TMainForm.h"
#include "app/TStatusBar.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Process.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"
#include "preview/BrowserList.h"
#include "preview/BrowserTab.h"
#include "preview/PreviewFile.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QToolBar>

namespace {

const QString BrowserTabCaption = QStringLiteral("Internet Explorer");
const char* LocationProperty = "browserLocation";

// The hourglass while the browser is sent off, restored however that ends.
struct WaitCursor {
    // Each construction pushes one override cursor and the destructor pops exactly one, so the
    // cursor is restored even when navigate throws.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

platform::Prompts& prompts()
{
    return platform::Prompts::instance();
}

} // namespace

DocumentPreview::DocumentPreview(TMainForm& form) : QObject(&form), m_form(form), m_menu(new QMenu(&form))
{
    setObjectName(QStringLiteral("DocumentPreview"));
    m_menu->setObjectName(QStringLiteral("PreviewMenu"));
    connect(m_menu, &QMenu::triggered, this, [this](QAction* item) { PreviewWith(item); });
    connect(form.PageControl1, &QTabWidget::currentChanged, this, [this] { tabChanged(); });
    // Seeds the tab being left, so the first tabChanged can tell which tab the user leaves.
    m_current = form.PageControl1->currentWidget();
}

DocumentPreview* DocumentPreview::of(TMainForm& form)
{
    // Found by the object name the constructor sets, among the form's direct children only; null
    // when installPreview has not run.
    return form.findChild<DocumentPreview*>(QStringLiteral("DocumentPreview"), Qt::FindDirectChildrenOnly);
}

void DocumentPreview::BuildPreviewMenu()
{
    // Cleared first so a rebuild after a settings change replaces the items; if reading the list
    // throws, the items added before the failure stay and the rest are missing.
    m_menu->clear();
    try {
        for (const BrowserEntry& entry : previewMenuEntries(readBrowserList())) {
            // The caption is the description as stored: "&" is no mnemonic here.
            QAction* item = m_menu->addAction(QString(entry.description).replace(QLatin1Char('&'), QStringLiteral("&&")));
            item->setStatusTip(QStringLiteral("Preview document with ") + entry.location);
            // The location property is the program PreviewWith starts, while the data keeps the
            // raw description that PreviewWith hands to meansBrowserTab.
            item->setProperty(LocationProperty, entry.location);
            item->setData(entry.description);
        }
    } catch (const std::exception&) {
        prompts().error(QStringLiteral("There was an error retrieving the list of available browsers."));
    }
}

void DocumentPreview::showPreviewMenu()
{
    // With no items there is nothing to pop up, so the user is pointed to the browser tab instead.
    if (m_menu->isEmpty()) {
        prompts().warning(QStringLiteral("There is only the internal browser defined, please click on the Internet "
                                         "Explorer tab to view the current document!"));
        return;
    }
    QAction* button = m_form.commands().action(Cmd::BtnPreview);
    QWidget* widget = m_form.toolbars().editor ? m_form.toolbars().editor->widgetForAction(button) : nullptr;
    // Pops up 10 pixels below and to the right of the button's bottom-right corner, in screen
    // coordinates; when the editor toolbar or the button is missing or hidden, it opens at the
    // mouse pointer.
    const QPoint at = widget && widget->isVisible()
        ? widget->mapToGlobal(widget->rect().bottomRight() + QPoint(10, 10))
        : QCursor::pos();
    m_menu->popup(at);
}

QString DocumentPreview::writePreviewFile(DocumentTab* document)
{
    PreviewLocation where = previewLocation(fileOfDocument(m_form, document), previewScratchFolder());
    const QStringList recorded = recordedPreviewFiles();
    // A name that an open tab shows counts as taken, so the preview never writes over a file being
    // edited.
    const auto isOpen = [this](const QString& path) { return tabWithFile(m_form, path) >= 0; };
    // Tries beside the document first; if all 100 names are taken there, it falls back once to the
    // scratch folder, and it throws only when both are full.
    QString path = freePreviewPath(where.folder, recorded, isOpen);
    if (path.isEmpty()) {
        where = {previewScratchFolder(), false};
        path = freePreviewPath(where.folder, recorded, isOpen);
        if (path.isEmpty())
            throw platform::FileError(QStringLiteral("No free name for the preview file in \"%1\".").arg(where.folder));
    }
    // Writes the editor's current text rather than the file on disk, so unsaved edits show in the
    // preview.
    document->editor()->Lines().saveToFile(path);
    if (where.besideDocument)
        platform::setCurrentFolder(where.folder);
    // Recorded after the write, so later calls may write over this same name again.
    recordPreviewFile(path);
    return path;
}

void DocumentPreview::PreviewWith(QAction* item)
{
    // The caption is tested rather than the widget, so any tab whose caption contains the browser
    // tab's caption is refused.
    if (m_form.PageControl1->tabText(m_form.PageControl1->currentIndex()).contains(BrowserTabCaption)) {
        prompts().error(QStringLiteral("Please move off the Internal Browser, and reselect the document you would "
                                       "like to browse!"));
        return;
    }
    DocumentTab* document = m_form.activeDocument();
    if (!document)
        return;
    guarded(&m_form, [&] {
        const QString path = writePreviewFile(document);
        // For the browser tab entry, switching tabs is enough: tabChanged records the document
        // being left as m_source, and the deferred browserTabShown writes and loads its preview.
        // Without a browser tab, only the file is written.
        if (meansBrowserTab(item->data().toString())) {
            if (m_tab && m_form.PageControl1->indexOf(m_tab) >= 0)
                m_form.PageControl1->setCurrentWidget(m_tab);
            return;
        }
        // Any other browser is a program given the file's address as its one argument.
        const QString program = item->property(LocationProperty).toString();
        // The file URL is fully percent-encoded, so a path with spaces or non-ASCII characters
        // stays a valid address.
        if (!platform::startProgram(program, {platform::fileUrl(path).toString(QUrl::FullyEncoded)})) {
            prompts().beep();
            prompts().error(QStringLiteral("There was an error trying to execute the browser."));
        }
    });
}

void DocumentPreview::EnsureBrowserTab()
{
    QTabWidget* tabs = m_form.PageControl1;
    // Runs on every new document. A document added at the end lands after the browser tab, so the
    // browser tab is moved back. Example: A, Browser plus a new B gives A, Browser, B; index 1
    // moves to 2, giving A, B, Browser.
    if (m_tab && tabs->indexOf(m_tab) >= 0) {
        const int at = tabs->indexOf(m_tab);
        if (at != tabs->count() - 1)
            tabs->tabBar()->moveTab(at, tabs->count() - 1);
        return;
    }
    // No tab is made when usesBrowserTab says no, but an existing tab is still moved.
    if (!usesBrowserTab())
        return;
    m_tab = new BrowserTab;
    m_tab->setObjectName(QStringLiteral("BrowserTab"));
    tabs->addTab(m_tab, QApplication::style()->standardIcon(QStyle::SP_ComputerIcon), BrowserTabCaption);
}

void DocumentPreview::tabChanged()
{
    QWidget* now = m_form.PageControl1->currentWidget();
    if (now == m_current)
        return;
    // An empty document never replaces m_source, so leaving a blank new tab for the browser tab
    // still previews the document left before it.
    if (auto* left = qobject_cast<DocumentTab*>(m_current.data());
        left && !left->editor()->Lines().text().isEmpty())
        m_source = left;
    m_current = now;
    // After the switch has settled: closing a tab may pass over the browser tab
    // on its way to the neighbour.
    if (now && now == m_tab)
        QTimer::singleShot(0, this, [this] { browserTabShown(); });
}

void DocumentPreview::browserTabShown()
{
    // Rechecked because the call is deferred: by then the tab may be gone or the user may be
    // elsewhere.
    if (!m_tab || m_form.PageControl1->currentWidget() != m_tab)
        return;
    // indexOf gives -1 once the source tab is no longer in the tab widget, and m_source is null
    // once it is deleted; either way a blank page is shown.
    const int source = m_source ? m_form.PageControl1->indexOf(m_source) : -1;
    if (source >= 0) {
        PreviewInBrowserTab(source);
    } else {
        m_tab->navigate(QUrl(QStringLiteral("about:blank")));
    }
}

void DocumentPreview::PreviewInBrowserTab(int sourceIndex)
{
    try {
        m_form.statusPanels()->setPanelText(1, QString());
        m_form.statusPanels()->setPanelText(2, QString());
        DocumentTab* document = m_form.documentAt(sourceIndex);
        // Thrown so the catch below reports this case like any other failure.
        if (!document || !m_tab)
            throw platform::Error(QStringLiteral("EListError"),
                                  QStringLiteral("List index out of bounds (%1)").arg(sourceIndex));
        const QString path = writePreviewFile(document);
        // The wait cursor spans only the navigation, not the file write.
        WaitCursor wait;
        m_tab->navigate(platform::fileUrl(path));
    } catch (const std::exception&) {
        prompts().beep();
        // The message depends on whether the browser tab is still the current tab when the failure
        // is caught.
        prompts().error(m_tab && m_form.PageControl1->currentWidget() == m_tab
                            ? QStringLiteral("Error executing MS Internet Explorer!")
                            : QStringLiteral("There was an error trying to execute the browser."));
    }
}

void installPreview(TMainForm& form)
{
    // The form owns the preview as its QObject child.
    auto* preview = new DocumentPreview(form);
    form.commands().bind(Cmd::BtnPreview, [preview] { preview->showPreviewMenu(); });
    form.onHook(preview, [preview](Hook point) {
        // The menu is rebuilt when the browser list is read at start and again after each write of
        // the configuration.
        if (point == Hook::StartupBrowsers || point == Hook::ConfigurationWritten)
            preview->BuildPreviewMenu();
    });
    QObject::connect(&form, &TMainForm::documentCreated, preview, [preview](DocumentTab*) {
        preview->EnsureBrowserTab();
    });
}
