/*
 * Binds the Find and Replace commands to open their dialog for the active editor, doing nothing
 * when there is none. Each dialog is found by object name among the window's direct children, or
 * made when none is found. The dialog starts with the editor's selection, or with the remembered
 * search when nothing is selected.
 */
#include "editing/FindReplace.h"

#include "app/DocumentTab.h"
#include "app/TMainForm.h"
#include "editing/SearchHistory.h"
#include "editing/TEdFindDlg.h"
#include "editing/TEdReplDlg.h"
#include "platform/TSyntaxMemo.h"

#include <memory>

namespace {

// What the commands hand their dialog when nothing is selected.
struct RememberedSearch {
    QString text;
    SearchOptions options;
};

} // namespace

TEdFindDlg* findDialog(TMainForm& main)
{
    if (auto* dlg = main.findChild<TEdFindDlg*>(QStringLiteral("EdFindDlg"), Qt::FindDirectChildrenOnly))
        return dlg;
    return new TEdFindDlg(main, history::filePath());
}

TEdReplDlg* replaceDialog(TMainForm& main)
{
    if (auto* dlg = main.findChild<TEdReplDlg*>(QStringLiteral("EdReplDlg"), Qt::FindDirectChildrenOnly))
        return dlg;
    return new TEdReplDlg(main, history::filePath());
}

void installFindReplace(TMainForm& main)
{
    // One search state is shared by the hook and both commands; the StartupFindReplace hook clears
    // it.
    auto remembered = std::make_shared<RememberedSearch>();
    TMainForm* window = &main;
    main.onHook(&main, [window, remembered](Hook point) {
        if (point == Hook::StartupFindReplace)
            *remembered = {};
    });

    // Turns a dialog getter into a command handler that holds copies of the window pointer and the
    // shared state.
    const auto open = [window, remembered](auto dialog) {
        return [window, remembered, dialog] {
            platform::TSyntaxMemo* memo = window->activeEditor();
            if (!memo)
                return;
            auto* dlg = dialog(*window);
            const QString selected = memo->SelectedText();
            dlg->Open(selected.isEmpty() ? remembered->text : selected, remembered->options, memo);
        };
    };
    main.commands().bind(Cmd::EditFind, open(findDialog));
    main.commands().bind(Cmd::EditReplace, open(replaceDialog));
}
