/*
 * Turns the editor's undo kinds into captions and fills the undo and redo drop-down menus. Each
 * menu item steps the history back or forward to its entry through undoTo or redoTo, which share
 * stepTo.
 */
#include "editing/UndoList.h"

#include <QMenu>
#include <QPointer>

using platform::UndoKind;

QString undoCaption(UndoKind kind)
{
    switch (kind) {
    case UndoKind::DragDrop:
        return QStringLiteral("Drag/drop");
    case UndoKind::Typing:
        return QStringLiteral("Typing");
    case UndoKind::Delete:
        return QStringLiteral("Delete");
    case UndoKind::Paste:
        return QStringLiteral("Paste");
    case UndoKind::Cut:
        return QStringLiteral("Cut");
    case UndoKind::Template:
        return QStringLiteral("Template");
    case UndoKind::BlockIndent:
        return QStringLiteral("Indent");
    case UndoKind::BlockUnindent:
        return QStringLiteral("Unindent");
    case UndoKind::Replace:
        // Replace falls through to the final return, which also serves any value the switch does
        // not list.
        break;
    }
    return QStringLiteral("Replace");
}

QStringList undoListCaptions(const QList<UndoKind>& kinds)
{
    QStringList captions;
    for (UndoKind kind : kinds)
        captions.append(undoCaption(kind));
    return captions;
}

namespace {

template <typename Can, typename Step>
void stepTo(platform::TSyntaxMemo& memo, int index, Can can, Step step)
{
    memo.Lines().beginUpdate();
    // Index 0 takes one step, so index 2 takes three. A negative index takes none, and the loop
    // stops early once the history runs out. The update bracket keeps the whole walk in one
    // update.
    for (int i = 0; i <= index && (memo.*can)(); ++i)
        (memo.*step)();
    memo.Lines().endUpdate();
}

void fillMenu(QMenu& menu, platform::TSyntaxMemo* memo, bool redo)
{
    menu.clear();
    // A null editor gives the empty-list item.
    const QStringList captions = memo ? undoListCaptions(redo ? memo->redoKinds() : memo->undoKinds()) : QStringList();
    if (captions.isEmpty()) {
        menu.addAction(redo ? QStringLiteral("No redo items") : QStringLiteral("No undo items"));
        return;
    }
    // QPointer turns a click after the editor is gone into a no-op. The menu, as the connection's
    // context, ends the connection when the menu goes away.
    const QPointer<platform::TSyntaxMemo> target(memo);
    for (int i = 0; i < captions.size(); ++i) {
        QAction* item = menu.addAction(captions[i]);
        QObject::connect(item, &QAction::triggered, &menu, [target, i, redo] {
            if (!target)
                return;
            if (redo)
                redoTo(*target, i);
            else
                undoTo(*target, i);
        });
    }
}

} // namespace

void undoTo(platform::TSyntaxMemo& memo, int index)
{
    stepTo(memo, index, &platform::TSyntaxMemo::CanUndo, &platform::TSyntaxMemo::Undo);
}

void redoTo(platform::TSyntaxMemo& memo, int index)
{
    stepTo(memo, index, &platform::TSyntaxMemo::CanRedo, &platform::TSyntaxMemo::Redo);
}

void fillUndoMenu(QMenu& menu, platform::TSyntaxMemo* memo)
{
    fillMenu(menu, memo, false);
}

void fillRedoMenu(QMenu& menu, platform::TSyntaxMemo* memo)
{
    fillMenu(menu, memo, true);
}
