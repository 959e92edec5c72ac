/*
 * Binds the tag commands into the main form's command table. The Insert and Colour commands, and
 * the Font toolbar buttons through their target commands, end in runTagCommand. It asks
 * tagCommandText for the text around the active editor's selection and replaces the selection with
 * it. The Forms buttons are bound later, from the ActivationUsedFiles hook, to trigger their
 * target commands. Each new document's editor gets a key-release handler that inserts the Enter
 * tags.
 */
#include "editing/TagCommands.h"

#include "app/DocumentTab.h"
#include "app/TMainForm.h"
#include "editing/TagText.h"
#include "platform/TSyntaxMemo.h"

#include <QAction>

namespace {

// Does nothing when there is no active editor or no text for the command; UseHtml4Tags is read on
// each run, so a change takes effect at once.
void runTagCommand(TMainForm& form, Cmd cmd)
{
    platform::TSyntaxMemo* memo = form.activeEditor();
    if (!memo)
        return;
    if (const auto text = tagCommandText(cmd, memo->SelectedText(), form.UseHtml4Tags))
        memo->ReplaceSelection(*text);
}

} // namespace

void installTagCommands(TMainForm& form)
{
    MainCommands& commands = form.commands();
    // Only commands for which tagCommandText gives text are bound (probed with an empty selection
    // and HTML 4 off); the others are left unbound here.
    QList<Cmd> direct = commandRange(Cmd::InsHead, Cmd::InsEmail) + commandRange(Cmd::Colour0, Cmd::Colour15);
    for (Cmd cmd : direct)
        if (tagCommandText(cmd, QString(), false))
            commands.bind(cmd, [&form, cmd] { runTagCommand(form, cmd); });

    // Each Font button's target is worked out once, at binding time.
    for (Cmd button : commandRange(Cmd::FontUnderline, Cmd::FontSubscript))
        commands.bind(button, [&form, target = toolbarButtonTarget(button)] { runTagCommand(form, target); });

    commands.bind(Cmd::JsBrowserInfo, [&form] {
        if (platform::TSyntaxMemo* memo = form.activeEditor())
            memo->ReplaceSelection(browserInfoScript());
    });

    // The Forms buttons open the form dialogs; each is enabled once its
    // dialog's command is there, which is known when every subsystem is in.
    form.onHook(&form, [&form](Hook point) {
        if (point != Hook::ActivationUsedFiles)
            return;
        MainCommands& commands = form.commands();
        for (Cmd button : commandRange(Cmd::FormsReset, Cmd::FormsHidden)) {
            const Cmd target = toolbarButtonTarget(button);
            // A button is bound only when its target exists and it is not bound yet, so a repeat
            // of the hook does not bind it twice.
            if (commands.isBound(target) && !commands.isBound(button))
                commands.bind(button, [&commands, target] { commands.action(target)->trigger(); });
        }
    });

    // The tag goes in when Enter is released, at the caret as it then stands.
    QObject::connect(&form, &TMainForm::documentCreated, &form, [](DocumentTab* tab) {
        platform::TSyntaxMemo* memo = tab->editor();
        // The text comes from the key and modifiers of the release; plain Enter yields nothing and
        // leaves the editor alone.
        QObject::connect(memo, &platform::TSyntaxMemo::keyUp, memo, [memo](int key, Qt::KeyboardModifiers mods) {
            const QString text = enterReleaseText(key, mods);
            if (!text.isEmpty())
                memo->ReplaceSelection(text);
        });
    });
}
