#pragma once

#include <QObject>
#include <QPointer>

#include "preview/BrowserTab.h"

class DocumentTab;
class QAction;
class QMenu;
class TMainForm;

// The document preview of a main window: the Preview button's menu of
// browsers, the internal browser tab kept last among the tabs, and the
// preview files the two show.
class DocumentPreview : public QObject {
    Q_OBJECT
public:
    explicit DocumentPreview(TMainForm& form);
    // The window's preview, when the subsystem is installed.
    static DocumentPreview* of(TMainForm& form);

    QMenu* menu() const { return m_menu; }
    BrowserTab* browserTab() const { return m_tab; }

    // Fills the menu from the browser list (again after the list changed).
    void BuildPreviewMenu();
    // The Preview button: the menu next to the button, or the hint that only
    // the internal browser is there.
    void showPreviewMenu();
    // A menu item: writes the active document's preview and shows it in that browser.
    void PreviewWith(QAction* item);
    // Adds the browser tab after the documents when there is none yet (and the
    // list's default asks for it), or moves it back to the last place.
    void EnsureBrowserTab();
    // Writes the preview of the document at `sourceIndex` and shows it in the browser tab.
    void PreviewInBrowserTab(int sourceIndex);
    // Writes the document's preview file, records it for deletion at exit and
    // returns its path. A file the program did not write, or one a tab shows,
    // is never written over: the preview takes a free name beside it.
    QString writePreviewFile(DocumentTab* document);

private:
    void tabChanged();
    void browserTabShown();

    TMainForm& m_form;
    QMenu* m_menu;
    QPointer<BrowserTab> m_tab;
    QPointer<QWidget> m_current;      // the active tab, to know which one the user leaves
    QPointer<DocumentTab> m_source;   // the last non-empty document the user left
};

// Installs the preview in a main window.
void installPreview(TMainForm& form);
