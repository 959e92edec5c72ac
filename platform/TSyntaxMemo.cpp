#include "platform/TSyntaxMemo.h"

#include "platform/HtmlScheme.h"
#include "platform/TSyntaxMemoPrivate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>

namespace platform {

namespace {

constexpr int BookmarkMargin = 0;
constexpr int NumberMargin = 1;
constexpr int FoldMargin = 2;
constexpr int BookmarkMask = (1 << TSyntaxMemo::BookmarkCount) - 1;

int eolMode(LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::CRLF:
        return QsciScintillaBase::SC_EOL_CRLF;
    case LineBreak::CR:
        return QsciScintillaBase::SC_EOL_CR;
    case LineBreak::LF:
        break;
    }
    return QsciScintillaBase::SC_EOL_LF;
}

bool isWordChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch.isMark() || ch == u'_';
}

// QScintilla's accessible text counts the characters from the start of the
// text at every caret move: a quarter of a second per key at the end of 50 MB.
// While no assistive technology listens, the editor gets a plain accessible
// widget instead; with one listening, the full text interface is kept.
QAccessibleInterface* plainAccessible(const QString&, QObject* object)
{
    if (QAccessible::isActive())
        return nullptr;
    if (auto* edit = dynamic_cast<MemoEdit*>(object))
        return new QAccessibleWidget(edit, QAccessible::EditableText);
    return nullptr;
}

void usePlainAccessible(MemoEdit* edit)
{
    // Installed after the control's own factory, so it is asked first.
    QAccessible::installFactory(plainAccessible);
    if (QAccessible::isActive())
        return;
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(edit);
    if (existing && existing->textInterface())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

} // namespace

// ---------------------------------------------------------------- MemoEdit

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

// ---------------------------------------------------------------- Private

TSyntaxMemo::Private::KindScope::KindScope(Private* d, UndoKind kind) : m_d(d), m_saved(d->contextKind)
{
    d->contextKind = kind;
}

TSyntaxMemo::Private::KindScope::~KindScope()
{
    m_d->contextKind = m_saved;
}

TSyntaxMemo::Private::UndoStep::UndoStep(Private* d, UndoKind kind) : m_scope(d, kind), m_d(d)
{
    d->beginUndoAction();
}

TSyntaxMemo::Private::UndoStep::~UndoStep()
{
    m_d->endUndoAction();
}

void TSyntaxMemo::Private::beginUndoAction()
{
    if (undoDepth++ == 0)
        stepOpen = false;
    send(QsciScintillaBase::SCI_BEGINUNDOACTION);
}

void TSyntaxMemo::Private::endUndoAction()
{
    if (undoDepth == 0)
        return;
    --undoDepth;
    send(QsciScintillaBase::SCI_ENDUNDOACTION);
}

qint64 TSyntaxMemo::Private::send(unsigned int message, qint64 wParam, qint64 lParam) const
{
    return sci->SendScintilla(message, static_cast<unsigned long>(wParam), static_cast<long>(lParam));
}

qint64 TSyntaxMemo::Private::length() const
{
    return send(QsciScintillaBase::SCI_GETLENGTH);
}

qint64 TSyntaxMemo::Private::lineCount() const
{
    return send(QsciScintillaBase::SCI_GETLINECOUNT);
}

qint64 TSyntaxMemo::Private::lineStart(qint64 line) const
{
    if (line >= lineCount())
        return length();
    return send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
}

qint64 TSyntaxMemo::Private::lineEnd(qint64 line) const
{
    return send(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
}

qint64 TSyntaxMemo::Private::lineIndex(qint64 line) const
{
    return send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line, QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
}

qint64 TSyntaxMemo::Private::totalUnits() const
{
    // The index holds one more entry than there are lines: the end of the text.
    return lineIndex(lineCount());
}

// A line whose bytes and UTF-16 units are as many is ASCII: every other
// character takes more UTF-8 bytes than UTF-16 units. Offsets on such a line
// need no scan, which keeps long single-line documents fast.
bool TSyntaxMemo::Private::lineIsAscii(qint64 line) const
{
    return lineStart(line + 1) - lineStart(line) == lineIndex(line + 1) - lineIndex(line);
}

namespace {

// UTF-16 units of UTF-8 bytes: each character starts with a non-continuation
// byte, and four-byte ones take two units. Adds up over any split of the bytes.
qint64 countUnits(const unsigned char* bytes, qint64 size)
{
    qint64 units = 0;
    for (qint64 i = 0; i < size; ++i)
        units += ((bytes[i] & 0xC0) != 0x80) + (bytes[i] >= 0xF0);
    return units;
}

} // namespace

const unsigned char* TSyntaxMemo::Private::bytesAt(qint64 from, qint64 to) const
{
    return reinterpret_cast<const unsigned char*>(send(QsciScintillaBase::SCI_GETRANGEPOINTER, from, to - from));
}

// The marks of a line, kept up to at least the given byte of it.
const std::vector<qint64>& TSyntaxMemo::Private::marksUpTo(qint64 start, qint64 end, qint64 upTo) const
{
    if (marks.start != start) {
        marks.start = start;
        marks.units.assign(1, 0);
    }
    while (start + qint64(marks.units.size()) * MarkStep <= qMin(upTo, end)) {
        const qint64 from = start + qint64(marks.units.size() - 1) * MarkStep;
        marks.units.push_back(marks.units.back() + countUnits(bytesAt(from, from + MarkStep), MarkStep));
    }
    return marks.units;
}

void TSyntaxMemo::Private::forgetMarksFrom(qint64 position)
{
    if (marks.start < 0)
        return;
    if (position < marks.start) {
        marks.start = -1;
        return;
    }
    // A mark stays while the bytes before it stay.
    const auto keep = std::size_t((position - marks.start) / MarkStep + 1);
    if (marks.units.size() > keep)
        marks.units.resize(keep);
}

qint64 TSyntaxMemo::Private::offsetOf(qint64 position) const
{
    position = qBound<qint64>(0, position, length());
    const qint64 line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
    const qint64 start = lineStart(line);
    if (position == start || lineIsAscii(line))
        return lineIndex(line) + (position - start);
    if (position - start < MarkStep)
        return lineIndex(line) + countUnits(bytesAt(start, position), position - start);
    // A long line: count from the last mark before the position.
    const std::vector<qint64>& units = marksUpTo(start, lineStart(line + 1), position);
    const qint64 k = (position - start) / MarkStep;
    const qint64 from = start + k * MarkStep;
    return lineIndex(line) + units[std::size_t(k)] + countUnits(bytesAt(from, position), position - from);
}

qint64 TSyntaxMemo::Private::positionOf(qint64 offset) const
{
    offset = qBound<qint64>(0, offset, totalUnits());
    const qint64 line = send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, offset, QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    const qint64 start = lineStart(line);
    const qint64 within = offset - lineIndex(line);
    if (within <= 0)
        return start;
    // An offset inside a CR LF pair stands before the pair, so nothing ever splits it.
    const qint64 end = lineEnd(line);
    if (start + within > end)
        return end;
    if (lineIsAscii(line))
        return start + within;
    // Walk the line's UTF-8 bytes (from the last mark before the offset on a
    // long line): the control's own relative-position message walks from the
    // line start and is far slower.
    qint64 from = start;
    qint64 units = 0;
    if (end - start >= MarkStep) {
        // Marks until one lies past the offset.
        const qint64 next = lineStart(line + 1);
        const std::vector<qint64>* built = &marksUpTo(start, next, start + within);
        while (built->back() <= within && start + qint64(built->size()) * MarkStep <= next)
            built = &marksUpTo(start, next, start + qint64(built->size()) * MarkStep);
        const std::vector<qint64>& marksOfLine = *built;
        const auto k = std::size_t(std::upper_bound(marksOfLine.begin(), marksOfLine.end(), within) - marksOfLine.begin() - 1);
        from = start + qint64(k) * MarkStep;
        units = marksOfLine[k];
    }
    const unsigned char* bytes = bytesAt(from, end);
    if (!bytes)
        return end;
    qint64 i = 0;
    // A mark may fall inside a character, whose units were counted before it.
    while (i < end - from && (bytes[i] & 0xC0) == 0x80)
        ++i;
    while (i < end - from && units < within) {
        const unsigned char lead = bytes[i];
        const int size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        units += size == 4 ? 2 : 1;
        i += size;
    }
    return from + qMin(i, end - from);
}

QString TSyntaxMemo::Private::textOf(QByteArrayView utf8)
{
    // A U+FEFF at the start is text here, not a mark to drop.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

QString TSyntaxMemo::Private::textRange(qint64 from, qint64 to) const
{
    if (to <= from)
        return QStringLiteral("");
    const auto* bytes = reinterpret_cast<const char*>(send(QsciScintillaBase::SCI_GETRANGEPOINTER, from, to - from));
    return bytes ? textOf(QByteArrayView(bytes, to - from)) : QString();
}

qint64 TSyntaxMemo::Private::replaceRange(qint64 from, qint64 to, const QString& text, UndoKind kind)
{
    const QByteArray bytes = platform::convertLineBreaks(text, lineBreak).toUtf8();
    if (from == to && bytes.isEmpty())
        return from;
    UndoStep step(this, kind);
    {
        // QScintilla's accessibility hook counts every character before a
        // change it is told about: quadratic for a run of Lines().add or a
        // Replace All on a big document. Changes made here are recorded by
        // hand instead, so it is told only that they are coming.
        const qint64 mask = send(QsciScintillaBase::SCI_GETMODEVENTMASK);
        send(QsciScintillaBase::SCI_SETMODEVENTMASK, QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE);
        send(QsciScintillaBase::SCI_SETTARGETRANGE, from, to);
        sci->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData());
        send(QsciScintillaBase::SCI_SETMODEVENTMASK, mask);
    }
    // Inside an undo action the first change starts the step, as the control does it.
    if (detachDepth == 0 && !stepOpen) {
        undo.prepend(currentKind());
        stepOpen = true;
    }
    updateNumberMargin();
    Q_EMIT q->textChanged();
    return from + bytes.size();
}

void TSyntaxMemo::Private::beginLoad(qint64 bytes)
{
    if (!loading) {
        loading = true;
        // Nothing may walk the text while it grows: the accessibility hook is
        // told only that changes come, and the offset index is built once at the end.
        send(QsciScintillaBase::SCI_SETMODEVENTMASK, QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE);
        send(QsciScintillaBase::SCI_RELEASELINECHARACTERINDEX, QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
        send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0);
    }
    send(QsciScintillaBase::SCI_CLEARALL);
    send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    if (bytes > 0)
        send(QsciScintillaBase::SCI_ALLOCATE, bytes + bytes / 8 + 1024);
}

void TSyntaxMemo::Private::appendUnrecorded(QByteArrayView utf8)
{
    // Appending takes a length, so NUL characters in a file survive.
    if (!utf8.isEmpty())
        sci->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(utf8.size()), utf8.data());
}

void TSyntaxMemo::Private::endLoad()
{
    loading = false;
    send(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX, QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    send(QsciScintillaBase::SCI_SETMODEVENTMASK, QsciScintillaBase::SC_MODEVENTMASKALL);
    send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, detachDepth == 0 ? 1 : 0);
    undo.clear();
    redo.clear();
    keptUndo.clear();
    keptRedo.clear();
    soleEmptyLine = false;
    toTop();
    updateNumberMargin();
    Q_EMIT q->textChanged();
}

LineBreak TSyntaxMemo::Private::firstLineBreak() const
{
    const qint64 end = lineEnd(0);
    const auto at = [this](qint64 position) { return char(send(QsciScintillaBase::SCI_GETCHARAT, position)); };
    if (end >= length())
        return LineBreak::LF;
    if (at(end) == '\r')
        return end + 1 < length() && at(end + 1) == '\n' ? LineBreak::CRLF : LineBreak::CR;
    return LineBreak::LF;
}

void TSyntaxMemo::Private::toTop()
{
    // Not SCI_GOTOPOS: making the caret visible lays out its whole line,
    // which takes seconds on a multi-megabyte single-line file.
    send(QsciScintillaBase::SCI_SETEMPTYSELECTION, 0);
    send(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 0);
    send(QsciScintillaBase::SCI_SETXOFFSET, 0);
}

bool TSyntaxMemo::Private::selectionSpansLines() const
{
    const qint64 start = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const qint64 end = send(QsciScintillaBase::SCI_GETSELECTIONEND);
    return send(QsciScintillaBase::SCI_LINEFROMPOSITION, start) != send(QsciScintillaBase::SCI_LINEFROMPOSITION, end);
}

UndoKind TSyntaxMemo::Private::currentKind() const
{
    if (groupDepth > 0)
        return groupKind;
    return contextKind.value_or(UndoKind::Typing);
}

void TSyntaxMemo::Private::autoReplaceBeforeCaret()
{
    const qint64 caret = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    if (caret != send(QsciScintillaBase::SCI_GETANCHOR))
        return;
    // Words are short: look back a bounded distance, not over the whole line.
    constexpr qint64 Window = 256;
    const qint64 start = lineStart(send(QsciScintillaBase::SCI_LINEFROMPOSITION, caret));
    const qint64 from = qMax(start, caret - Window);
    const QString before = textRange(from, caret);
    qsizetype i = before.size();
    while (i > 0 && isWordChar(before[i - 1]))
        --i;
    if (i == before.size() || (i == 0 && from > start))
        return;
    const QString word = before.mid(i);
    const QString replacement = scheme->replacementFor(word);
    if (replacement.isNull())
        return;
    const qint64 wordStart = caret - word.toUtf8().size();
    const qint64 after = replaceRange(wordStart, caret, replacement, UndoKind::Replace);
    send(QsciScintillaBase::SCI_SETEMPTYSELECTION, after);
}

void TSyntaxMemo::Private::onModified(int type, qint64 position)
{
    const int before = QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;
    const int after = QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT;
    if (!(type & (before | after)))
        return;
    if (type & before)
        forgetMarksFrom(position);
    soleEmptyLine = false;
    if (detachDepth > 0) {
        changedWhileDetached = true;
        return;
    }
    if (type & before) {
        // The only notice of replaceRange's changes: a new change drops what could be redone.
        if (type & QsciScintillaBase::SC_PERFORMED_USER)
            redo.clear();
        return;
    }
    // The lists mirror the control's own history: a step starts where the
    // control starts a new undo action, and each undo or redo moves one.
    if (type & QsciScintillaBase::SC_PERFORMED_UNDO) {
        if ((type & QsciScintillaBase::SC_LASTSTEPINUNDOREDO) && !undo.isEmpty())
            redo.prepend(undo.takeFirst());
    } else if (type & QsciScintillaBase::SC_PERFORMED_REDO) {
        if ((type & QsciScintillaBase::SC_LASTSTEPINUNDOREDO) && !redo.isEmpty())
            undo.prepend(redo.takeFirst());
    } else {
        redo.clear();
        if (type & QsciScintillaBase::SC_STARTACTION) {
            undo.prepend(currentKind());
            if (undoDepth > 0)
                stepOpen = true;
        }
    }
}

void TSyntaxMemo::Private::updateNumberMargin()
{
    if (!lineNumbers) {
        send(QsciScintillaBase::SCI_SETMARGINWIDTHN, NumberMargin, 0);
        return;
    }
    const int digits = qMax(3, int(QString::number(lineCount()).size()));
    if (digits == numberDigits && numberMarginWidth >= 0)
        return;
    const QByteArray sample = QByteArray(digits + 1, '9');
    numberDigits = digits;
    numberMarginWidth = sci->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, static_cast<uintptr_t>(QsciScintillaBase::STYLE_LINENUMBER), sample.constData());
    send(QsciScintillaBase::SCI_SETMARGINWIDTHN, NumberMargin, numberMarginWidth);
}

void TSyntaxMemo::Private::applyFont()
{
    QFont font(fontName, fontSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    lexer->setDefaultFont(font);
    lexer->setFont(font); // every style of the lexer
    sci->SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, static_cast<uintptr_t>(QsciScintillaBase::STYLE_DEFAULT), fontName.toUtf8().constData());
    send(QsciScintillaBase::SCI_STYLESETSIZE, QsciScintillaBase::STYLE_DEFAULT, fontSize);
    numberMarginWidth = -1;
    updateNumberMargin();
}

// ---------------------------------------------------------------- TSyntaxMemo

TSyntaxMemo::TSyntaxMemo(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(this))
{
    d->sci = new MemoEdit(this, d.get());
    usePlainAccessible(d->sci);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->sci);
    setFocusProxy(d->sci);

    d->sci->setUtf8(true);
    d->lexer = new QsciLexerHTML(d->sci);
    d->sci->setLexer(d->lexer);
    d->send(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX, QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    d->send(QsciScintillaBase::SCI_SETEOLMODE, eolMode(d->lineBreak));
    d->send(QsciScintillaBase::SCI_SETUSETABS, 1);
    d->send(QsciScintillaBase::SCI_SETINDENT, 2);
    d->sci->setMarginsBackgroundColor(palette().color(QPalette::Window));
    // The context menu is this widget's, so a caller can replace it.
    d->sci->setContextMenuPolicy(Qt::NoContextMenu);

    // Gutter: the ten bookmarks, each a marker showing its digit.
    d->send(QsciScintillaBase::SCI_SETMARGINTYPEN, BookmarkMargin, QsciScintillaBase::SC_MARGIN_SYMBOL);
    d->send(QsciScintillaBase::SCI_SETMARGINMASKN, BookmarkMargin, BookmarkMask);
    d->send(QsciScintillaBase::SCI_SETMARGINSENSITIVEN, BookmarkMargin, 1);
    d->send(QsciScintillaBase::SCI_SETMARGINTYPEN, NumberMargin, QsciScintillaBase::SC_MARGIN_NUMBER);
    d->send(QsciScintillaBase::SCI_SETMARGINMASKN, NumberMargin, 0);
    d->send(QsciScintillaBase::SCI_SETMARGINSENSITIVEN, NumberMargin, 0);
    d->send(QsciScintillaBase::SCI_SETMARGINWIDTHN, FoldMargin, 0);
    d->send(QsciScintillaBase::SCI_SETMARGINMASKN, FoldMargin, 0);
    for (int n = 0; n < BookmarkCount; ++n) {
        d->sci->markerDefine(char('0' + n), n);
        d->sci->setMarkerForegroundColor(QColor(0, 0, 160), n);
        d->bookmarks[n] = -1;
    }

    connect(d->sci, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int, int, int, int, int, int, int) { d->onModified(type, position); });
    connect(d->sci, &QsciScintilla::textChanged, this, &TSyntaxMemo::textChanged);
    connect(d->sci, &QsciScintilla::linesChanged, this, [this] { d->updateNumberMargin(); });
    connect(d->sci, &QsciScintilla::marginClicked, this, [this](int margin, int line, Qt::KeyboardModifiers) {
        if (margin == BookmarkMargin)
            Q_EMIT gutterClicked(line);
    });
    d->sci->installEventFilter(this);

    setEditorFont(d->fontName, d->fontSize);
    setRightMargin(d->rightMargin);
    setGutterWidth(d->gutterWidth);
    setAutoIndent(d->autoIndent);
    setLineNumbers(d->lineNumbers);
    setWordWrap(d->wordWrap);
}

TSyntaxMemo::~TSyntaxMemo()
{
    // The control refers to the private part, so it goes first.
    d->sci->removeEventFilter(this);
    disconnect(d->sci, nullptr, this, nullptr);
    delete d->sci;
    d->sci = nullptr;
}

QsciScintilla* TSyntaxMemo::editor() const
{
    return d->sci;
}

QString TSyntaxMemo::SelectedText() const
{
    return d->textRange(d->send(QsciScintillaBase::SCI_GETSELECTIONSTART), d->send(QsciScintillaBase::SCI_GETSELECTIONEND));
}

void TSyntaxMemo::ReplaceSelection(const QString& text, UndoKind kind)
{
    const qint64 start = d->send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const qint64 end = d->send(QsciScintillaBase::SCI_GETSELECTIONEND);
    const qint64 after = d->replaceRange(start, end, text, kind);
    d->send(QsciScintillaBase::SCI_SETEMPTYSELECTION, after);
    d->send(QsciScintillaBase::SCI_SCROLLCARET);
}

void TSyntaxMemo::ClearSelection()
{
    ReplaceSelection(QString(), UndoKind::Delete);
}

MemoLines& TSyntaxMemo::Lines()
{
    return d->lines;
}

const MemoLines& TSyntaxMemo::Lines() const
{
    return d->lines;
}

int TSyntaxMemo::SelStart() const
{
    return int(d->offsetOf(d->send(QsciScintillaBase::SCI_GETSELECTIONSTART)));
}

int TSyntaxMemo::SelLength() const
{
    const qint64 start = d->send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const qint64 end = d->send(QsciScintillaBase::SCI_GETSELECTIONEND);
    if (start == end)
        return 0;
    return int(d->offsetOf(end) - d->offsetOf(start));
}

void TSyntaxMemo::SetSelection(int start, int end)
{
    d->send(QsciScintillaBase::SCI_SETSEL, d->positionOf(start), d->positionOf(end));
}

int TSyntaxMemo::LineFromChar(int offset) const
{
    const qint64 clamped = qBound(qint64(0), qint64(offset), d->totalUnits());
    return int(d->send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, clamped, QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
}

int TSyntaxMemo::LineIndex(int line) const
{
    if (line < 0 || line >= d->lineCount())
        return -1;
    return int(d->lineIndex(line));
}

bool TSyntaxMemo::CanUndo() const
{
    return d->detachDepth == 0 && d->send(QsciScintillaBase::SCI_CANUNDO) != 0;
}

void TSyntaxMemo::Undo()
{
    if (CanUndo())
        d->send(QsciScintillaBase::SCI_UNDO);
}

bool TSyntaxMemo::CanRedo() const
{
    return d->detachDepth == 0 && d->send(QsciScintillaBase::SCI_CANREDO) != 0;
}

void TSyntaxMemo::Redo()
{
    if (CanRedo())
        d->send(QsciScintillaBase::SCI_REDO);
}

QList<UndoKind> TSyntaxMemo::undoKinds() const
{
    return d->undo;
}

QList<UndoKind> TSyntaxMemo::redoKinds() const
{
    return d->redo;
}

void TSyntaxMemo::detachUndoHistory()
{
    if (d->detachDepth++ > 0)
        return;
    d->keptUndo = std::exchange(d->undo, {});
    d->keptRedo = std::exchange(d->redo, {});
    d->changedWhileDetached = false;
    d->send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0);
}

void TSyntaxMemo::attachUndoHistory()
{
    if (d->detachDepth == 0 || --d->detachDepth > 0)
        return;
    d->send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1);
    if (d->changedWhileDetached) {
        // The kept steps no longer fit the text: undoing them would corrupt it.
        d->send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        d->keptUndo.clear();
        d->keptRedo.clear();
    }
    d->undo = std::exchange(d->keptUndo, {});
    d->redo = std::exchange(d->keptRedo, {});
}

void TSyntaxMemo::beginUndoGroup(UndoKind kind)
{
    if (d->groupDepth++ == 0)
        d->groupKind = kind;
    d->beginUndoAction();
}

void TSyntaxMemo::endUndoGroup()
{
    if (d->groupDepth == 0)
        return;
    --d->groupDepth;
    d->endUndoAction();
}

void TSyntaxMemo::blockIndent()
{
    const qint64 start = d->send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const qint64 end = d->send(QsciScintillaBase::SCI_GETSELECTIONEND);
    if (start == end)
        return;
    const qint64 first = d->send(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
    qint64 last = d->send(QsciScintillaBase::SCI_LINEFROMPOSITION, end);
    if (last > first && d->lineStart(last) == end)
        --last;
    const QString spaces(indentStep(), u' ');
    Private::UndoStep step(d.get(), UndoKind::BlockIndent);
    // The control moves the selection ends along with the inserted text.
    for (qint64 line = first; line <= last; ++line) {
        const qint64 at = d->lineStart(line);
        if (at < d->lineEnd(line))
            d->replaceRange(at, at, spaces, UndoKind::BlockIndent);
    }
}

void TSyntaxMemo::blockUnindent()
{
    const qint64 start = d->send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const qint64 end = d->send(QsciScintillaBase::SCI_GETSELECTIONEND);
    if (start == end)
        return;
    const qint64 first = d->send(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
    qint64 last = d->send(QsciScintillaBase::SCI_LINEFROMPOSITION, end);
    if (last > first && d->lineStart(last) == end)
        --last;
    Private::UndoStep step(d.get(), UndoKind::BlockUnindent);
    for (qint64 line = first; line <= last; ++line) {
        const qint64 at = d->lineStart(line);
        const QString head = d->textRange(at, qMin(d->lineEnd(line), at + 4 * qint64(indentStep())));
        qsizetype blanks = 0;
        while (blanks < head.size() && blanks < indentStep()
               && (head[blanks] == u' ' || head[blanks] == u'\t' || head[blanks] == QChar(0xA0)))
            ++blanks;
        if (blanks > 0)
            d->replaceRange(at, at + head.left(blanks).toUtf8().size(), QString(), UndoKind::BlockUnindent);
    }
}

void TSyntaxMemo::CutToClipboard()
{
    const QString text = SelectedText();
    if (text.isEmpty())
        return;
    QApplication::clipboard()->setText(text);
    ReplaceSelection(QString(), UndoKind::Cut);
}

void TSyntaxMemo::CopyToClipboard()
{
    const QString text = SelectedText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void TSyntaxMemo::PasteFromClipboard()
{
    const QString text = QApplication::clipboard()->text();
    if (!text.isEmpty())
        ReplaceSelection(text, UndoKind::Paste);
}

void TSyntaxMemo::SelectAll()
{
    d->send(QsciScintillaBase::SCI_SELECTALL);
}

void TSyntaxMemo::SetFocus()
{
    d->sci->setFocus();
}

bool TSyntaxMemo::Modified() const
{
    return d->forcedModified || d->send(QsciScintillaBase::SCI_GETMODIFY) != 0;
}

void TSyntaxMemo::setModified(bool modified)
{
    // The control has no way to become modified without a change, so a set
    // flag is kept here until it is cleared.
    d->forcedModified = modified;
    if (!modified)
        d->send(QsciScintillaBase::SCI_SETSAVEPOINT);
}

int TSyntaxMemo::indentStep() const
{
    return int(d->send(QsciScintillaBase::SCI_GETINDENT));
}

void TSyntaxMemo::setIndentStep(int columns)
{
    d->send(QsciScintillaBase::SCI_SETINDENT, qMax(1, columns));
}

bool TSyntaxMemo::autoIndent() const
{
    return d->autoIndent;
}

void TSyntaxMemo::setAutoIndent(bool on)
{
    d->autoIndent = on;
    d->sci->setAutoIndent(on);
}

bool TSyntaxMemo::lineNumbers() const
{
    return d->lineNumbers;
}

void TSyntaxMemo::setLineNumbers(bool on)
{
    d->lineNumbers = on;
    d->numberMarginWidth = -1;
    d->updateNumberMargin();
}

QString TSyntaxMemo::fontName() const
{
    return d->fontName;
}

int TSyntaxMemo::fontSize() const
{
    return d->fontSize;
}

void TSyntaxMemo::setEditorFont(const QString& name, int pointSize)
{
    d->fontName = name;
    d->fontSize = pointSize > 0 ? pointSize : 10;
    d->applyFont();
}

QColor TSyntaxMemo::textColour() const
{
    return d->textColour;
}

void TSyntaxMemo::setTextColour(const QColor& colour)
{
    if (!colour.isValid())
        return;
    d->textColour = colour;
    // Only plain text takes it; markup keeps the scheme's colours.
    d->lexer->setDefaultColor(colour);
    d->lexer->setColor(colour, QsciLexerHTML::Default);
    d->sci->SendScintilla(QsciScintillaBase::SCI_STYLESETFORE, QsciScintillaBase::STYLE_DEFAULT, colour);
    d->sci->setCaretForegroundColor(colour);
}

QColor TSyntaxMemo::backgroundColour() const
{
    return d->backgroundColour;
}

void TSyntaxMemo::setBackgroundColour(const QColor& colour)
{
    if (!colour.isValid())
        return;
    d->backgroundColour = colour;
    d->lexer->setDefaultPaper(colour);
    d->lexer->setPaper(colour); // every style, so the page is one colour
    d->sci->SendScintilla(QsciScintillaBase::SCI_STYLESETBACK, QsciScintillaBase::STYLE_DEFAULT, colour);
}

bool TSyntaxMemo::bold() const
{
    return d->bold;
}

bool TSyntaxMemo::italic() const
{
    return d->italic;
}

bool TSyntaxMemo::underline() const
{
    return d->underline;
}

void TSyntaxMemo::setTextStyle(bool bold, bool italic, bool underline)
{
    d->bold = bold;
    d->italic = italic;
    d->underline = underline;
    d->applyFont();
}

int TSyntaxMemo::rightMargin() const
{
    return d->rightMargin;
}

void TSyntaxMemo::setRightMargin(int column)
{
    d->rightMargin = qMax(0, column);
    d->send(QsciScintillaBase::SCI_SETEDGECOLUMN, d->rightMargin);
    d->send(QsciScintillaBase::SCI_SETEDGEMODE, d->rightMargin > 0 ? QsciScintillaBase::EDGE_LINE : QsciScintillaBase::EDGE_NONE);
}

int TSyntaxMemo::gutterWidth() const
{
    return d->gutterWidth;
}

void TSyntaxMemo::setGutterWidth(int pixels)
{
    d->gutterWidth = qMax(0, pixels);
    d->send(QsciScintillaBase::SCI_SETMARGINWIDTHN, BookmarkMargin, d->gutterWidth);
}

bool TSyntaxMemo::wordWrap() const
{
    return d->wordWrap;
}

void TSyntaxMemo::setWordWrap(bool on)
{
    d->wordWrap = on;
    d->send(QsciScintillaBase::SCI_SETWRAPMODE, on ? QsciScintillaBase::SC_WRAP_WORD : QsciScintillaBase::SC_WRAP_NONE);
}

int TSyntaxMemo::bookmarkLine(int bookmark) const
{
    if (bookmark < 0 || bookmark >= BookmarkCount || d->bookmarks[bookmark] < 0)
        return -1;
    return int(d->send(QsciScintillaBase::SCI_MARKERLINEFROMHANDLE, d->bookmarks[bookmark]));
}

void TSyntaxMemo::setBookmark(int bookmark, int line)
{
    if (bookmark < 0 || bookmark >= BookmarkCount || line < 0 || line >= d->lineCount())
        return;
    clearBookmark(bookmark);
    d->bookmarks[bookmark] = d->send(QsciScintillaBase::SCI_MARKERADD, line, bookmark);
}

void TSyntaxMemo::clearBookmark(int bookmark)
{
    if (bookmark < 0 || bookmark >= BookmarkCount || d->bookmarks[bookmark] < 0)
        return;
    d->send(QsciScintillaBase::SCI_MARKERDELETEHANDLE, d->bookmarks[bookmark]);
    d->bookmarks[bookmark] = -1;
}

LineBreak TSyntaxMemo::lineBreak() const
{
    return d->lineBreak;
}

void TSyntaxMemo::setLineBreak(LineBreak lineBreak)
{
    d->lineBreak = lineBreak;
    d->send(QsciScintillaBase::SCI_SETEOLMODE, eolMode(lineBreak));
}

void TSyntaxMemo::convertLineBreaks()
{
    Private::UndoStep step(d.get(), UndoKind::Replace);
    d->send(QsciScintillaBase::SCI_CONVERTEOLS, eolMode(d->lineBreak));
}

TextEncoding TSyntaxMemo::encoding() const
{
    return d->encoding;
}

void TSyntaxMemo::setEncoding(TextEncoding encoding)
{
    d->encoding = encoding;
}

void TSyntaxMemo::setScheme(HtmlScheme* scheme)
{
    d->scheme = scheme;
}

HtmlScheme* TSyntaxMemo::scheme() const
{
    return d->scheme;
}

bool TSyntaxMemo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->sci) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            Q_EMIT keyDown(key->key(), key->modifiers());
        } else if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                Q_EMIT keyUp(key->key(), key->modifiers());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TSyntaxMemo::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu(d->sci->createStandardContextMenu());
    if (menu)
        menu->exec(event->globalPos());
    event->accept();
}

} // namespace platform
