#pragma once

#include "dialogs/TagDialog.h"

class QComboBox;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedLayout;
class QTabWidget;
class QToolButton;

// The URL builder: assembles a web address from its parts or picks one from
// the user's bookmarks. It writes into no document: OK sets the last built
// URL (LastBuiltUrl.h), which the "Browse" buttons of other dialogs read
// (UrlBrowse.h).
class TUrlBuilder : public TagDialog {
    Q_OBJECT
public:
    explicit TUrlBuilder(QWidget* parent, EditorTarget target = {});

    QComboBox* hyperlinkType() const { return m_type; }
    QComboBox* url() const { return m_url; }
    QComboBox* frameTarget() const { return m_frameTarget; }
    QComboBox* server() const { return m_server; }
    QLineEdit* port() const { return m_port; }
    QLineEdit* path() const { return m_path; }
    QLineEdit* file() const { return m_file; }
    QComboBox* anchor() const { return m_anchor; }
    QTabWidget* tabs() const { return m_tabs; }
    QListView* bookmarkList() const { return m_list; }
    bool bookmarkPanelShown() const;

    // The bookmark panel's two sources: the browsers' own bookmarks
    // (Firefox, the Chromium family, a favourites tree) and a bookmarks file.
    void showBrowserBookmarks();
    void showBookmarkFile();
    // The panel's OK: the selected entry (if any) becomes the URL; the panel hides.
    void bookmarkChosen();
    void hideBookmarkPanel();

protected:
    void prepare() override;
    void apply() override;

private:
    void showBookmarkPanel();
    void setUrl(const QString& text);

    QStackedLayout* m_stack = nullptr;
    QTabWidget* m_tabs = nullptr;
    QComboBox* m_type = nullptr;
    QComboBox* m_url = nullptr;
    QToolButton* m_favourites = nullptr;
    QToolButton* m_bookmarks = nullptr;
    QComboBox* m_frameTarget = nullptr;
    QComboBox* m_server = nullptr;
    QLineEdit* m_port = nullptr;
    QLineEdit* m_path = nullptr;
    QLineEdit* m_file = nullptr;
    QPushButton* m_browse = nullptr;
    QComboBox* m_anchor = nullptr;
    QWidget* m_panel = nullptr;
    QListView* m_list = nullptr;
    QPushButton* m_panelOk = nullptr;
    QPushButton* m_panelCancel = nullptr;
};
