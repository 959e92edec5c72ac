/*
 * Builds a dockable local files panel: a folder tree over a toolbar, a stacked pair of file views
 * and a status label. Both views show one FileListModel; setViewStyle picks which is visible, and
 * fileView and selectedPath follow that choice. Navigation flows one way: showFolder or a toolbar
 * button moves the tree's current item, whose change sets the model's folder, and the model's
 * signals rewrite the status line. Activating a folder entry navigates into it, a file is
 * announced by fileOpened, and closing only hides the panel.
 */
#include "preview/TFileResPanel.h"

#include "platform/FolderListing.h"
#include "platform/Prompts.h"
#include "preview/FileListModel.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

TFileResPanel::TFileResPanel(QWidget* parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("FileResPanel"));
    setWindowTitle(QStringLiteral("FileResPanel"));
    // Kept alive on close to match closeEvent, which hides the panel so it can be shown again with
    // its folder and view style.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* body = new QWidget(this);
    Splitter = new QSplitter(Qt::Vertical, body);

    m_tree = platform::folderTreeModel(this);
    FolderTree = new QTreeView(Splitter);
    FolderTree->setObjectName(QStringLiteral("FolderTree"));
    FolderTree->setModel(m_tree);
    FolderTree->setHeaderHidden(true);
    for (int column = 1; column < m_tree->columnCount(); ++column)
        FolderTree->hideColumn(column);
    FolderTree->setRootIndex(platform::folderTreeIndex(m_tree, QStringLiteral("/")));

    auto* lower = new QWidget(Splitter);
    ToolBar = new QToolBar(lower);
    ToolBar->setIconSize(QSize(16, 16));
    ToolBar->setObjectName(QStringLiteral("FileResToolBar"));

    m_files = new FileListModel(this);
    m_views = new QStackedWidget(lower);
    FileList = new QListView(m_views);
    FileList->setObjectName(QStringLiteral("FileList"));
    FileList->setModel(m_files);
    FileList->setModelColumn(0);
    // Laid out in pieces, so a folder of thousands of files does not stop the window.
    FileList->setLayoutMode(QListView::Batched);
    FileList->setBatchSize(500);
    FileList->setUniformItemSizes(true);
    // F2 or a click on an already selected item starts a rename. A rename the model refuses is
    // shown through renameRefused below.
    FileList->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    FileList->setContextMenuPolicy(Qt::CustomContextMenu);
    FileDetails = new QTreeView(m_views);
    FileDetails->setObjectName(QStringLiteral("FileDetails"));
    FileDetails->setModel(m_files);
    FileDetails->setRootIsDecorated(false);
    FileDetails->setUniformRowHeights(true);
    FileDetails->setItemsExpandable(false);
    FileDetails->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    FileDetails->setContextMenuPolicy(Qt::CustomContextMenu);
    FileDetails->header()->setStretchLastSection(false);
    FileDetails->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_views->addWidget(FileList);
    m_views->addWidget(FileDetails);

    StatusBar = new QLabel(lower);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFrameShape(QFrame::StyledPanel);

    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(0);
    lowerLayout->addWidget(ToolBar);
    lowerLayout->addWidget(m_views, 1);
    lowerLayout->addWidget(StatusBar);

    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter);
    setWidget(body);
    resize(386, 341);
    // Of the 341 pixel height, 123 go to the folder tree and 218 to the file area.
    Splitter->setSizes({123, 341 - 123});

    // The toolbar's buttons: up, home, refresh.
    QAction* up = ToolBar->addAction(QIcon::fromTheme(QStringLiteral("go-up")), QStringLiteral("Up One Folder"));
    connect(up, &QAction::triggered, this, [this] {
        QDir dir(folder());
        // cdUp fails at the filesystem root, and then the button does nothing.
        if (dir.cdUp())
            showFolder(dir.absolutePath());
    });
    QAction* home = ToolBar->addAction(QIcon::fromTheme(QStringLiteral("go-home")), QStringLiteral("Home Folder"));
    connect(home, &QAction::triggered, this, [this] { showFolder(QDir::homePath()); });
    QAction* reread = ToolBar->addAction(QIcon::fromTheme(QStringLiteral("view-refresh")), QStringLiteral("Refresh"));
    connect(reread, &QAction::triggered, this, &TFileResPanel::refresh);

    connect(FolderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                const QString path = platform::folderTreePath(m_tree, current);
                // showFolder moves the tree's current item first, which lands here and lists the
                // folder; its own check then skips a second listing. An index without a path is
                // ignored.
                if (!path.isEmpty() && path != m_files->folder())
                    m_files->setFolder(path);
            });
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(FileList), static_cast<QAbstractItemView*>(FileDetails)}) {
        connect(view, &QAbstractItemView::activated, this, &TFileResPanel::activate);
        // customContextMenuRequested gives viewport coordinates, so they are mapped from the
        // viewport, not the view, to a global position.
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& at) { Q_EMIT contextMenuWanted(view->viewport()->mapToGlobal(at)); });
    }
    // The unreadable notice replaces the count just written. It stays until the next row insert or
    // reset rewrites the status.
    connect(m_files, &FileListModel::listed, this, [this](bool readable) {
        updateStatus();
        if (!readable)
            StatusBar->setText(QStringLiteral("This folder cannot be read."));
    });
    // Rows inserted during a listing update the count as they arrive, with "(reading...)" while
    // the model is still loading.
    connect(m_files, &QAbstractItemModel::rowsInserted, this, &TFileResPanel::updateStatus);
    connect(m_files, &QAbstractItemModel::modelReset, this, &TFileResPanel::updateStatus);
    connect(m_files, &FileListModel::renameRefused, this,
            [](const QString& reason) { platform::Prompts::instance().error(reason); });
    setViewStyle(ViewStyle::LargeIcons);
}

void TFileResPanel::showFolder(const QString& path)
{
    const QModelIndex index = platform::folderTreeIndex(m_tree, path);
    if (index.isValid()) {
        FolderTree->setCurrentIndex(index);
        FolderTree->scrollTo(index);
    }
    // When the path has no index in the tree, the tree is left as it is, yet the folder is still
    // listed.
    if (m_files->folder() != path)
        m_files->setFolder(path);
}

QString TFileResPanel::folder() const
{
    return m_files->folder();
}

void TFileResPanel::setViewStyle(ViewStyle style)
{
    m_style = style;
    switch (style) {
    case ViewStyle::LargeIcons:
        FileList->setViewMode(QListView::IconMode);
        FileList->setIconSize(QSize(32, 32));
        FileList->setFlow(QListView::LeftToRight);
        FileList->setGridSize(QSize(88, 64));
        FileList->setWordWrap(true);
        break;
    case ViewStyle::SmallIcons:
        FileList->setViewMode(QListView::ListMode);
        FileList->setIconSize(QSize(16, 16));
        FileList->setFlow(QListView::LeftToRight);
        FileList->setGridSize(QSize(140, 20));
        FileList->setWordWrap(false);
        break;
    case ViewStyle::List:
        FileList->setViewMode(QListView::ListMode);
        FileList->setIconSize(QSize(16, 16));
        FileList->setFlow(QListView::TopToBottom);
        FileList->setGridSize(QSize());
        FileList->setWordWrap(false);
        break;
    case ViewStyle::Details:
        // Details only switches the stack; FileList keeps the settings of the last icon or list
        // style.
        break;
    }
    // Wrapping with top-to-bottom flow lays the List style out in columns. Static keeps items from
    // being dragged around.
    if (style != ViewStyle::Details) {
        FileList->setWrapping(true);
        FileList->setResizeMode(QListView::Adjust);
        FileList->setMovement(QListView::Static);
    }
    m_views->setCurrentWidget(style == ViewStyle::Details ? static_cast<QWidget*>(FileDetails) : FileList);
}

void TFileResPanel::setFilter(int item, const QStringList& patterns)
{
    // The item index is only stored for filterItem(); the patterns alone change the listing.
    m_filterItem = item;
    m_files->setPatterns(patterns);
}

void TFileResPanel::refresh()
{
    m_files->refresh();
}

QAbstractItemView* TFileResPanel::fileView() const
{
    return m_style == ViewStyle::Details ? static_cast<QAbstractItemView*>(FileDetails) : FileList;
}

QString TFileResPanel::selectedPath() const
{
    const QModelIndex current = fileView()->currentIndex();
    // Reads the current index of the visible view only, so the other view's current item is
    // ignored. Empty when nothing is current.
    return current.isValid() ? m_files->path(current.row()) : QString();
}

void TFileResPanel::activate(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString path = m_files->path(index.row());
    // Folders open in the panel itself, so fileOpened is only emitted for files.
    if (m_files->entry(index.row()).isFolder)
        showFolder(path);
    else
        Q_EMIT fileOpened(path);
}

void TFileResPanel::updateStatus()
{
    const int count = m_files->rowCount();
    // For example, 1 row gives "1 object", and 42 rows while loading gives "42 objects
    // (reading...)".
    StatusBar->setText(QString::number(count) + (count == 1 ? QStringLiteral(" object") : QStringLiteral(" objects"))
                       + (m_files->loading() ? QStringLiteral(" (reading...)") : QString()));
}

void TFileResPanel::closeEvent(QCloseEvent* event)
{
    // Closing hides the panel; it lives on until the program ends.
    event->ignore();
    hide();
    Q_EMIT closedByUser();
}
