/*
 * Offers the scheme's code templates at the caret of a syntax editor. The hot key is caught by a
 * filter on the editor's focus proxy. It first tries the template name typed right before the
 * caret and, if one matches, inserts that template at once; otherwise a popup list opens with the
 * partial word selected in the editor. Choosing a row with Enter or a double-click closes the
 * popup and inserts the template, replacing the selected partial word when the template's name
 * contains it. Escape closes the popup without inserting.
 */
#include "editing/CataloguePopup.h"

#include "editing/TagCatalogue.h"
#include "platform/TSyntaxMemo.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QAbstractItemView>
#include <QTreeWidgetItem>

using platform::HtmlScheme;
using platform::TSyntaxMemo;

namespace {

constexpr int VisibleRows = 12;

QString lineBefore(TSyntaxMemo* memo, int offset)
{
    // Returns the text of the offset's line from its start up to the offset; e.g. offset 12 on a
    // line starting at 10 gives the line's first 2 characters.
    const int line = memo->LineFromChar(offset);
    return memo->Lines().at(line).left(offset - memo->LineIndex(line));
}

class HotKeyFilter : public QObject {
public:
    // The filter is parented to the editor, so it is destroyed with the editor.
    HotKeyFilter(TSyntaxMemo* memo, std::function<void()> onKey)
        : QObject(memo), m_memo(memo), m_onKey(std::move(onKey))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) != catalogueHotKey())
            return false;
        // onKey runs before the catalogue starts; the key is then consumed, so the editor never
        // receives it.
        if (m_onKey)
            m_onKey();
        startCatalogue(m_memo);
        return true;
    }

private:
    TSyntaxMemo* m_memo;
    std::function<void()> m_onKey;
};

} // namespace

CataloguePopup::CataloguePopup(TSyntaxMemo* memo, const QString& partial)
    : QFrame(memo, Qt::Popup), m_memo(memo), m_list(new QTreeWidget(this))
{
    // The popup is a Qt::Popup child of the editor and deletes itself when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::Box);
    setObjectName(QStringLiteral("CataloguePopup"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_list);

    const QList<HtmlScheme::CodeTemplate>& all = memo->scheme()->codeTemplates;
    QStringList names;
    names.reserve(all.size());
    for (const auto& t : all)
        names << t.name;
    QFont bold = m_list->font();
    bold.setBold(true);
    QList<QTreeWidgetItem*> items;
    // Rows follow catalogueOrder, and m_templates and m_rowNames are filled in the same order, so
    // a row index selects its template directly.
    for (int index : catalogueOrder(names)) {
        m_templates << all[index];
        m_rowNames << all[index].name;
        // Column 0 shows the description and column 1 shows the name in lower case and bold.
        auto* item = new QTreeWidgetItem(QStringList{all[index].description, all[index].name.toLower()});
        item->setFont(1, bold);
        items << item;
    }
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->addTopLevelItems(items);
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { chooseCurrent(); });

    // Column widths from the longest texts, measured once.
    const QFontMetrics plain(m_list->font());
    const QFontMetrics strong(bold);
    int first = 0, second = 0;
    for (const auto& t : std::as_const(m_templates)) {
        first = qMax(first, plain.horizontalAdvance(t.description));
        second = qMax(second, strong.horizontalAdvance(t.name.toLower()));
    }
    const int pad = 2 * plain.averageCharWidth();
    m_list->header()->resizeSection(0, first + pad);
    m_list->header()->resizeSection(1, second + pad);
    const int rowHeight = qMax(plain.height(), strong.height()) + 4;
    // The width adds both columns with their padding, the scroll bar and 8 pixels. The height fits
    // between 1 and 12 rows; e.g. 30 templates show 12 rows and 3 templates show 3.
    resize(first + second + 2 * pad + m_list->verticalScrollBar()->sizeHint().width() + 8,
           rowHeight * qMin<int>(VisibleRows, qMax<int>(1, int(m_templates.size()))) + 8);

    // items.value gives null for an index out of range, which leaves no current row.
    if (!items.isEmpty())
        m_list->setCurrentItem(items.value(preselectedRow(m_rowNames, partial)));
}

const HtmlScheme::CodeTemplate* CataloguePopup::currentTemplate() const
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // With no current item the row is -1, so the result is null.
    return row >= 0 && row < m_templates.size() ? &m_templates[row] : nullptr;
}

void CataloguePopup::chooseCurrent()
{
    // Only the first call acts; later calls return at once.
    if (m_chosen)
        return;
    m_chosen = true;
    const HtmlScheme::CodeTemplate* chosen = currentTemplate();
    // The template is copied before close(), which with WA_DeleteOnClose schedules the popup's
    // deletion, so the insertion does not depend on the popup's own list.
    const HtmlScheme::CodeTemplate entry = chosen ? *chosen : HtmlScheme::CodeTemplate{};
    close();
    if (chosen)
        insertCatalogueTemplate(m_memo, entry);
}

bool CataloguePopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chooseCurrent();
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default:
            break;
        }
        const QString text = key->text();
        // A printable character without Ctrl or Alt moves to the row found by typeSearch, which is
        // given m_search. The key is consumed even when no row matches, so the tree's own keyboard
        // search never runs.
        if (text.size() == 1 && text[0].isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const int row = typeSearch(m_rowNames, m_search, text[0]);
            if (row >= 0)
                m_list->setCurrentItem(m_list->topLevelItem(row));
            return true;
        }
    }
    // Other keys, such as the arrow keys, reach the list as usual.
    return QFrame::eventFilter(watched, event);
}

CataloguePopup* startCatalogue(TSyntaxMemo* memo)
{
    HtmlScheme* scheme = memo->scheme();
    if (!scheme || scheme->codeTemplates.isEmpty())
        return nullptr;
    // The caret is taken as the end of the selection.
    const int caret = memo->SelStart() + memo->SelLength();
    const QString before = lineBefore(memo, caret);

    QStringList names;
    for (const auto& t : std::as_const(scheme->codeTemplates))
        names << t.name;
    const int typed = typedNameBefore(before, names);
    // A complete template name typed before the caret is selected and replaced by its template
    // without opening a popup, and the function returns null.
    if (typed >= 0) {
        memo->SetSelection(caret - int(names[typed].size()), caret);
        insertCatalogueTemplate(memo, scheme->codeTemplates[typed]);
        return nullptr;
    }

    return openCatalogueList(memo);
}

CataloguePopup* openCatalogueList(TSyntaxMemo* memo)
{
    HtmlScheme* scheme = memo->scheme();
    if (!scheme || scheme->codeTemplates.isEmpty())
        return nullptr;
    const int caret = memo->SelStart() + memo->SelLength();
    const QString partial = partialWordBefore(lineBefore(memo, caret));
    // The partial word is selected so that the chosen template replaces it; an empty partial
    // leaves an empty selection at the caret.
    memo->SetSelection(caret - int(partial.size()), caret);
    auto* popup = new CataloguePopup(memo, partial);
    const QScreen* screen = memo->screen() ? memo->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, placement uses a 32768-pixel square at the origin.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
    popup->move(cataloguePlacement(memo->caretRect(), popup->size(), available));
    popup->show();
    // The list takes the focus so that its keys reach the popup's event filter.
    popup->list()->setFocus();
    return popup;
}

void insertCatalogueTemplate(TSyntaxMemo* memo, const HtmlScheme::CodeTemplate& entry)
{
    const int selStart = memo->SelStart();
    const int caret = selStart + memo->SelLength();
    const QString partial = memo->SelectedText();
    int start = selStart;
    // The selection is kept only when it is part of the template's name, ignoring case. E.g. "tab"
    // selected for "TABLE" is replaced, while "xyz" stays in place and the template is inserted
    // after it, at the selection's end.
    if (partial.isEmpty() || !entry.name.contains(partial, Qt::CaseInsensitive)) {
        start = caret;
        memo->SetSelection(caret, caret);
    }
    const int line = memo->LineFromChar(start);
    // The text before the insertion point on its line is passed to composeInsertion together with
    // the tab width; the returned caretLine and caretColumn are relative to the insertion.
    const CatalogueInsertion insertion = composeInsertion(entry.text, lineBefore(memo, start), memo->tabWidth());
    memo->ReplaceSelection(insertion.text, platform::UndoKind::Template);
    // On the insertion's first line the column counts from the insertion point; on later lines it
    // counts from the line's start. E.g. caretLine 2 and caretColumn 3 put the caret 3 characters
    // into the second line below.
    const int at = insertion.caretLine == 0 ? start + insertion.caretColumn
                                            : memo->LineIndex(line + insertion.caretLine) + insertion.caretColumn;
    memo->SetSelection(at, at);
}

void attachCatalogueKey(TSyntaxMemo* memo, std::function<void()> onKey)
{
    // The keys go to the control the editor hands its focus to.
    memo->focusProxy()->installEventFilter(new HotKeyFilter(memo, std::move(onKey)));
}
