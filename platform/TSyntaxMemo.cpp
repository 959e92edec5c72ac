/*
 * Wraps a QScintilla editor with an HTML lexer in a widget whose interface works in UTF-16
 * offsets, lines, bookmarks and kinds of undo steps. The private part d owns the state and talks
 * to the control through send. Public methods read byte positions from the control, convert them
 * with positionOf and offsetOf, and pass edits to d->replaceRange together with an UndoKind.
 * Settings are kept in d and pushed to the control by their setters, which the constructor calls
 * once with d's defaults. The control must be destroyed before d, which the destructor ensures.
 */
#include "platform/TSyntaxMemo.h"

#include "platform/HtmlScheme.h"
#include "platform/TSyntaxMemoPrivate.h"

#include <QAccessible>
#include <Qsci/qscilexer.h>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QAccessibleInterface>

namespace platform {

namespace {

// One bit for each marker number from 0 to BookmarkCount-1, so the bookmark margin shows exactly
// the bookmark markers.
constexpr int BookmarkMask = (1 << TSyntaxMemo::BookmarkCount) - 1;

// Any line break other than CRLF or CR maps to LF.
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


// QScintilla's accessible text counts the characters from the start of the
// text at every caret move: a quarter of a second per key at the end of 50 MB.
// While no assistive technology listens, the editor gets a plain accessible
// widget instead; with one listening, the full text interface is kept.
// The factory is asked for every object: parts of the web engine are built
// without type information, so a dynamic_cast is only tried on the control's class.
QAccessibleInterface* plainAccessible(const QString& className, QObject* object)
{
    if (QAccessible::isActive() || className != QLatin1String(QsciScintilla::staticMetaObject.className()))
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
    // If the control already has an accessible interface with a text part, it is deleted, so the
    // next query goes through plainAccessible and gets the plain widget.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(edit);
    if (existing && existing->textInterface())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

} // namespace

// ---------------------------------------------------------------- TSyntaxMemo

TSyntaxMemo::TSyntaxMemo(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(this))
{
    d->sci = new MemoEdit(this, d.get());
    usePlainAccessible(d->sci);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->sci);
    setFocusProxy(d->sci);

    // UTF-8 mode makes control positions byte offsets into UTF-8 text. The UTF-16 line index
    // allocated below lets these be converted to the UTF-16 offsets this class's interface uses.
    d->sci->setUtf8(true);
    d->lexer = new QsciLexerHTML(d->sci);
    d->sci->setLexer(d->lexer);
    d->send(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX, QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    d->send(QsciScintillaBase::SCI_SETEOLMODE, eolMode(d->lineBreak));
    // Indents with tabs, two columns per indent step.
    d->send(QsciScintillaBase::SCI_SETUSETABS, 1);
    d->send(QsciScintillaBase::SCI_SETINDENT, 2);
    d->sci->setMarginsBackgroundColor(palette().color(QPalette::Window));
    // The context menu is this widget's, so a caller can replace it.
    d->sci->setContextMenuPolicy(Qt::NoContextMenu);

    // Gutter: the ten bookmarks, each a marker showing its digit.
    d->send(QsciScintillaBase::SCI_SETMARGINTYPEN, BookmarkMargin, QsciScintillaBase::SC_MARGIN_SYMBOL);
    d->send(QsciScintillaBase::SCI_SETMARGINMASKN, BookmarkMargin, BookmarkMask);
    d->send(QsciScintillaBase::SCI_SETMARGINSENSITIVEN, BookmarkMargin, 1);
    // The number margin shows numbers and no markers; the fold margin is hidden.
    d->send(QsciScintillaBase::SCI_SETMARGINTYPEN, NumberMargin, QsciScintillaBase::SC_MARGIN_NUMBER);
    d->send(QsciScintillaBase::SCI_SETMARGINMASKN, NumberMargin, 0);
    d->send(QsciScintillaBase::SCI_SETMARGINSENSITIVEN, NumberMargin, 0);
    d->send(QsciScintillaBase::SCI_SETMARGINWIDTHN, FoldMargin, 0);
    d->send(QsciScintillaBase::SCI_SETMARGINMASKN, FoldMargin, 0);
    // Marker n is the digit character for bookmark n; -1 in bookmarks means that no marker handle
    // is held.
    for (int n = 0; n < BookmarkCount; ++n) {
        d->sci->markerDefine(char('0' + n), n);
        d->sci->setMarkerForegroundColor(QColor(0, 0, 160), n);
        d->bookmarks[n] = -1;
    }

    // Only the position, type and length of each change reach onModified; the mask set next limits
    // which changes the control reports.
    connect(d->sci, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                d->onModified(type, position, length);
            });
    d->send(QsciScintillaBase::SCI_SETMODEVENTMASK, Private::quietMask());
    // Keep the layouts of every line on the screen, not only the caret's: a
    // line of megabytes takes seconds to lay out, and would be laid out again
    // at each repaint while the caret is on another line.
    d->send(QsciScintillaBase::SCI_SETLAYOUTCACHE, QsciScintillaBase::SC_CACHE_PAGE);
    // Only clicks in the bookmark margin are passed on, as a line number.
    connect(d->sci, &QsciScintilla::marginClicked, this, [this](int margin, int line, Qt::KeyboardModifiers) {
        if (margin == BookmarkMargin)
            Q_EMIT gutterClicked(line);
    });
    // Lets eventFilter see the control's key events before the control handles them.
    d->sci->installEventFilter(this);

    // Pushes d's initial settings into the control through the ordinary setters.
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
    // Removing the filter and the connections first keeps key events and change notifications
    // raised during destruction from reaching d.
    disconnect(d->sci, nullptr, this, nullptr);
    delete d->sci;
    d->sci = nullptr;
}

QsciScintilla* TSyntaxMemo::editor() const
{
    return d->sci;
}

QList<TSyntaxMemo::StyledRun> TSyntaxMemo::styledRuns() const
{
    const qint64 length = d->length();
    // Lexes the whole text first so every style read below is current.
    d->send(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    const QsciLexer* lexer = d->sci->lexer();
    const QByteArrayView bytes = Lines().utf8View();
    QList<StyledRun> runs;
    int style = -1;
    qint64 start = 0;
    // Adds the bytes from start to end as one run with the colour and boldness of style, or with
    // the widget's own colour and bold when there is no lexer; an empty range adds nothing.
    const auto flush = [&](qint64 end) {
        if (end <= start)
            return;
        runs.append({QString::fromUtf8(bytes.sliced(start, end - start)), lexer ? lexer->color(style) : d->textColour,
                     lexer ? lexer->font(style).bold() : d->bold});
    };
    for (qint64 pos = 0; pos < length; ++pos) {
        const int s = int(d->send(QsciScintillaBase::SCI_GETSTYLEAT, pos));
        // A style changes only at a character's first byte.
        if (s != style && (uchar(bytes[pos]) & 0xC0) != 0x80) {
            flush(pos);
            style = s;
            start = pos;
        }
    }
    // The final run is added here, so runs always cover the text up to length.
    flush(length);
    return runs;
}

QRect TSyntaxMemo::caretRect() const
{
    // The caret's point in viewport pixels is mapped to the screen; the height is the caret line's
    // text height, at least 1 pixel.
    const qint64 pos = d->send(QsciScintillaBase::SCI_GETCURRENTPOS);
    const int x = int(d->send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, pos));
    const int y = int(d->send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos));
    const qint64 line = d->send(QsciScintillaBase::SCI_LINEFROMPOSITION, pos);
    const int height = int(d->send(QsciScintillaBase::SCI_TEXTHEIGHT, line));
    return QRect(d->sci->viewport()->mapToGlobal(QPoint(x, y)), QSize(1, qMax(height, 1)));
}

QString TSyntaxMemo::SelectedText() const
{
    return d->textRange(d->send(QsciScintillaBase::SCI_GETSELECTIONSTART), d->send(QsciScintillaBase::SCI_GETSELECTIONEND));
}

void TSyntaxMemo::ReplaceSelection(const QString& text, UndoKind kind)
{
    const qint64 start = d->send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const qint64 end = d->send(QsciScintillaBase::SCI_GETSELECTIONEND);
    // The selection then collapses to a caret after the new text, which is scrolled into view.
    const qint64 after = d->replaceRange(start, end, text, kind);
    d->send(QsciScintillaBase::SCI_SETEMPTYSELECTION, after);
    d->styleBeforeLayout(after);
    d->send(QsciScintillaBase::SCI_SCROLLCARET);
}

int TSyntaxMemo::replaceRange(int start, int end, const QString& text, UndoKind kind)
{
    // start and end are UTF-16 offsets. A reversed range becomes an insertion at start: start 5
    // with end 2 gives to equal to from. The result is the UTF-16 offset after the new text.
    const qint64 from = d->positionOf(start);
    const qint64 to = qMax(from, d->positionOf(end));
    return int(d->offsetOf(d->replaceRange(from, to, text, kind)));
}

void TSyntaxMemo::ClearSelection()
{
    // Deleting is replacing the selection with nothing, recorded as a Delete step.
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
    // An empty selection gives 0 without converting either end.
    if (start == end)
        return 0;
    return int(d->offsetOf(end) - d->offsetOf(start));
}

void TSyntaxMemo::SetSelection(int start, int end)
{
    // end becomes the caret and start the anchor, so a selection made backwards keeps its
    // direction.
    const qint64 caret = d->positionOf(end);
    d->styleBeforeLayout(caret);
    d->send(QsciScintillaBase::SCI_SETSEL, d->positionOf(start), caret);
}

int TSyntaxMemo::LineFromChar(int offset) const
{
    const qint64 clamped = qBound(qint64(0), qint64(offset), d->totalUnits());
    return int(d->send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, clamped, QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
}

int TSyntaxMemo::LineIndex(int line) const
{
    // -1 for any line outside 0 to lineCount-1.
    if (line < 0 || line >= d->lineCount())
        return -1;
    return int(d->lineIndex(line));
}

bool TSyntaxMemo::CanUndo() const
{
    // While the history is detached no undo is offered, whatever the control holds.
    return d->detachDepth == 0 && d->send(QsciScintillaBase::SCI_CANUNDO) != 0;
}

void TSyntaxMemo::Undo()
{
    if (CanUndo())
        d->undoStep();
}

bool TSyntaxMemo::CanRedo() const
{
    return d->detachDepth == 0 && d->send(QsciScintillaBase::SCI_CANREDO) != 0;
}

void TSyntaxMemo::Redo()
{
    if (CanRedo())
        d->redoStep();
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
    // Calls nest; only the outermost one stashes the kind lists, resets changedWhileDetached and
    // stops the control from collecting undo steps.
    if (d->detachDepth++ > 0)
        return;
    d->keptUndo = std::exchange(d->undo, {});
    d->keptRedo = std::exchange(d->redo, {});
    d->changedWhileDetached = false;
    d->send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0);
}

void TSyntaxMemo::attachUndoHistory()
{
    // An attach without a matching detach is ignored; only the one that matches the outermost
    // detach restores the history.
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
    d->historyKnown = false;
}

void TSyntaxMemo::beginUndoGroup(UndoKind kind)
{
    // Nested groups take the kind of the outermost one. Every begin still opens an undo action, so
    // begin and end calls must pair.
    if (d->groupDepth++ == 0)
        d->groupKind = kind;
    d->beginUndoAction();
}

void TSyntaxMemo::endUndoGroup()
{
    // An end without a begin is ignored.
    if (d->groupDepth == 0)
        return;
    --d->groupDepth;
    d->endUndoAction();
}

void TSyntaxMemo::blockIndent()
{
    const qint64 start = d->send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const qint64 end = d->send(QsciScintillaBase::SCI_GETSELECTIONEND);
    // Only a non-empty selection is indented.
    if (start == end)
        return;
    const qint64 first = d->send(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
    qint64 last = d->send(QsciScintillaBase::SCI_LINEFROMPOSITION, end);
    if (last > first && d->lineStart(last) == end)
        --last;
    const QString spaces(indentStep(), u' ');
    // step groups every insertion under one BlockIndent undo step until it goes out of scope.
    Private::UndoStep step(d.get(), UndoKind::BlockIndent);
    // The control moves the selection ends along with the inserted text.
    for (qint64 line = first; line <= last; ++line) {
        // Line starts are read anew for each line, after earlier insertions have shifted the text;
        // empty lines get no spaces.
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
        // Reads at most four bytes per indent column, enough to hold indentStep characters of up
        // to four UTF-8 bytes each.
        const QString head = d->textRange(at, qMin(d->lineEnd(line), at + 4 * qint64(indentStep())));
        qsizetype blanks = 0;
        // Counts up to indentStep leading spaces, tabs or no-break spaces. The length removed is
        // their UTF-8 size: a no-break space and a space with step 2 remove three bytes.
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
    // With nothing selected, the clipboard is left as it is.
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
    // An empty clipboard changes nothing.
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
    // Modified when either the flag set through setModified or the control's own state says so.
    return d->forcedModified || d->send(QsciScintillaBase::SCI_GETMODIFY) != 0;
}

void TSyntaxMemo::setModified(bool modified)
{
    // The control has no way to become modified without a change, so a set
    // flag is kept here until it is cleared.
    d->forcedModified = modified;
    // Clearing also makes the current text the control's save point, so the control's modified
    // state resets too.
    if (!modified)
        d->send(QsciScintillaBase::SCI_SETSAVEPOINT);
}

int TSyntaxMemo::indentStep() const
{
    return int(d->send(QsciScintillaBase::SCI_GETINDENT));
}

void TSyntaxMemo::setIndentStep(int columns)
{
    // Steps below 1 become 1.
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
    // -1 discards the stored margin width so that updateNumberMargin does not reuse it.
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
    // A size of zero or below falls back to 10 points.
    d->fontSize = pointSize > 0 ? pointSize : 10;
    d->applyFont();
}

QColor TSyntaxMemo::textColour() const
{
    return d->textColour;
}

void TSyntaxMemo::setTextColour(const QColor& colour)
{
    // Invalid colours are ignored.
    if (!colour.isValid())
        return;
    d->textColour = colour;
    // Only plain text takes it; markup keeps the scheme's colours.
    d->lexer->setDefaultColor(colour);
    d->lexer->setColor(colour, QsciLexerHTML::Default);
    d->sci->SendScintilla(QsciScintillaBase::SCI_STYLESETFORE, QsciScintillaBase::STYLE_DEFAULT, colour);
    d->sci->setCaretForegroundColor(colour);
    // With colouring off every style shows the text colour, so all styles are recoloured to the
    // new one.
    if (!d->syntaxColouring)
        setSyntaxColouring(false);
}

int TSyntaxMemo::tabWidth() const
{
    return int(d->send(QsciScintillaBase::SCI_GETTABWIDTH));
}

void TSyntaxMemo::setTabWidth(int columns)
{
    // Widths below 1 become 1.
    d->send(QsciScintillaBase::SCI_SETTABWIDTH, qMax(1, columns));
}

bool TSyntaxMemo::syntaxColouring() const
{
    return d->syntaxColouring;
}

void TSyntaxMemo::setSyntaxColouring(bool on)
{
    // Switching on when already on does nothing; switching off always recolours, which
    // setTextColour relies on.
    if (on && d->syntaxColouring)
        return;
    d->syntaxColouring = on;
    // Covers styles 0 to 127 that the lexer describes. When on, each takes its lexer default
    // except Default, which keeps the text colour; when off, all take the text colour.
    for (int style = 0; style < 128; ++style) {
        if (d->lexer->description(style).isEmpty())
            continue;
        d->lexer->setColor(on && style != QsciLexerHTML::Default ? d->lexer->defaultColor(style) : d->textColour, style);
    }
}

bool TSyntaxMemo::dragDropEditing() const
{
    return d->dragDrop;
}

void TSyntaxMemo::setDragDropEditing(bool on)
{
    d->dragDrop = on;
    // Text dropped on the control is what moves or copies it; files dropped
    // still reach the window.
    d->sci->setAcceptDrops(on);
    d->sci->viewport()->setAcceptDrops(on);
}

QColor TSyntaxMemo::backgroundColour() const
{
    return d->backgroundColour;
}

void TSyntaxMemo::setBackgroundColour(const QColor& colour)
{
    // Invalid colours are ignored.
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
    // A negative column becomes 0, which hides the edge line.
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
    // A negative width becomes 0, which hides the bookmark margin.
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
    // -1 for an unknown or unset bookmark. Once set, the marker handle follows its line as the
    // text is edited.
    if (bookmark < 0 || bookmark >= BookmarkCount || d->bookmarks[bookmark] < 0)
        return -1;
    return int(d->send(QsciScintillaBase::SCI_MARKERLINEFROMHANDLE, d->bookmarks[bookmark]));
}

void TSyntaxMemo::setBookmark(int bookmark, int line)
{
    // Out-of-range bookmarks or lines are ignored. An existing bookmark is removed first, so each
    // bookmark marks at most one line.
    if (bookmark < 0 || bookmark >= BookmarkCount || line < 0 || line >= d->lineCount())
        return;
    clearBookmark(bookmark);
    d->bookmarks[bookmark] = d->send(QsciScintillaBase::SCI_MARKERADD, line, bookmark);
}

void TSyntaxMemo::clearBookmark(int bookmark)
{
    if (bookmark < 0 || bookmark >= BookmarkCount || d->bookmarks[bookmark] < 0)
        return;
    // Deleting by handle removes the marker wherever its line has moved to.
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
    // Sets the break used for new lines only; convertLineBreaks rewrites the existing ones.
    d->send(QsciScintillaBase::SCI_SETEOLMODE, eolMode(lineBreak));
}

void TSyntaxMemo::convertLineBreaks()
{
    // The whole conversion is one Replace undo step.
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
            // keyDown fires for every press, auto-repeats included, and keyUp only for real
            // releases. The event is still passed on to the control.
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
    // The control's own standard menu, shown here because the control's menu policy was set to
    // none; the event is accepted even when no menu was made.
    std::unique_ptr<QMenu> menu(d->sci->createStandardContextMenu());
    if (menu)
        menu->exec(event->globalPos());
    event->accept();
}

} // namespace platform
