/*
 * Builds the URL Builder dialog. A stacked layout switches between the General/Advanced tabs and a
 * bookmark list panel. Choosing a type, or leaving a field on the Advanced tab, rewrites the URL
 * through the UrlBuilding functions from the current values. The two bookmark buttons fill the
 * list from browser bookmarks or a bookmarks file and show the panel, with its own OK as the
 * default button. Choosing a selected entry copies it into the URL and returns to the tabs. apply
 * records the final URL in LastBuiltUrl.
 */
#include "dialogs/TUrlBuilder.h"

#include "dialogs/BookmarkReader.h"
#include "dialogs/BookmarkSources.h"
#include "dialogs/DialogFields.h"
#include "dialogs/LastBuiltUrl.h"
#include "dialogs/UrlBuilding.h"
#include "platform/Prompts.h"
#include "settings/SettingsStore.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedLayout>
#include <QStringListModel>
#include <QTabWidget>
#include <QToolButton>
#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace {

// One settings key holds all four combo histories; each field is told apart by its own name passed
// with it.
const QString UrlBuilderHistoryKey = QStringLiteral("Combos\\URLBuilder");

// A picture button; its caption shows where the desktop's theme has no picture.
QToolButton* bookmarkButton(QWidget* parent, const char* name, const char* icon, const QString& caption,
                            const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    b->setText(caption);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAccessibleName(hint);
    // Strong focus lets the buttons take focus by click as well as by Tab.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

TUrlBuilder::TUrlBuilder(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("URL Builder"), 110, std::move(target))
{
    setObjectName(QStringLiteral("TUrlBuilder"));
    using namespace DialogFields;

    auto* pages = new QWidget(this);
    // The stack shows one page at a time: the tabs, added first, or the bookmark panel.
    m_stack = new QStackedLayout(pages);

    m_tabs = new QTabWidget(pages);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_stack->addWidget(m_tabs);

    auto* general = new QWidget(m_tabs);
    auto* generalForm = new QFormLayout(general);
    m_type = fixedCombo(general, "HyperlinkType");
    m_type->addItems(UrlBuilding::hyperlinkTypes());
    addRow(generalForm, QStringLiteral("&Hyperlink Type:"), m_type);
    m_url = editableCombo(general, "URL");
    m_favourites = bookmarkButton(general, "FavouritesBtn", "bookmarks", QStringLiteral("Browsers"),
                                  QStringLiteral("Insert a Firefox or Chromium Bookmark"));
    m_bookmarks = bookmarkButton(general, "BookmarksBtn", "document-open", QStringLiteral("File"),
                                 QStringLiteral("Insert a Bookmark from a Bookmarks File"));
    auto* urlRow = new QHBoxLayout;
    urlRow->addWidget(m_url, 1);
    urlRow->addWidget(m_favourites);
    urlRow->addWidget(m_bookmarks);
    generalForm->addRow(label(QStringLiteral("&URL:"), m_url), urlRow);
    m_frameTarget = editableCombo(general, "FrameTarget");
    const QString targetHint = QStringLiteral("Enter the target for the frame.  (Leave blank if not using frames)");
    m_frameTarget->setToolTip(targetHint);
    m_frameTarget->setStatusTip(targetHint);
    addRow(generalForm, QStringLiteral("&Frame Target:"), m_frameTarget);
    m_tabs->addTab(general, QStringLiteral("General"));

    auto* advanced = new QWidget(m_tabs);
    auto* advancedForm = new QFormLayout(advanced);
    m_server = editableCombo(advanced, "Server");
    addRow(advancedForm, QStringLiteral("&Server:"), m_server);
    m_port = lineEdit(advanced, "Port");
    addRow(advancedForm, QStringLiteral("P&ort:"), m_port);
    m_path = lineEdit(advanced, "Path");
    addRow(advancedForm, QStringLiteral("P&ath:"), m_path);
    m_file = lineEdit(advanced, "File");
    m_browse = new QPushButton(QStringLiteral("&Browse"), advanced);
    m_browse->setObjectName(QStringLiteral("FileBrowse"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_browse);
    advancedForm->addRow(label(QStringLiteral("F&ile:"), m_file), fileRow);
    m_anchor = editableCombo(advanced, "Anchor");
    addRow(advancedForm, QStringLiteral("A&nchor:"), m_anchor);
    m_tabs->addTab(advanced, QStringLiteral("Advanced"));

    m_panel = new QWidget(pages);
    m_panel->setObjectName(QStringLiteral("BookmarkPanel"));
    auto* panelLayout = new QVBoxLayout(m_panel);
    m_list = new QListView(m_panel);
    m_list->setObjectName(QStringLiteral("BookmarkList"));
    // The list owns its string model. The bookmark methods static_cast model() back to
    // QStringListModel, so the model must stay of that type.
    m_list->setModel(new QStringListModel(m_list));
    m_list->setUniformItemSizes(true);
    // Without edit triggers, a double-click picks the entry through bookmarkChosen instead of
    // opening an editor.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* listLabel = label(QStringLiteral("&Bookmarks:"), m_list);
    panelLayout->addWidget(listLabel);
    panelLayout->addWidget(m_list, 1);
    auto* panelButtons = new QHBoxLayout;
    panelButtons->addStretch();
    m_panelOk = new QPushButton(QStringLiteral("OK"), m_panel);
    m_panelOk->setObjectName(QStringLiteral("BookmarkOK"));
    m_panelCancel = new QPushButton(QStringLiteral("Cancel"), m_panel);
    m_panelCancel->setObjectName(QStringLiteral("BookmarkCancel"));
    panelButtons->addWidget(m_panelOk);
    panelButtons->addWidget(m_panelCancel);
    panelLayout->addLayout(panelButtons);
    m_stack->addWidget(m_panel);

    auto* body = new QVBoxLayout;
    body->addWidget(pages);
    finish(body);

    // The histories are saved in this order; each is appended to before the
    // field's own rewriting of the URL.
    addHistory(m_url, UrlBuilderHistoryKey, QStringLiteral("URL"));
    addHistory(m_frameTarget, UrlBuilderHistoryKey, QStringLiteral("FrameTarget"));
    addHistory(m_server, UrlBuilderHistoryKey, QStringLiteral("Server"));
    addHistory(m_anchor, UrlBuilderHistoryKey, QStringLiteral("Anchor"));

    // The lambdas read the combos when they run, so each handler sees the current type and URL,
    // not those at construction.
    const auto type = [this] { return m_type->currentText(); };
    const auto url = [this] { return m_url->currentText(); };
    // activated fires only on a user's choice. The setCurrentText in prepare therefore does not
    // rewrite the URL.
    connect(m_type, &QComboBox::activated, this, [=, this] { setUrl(UrlBuilding::typeChosen(url(), type())); });
    // serverLeft builds from the type and server alone and ignores the current URL; the other
    // handlers take the current URL as their base.
    onLeave(m_server, [=, this] { setUrl(UrlBuilding::serverLeft(type(), m_server->currentText())); });
    onLeave(m_port, [=, this] { setUrl(UrlBuilding::portLeft(url(), m_port->text())); });
    onLeave(m_path, [=, this] {
        setUrl(UrlBuilding::pathLeft(url(), type(), m_server->currentText(), m_path->text()));
    });
    onLeave(m_file, [=, this] { setUrl(UrlBuilding::fileLeft(url(), m_file->text())); });
    onLeave(m_anchor, [=, this] { setUrl(UrlBuilding::anchorLeft(url(), m_anchor->currentText())); });

    connect(m_browse, &QPushButton::clicked, this, [this] {
        // The starting folder is the directory part of the File text. An empty text gives
        // QFileInfo's "." path.
        const QString chosen = platform::Prompts::instance().openFile(
            QStringLiteral("Open"), QFileInfo(m_file->text()).path(), QStringLiteral("All Files (*.*)|*.*"));
        if (!chosen.isEmpty())
            m_file->setText(QDir::toNativeSeparators(chosen));
    });
    connect(m_favourites, &QToolButton::clicked, this, &TUrlBuilder::showBrowserBookmarks);
    connect(m_bookmarks, &QToolButton::clicked, this, &TUrlBuilder::showBookmarkFile);
    connect(m_panelOk, &QPushButton::clicked, this, &TUrlBuilder::bookmarkChosen);
    connect(m_panelCancel, &QPushButton::clicked, this, &TUrlBuilder::hideBookmarkPanel);
    connect(m_list, &QListView::doubleClicked, this, &TUrlBuilder::bookmarkChosen);
}

void TUrlBuilder::prepare()
{
    // Every time the dialog opens, the type is reset to the default and the General tab is shown.
    m_type->setCurrentText(UrlBuilding::defaultHyperlinkType());
    m_tabs->setCurrentIndex(0);
    m_type->setFocus();
}

void TUrlBuilder::apply()
{
    // Only the URL text is stored; the base apply is not invoked in this override.
    LastBuiltUrl::set(m_url->currentText());
}

void TUrlBuilder::setUrl(const QString& text)
{
    // setEditText changes the shown text without adding an entry to the combo's list.
    m_url->setEditText(text);
}

bool TUrlBuilder::bookmarkPanelShown() const
{
    return m_stack->currentWidget() == m_panel;
}

void TUrlBuilder::showBrowserBookmarks()
{
    auto* model = static_cast<QStringListModel*>(m_list->model());
    model->setStringList({});
    const BookmarkSources::Found found = BookmarkSources::userBrowserBookmarks();
    model->setStringList(found.entries);
    // Messages appear only when nothing was found. Problems come as one warning with one problem
    // per line. If no source was found, an information box says so. If sources were found but gave
    // no entries and no problems, nothing is said. The panel opens in every case, possibly empty.
    if (found.entries.isEmpty()) {
        if (!found.problems.isEmpty())
            platform::Prompts::instance().warning(found.problems.join(QLatin1Char('\n')));
        else if (found.sources == 0)
            platform::Prompts::instance().information(QStringLiteral("No Firefox or Chromium bookmarks were found."));
    }
    showBookmarkPanel();
}

void TUrlBuilder::showBookmarkFile()
{
    auto* model = static_cast<QStringListModel*>(m_list->model());
    // The list is emptied first, so the prompts below never show behind entries left from the
    // previous source.
    model->setStringList({});
    QStringList entries;
    const QString file = BookmarkSources::bookmarkFile();
    // An empty name means no bookmarks file is known. The user is warned and asked to pick one,
    // starting in the ReadNetscapePath folder or the home folder.
    if (!file.isEmpty()) {
        BookmarkReader::readNetscapeFile(file, entries);
    } else {
        platform::Prompts& prompts = platform::Prompts::instance();
        prompts.warning(QStringLiteral("Netscape Bookmarks file cannot be found!"));
        const QString folder = ReadNetscapePath();
        const QString picked = prompts.openFile(QStringLiteral("Open"), folder.isEmpty() ? QDir::homePath() : folder,
                                                QStringLiteral("Bookmark Files|*.htm;*.html|All Files (*.*)|*.*"));
        // Cancelling gives an empty name. The list then stays empty, nothing is remembered, and
        // the empty panel still opens.
        if (!picked.isEmpty()) {
            BookmarkReader::readNetscapeFile(picked, entries);
            BookmarkSources::rememberBookmarkFile(picked);
        }
    }
    model->setStringList(entries);
    showBookmarkPanel();
}

void TUrlBuilder::showBookmarkPanel()
{
    m_stack->setCurrentWidget(m_panel);
    // Moving the default button means Enter chooses a bookmark instead of closing the dialog;
    // hideBookmarkPanel moves it back.
    okButton()->setDefault(false);
    m_panelOk->setDefault(true);
    // The first row is where the keys start, but nothing is chosen until the user selects it.
    if (m_list->model()->rowCount() > 0)
        m_list->selectionModel()->setCurrentIndex(m_list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    m_list->setFocus();
}

void TUrlBuilder::bookmarkChosen()
{
    const QModelIndex current = m_list->currentIndex();
    // With no selection, the URL keeps its text, but the panel is still hidden.
    if (current.isValid() && m_list->selectionModel()->isSelected(current))
        setUrl(current.data().toString());
    hideBookmarkPanel();
}

void TUrlBuilder::hideBookmarkPanel()
{
    m_stack->setCurrentWidget(m_tabs);
    m_panelOk->setDefault(false);
    okButton()->setDefault(true);
    // The tabs return with focus on the URL, where a chosen bookmark has just been placed.
    m_url->setFocus();
}
