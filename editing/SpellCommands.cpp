/*
 * Hooks the spell checker's set-up to the start-up and configuration events, and binds the menu
 * command and the toolbar button to one check action. Each check builds a new engine from the
 * current settings and a new decider, so Ignore All and Change All last for a single run only.
 */
#include "editing/SpellCommands.h"

#include "app/TMainForm.h"
#include "editing/HunspellSpellEngine.h"
#include "editing/SpellCheck.h"
#include "editing/SpellSetup.h"
#include "editing/TSpellDialog.h"

namespace {

SpellDeciderFactory& deciderFactory()
{
    // A function-local static that starts empty, which means the dialog is used.
    static SpellDeciderFactory factory;
    return factory;
}

std::unique_ptr<SpellDecider> makeDecider(QWidget* owner)
{
    // An empty std::function tests false, so after a reset the TSpellDialog is built again.
    if (deciderFactory())
        return deciderFactory()(owner);
    return std::make_unique<TSpellDialog>(owner);
}

} // namespace

void setSpellDeciderFactory(SpellDeciderFactory factory)
{
    deciderFactory() = std::move(factory);
}

void installSpelling(TMainForm& main)
{
    main.onHook(&main, [](Hook point) {
        if (point == Hook::StartupSpellChecker || point == Hook::ConfigurationWritten)
            SetUpSpellChecker();
    });
    TMainForm* window = &main;
    const auto check = [window] {
        platform::TSyntaxMemo* memo = window->activeEditor();
        // With no active editor the command does nothing.
        if (!memo)
            return;
        HunspellSpellEngine engine(spellSettings());
        const std::unique_ptr<SpellDecider> decider = makeDecider(window);
        checkSpelling(*memo, engine, *decider);
    };
    main.commands().bind(Cmd::ToolsSpell, check);
    main.commands().bind(Cmd::BtnSpell, check);
}
