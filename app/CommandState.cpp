#include "app/CommandState.h"

namespace {

void add(CommandStates& states, std::initializer_list<Cmd> cmds, bool on)
{
    for (Cmd cmd : cmds)
        states.append({cmd, on});
}

} // namespace

bool isToolbarGroup(Cmd cmd)
{
    return cmd == Cmd::FontUnderline || cmd == Cmd::FormsReset || cmd == Cmd::JsBrowserInfo || cmd == Cmd::Colour0;
}

QList<Cmd> toolbarGroup(Cmd first)
{
    switch (first) {
    case Cmd::FontUnderline: return commandRange(Cmd::FontUnderline, Cmd::FontSubscript);
    case Cmd::FormsReset: return commandRange(Cmd::FormsReset, Cmd::FormsHidden);
    case Cmd::JsBrowserInfo: return commandRange(Cmd::JsBrowserInfo, Cmd::JsBrowserInfo);
    case Cmd::Colour0: return commandRange(Cmd::Colour0, Cmd::Colour15);
    default: return {first};
    }
}

CommandRefresh refreshCommandState(const CommandStateInput& in)
{
    CommandRefresh out;
    CommandStates& s = out.states;
    if (in.tabCount > 0 && !in.previewActive) {
        add(s, {Cmd::EditSelectAll, Cmd::BtnSpell, Cmd::BtnBareHtml, Cmd::BtnRemoveTag, Cmd::BtnWordWrap,
                Cmd::BtnIndent, Cmd::BtnUnindent, Cmd::BtnValidate, Cmd::Colour0, Cmd::MenuEdit,
                Cmd::MenuInsert, Cmd::FileInsert, Cmd::OptBareHtml, Cmd::OptRemoveTag, Cmd::ToolsStyleSheet,
                Cmd::FileClose, Cmd::EdClose, Cmd::ToolsSpell, Cmd::EdSaveAll, Cmd::BtnSaveAll},
            true);
        // Switched off while no tab is open (the Edit menu then stays open for Paste).
        add(s, {Cmd::EditDelete, Cmd::EditFind, Cmd::EditReplace, Cmd::EditIndent, Cmd::EditUnindent}, true);
        add(s, {Cmd::BtnSave}, !in.clean);
        // Only the buttons of visible toolbars are switched; the window applies that.
        add(s, {Cmd::FormsReset, Cmd::JsBrowserInfo, Cmd::FontUnderline}, true);
        add(s, {Cmd::BtnUndo, Cmd::EditUndo}, in.canUndo);
        add(s, {Cmd::BtnRedo}, in.canRedo);
        add(s, {Cmd::EditPaste, Cmd::EdPaste, Cmd::BtnPaste}, in.clipboardHasText);
        add(s, {Cmd::EditCut, Cmd::EdCut, Cmd::EditCopy, Cmd::EdCopy, Cmd::BtnCut, Cmd::BtnCopy},
            in.hasSelection);
        add(s, {Cmd::FileSave, Cmd::EdSave, Cmd::FileSaveTemplate, Cmd::FileSaveRTF}, !in.clean);
        out.setModifiedPanel = true;
        out.modified = !in.clean;
        return out;
    }

    // The editor menu's Save and Save All go with the File menu's and the buttons: nothing to save.
    add(s, {Cmd::BtnSpell, Cmd::BtnValidate, Cmd::BtnBareHtml, Cmd::BtnRemoveTag, Cmd::FileSave, Cmd::BtnSaveAll,
            Cmd::EdSave, Cmd::EdSaveAll,
            Cmd::FileSaveTemplate, Cmd::FileSaveRTF, Cmd::BtnSave, Cmd::EditSelectAll, Cmd::BtnUndo,
            Cmd::BtnWordWrap, Cmd::BtnIndent, Cmd::BtnUnindent, Cmd::Colour0, Cmd::MenuInsert, Cmd::FileInsert,
            Cmd::OptBareHtml, Cmd::ToolsStyleSheet, Cmd::OptRemoveTag, Cmd::FileClose, Cmd::EdClose,
            Cmd::FileSaveAs, Cmd::ToolsSpell, Cmd::FormsReset, Cmd::JsBrowserInfo, Cmd::FontUnderline},
        false);
    if (in.tabCount == 0) {
        // Paste opens a new document, so with no tab it works from the keyboard,
        // both menus and the button, following the clipboard; the Edit menu
        // stays open for it, with everything else in it off.
        add(s, {Cmd::MenuEdit}, true);
        add(s, {Cmd::EditUndo, Cmd::EditCut, Cmd::EditCopy, Cmd::EditDelete, Cmd::EditFind, Cmd::EditReplace,
                Cmd::EditIndent, Cmd::EditUnindent, Cmd::EdCut, Cmd::EdCopy, Cmd::BtnCut, Cmd::BtnCopy},
            false);
        add(s, {Cmd::EditPaste, Cmd::EdPaste, Cmd::BtnPaste}, in.clipboardHasText);
    } else {
        // The preview tab: nothing to paste into.
        add(s, {Cmd::MenuEdit, Cmd::EditPaste, Cmd::EdPaste, Cmd::BtnPaste}, false);
    }
    return out;
}

CommandStates mainMenuState(int tabCount)
{
    // The Edit menu is the refresh's alone: it stays open with no tab, for Paste.
    CommandStates s;
    add(s, {Cmd::FileClose, Cmd::FileCloseAll, Cmd::EdClose, Cmd::EdCloseAll, Cmd::OptBareHtml,
            Cmd::FileSaveTemplate, Cmd::FileSaveRTF, Cmd::FileSaveAs, Cmd::FilePrint, Cmd::BtnPrint,
            Cmd::BtnBareHtml, Cmd::BtnRemoveTag, Cmd::BtnPreview, Cmd::BtnValidate, Cmd::OptRemoveTag,
            Cmd::MenuInsert, Cmd::MenuTools, Cmd::BtnWordWrap, Cmd::BtnIndent, Cmd::BtnUnindent},
        tabCount > 0);
    return s;
}
