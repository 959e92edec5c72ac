#pragma once

#include <QDockWidget>
#include <QStringList>

class FileListModel;
class QAbstractItemView;
class QModelIndex;
class QAbstractItemModel;
class QLabel;
class QListView;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QTreeView;

// A local files panel: the folder tree above, the file list with its four
// view styles below. Floats at first; docks into the main window's left area.
class TFileResPanel : public QDockWidget {
    Q_OBJECT
public:
    enum class ViewStyle { LargeIcons, SmallIcons, List, Details };

    explicit TFileResPanel(QWidget* parent = nullptr);

    // Lists the folder and selects it in the tree.
    void showFolder(const QString& folder);
    QString folder() const;

    void setViewStyle(ViewStyle style);
    ViewStyle viewStyle() const { return m_style; }
    // The filter item checked (0..5 in menu order) and the patterns it applies.
    void setFilter(int item, const QStringList& patterns);
    int filterItem() const { return m_filterItem; }
    void refresh();

    FileListModel* files() const { return m_files; }
    // The view showing the files in the current style.
    QAbstractItemView* fileView() const;
    QString selectedPath() const;

    QSplitter* Splitter = nullptr;
    QTreeView* FolderTree = nullptr;
    QToolBar* ToolBar = nullptr;
    QListView* FileList = nullptr;   // icon and list styles
    QTreeView* FileDetails = nullptr; // details style
    QLabel* StatusBar = nullptr;

Q_SIGNALS:
    // A file of the list was opened (double-click or Enter).
    void fileOpened(const QString& path);
    // The file list's context menu was asked for at a global position.
    void contextMenuWanted(const QPoint& globalPos);
    // Hidden by its close button.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void activate(const QModelIndex& index);
    void updateStatus();

    QAbstractItemModel* m_tree = nullptr;
    FileListModel* m_files = nullptr;
    QStackedWidget* m_views = nullptr;
    ViewStyle m_style = ViewStyle::LargeIcons;
    int m_filterItem = 4; // "All Types", though no filter is applied until one is chosen
};
