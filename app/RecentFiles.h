#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class TMainForm;

// Where a file goes in the recent list: the stored paths (slots 1, 2, ...),
// the limit switch and the limit. Paths compare exactly: Linux file names
// that differ in case name two files.
struct RecentSlot {
    bool listed = false; // the path is in one of the walked slots: nothing changes
    int slot = 0;        // else the slot it is written to
};
RecentSlot recentFileSlot(const QStringList& stored, const QString& path, bool limitOn, int limit);

// The stored recent files, slot 1 first, each as its file's exact name (a
// name that is not UTF-8 is stored as its file:// URL, see
// platform::storableFileName).
QStringList storedRecentFiles();

// The recent files and web pages: the stored lists, the Used Files submenu and
// the drop-down menus of the Open and Open-from-Internet buttons.
class RecentFiles : public QObject {
    Q_OBJECT
public:
    explicit RecentFiles(TMainForm& form);

    static RecentFiles* of(TMainForm& form);

    // Records a file that was opened or saved.
    void AddFilesToRecentFileMenu(const QString& path);
    // Builds the Used Files submenu from the stored list.
    void LoadFilesToRecentFileMenu();
    enum class Which { Files, Web };
    // Adds the stored files to the Open drop-down; builds the web pages'
    // drop-down afresh.
    void AddRecentFilesAndWebPagesToMenu(Which which);

    // Opens a recent file (Used Files items and Open drop-down entries).
    void openRecentFile(const QString& path, bool fromOpenMenu);
    void clearMenu();

    QMenu* openFileMenu() const { return m_openMenu; }
    QMenu* openWebMenu() const { return m_webMenu; }
    QAction* clearMenuItem() const { return m_clear; }
    // Switches the Used Files submenu on and off ("Editor" / "RUFM").
    QAction* usedFilesSwitch() const { return m_usedFilesSwitch; }

Q_SIGNALS:
    // A web address of the Open-from-Internet drop-down was chosen.
    void webAddressChosen(const QString& address);

private:
    void addUsedFilesItem(int slot, const QString& path);
    void addOpenMenuItem(const QString& path);
    void addPlaceholder();
    void updateUsedFilesEnabled();

    TMainForm& m_form;
    QMenu* m_openMenu;
    QMenu* m_webMenu;
    QAction* m_clear;
    QAction* m_filesEnd;
    QAction* m_usedFilesSwitch;
    QAction* m_placeholder = nullptr;
    QList<QAction*> m_fileItems;
};

void installRecentFiles(TMainForm& form);
