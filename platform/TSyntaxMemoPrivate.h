#pragma once

// Internals shared by TSyntaxMemo.cpp and MemoLines.cpp; not for other callers.

#include "platform/TSyntaxMemo.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <optional>
#include <vector>
#include <QInputMethodEvent>

namespace platform {

// The control's margins: bookmarks, line numbers, folding.
constexpr int BookmarkMargin = 0;
constexpr int NumberMargin = 1;
constexpr int FoldMargin = 2;

// The control with hooks that tell which kind of undo step a user's change makes.
class MemoEdit : public QsciScintilla {
public:
    MemoEdit(TSyntaxMemo* memo, TSyntaxMemo::Private* d);

    // The standard context menu calls these; route them through the editor's operations.
    void copy() override;
    void cut() override;
    void paste() override;
    void removeSelectedText() override;
    void undo() override;
    void redo() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool isPlainTyping(const QKeyEvent* e) const;

    TSyntaxMemo* m_memo;
    TSyntaxMemo::Private* m_d;
};

struct TSyntaxMemo::Private {
    explicit Private(TSyntaxMemo* q) : q(q), lines(q) {}

    // The kind a change made inside this scope records (an undo group's kind wins).
    class KindScope {
    public:
        KindScope(Private* d, UndoKind kind);
        ~KindScope();
        KindScope(const KindScope&) = delete;
        KindScope& operator=(const KindScope&) = delete;

    private:
        Private* m_d;
        std::optional<UndoKind> m_saved;
    };

    // A user's event handled by the control (a key, a drop, an input method
    // commit). `predictable` marks a key the control turns into at most one
    // plain change outside any undo group: typed text, Backspace or Delete
    // with nothing selected. `harmless` marks one that touches the undo
    // history only through the changes it makes (caret keys, the mouse).
    class UserEvent {
    public:
        UserEvent(Private* d, bool predictable, bool harmless);
        ~UserEvent();
        UserEvent(const UserEvent&) = delete;
        UserEvent& operator=(const UserEvent&) = delete;

    private:
        Private* m_d;
        bool m_predictable;
        bool m_harmless;
        int m_savedChanges;
        bool m_savedPredictable;
    };

    // One undo step of its own, of the given kind.
    class UndoStep {
    public:
        UndoStep(Private* d, UndoKind kind);
        ~UndoStep();
        UndoStep(const UndoStep&) = delete;
        UndoStep& operator=(const UndoStep&) = delete;

    private:
        KindScope m_scope;
        Private* m_d;
    };

    qint64 send(unsigned int message, qint64 wParam = 0, qint64 lParam = 0) const;
    // The control's undo actions, counted so changes recorded by hand know
    // whether they start a step.
    void beginUndoAction();
    void endUndoAction();

    // Byte positions of the control.
    qint64 length() const;
    qint64 lineCount() const;
    qint64 lineStart(qint64 line) const; // the text's length for lines past the end
    qint64 lineEnd(qint64 line) const;   // before the line's break
    QString textRange(qint64 from, qint64 to) const;
    static QString textOf(QByteArrayView utf8);

    // UTF-16 offsets.
    qint64 lineIndex(qint64 line) const;
    qint64 totalUnits() const;
    bool lineIsAscii(qint64 line) const;
    qint64 offsetOf(qint64 position) const;
    qint64 positionOf(qint64 offset) const;
    const unsigned char* bytesAt(qint64 from, qint64 to) const;

    // Long lines keep marks every MarkStep bytes with the UTF-16 units before
    // each, so offsets on them never walk the whole line. One line at a time;
    // a change drops the marks after it.
    static constexpr qint64 MarkStep = 1 << 16;
    struct LineMarks {
        qint64 start = -1;
        std::vector<qint64> units;
    };
    const std::vector<qint64>& marksUpTo(qint64 start, qint64 end, qint64 upTo) const;
    void forgetMarksFrom(qint64 position);
    mutable LineMarks marks;

    // Replaces a byte range by the text in the document's line breaks, as one
    // undo step of the kind; returns the position after the new text.
    qint64 replaceRange(qint64 from, qint64 to, const QString& text, UndoKind kind);
    // Loading: beginLoad empties the text and the history and makes room for
    // about that many bytes; appendUnrecorded adds UTF-8 without undo steps;
    // endLoad makes the document usable again and announces the change.
    void beginLoad(qint64 bytes);
    void appendUnrecorded(QByteArrayView utf8);
    void endLoad();
    // The break that ends the first line; LF when there is none.
    LineBreak firstLineBreak() const;
    // Caret to the start, nothing selected, the view at the top.
    void toTop();

    bool selectionSpansLines() const;
    UndoKind currentKind() const;
    void autoReplaceBeforeCaret();
    void onModified(int type, qint64 position, qint64 length);
    // The notices the control sends by default: those before a change only.
    static int quietMask();
    void askForAfterNotice();
    // Undo and redo move one step between the lists.
    void undoStep();
    void redoStep();
    // Styles a long line before the caret moves onto it. Laying out a line of
    // megabytes takes seconds, and the control lays out the caret's line as it
    // scrolls to it: with the styles still to come, the paint that styles the
    // line has to lay it out a second time.
    void styleBeforeLayout(qint64 position);
    void undoRedoStyled(unsigned int message);
    static constexpr qint64 LongLine = 1 << 16;
    bool styleAfterUndo = false; // undo or redo runs: style where its caret lands
    // What follows every change a user's event made.
    void announceChange();
    void updateNumberMargin();
    void applyFont();

    TSyntaxMemo* q;
    MemoLines lines;
    MemoEdit* sci = nullptr;
    QsciLexerHTML* lexer = nullptr;
    HtmlScheme* scheme = nullptr;

    // Undo step kinds, newest first, mirroring the control's history.
    QList<UndoKind> undo, redo;
    QList<UndoKind> keptUndo, keptRedo; // while detached
    int detachDepth = 0;
    bool changedWhileDetached = false;
    std::optional<UndoKind> contextKind;
    int groupDepth = 0;
    UndoKind groupKind = UndoKind::Replace;
    int undoDepth = 0;     // open undo actions of the control
    bool stepOpen = false; // the outermost open action has made its step

    // The control's notice after a change costs a count of every character
    // before it (its accessibility hook), seconds at the end of a large
    // document. So it is asked for only where the wrapper cannot tell whether
    // the control starts a new undo action; for plain typing the wrapper
    // follows the control's own rule: a change joins the newest action when
    // both insert, the new text right after the old, or both remove one or
    // two bytes at the same place or just before it, unless the document is
    // at its save point or an undo action ended in between.
    enum class ChangeType { None, Insert, Delete };
    struct Change {
        ChangeType type = ChangeType::None;
        qint64 position = 0;
        qint64 length = 0;
    };
    Change lastChange;         // the control's newest undo action, when historyKnown
    bool historyKnown = true;
    bool actionClosed = false; // an undo action began or ended since lastChange
    bool asking = false;       // the next notice after a change is wanted
    int fullNotices = 0;
    bool changedSinceAnnounced = false;       // every notice is wanted (an input method composing)
    int eventDepth = 0;
    bool eventPredictable = false;
    int eventChanges = 0;

    int updateDepth = 0;
    bool loading = false;
    // An empty text shows as no lines, except after adding one empty line to it.
    bool soleEmptyLine = false;
    bool forcedModified = false;
    LineBreak lineBreak = LineBreak::LF;
    TextEncoding encoding = TextEncoding::Utf8;
    qint64 bookmarks[TSyntaxMemo::BookmarkCount] = {};

    QString fontName = QStringLiteral("Courier New");
    int fontSize = 10;
    QColor textColour = Qt::black;
    QColor backgroundColour = Qt::white;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int rightMargin = 80;
    int gutterWidth = 30;
    bool wordWrap = false;
    bool lineNumbers = true;
    bool autoIndent = true;
    bool syntaxColouring = true;
    bool dragDrop = true;
    qint64 numberMarginWidth = -1; // -1: to be measured
    int numberDigits = 0;
};

} // namespace platform
