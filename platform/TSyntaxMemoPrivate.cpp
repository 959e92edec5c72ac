// The wrapper's state over the control: undo kinds, offsets in UTF-16 units
// and the index that makes them fast, loading, and the control's notices.
#include "platform/HtmlScheme.h"
#include "platform/TSyntaxMemo.h"
#include "platform/TSyntaxMemoPrivate.h"

#include <QAccessible>
#include <QApplication>
#include <QStringDecoder>

namespace platform {

namespace {

bool isWordChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch.isMark() || ch == u'_';
}

} // namespace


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

TSyntaxMemo::Private::UserEvent::UserEvent(Private* d, bool predictable, bool harmless)
    : m_d(d), m_predictable(predictable), m_harmless(harmless), m_savedChanges(d->eventChanges),
      m_savedPredictable(d->eventPredictable)
{
    ++d->eventDepth;
    d->eventChanges = 0;
    d->eventPredictable = predictable;
}

TSyntaxMemo::Private::UserEvent::~UserEvent()
{
    const int changes = m_d->eventChanges;
    --m_d->eventDepth;
    m_d->eventChanges = m_savedChanges + changes;
    m_d->eventPredictable = m_savedPredictable;
    if (m_predictable && changes == 1)
        m_d->historyKnown = true; // one plain change, recorded whichever way it was learnt
    else if (changes > 0 || !m_harmless)
        m_d->historyKnown = false; // the control may have grouped what it did
    m_d->announceChange();
}

void TSyntaxMemo::Private::beginUndoAction()
{
    if (undoDepth++ == 0) {
        stepOpen = false;
        actionClosed = true;
    }
    send(QsciScintillaBase::SCI_BEGINUNDOACTION);
}

void TSyntaxMemo::Private::endUndoAction()
{
    if (undoDepth == 0)
        return;
    if (--undoDepth == 0)
        actionClosed = true;
    send(QsciScintillaBase::SCI_ENDUNDOACTION);
    if (undoDepth == 0)
        announceChange();
}

int TSyntaxMemo::Private::quietMask()
{
    // With assistive technology listening, the control's accessibility hook
    // needs every notice, whatever it costs.
    return QAccessible::isActive() ? int(QsciScintillaBase::SC_MODEVENTMASKALL)
                                   : QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;
}

void TSyntaxMemo::Private::askForAfterNotice()
{
    asking = true;
    send(QsciScintillaBase::SCI_SETMODEVENTMASK, QsciScintillaBase::SC_MODEVENTMASKALL);
}

void TSyntaxMemo::Private::undoStep()
{
    undoRedoStyled(QsciScintillaBase::SCI_UNDO);
    if (!undo.isEmpty())
        redo.prepend(undo.takeFirst());
    historyKnown = false;
    announceChange();
}

void TSyntaxMemo::Private::redoStep()
{
    undoRedoStyled(QsciScintillaBase::SCI_REDO);
    if (!redo.isEmpty())
        undo.prepend(redo.takeFirst());
    historyKnown = false;
    announceChange();
}

void TSyntaxMemo::Private::undoRedoStyled(unsigned int message)
{
    // The control scrolls to the caret before it returns, so the line is
    // styled from the notice of the last step.
    const qint64 mask = send(QsciScintillaBase::SCI_GETMODEVENTMASK);
    send(QsciScintillaBase::SCI_SETMODEVENTMASK, mask | QsciScintillaBase::SC_LASTSTEPINUNDOREDO);
    styleAfterUndo = true;
    send(message);
    styleAfterUndo = false;
    if (send(QsciScintillaBase::SCI_GETMODEVENTMASK) == (mask | QsciScintillaBase::SC_LASTSTEPINUNDOREDO))
        send(QsciScintillaBase::SCI_SETMODEVENTMASK, mask);
}

void TSyntaxMemo::Private::styleBeforeLayout(qint64 position)
{
    const qint64 line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
    const qint64 end = lineEnd(line);
    if (end - lineStart(line) < LongLine)
        return;
    const qint64 styled = send(QsciScintillaBase::SCI_GETENDSTYLED);
    if (styled >= end)
        return;
    // From the start of the first line with styles to come, as a paint would.
    send(QsciScintillaBase::SCI_COLOURISE, lineStart(send(QsciScintillaBase::SCI_LINEFROMPOSITION, styled)), end);
}

void TSyntaxMemo::Private::announceChange()
{
    // Once per operation, after its changes: the control itself tells of a
    // change only before making it.
    if (!changedSinceAnnounced)
        return;
    changedSinceAnnounced = false;
    updateNumberMargin();
    Q_EMIT q->textChanged();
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
        // Even with assistive technology listening, the control is told only
        // that these changes come: its accessibility hook would count every
        // character before each, quadratic for a run of Lines().add or a
        // Replace All on a big document.
        send(QsciScintillaBase::SCI_SETMODEVENTMASK, QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE);
        send(QsciScintillaBase::SCI_SETTARGETRANGE, from, to);
        sci->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData());
        send(QsciScintillaBase::SCI_SETMODEVENTMASK, quietMask());
    }
    announceChange();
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
    send(QsciScintillaBase::SCI_SETMODEVENTMASK, quietMask());
    send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, detachDepth == 0 ? 1 : 0);
    lastChange = {};
    historyKnown = true;
    actionClosed = false;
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

void TSyntaxMemo::Private::onModified(int type, qint64 position, qint64 length)
{
    const int before = QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;
    const int after = QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT;
    if (!(type & (before | after)))
        return;
    if (type & after) {
        if (styleAfterUndo && (type & QsciScintillaBase::SC_LASTSTEPINUNDOREDO)) {
            // The caret goes where the last step was, after it when it inserted.
            styleBeforeLayout(position + ((type & QsciScintillaBase::SC_MOD_INSERTTEXT) ? length : 0));
        }
        // Only changes the wrapper asked about are counted here; undo and redo
        // move their steps in undoStep and redoStep, except the input method's
        // own undoing of its composition.
        if (!asking && fullNotices == 0)
            return;
        asking = false;
        if (fullNotices == 0)
            send(QsciScintillaBase::SCI_SETMODEVENTMASK, quietMask());
        if (detachDepth > 0)
            return;
        if (type & QsciScintillaBase::SC_PERFORMED_UNDO) {
            if ((type & QsciScintillaBase::SC_LASTSTEPINUNDOREDO) && !undo.isEmpty())
                redo.prepend(undo.takeFirst());
        } else if (type & QsciScintillaBase::SC_PERFORMED_REDO) {
            if ((type & QsciScintillaBase::SC_LASTSTEPINUNDOREDO) && !redo.isEmpty())
                undo.prepend(redo.takeFirst());
        } else if (type & QsciScintillaBase::SC_STARTACTION) {
            undo.prepend(currentKind());
        }
        if (eventDepth == 0 && undoDepth == 0)
            announceChange();
        return;
    }
    forgetMarksFrom(position);
    soleEmptyLine = false;
    if (loading)
        return;
    changedSinceAnnounced = true;
    if (detachDepth > 0) {
        changedWhileDetached = true;
        return;
    }
    if (!(type & QsciScintillaBase::SC_PERFORMED_USER)) {
        historyKnown = false;
        return;
    }

    // A new change drops what could be redone.
    redo.clear();
    const Change change{(type & QsciScintillaBase::SC_MOD_BEFOREINSERT) ? ChangeType::Insert : ChangeType::Delete,
                        position, length};
    if (eventDepth > 0)
        ++eventChanges;
    if (undoDepth > 0) {
        // Inside an undo action the first change starts the step, as the control does it.
        if (!stepOpen) {
            undo.prepend(currentKind());
            stepOpen = true;
        }
        lastChange = change;
        return;
    }
    const bool predictable = eventDepth > 0 && eventPredictable && eventChanges == 1 && historyKnown
        && !QAccessible::isActive();
    if (!predictable) {
        if (!(eventDepth > 0 && eventPredictable))
            historyKnown = false;
        lastChange = change;
        actionClosed = false;
        askForAfterNotice();
        return;
    }
    const auto joins = [&] {
        const Change& last = lastChange;
        if (last.type != change.type)
            return false;
        if (change.type == ChangeType::Insert)
            return change.position == last.position + last.length;
        return (change.length == 1 || change.length == 2)
            && (change.position + change.length == last.position || change.position == last.position);
    };
    const bool atSavePoint = send(QsciScintillaBase::SCI_GETMODIFY) == 0;
    if (atSavePoint || actionClosed || lastChange.type == ChangeType::None || !joins())
        undo.prepend(currentKind());
    lastChange = change;
    actionClosed = false;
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

} // namespace platform
