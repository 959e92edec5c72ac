/*
 * Implements the structure editing commands and binds them, with a word-wrap switch and undo and
 * redo drop-down menus, to the main window's commands. Each bound command looks up
 * window->activeEditor() when it fires and does nothing when there is none. Indent and unindent
 * share shiftBlock, which wraps the editor's block operation in one update and one undo group
 * while it forces word wrap off and a one-column indent step, putting both back afterwards.
 */
#include "editing/StructureCommands.h"

#include "app/DocumentTab.h"
#include "app/TMainForm.h"
#include "editing/BarePage.h"
#include "editing/UndoList.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QMenu>

using platform::TSyntaxMemo;

namespace {

// Runs a block command with word wrap off and an indent step of one column,
// then selects from S to E as the command leaves them.
template <typename Block>
void shiftBlock(TSyntaxMemo& memo, platform::UndoKind kind, Block block, bool fillEmptyLines)
{
    // Update and undo group open here and close in reverse order at the end, so the whole block is
    // one redraw and one undo step.
    memo.Lines().beginUpdate();
    memo.beginUndoGroup(kind);
    const bool wrap = memo.wordWrap();
    const int step = memo.indentStep();
    memo.setWordWrap(false);
    memo.setIndentStep(1);
    block(memo);
    // The selection as the block command left it.
    const int start = memo.SelStart();
    int end = start + memo.SelLength();
    // Each emptied line gets one space, one character more, so end grows once per filled line: two
    // empty lines in the selection push end out by 2.
    if (fillEmptyLines) {
        const int first = memo.LineFromChar(start);
        const int last = memo.LineFromChar(end);
        for (int line = first; line <= last; ++line) {
            if (memo.Lines().at(line).isEmpty()) {
                memo.Lines().set(line, QStringLiteral(" "));
                ++end;
            }
        }
    }
    // Restored only when they differ, so an unchanged setting is not set again.
    if (memo.wordWrap() != wrap)
        memo.setWordWrap(wrap);
    if (memo.indentStep() != step)
        memo.setIndentStep(step);
    memo.SetSelection(start, end);
    memo.endUndoGroup();
    memo.Lines().endUpdate();
}

} // namespace

void removeTag(TSyntaxMemo& memo)
{
    // With an empty selection nothing is changed.
    if (memo.SelectedText().isEmpty()) {
        platform::Prompts::instance().beep();
        platform::Prompts::instance().information(QStringLiteral("You must select some text first"));
        return;
    }
    // Removes exactly the selected text, whatever it holds.
    memo.ReplaceSelection(QString());
}

void indentText(TSyntaxMemo& memo)
{
    shiftBlock(memo, platform::UndoKind::BlockIndent, [](TSyntaxMemo& m) { m.blockIndent(); }, true);
}

void unindentText(TSyntaxMemo& memo)
{
    shiftBlock(memo, platform::UndoKind::BlockUnindent, [](TSyntaxMemo& m) { m.blockUnindent(); }, false);
}

void installStructureCommands(TMainForm& main)
{
    MainCommands& c = main.commands();
    TMainForm* window = &main;
    // Wraps a command so the editor is found when it runs, not when it is bound.
    const auto withEditor = [window](auto fn) {
        return [window, fn] {
            if (TSyntaxMemo* memo = window->activeEditor())
                fn(*memo);
        };
    };

    // The menu item and the toolbar button of each pair run the same handler.
    for (Cmd cmd : {Cmd::OptBareHtml, Cmd::BtnBareHtml})
        c.bind(cmd, withEditor([](TSyntaxMemo& m) { AppendBarePage(m); }));
    for (Cmd cmd : {Cmd::OptRemoveTag, Cmd::BtnRemoveTag})
        c.bind(cmd, withEditor(removeTag));
    for (Cmd cmd : {Cmd::EditIndent, Cmd::BtnIndent})
        c.bind(cmd, withEditor(indentText));
    for (Cmd cmd : {Cmd::EditUnindent, Cmd::BtnUnindent})
        c.bind(cmd, withEditor(unindentText));

    // The process-wide word-wrap flag follows the setting at every new tab;
    // the switch flips it and changes only the active editor.
    auto wordWrap = std::make_shared<bool>(false);
    // Each new document re-reads the saved setting; the shared_ptr lets this slot and the switch
    // below use one bool.
    QObject::connect(&main, &TMainForm::documentCreated, &main, [wordWrap] {
        *wordWrap = readConfig(QStringLiteral("Editor"), QStringLiteral("WordWrap")) == QStringLiteral("True");
    });
    // Flips the remembered flag rather than reading the editor, then applies it to the active
    // editor only.
    c.bind(Cmd::BtnWordWrap, withEditor([wordWrap](TSyntaxMemo& m) {
        *wordWrap = !*wordWrap;
        m.setWordWrap(*wordWrap);
        // Saves the new state as "True" or "False" so the next new tab reads it.
        WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String,
                     *wordWrap ? QStringLiteral("True") : QStringLiteral("False"), QStringLiteral("WordWrap"));
    }));

    // The menu is parented to the main window and refilled from the active editor each time it is
    // about to show.
    const auto dropDown = [window](QAction* button, void (*fill)(QMenu&, TSyntaxMemo*)) {
        auto* menu = new QMenu(window);
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, window, fill] { fill(*menu, window->activeEditor()); });
        button->setMenu(menu);
    };
    dropDown(c.action(Cmd::BtnUndo), fillUndoMenu);
    dropDown(c.action(Cmd::BtnRedo), fillRedoMenu);
}
