// The control itself: its own edit commands, keys, mouse and drops, routed
// through the wrapper so undo kinds and notices stay right.
#include "platform/HtmlScheme.h"
#include "platform/TSyntaxMemo.h"
#include "platform/TSyntaxMemoPrivate.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QMimeData>

namespace platform {


MemoEdit::MemoEdit(TSyntaxMemo* memo, TSyntaxMemo::Private* d) : QsciScintilla(memo), m_memo(memo), m_d(d) {}

void MemoEdit::copy()
{
    m_memo->CopyToClipboard();
}

void MemoEdit::cut()
{
    m_memo->CutToClipboard();
}

void MemoEdit::paste()
{
    m_memo->PasteFromClipboard();
}

void MemoEdit::removeSelectedText()
{
    m_memo->ClearSelection();
}

void MemoEdit::undo()
{
    m_memo->Undo();
}

void MemoEdit::redo()
{
    m_memo->Redo();
}

void MemoEdit::keyPressEvent(QKeyEvent* e)
{
    // The clipboard keys go through the same operations as the menu commands,
    // so their undo steps carry the right kind.
    if (e->matches(QKeySequence::Cut)) {
        m_memo->CutToClipboard();
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Copy)) {
        m_memo->CopyToClipboard();
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        m_memo->PasteFromClipboard();
        e->accept();
        return;
    }

    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = e->key();

    if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QChar typed;
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            typed = u'\r';
        else if (key == Qt::Key_Tab)
            typed = u'\t';
        else if (e->text().size() == 1)
            typed = e->text().at(0);
        if (!typed.isNull() && m_d->scheme && m_d->scheme->isTriggerKey(typed))
            m_d->autoReplaceBeforeCaret();
    }

    UndoKind kind = UndoKind::Typing;
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        kind = UndoKind::Delete;
    else if (key == Qt::Key_L && mods == Qt::ControlModifier)
        kind = UndoKind::Cut; // the control's line cut
    else if (key == Qt::Key_Tab && !(mods & Qt::ControlModifier) && m_d->selectionSpansLines())
        kind = UndoKind::BlockIndent;
    else if (key == Qt::Key_Backtab)
        kind = UndoKind::BlockUnindent;

    TSyntaxMemo::Private::KindScope scope(m_d, kind);
    // Typing and deleting stay open so the control joins a run of keys into
    // one step; anything else is a step of its own.
    const bool ownStep = kind != UndoKind::Typing && kind != UndoKind::Delete;
    if (ownStep)
        m_d->beginUndoAction();
    QsciScintilla::keyPressEvent(e);
    if (ownStep)
        m_d->endUndoAction();
}

void MemoEdit::inputMethodEvent(QInputMethodEvent* e)
{
    TSyntaxMemo::Private::KindScope scope(m_d, UndoKind::Typing);
    QsciScintilla::inputMethodEvent(e);
}

void MemoEdit::mousePressEvent(QMouseEvent* e)
{
    // The middle button pastes the primary selection.
    TSyntaxMemo::Private::KindScope scope(m_d, UndoKind::Paste);
    QsciScintilla::mousePressEvent(e);
}

void MemoEdit::mouseMoveEvent(QMouseEvent* e)
{
    // A drag started here removes its text when it ends as a move elsewhere.
    TSyntaxMemo::Private::KindScope scope(m_d, UndoKind::DragDrop);
    QsciScintilla::mouseMoveEvent(e);
}

// Files dragged from a file manager are for the main window to open, not text to insert.
void MemoEdit::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        e->ignore();
        return;
    }
    QsciScintilla::dragEnterEvent(e);
}

void MemoEdit::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        e->ignore();
        return;
    }
    QsciScintilla::dragMoveEvent(e);
}

void MemoEdit::dropEvent(QDropEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        e->ignore();
        return;
    }
    TSyntaxMemo::Private::KindScope scope(m_d, UndoKind::DragDrop);
    QsciScintilla::dropEvent(e);
}

} // namespace platform
