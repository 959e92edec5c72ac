#pragma once

#include <QColor>
#include <QList>
#include <QByteArrayView>
#include <QString>
#include <QWidget>
#include <memory>

#include "platform/TextCodec.h"

class QsciScintilla;

namespace platform {

class HtmlScheme;
class MemoEdit;
class TSyntaxMemo;

// What an undo step did; the undo and redo lists show a caption per kind.
enum class UndoKind { Typing, Delete, Paste, Cut, DragDrop, Template, BlockIndent, BlockUnindent, Replace };

// The editor's text as a list of lines (the "Lines" operation).
//
// The lines are the text split at its line breaks, and text() is always the
// editor's text: the lines joined with the document's break. An empty text has
// no lines; a text ending in a break has an empty last line. So add("a") on an
// empty editor gives "a", a second add("b") gives "a" break "b", and add("")
// on an empty editor gives one empty line (count 1, text still empty).
// Indexes out of range are ignored (at() gives a null string); insert() at
// count() or beyond appends. Changes are undoable, one step of kind Replace
// each; loadFromFile clears the undo history instead.
class MemoLines {
public:
    int count() const;
    QString at(int index) const;
    void set(int index, const QString& line);
    void add(const QString& line);
    void insert(int index, const QString& line);
    void remove(int index);
    void clear();
    // The whole text with the document's line breaks.
    QString text() const;
    // The text into `buffer`, reusing its memory when nothing else shares it:
    // for callers that read a large document again and again.
    void readText(QString& buffer) const;
    // The text as UTF-8, copied straight from the control: the cheapest
    // snapshot of a large document.
    QByteArray utf8() const;
    // The control's own UTF-8 text, not copied: valid until the text next
    // changes. For scans that must not copy a large document; offsetOfByte and
    // byteOf convert between its byte positions and offsets.
    QByteArrayView utf8View() const;
    qsizetype offsetOfByte(qsizetype position) const;
    qsizetype byteOf(qsizetype offset) const;
    void setText(const QString& text);
    // No repaint between begin and end; calls nest.
    void beginUpdate();
    void endUpdate();
    // Replaces the text with the file's and empties the undo history. The
    // encoding is the one a byte order mark names, else UTF-8, as long as the
    // bytes are valid in it; otherwise Windows-1252, which holds any bytes. So
    // every file saves back byte for byte when nothing was edited. The line
    // break is the one ending the first line; the text keeps all its breaks
    // as they are. Raises FileError: when the file cannot be opened the
    // document stays as it was; when reading fails half way it is left empty.
    void loadFromFile(const QString& path);
    // Writes the text in the document's encoding, replacing the file atomically.
    // A Windows-1252 document holding a character that code page lacks is
    // written as UTF-8 instead, and its encoding becomes UTF-8. Raises FileError.
    void saveToFile(const QString& path) const;

private:
    friend class TSyntaxMemo;
    explicit MemoLines(TSyntaxMemo* memo) : m_memo(memo) {}
    TSyntaxMemo* m_memo;
};

// The document editor: a QsciScintilla with the HTML lexer behind the
// operations the program relies on. Offsets are character offsets (UTF-16
// code units) from the start of the text; a CR LF pair counts two, and an
// offset between its CR and LF stands before the pair. Converting offsets
// uses the control's line index, so it costs the same anywhere in the text.
//
// The context menu: with the default policy the editor shows its standard
// menu; set Qt::CustomContextMenu on this widget to show your own.
class TSyntaxMemo : public QWidget {
    Q_OBJECT
public:
    static constexpr int BookmarkCount = 10;

    explicit TSyntaxMemo(QWidget* parent = nullptr);
    ~TSyntaxMemo() override;

    QString SelectedText() const;
    // Replaces the selection (or inserts at the caret); the caret ends after the
    // text with nothing selected. Line breaks in text become the document's.
    void ReplaceSelection(const QString& text, UndoKind kind = UndoKind::Replace);
    // Replaces the text from offset start to end by text, one change of the
    // control, without moving the view; a selection after it moves with the
    // text. Line breaks in text become the document's. Returns the offset
    // just after the new text.
    int replaceRange(int start, int end, const QString& text, UndoKind kind = UndoKind::Replace);
    void ClearSelection();
    MemoLines& Lines();
    const MemoLines& Lines() const;

    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int end);
    int LineFromChar(int offset) const;
    int LineIndex(int line) const;

    bool CanUndo() const;
    void Undo();
    bool CanRedo() const;
    void Redo();
    // Kinds of the steps, the step that would be undone (redone) next first.
    QList<UndoKind> undoKinds() const;
    QList<UndoKind> redoKinds() const;
    // While detached, changes are not recorded and the history is kept aside.
    void detachUndoHistory();
    void attachUndoHistory();
    // Groups the changes until endUndoGroup into one step of the given kind.
    // Groups nest; the outermost kind counts.
    void beginUndoGroup(UndoKind kind);
    void endUndoGroup();

    // Inserts indentStep() spaces at the start of every non-empty line the
    // selection covers (a line where the selection merely ends at the first
    // column is not covered). Nothing selected: nothing happens. Kind BlockIndent.
    void blockIndent();
    // Removes at most indentStep() leading blanks (space, tab, no-break space)
    // from every line the selection covers. Kind BlockUnindent.
    void blockUnindent();

    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void SelectAll();
    void SetFocus();
    bool Modified() const;
    void setModified(bool modified);

    int indentStep() const;
    void setIndentStep(int columns);

    // options
    bool autoIndent() const;
    void setAutoIndent(bool on);
    bool lineNumbers() const;
    void setLineNumbers(bool on);

    // appearance
    QString fontName() const;
    int fontSize() const;
    void setEditorFont(const QString& name, int pointSize);
    QColor textColour() const;
    void setTextColour(const QColor& colour);
    QColor backgroundColour() const;
    void setBackgroundColour(const QColor& colour);
    bool bold() const;
    bool italic() const;
    bool underline() const;
    void setTextStyle(bool bold, bool italic, bool underline);
    int rightMargin() const; // 0: none
    void setRightMargin(int column);
    int gutterWidth() const; // pixels
    void setGutterWidth(int pixels);
    bool wordWrap() const;
    void setWordWrap(bool on);
    int tabWidth() const; // columns
    void setTabWidth(int columns);
    // Off: the markup takes the text colour too.
    bool syntaxColouring() const;
    void setSyntaxColouring(bool on);
    // Off: selected text cannot be moved or copied by dragging it.
    bool dragDropEditing() const;
    void setDragDropEditing(bool on);

    // bookmarks 0..9, each unset (-1) or on one line; they move with the text
    int bookmarkLine(int bookmark) const;
    void setBookmark(int bookmark, int line);
    void clearBookmark(int bookmark);

    // New editors use LF. Setting the break changes what later inserts use, not the text.
    LineBreak lineBreak() const;
    void setLineBreak(LineBreak lineBreak);
    // Converts every line break in the text to lineBreak(); one undo step of kind Replace.
    void convertLineBreaks();
    TextEncoding encoding() const;
    void setEncoding(TextEncoding encoding);

    // The shared auto-replace list and code templates; not owned, and must
    // outlive the editor (or be reset to null first).
    void setScheme(HtmlScheme* scheme);
    HtmlScheme* scheme() const;

    // The text in stretches of one colour and weight as the editor draws it
    // (the whole text is coloured first), for copying it as rich text.
    struct StyledRun {
        QString text;
        QColor colour;
        bool bold = false;
    };
    QList<StyledRun> styledRuns() const;
    // The caret's line on screen, in global coordinates: one pixel wide, a
    // line high. For placing pop-ups at the caret.
    QRect caretRect() const;

    // The control itself, for printing and for tests. Its positions are
    // UTF-8 byte positions; everything else goes through this class.
    QsciScintilla* editor() const;

Q_SIGNALS:
    // Emitted after every change of the text, whatever made it: keys, the
    // clipboard and the middle-button paste, input methods, drag and drop,
    // ReplaceSelection and the other operations, undo and redo, Lines() and
    // loading. It comes from the control's own modification notice, so a
    // change made directly on editor() is announced too. Handlers may read the
    // text; they should not assume a user typed (loading emits it as well).
    void textChanged();
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);
    void gutterClicked(int line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class MemoLines;
    friend class MemoEdit;
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace platform
