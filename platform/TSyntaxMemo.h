#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

class QsciScintilla;

namespace platform {

class HtmlScheme;
class TSyntaxMemo;

// What an undo step did; the undo and redo lists show a caption per kind.
enum class UndoKind { Typing, Delete, Paste, Cut, DragDrop, Template, BlockIndent, BlockUnindent, Replace };

// The document's own line break. Text given to the editor in any break is
// converted to this one.
enum class LineBreak { LF, CRLF, CR };

// How a loaded file was encoded, so saving writes it back the same way.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };

// The editor's text as a list of lines (the "Lines" operation).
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
    void setText(const QString& text);
    // No repaint between begin and end; calls nest.
    void beginUpdate();
    void endUpdate();
    // Replaces the text with the file's; detects its encoding (BOM, else UTF-8
    // when valid, else Windows-1252) and line break. Raises FileError.
    void loadFromFile(const QString& path);
    // Writes the text in the document's encoding, replacing the file atomically.
    // Raises FileError.
    void saveToFile(const QString& path) const;

private:
    friend class TSyntaxMemo;
    explicit MemoLines(TSyntaxMemo* memo) : m_memo(memo) {}
    TSyntaxMemo* m_memo;
};

// The document editor: a QsciScintilla with the HTML lexer behind the
// operations the program relies on. Offsets are character offsets (UTF-16
// code units) from the start of the text; a CR LF pair counts two.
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
    void beginUndoGroup(UndoKind kind);
    void endUndoGroup();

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

    // bookmarks 0..9, each unset (-1) or on one line; they move with the text
    int bookmarkLine(int bookmark) const;
    void setBookmark(int bookmark, int line);
    void clearBookmark(int bookmark);

    LineBreak lineBreak() const;
    void setLineBreak(LineBreak lineBreak);
    TextEncoding encoding() const;
    void setEncoding(TextEncoding encoding);

    // The shared auto-replace list and code templates; not owned.
    void setScheme(HtmlScheme* scheme);
    HtmlScheme* scheme() const;

Q_SIGNALS:
    void textChanged();
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);
    void gutterClicked(int line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MemoLines;
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace platform
