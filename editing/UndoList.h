#pragma once

#include "platform/TSyntaxMemo.h"

#include <QList>
#include <QString>

class QMenu;

// The caption the undo and redo lists show for a kind of step.
QString undoCaption(platform::UndoKind kind);

// One item per step, the step undone (redone) next first.
QStringList undoListCaptions(const QList<platform::UndoKind>& kinds);

// Undoes (redoes) steps until the given one, counted from 0 as the next step,
// has been undone (redone); stops early when the history has no more. The
// editor repaints once, after the last step.
void undoTo(platform::TSyntaxMemo& memo, int index);
void redoTo(platform::TSyntaxMemo& memo, int index);

// Fills a drop-down menu with the editor's undo (redo) list: an item per step
// that goes back (forward) to it, or "No undo items" ("No redo items").
void fillUndoMenu(QMenu& menu, platform::TSyntaxMemo* memo);
void fillRedoMenu(QMenu& menu, platform::TSyntaxMemo* memo);
