// The control itself: its own edit commands, keys, mouse and drops, routed
// through the wrapper so undo kinds and notices stay right.
#include "platform/HtmlScheme.h"
#include "platform/TSyntaxMemo.h"
#include "platform/TSyntaxMemoPrivate.h"

#include <Qsci/qscicommandset.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QInputMethodEvent>

namespace platform {

namespace {

// The control's own command for a key, if any.
QsciCommand::Command boundCommand(QsciScintilla* sci, const QKeyEvent* e)
{
    const int key = e->key()
        | int(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QsciCommand* command = sci->standardCommands()->boundTo(key);
    return command ? command->command() : QsciCommand::Command(0);
}

bool isCaretKey(int key)
{
    switch (key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

} // namespace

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

    // Undo and redo keys go through the wrapper, which keeps the step lists.
    const QsciCommand::Command bound = boundCommand(this, e);
    if (bound == QsciCommand::Undo || bound == QsciCommand::Redo) {
        if (bound == QsciCommand::Undo)
            m_memo->Undo();
        else
            m_memo->Redo();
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
    {
        TSyntaxMemo::Private::UserEvent event(m_d, !ownStep && isPlainTyping(e), isCaretKey(key));
        QsciScintilla::keyPressEvent(e);
    }
    if (ownStep)
        m_d->endUndoAction();
}

bool MemoEdit::isPlainTyping(const QKeyEvent* e) const
{
    // Text, Backspace and Delete make one plain change when nothing is
    // selected and nothing is overtyped; Return, Tab and the rest may make
    // the control indent or group what it does.
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods || m_d->send(QsciScintillaBase::SCI_GETOVERTYPE) || m_d->send(QsciScintillaBase::SCI_GETSELECTIONS) != 1
        || m_d->send(QsciScintillaBase::SCI_GETSELECTIONEMPTY) == 0)
        return false;
    const int key = e->key();
    if (key == Qt::Key_Backspace)
        return m_d->send(QsciScintillaBase::SCI_GETBACKSPACEUNINDENTS) == 0
            && (e->modifiers() & Qt::ShiftModifier) == 0;
    if (key == Qt::Key_Delete)
        return (e->modifiers() & Qt::ShiftModifier) == 0;
    const QString text = e->text();
    if (text.isEmpty() || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    for (const QChar ch : text) {
        if (!ch.isPrint() && !ch.isSurrogate())
            return false;
    }
    return true;
}

void MemoEdit::inputMethodEvent(QInputMethodEvent* e)
{
    // A composition undoes its own text as it goes: every notice is needed.
    TSyntaxMemo::Private::KindScope scope(m_d, UndoKind::Typing);
    TSyntaxMemo::Private::UserEvent event(m_d, false, true);
    ++m_d->fullNotices;
    m_d->send(QsciScintillaBase::SCI_SETMODEVENTMASK, QsciScintillaBase::SC_MODEVENTMASKALL);
    QsciScintilla::inputMethodEvent(e);
    if (--m_d->fullNotices == 0)
        m_d->send(QsciScintillaBase::SCI_SETMODEVENTMASK, TSyntaxMemo::Private::quietMask());
}

void MemoEdit::mousePressEvent(QMouseEvent* e)
{
    // The middle button pastes the primary selection.
    TSyntaxMemo::Private::KindScope scope(m_d, UndoKind::Paste);
    TSyntaxMemo::Private::UserEvent event(m_d, false, true);
    QsciScintilla::mousePressEvent(e);
}

void MemoEdit::mouseMoveEvent(QMouseEvent* e)
{
    // A drag started here removes its text when it ends as a move elsewhere.
    TSyntaxMemo::Private::KindScope scope(m_d, UndoKind::DragDrop);
    TSyntaxMemo::Private::UserEvent event(m_d, false, true);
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
    TSyntaxMemo::Private::UserEvent event(m_d, false, true);
    QsciScintilla::dropEvent(e);
}

} // namespace platform
