/*
 * Builds the "New" dialog: three tabbed lists (file types, wizards, and templates found in the
 * form's template folder), four view-style buttons and a preview pane. Each entry stores its Kind,
 * and for built-in entries a NewItem, in its item data. Selecting an entry in the visible list
 * enables Ok, writes a preview page to a temporary folder, shows it at once as rich text and loads
 * it in the web view. The web view covers the rich text only after it has drawn the page. Ok or
 * activation removes the preview file, runs the entry's action and accepts.
 */
#include "wizards/TNewItems.h"

#include "app/ExceptionHandler.h"
#include "app/TMainForm.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "platform/WebView.h"
#include "wizards/EntryList.h"
#include "wizards/NewDocuments.h"
#include "wizards/Templates.h"
#include "wizards/WizardStart.h"

#include <algorithm>

#include <QApplication>
#include <QByteArray>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using platform::Prompts;

namespace {

// What an entry stands for: kept in the item's data.
enum class Kind { Generated, HtmlFile, JavaFile, TextFile, Template, NoTemplates };
// The two item-data roles: KindRole holds a Kind and ItemRole a NewItem. Template rows set
// KindRole only.
constexpr int KindRole = Qt::UserRole;
constexpr int ItemRole = Qt::UserRole + 1;

// A built-in list entry. Its item is read only for Generated entries, both by the preview and by
// run.
struct Entry {
    const char* caption;
    Kind kind;
    NewItem item;
};

// The lists sort themselves (see makeList), so the order of these arrays does not decide the order
// on screen.
const Entry FileEntries[] = {
    {"Clock", Kind::Generated, NewItem::Clock},
    {"Contents Page", Kind::Generated, NewItem::ContentsPage},
    {"Glossary Page", Kind::Generated, NewItem::GlossaryPage},
    {"HTML File", Kind::HtmlFile, NewItem::Clock},
    {"Java File", Kind::JavaFile, NewItem::Clock},
    {"Rollover", Kind::Generated, NewItem::RollOver},
    {"Slide Show", Kind::Generated, NewItem::SlideShow},
    {"Text File", Kind::TextFile, NewItem::Clock},
};

const Entry WizardEntries[] = {
    {"Business Page", Kind::Generated, NewItem::BusinessPage},
    {"Channel Button", Kind::Generated, NewItem::ChannelButton},
    {"Frames", Kind::Generated, NewItem::Frames},
    {"ICQ", Kind::Generated, NewItem::Icq},
    {"Links Page", Kind::Generated, NewItem::LinksPage},
    {"Personal Page", Kind::Generated, NewItem::PersonalPage},
    {"Play List", Kind::Generated, NewItem::PlayList},
    {"Site Rating", Kind::Generated, NewItem::SiteRating},
};

// The rich text preview reads nothing a page names: a template could name
// a device or a pipe, which would hold the dialog.
class PreviewDocument final : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    // Every resource request yields an empty value, so images and style sheets named by a page are
    // left out.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Turns the stored int back into a Kind. An item without KindRole data reads as 0, which is
// Kind::Generated.
Kind kindOf(const QListWidgetItem* item)
{
    return static_cast<Kind>(item->data(KindRole).toInt());
}

NewItem newItemOf(const QListWidgetItem* item)
{
    return static_cast<NewItem>(item->data(ItemRole).toInt());
}

// All three lists share this setup: single selection, sorted entries, items that lay out again on
// resize, and wrapped captions.
EntryList* makeList(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* list = new EntryList(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(accessibleName);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(true);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setWordWrap(true);
    return list;
}

// Adds one item per entry, each with the same icon. Captions are read as UTF-8, and both the kind
// and the item are stored as ints.
void addEntries(QListWidget* list, const Entry* begin, const Entry* end, const QIcon& icon)
{
    for (const Entry* e = begin; e != end; ++e) {
        auto* item = new QListWidgetItem(icon, QString::fromUtf8(e->caption), list);
        item->setData(KindRole, int(e->kind));
        item->setData(ItemRole, int(e->item));
    }
}

// Puts a label above a page's list, so Alt and its letter reach it.
QWidget* pageWith(QListWidget* list, const QString& label, QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* caption = new QLabel(label, page);
    caption->setBuddy(list);
    list->setParent(page);
    layout->addWidget(caption);
    layout->addWidget(list);
    return page;
}

} // namespace

TNewItems::TNewItems(TMainForm& form) : QDialog(&form), m_form(form)
{
    setObjectName(QStringLiteral("NewItems"));
    setWindowTitle(QStringLiteral("New"));
    QStyle* style = QApplication::style();

    auto* layout = new QVBoxLayout(this);
    auto* viewRow = new QHBoxLayout;
    const struct {
        const char* name;
        QStyle::StandardPixmap icon;
        const char* hint;
    } views[] = {
        {"ListButton", QStyle::SP_FileDialogListView, "Display file list as a list"},
        {"LargeIconsButton", QStyle::SP_FileDialogContentsView, "Display file list as large icons"},
        {"SmallIconsButton", QStyle::SP_FileDialogInfoView, "Display file list as small icons"},
        {"ReportButton", QStyle::SP_FileDialogDetailedView, "Display file list in report style"},
    };
    // Each button's index i becomes the view style passed to setViewStyle: 0 list, 1 large icons,
    // 2 small icons, 3 report.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(views[i].name));
        b->setIcon(style->standardIcon(views[i].icon));
        b->setToolTip(QString::fromLatin1(views[i].hint));
        b->setAccessibleName(QString::fromLatin1(views[i].hint));
        b->setCheckable(true);
        // Checkable, auto-exclusive buttons under one parent behave as a radio group, so exactly
        // one view stays checked once one has been checked.
        b->setAutoExclusive(true);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus); // a toolbar of the mouse, as the main window's
        connect(b, &QToolButton::clicked, this, [this, i] { setViewStyle(i); });
        viewRow->addWidget(b);
        m_viewButtons[i] = b;
    }
    viewRow->addStretch();
    layout->addLayout(viewRow);

    auto* middle = new QHBoxLayout;
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // The tab bar takes the focus, not the tab widget around it.
    m_pages->setFocusPolicy(Qt::NoFocus);
    if (auto* bar = m_pages->findChild<QTabBar*>())
        bar->setFocusPolicy(Qt::TabFocus);
    EntryList* files = makeList(m_pages, "FilesList", QStringLiteral("File Type"));
    files->setColumnCaption(QStringLiteral("File Type"));
    // The m_lists index is the tab index (0 Files, 1 Wizards, 2 Templates). list() and showPage()
    // both use a Page's int value as this index, so they depend on this order.
    m_lists[0] = files;
    m_lists[1] = makeList(m_pages, "WizardsList", QStringLiteral("Wizards"));
    m_lists[2] = makeList(m_pages, "TemplatesList", QStringLiteral("Templates"));
    addEntries(m_lists[0], std::begin(FileEntries), std::end(FileEntries), style->standardIcon(QStyle::SP_FileIcon));
    addEntries(m_lists[1], std::begin(WizardEntries), std::end(WizardEntries),
               style->standardIcon(QStyle::SP_FileDialogContentsView));
    m_pages->addTab(pageWith(m_lists[0], QStringLiteral("File &Type"), m_pages), QStringLiteral("Files"));
    m_pages->addTab(pageWith(m_lists[1], QStringLiteral("&Wizards"), m_pages), QStringLiteral("Wizards"));
    m_pages->addTab(pageWith(m_lists[2], QStringLiteral("T&emplates"), m_pages), QStringLiteral("Templates"));
    middle->addWidget(m_pages, 1);

    m_previewGroup = new QGroupBox(QStringLiteral(" File Preview "), this);
    m_previewGroup->setObjectName(QStringLiteral("FilePreview"));
    auto* previewLayout = new QVBoxLayout(m_previewGroup);
    previewLayout->setContentsMargins(4, 4, 4, 4);
    // The rich text lies over the browser while the browser draws its page
    // beneath it (a hidden browser draws nothing).
    m_previewStack = new QStackedLayout;
    m_previewStack->setStackingMode(QStackedLayout::StackAll);
    previewLayout->addLayout(m_previewStack);
    m_previewGroup->setMinimumSize(300, 260);
    middle->addWidget(m_previewGroup, 1);
    layout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    m_ok->setObjectName(QStringLiteral("OkButton"));
    m_ok->setDefault(true);
    // Ok starts disabled; selectionChanged enables it only while the visible list has a selection.
    m_ok->setEnabled(false);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    // The viewport filter lets eventFilter clear the selection when a click falls on empty space.
    for (QListWidget* list : m_lists) {
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] { selectionChanged(list); });
        connect(list, &QListWidget::itemClicked, this, [this] {
            // A preview chosen with the mouse can be scrolled at once; the
            // keyboard stays in the list.
            if (QWidget* shown = previewWidget())
                shown->setFocus();
        });
        // Activation runs Ok only for selectable items, so the "No Templates Found." row does
        // nothing.
        connect(list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
            if (item->flags() & Qt::ItemIsSelectable)
                OkClick();
        });
    }
    // On a tab change the newly visible list is checked again, because selectionChanged ignores
    // lists that are hidden. A page with no selection disables Ok but leaves the last preview
    // showing.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { selectionChanged(visibleList()); });
    connect(m_ok, &QPushButton::clicked, this, &TNewItems::OkClick);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    fillTemplates();
    // Large icons is the view at startup. The button is checked and setViewStyle is called
    // directly, because setChecked does not emit clicked.
    m_viewButtons[1]->setChecked(true);
    setViewStyle(1);
    resize(640, 400);
}

TNewItems::~TNewItems()
{
    // The browser's last signals must not reach members already gone.
    if (m_browser)
        m_browser->disconnect(this);
}

QListWidget* TNewItems::list(Page page) const
{
    return m_lists[int(page)];
}

QListWidget* TNewItems::visibleList() const
{
    // qBound keeps the index within 0..2. currentIndex is -1 only when the tab widget has no
    // pages, and that case maps to the files list.
    return m_lists[qBound(0, m_pages->currentIndex(), 2)];
}

void TNewItems::showPage(Page page)
{
    m_pages->setCurrentIndex(int(page));
}

// Looks only in the visible list and uses the first exact match. It returns false, leaving the
// current item as it was, when there is no match or the match cannot be selected.
bool TNewItems::selectEntry(const QString& caption)
{
    QListWidget* list = visibleList();
    const QList<QListWidgetItem*> found = list->findItems(caption, Qt::MatchExactly);
    if (found.isEmpty() || !(found.first()->flags() & Qt::ItemIsSelectable))
        return false;
    list->setCurrentItem(found.first());
    return true;
}

void TNewItems::fillTemplates()
{
    QListWidget* list = m_lists[2];
    const QStringList names = templateNames(m_form.TemplatesDir);
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(icon, name, list);
        item->setData(KindRole, int(Kind::Template));
    }
    // With no templates, one enabled but unselectable row says so. Its Kind::NoTemplates is
    // skipped by preview.
    if (names.isEmpty()) {
        auto* none = new QListWidgetItem(QStringLiteral("No Templates Found."), list);
        none->setData(KindRole, int(Kind::NoTemplates));
        none->setFlags(Qt::ItemIsEnabled);
    }
}

void TNewItems::setViewStyle(int index)
{
    for (EntryList* list : m_lists) {
        // Example: index 1 gives icon mode, 32-pixel icons, a 96x64 grid and left-to-right
        // wrapping. Index 3 gives list mode, 16-pixel icons, top-to-bottom flow, no wrapping and
        // the report view.
        const bool large = index == 1;
        list->setViewMode(large ? QListView::IconMode : QListView::ListMode);
        list->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
        list->setGridSize(large ? QSize(96, 64) : QSize());
        // List: columns top to bottom; small icons: rows left to right;
        // report: one column.
        list->setFlow(index == 2 || large ? QListView::LeftToRight : QListView::TopToBottom);
        list->setWrapping(index != 3);
        list->setReportView(index == 3);
    }
}

void TNewItems::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // m_painted makes this run once. The zero-delay timer lets the first paint finish before
    // ensureBrowser and warmUp run.
    if (m_painted)
        return;
    m_painted = true;
    Q_EMIT firstPainted();
    // The web engine starts once the dialog is on the screen, not before.
    QTimer::singleShot(0, this, [this] {
        ensureBrowser();
        warmUp();
    });
}

bool TNewItems::eventFilter(QObject* watched, QEvent* event)
{
    // A press where no item lies clears both the selection and the current item. Clearing the
    // selection lets selectionChanged disable Ok. The event then goes on to the base filter.
    if (event->type() == QEvent::MouseButtonPress) {
        for (QListWidget* list : m_lists) {
            if (list->viewport() == watched
                && !list->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                list->clearSelection();
                list->setCurrentItem(nullptr);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TNewItems::selectionChanged(QListWidget* list)
{
    // Signals from lists on hidden tabs are ignored; the tab-change handler calls this again for
    // the list that is shown.
    if (list != visibleList())
        return;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    m_ok->setEnabled(!selected.isEmpty());
    if (!selected.isEmpty())
        preview(selected.first());
}

void TNewItems::preview(const QListWidgetItem* item)
{
    // Reset first, so the clock tick stops as soon as a different entry is previewed.
    m_clockShown = false;
    switch (kindOf(item)) {
    case Kind::Generated: {
        const NewItem entry = newItemOf(item);
        const QStringList lines = newItemPreview(entry);
        // Empty preview lines mean the generated item has no preview, and the fixed no-preview
        // page is shown instead.
        if (lines.isEmpty()) {
            showPreview(noPreviewPage());
            break;
        }
        m_clockShown = entry == NewItem::Clock;
        // The still lines hold the clock drawn for the current time and are used by the rich text;
        // the full lines go to the browser.
        showPreview(lines, newItemStillPreview(entry, QTime::currentTime()));
        break;
    }
    case Kind::Template:
        // The browser shows the template's own text, as a page.
        if (const std::optional<QString> text = platform::readTextFile(m_form.TemplatesDir + QLatin1Char('/') + item->text()))
            showPreview(templateLines(*text));
        // A template file that cannot be read produces no preview, and the previous one stays on
        // screen.
        break;
    // The unselectable placeholder row shows nothing.
    case Kind::NoTemplates:
        break;
    // HtmlFile, JavaFile and TextFile entries reach this branch.
    default:
        showPreview(noPreviewPage());
        break;
    }
}

QString TNewItems::previewFolder()
{
    // The folder is created on first need and kept while the dialog lives. On failure FileError is
    // thrown and m_previewDir stays empty, so a later call tries again.
    if (!m_previewDir) {
        auto dir = std::make_unique<QTemporaryDir>(platform::paths::tempFolder() + QStringLiteral("/tavrel-new-XXXXXX"));
        if (!dir->isValid())
            throw platform::FileError(QStringLiteral("Cannot create a folder in ") + platform::paths::tempFolder());
        m_previewDir = std::move(dir);
    }
    return m_previewDir->path();
}

void TNewItems::showPreview(const QStringList& lines, const QStringList& still)
{
    try {
        // The same file name is overwritten for every preview. A failure to create the folder or
        // to write the file shows one error prompt and stops before anything is displayed.
        m_previewFile = previewFolder() + QStringLiteral("/tempview.htm");
        platform::writeFileAtomically(m_previewFile, templateBytes(lines));
    } catch (const platform::FileError&) {
        Prompts::instance().error(QStringLiteral("There was an error trying to preview the wizard!"));
        return;
    }
    // Until the browser has drawn its first page (a second or more when the
    // engine starts, a few hundred milliseconds in a new view) the page is
    // shown as rich text; the browser's drawing replaces it for good.
    if (!m_plain || !m_plain->isHidden())
        showPlainPreview(still.isEmpty() ? lines : still);
    // The rich text is used only while it has never been created or is still visible; once the
    // browser has hidden it, later previews go straight to the browser. Without a browser only the
    // rich text shows.
    if (platform::WebView* view = ensureBrowser()) {
        // Marks that the next load finishing on m_previewFile belongs to this preview.
        m_previewPending = true;
        view->load(QUrl::fromLocalFile(m_previewFile));
    }
}

void TNewItems::showPlainPreview(const QStringList& lines)
{
    if (!m_plain) {
        m_plain = new QTextBrowser(m_previewGroup);
        m_plain->setObjectName(QStringLiteral("PlainPreview"));
        m_plain->setAccessibleName(QStringLiteral("File Preview"));
        // A preview: links go nowhere and nothing is fetched.
        m_plain->setOpenLinks(false);
        // The document belongs to m_plain, and its loadResource override blocks every fetch.
        m_plain->setDocument(new PreviewDocument(m_plain));
        m_previewStack->addWidget(m_plain);
        // In Tab order the rich text goes after the templates list and before Ok.
        QWidget::setTabOrder(m_lists[2], m_plain);
        QWidget::setTabOrder(m_plain, m_ok);
    }
    // The base URL is the page file, so relative names in the page are resolved against the
    // preview folder.
    m_plain->document()->setBaseUrl(QUrl::fromLocalFile(m_previewFile));
    m_plain->setHtml(lines.join(QLatin1Char('\n')));
    // Focus is checked before the rich text is raised, so a user reading in the browser keeps the
    // focus in the rich text.
    const bool hadFocus = m_browser && m_browser->isAncestorOf(focusWidget());
    m_plain->show();
    m_plain->raise();
    // Beneath the rich text the browser takes neither the focus nor the mouse.
    if (m_browser)
        m_browser->setEnabled(false);
    if (hadFocus)
        m_plain->setFocus();
    // Drawn now: the engine's first start, which may follow, holds this
    // thread for most of a second.
    m_previewGroup->layout()->activate();
    m_plain->repaint();
    // While the clock is previewed, the rich text is redrawn every second.
    if (m_clockShown)
        tickAtNextSecond();
    Q_EMIT previewShown();
}

void TNewItems::tickAtNextSecond()
{
    if (!m_tick) {
        m_tick = new QTimer(this);
        m_tick->setSingleShot(true);
        connect(m_tick, &QTimer::timeout, this, [this] {
            // The timer stops when another entry is previewed or when the browser has hidden the
            // rich text.
            if (!m_clockShown || !m_plain || m_plain->isHidden())
                return;
            m_plain->setHtml(newItemStillPreview(NewItem::Clock, QTime::currentTime()).join(QLatin1Char('\n')));
            tickAtNextSecond();
        });
    }
    // Fires 5 ms after the next whole second. Example: at 12:00:00.300 the delay is 1000 - 300 + 5
    // = 705 ms, so the timer fires at 12:00:01.005, just after the second has changed.
    m_tick->start(1000 - QTime::currentTime().msec() + 5);
}

QWidget* TNewItems::previewWidget() const
{
    // Returns whichever pane is on top, or null when neither exists.
    if (m_plain && !m_plain->isHidden())
        return m_plain;
    return m_browser;
}

void TNewItems::warmUp()
{
    // Skipped when there is no browser or when a preview is pending or any load is running, so the
    // blank page never displaces a real preview.
    if (!m_browser || m_previewPending || m_loads > 0)
        return;
    try {
        const QString blank = previewFolder() + QStringLiteral("/blank.htm");
        platform::writeFileAtomically(blank, QByteArray("<HTML></HTML>\r\n"));
        m_browser->load(QUrl::fromLocalFile(blank));
    } catch (const platform::FileError&) {
        // Only time is lost: the first preview starts the process.
    }
}

platform::WebView* TNewItems::ensureBrowser()
{
    // Only one attempt is made: after a failure m_browserFailed keeps this returning null, and the
    // error label is added only once.
    if (m_browser || m_browserFailed)
        return m_browser;
    QString error;
    m_browser = platform::createWebView(m_previewGroup, &error);
    if (!m_browser) {
        m_browserFailed = true;
        // The label carries the error text returned by createWebView.
        auto* label = new QLabel(tr("The internal browser could not be started: %1").arg(error), m_previewGroup);
        label->setWordWrap(true);
        m_previewGroup->layout()->addWidget(label);
        return nullptr;
    }
    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    m_browser->setAccessibleName(QStringLiteral("File Preview"));
    m_previewStack->addWidget(m_browser);
    m_browser->show();
    // When the rich text is already up, it is raised over the new browser and the browser is
    // disabled, matching what showPlainPreview does.
    if (m_plain && !m_plain->isHidden()) {
        m_plain->raise();
        m_browser->setEnabled(false);
    }
    // m_loads counts started loads minus finished ones, and the finish handler clamps it at 0.
    connect(m_browser, &platform::WebView::loadStarted, this, [this] { ++m_loads; });
    connect(m_browser, &platform::WebView::loadFinished, this, [this](bool ok) {
        // The clamp keeps a finish that arrives without a counted start from driving the count
        // negative.
        m_loads = std::max(0, m_loads - 1);
        // The engine makes the widget that takes the focus as it shows a
        // page: it goes after the lists, before the buttons.
        QWidget* before = m_lists[2];
        // Each pass links the browser's focusable children one after another, starting after the
        // templates list.
        for (QWidget* w : m_browser->findChildren<QWidget*>()) {
            if (w->focusPolicy() & Qt::TabFocus) {
                QWidget::setTabOrder(before, w);
                before = w;
            }
        }
        QWidget::setTabOrder(before, m_ok);
        // Only the last load counts: an earlier one (the empty page, or a
        // preview the user moved on from) ends when the next one starts.
        if (m_loads == 0 && m_previewPending && m_browser->url() == QUrl::fromLocalFile(m_previewFile)) {
            m_previewPending = false;
            // The rich text stays until the browser has drawn the page.
            m_awaitingDrawing = ok && m_plain && !m_plain->isHidden();
            // A failed load, or no rich text on screen, reports at once; a good load over visible
            // rich text waits for pageDrawn to report.
            if (m_awaitingDrawing)
                return;
            if (ok)
                Q_EMIT previewShown();
            Q_EMIT previewLoaded(ok);
        }
    });
    connect(m_browser, &platform::WebView::pageDrawn, this, [this] {
        // A drawing counts only after the matching load has finished and while no newer load is
        // pending or running.
        if (!m_awaitingDrawing || m_loads > 0 || m_previewPending)
            return;
        m_awaitingDrawing = false;
        const bool hadFocus = m_plain->hasFocus();
        // Once hidden here, the rich text stays hidden for this dialog, because showPreview shows
        // it only while it is still visible.
        m_plain->hide();
        m_browser->setEnabled(true);
        if (hadFocus)
            m_browser->setFocus();
        Q_EMIT previewShown();
        Q_EMIT previewLoaded(true);
    });
    return m_browser;
}

void TNewItems::OkClick()
{
    // The preview file is removed whether or not an entry is selected; the folder itself is
    // removed with m_previewDir.
    if (!m_previewFile.isEmpty()) {
        platform::removeFile(m_previewFile);
        m_previewFile.clear();
    }
    const QList<QListWidgetItem*> selected = visibleList()->selectedItems();
    // With nothing selected, Ok just closes the dialog; otherwise run decides, and each case it
    // handles returns true.
    if (selected.isEmpty() || run(selected.first()))
        accept();
}

bool TNewItems::run(const QListWidgetItem* item)
{
    switch (kindOf(item)) {
    case Kind::Generated: {
        startNewItem(m_form, newItemOf(item), this);
        return true;
    }
    case Kind::HtmlFile:
        newHtmlFile(m_form);
        return true;
    case Kind::JavaFile:
        newJavaFile(m_form);
        return true;
    case Kind::TextFile:
        newTextFile(m_form);
        return true;
    case Kind::Template:
        // The path is built the same way as in preview: the form's template folder plus the item's
        // caption.
        openTemplate(m_form, m_form.TemplatesDir + QLatin1Char('/') + item->text());
        return true;
    case Kind::NoTemplates:
        return true;
    }
    return true;
}
