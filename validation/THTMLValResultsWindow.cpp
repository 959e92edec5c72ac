/*
 * Dock window that lists validator findings in a two-column tree view backed by a FindingsModel
 * and moves the editor to a finding on double click. setFindings, clear and the queries pass
 * straight to the model. The editor is fetched through the stored callback at each double click
 * rather than kept.
 */
#include "validation/THTMLValResultsWindow.h"

#include "validation/FindingsModel.h"
#include "validation/GoToPosition.h"

#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"

#include <QHeaderView>
#include <QMenu>
#include <QTreeView>
#include <QAbstractItemView>

THTMLValResultsWindow::THTMLValResultsWindow(std::function<platform::TSyntaxMemo*()> editor, QWidget* parent)
    : QDockWidget(QStringLiteral("HTML Validator Results Window"), parent), m_editor(std::move(editor)),
      m_model(new FindingsModel(this))
{
    setObjectName(QStringLiteral("HTMLValResultsWindow"));
    ListView1 = new QTreeView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // The model is parented to the window, which owns it.
    ListView1->setModel(m_model);
    // Root decoration and expansion are off, so the tree view behaves as a flat list.
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true);
    // Sorting and header clicks are off, which keeps rows in the model's order.
    ListView1->setSortingEnabled(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setExpandsOnDoubleClick(false);
    ListView1->header()->setSectionsClickable(false);
    ListView1->header()->setStretchLastSection(false);
    ListView1->setColumnWidth(0, 75);
    ListView1->setColumnWidth(1, 500);
    setWidget(ListView1);

    // The handler reads the current selection, not the clicked index.
    connect(ListView1, &QTreeView::doubleClicked, this, [this] { ListView1DblClick(); });

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // A custom policy so the menu pops up at the click; the position arrives in viewport
    // coordinates, hence the viewport's mapToGlobal.
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu->popup(ListView1->viewport()->mapToGlobal(at)); });
}

void THTMLValResultsWindow::setFindings(QList<validation::Finding> findings)
{
    m_model->setFindings(std::move(findings));
    // Wide enough for the longest message, as the list always has been.
    ListView1->resizeColumnToContents(1);
}

void THTMLValResultsWindow::clear()
{
    m_model->clear();
}

bool THTMLValResultsWindow::isEmpty() const
{
    return m_model->rowCount() == 0;
}

const QList<validation::Finding>& THTMLValResultsWindow::findings() const
{
    return m_model->findings();
}

void THTMLValResultsWindow::ListView1DblClick()
{
    const QModelIndex current = ListView1->selectionModel()->currentIndex();
    const bool selected = current.isValid() && ListView1->selectionModel()->isRowSelected(current.row());
    // With no selected row the position is empty, which positionLineColumn rejects, so the warning
    // covers that case too.
    const QString position = selected ? m_model->findings().at(current.row()).position : QString();
    // A position the validator wrote that is not a number warns the same way.
    const auto lineColumn = validation::positionLineColumn(position);
    if (!lineColumn) {
        platform::Prompts::instance().warning(
            QStringLiteral("There must be a line number available, before you can go to that line."));
        return;
    }
    // No callback, or one returning null, leaves the caret alone and shows no warning.
    platform::TSyntaxMemo* memo = m_editor ? m_editor() : nullptr;
    if (!memo)
        return;
    GoToPosition(*memo, lineColumn->first, lineColumn->second);
    // Focus goes to the editor so typing continues at the new caret.
    memo->SetFocus();
}
