/*
 * Adds each subsystem's install function to the main window's extensions in a fixed order, guarded
 * so that a second call does nothing.
 */
#include "program/Subsystems.h"

#include "app/AutoSave.h"
#include "app/Extensions.h"
#include "app/FileCommands.h"
#include "app/RecentFiles.h"
#include "app/SoundEvents.h"
#include "automation/AutomationStart.h"
#include "dialogs/Dialogs.h"
#include "editing/FindReplace.h"
#include "editing/SpellCommands.h"
#include "editing/StructureCommands.h"
#include "editing/TagCatalogueSetup.h"
#include "editing/TagCommands.h"
#include "options/Options.h"
#include "preview/DocumentPreview.h"
#include "preview/LocalFiles.h"
#include "preview/Stylist.h"
#include "validation/ValidatorCommands.h"
#include "wizards/Wizards.h"
#include "net/Net.h"

void registerSubsystems()
{
    // A function-local flag: the first call sets it before adding anything, and any later call
    // returns at once, so no install function is added twice.
    static bool done = false;
    if (done)
        return;
    done = true;
    // Each subsystem folder offers one install function; they are added here in
    // the order their menus and hooks should run.
    addExtension(&installStructureCommands);
    addExtension(&installFindReplace);
    addExtension(&installRecentFiles);
    addExtension(&installFileCommands);
    addExtension(&installAutoSave);
    addExtension(&installSoundEvents);
    addExtension(&installTagCommands);
    addExtension(&installTagCatalogue);
    addExtension(&installDialogs);
    addExtension(&installWizards);
    addExtension(&installNet);
    addExtension(&installSpelling);
    addExtension(&installPreview);
    // Binds the stylist command and its drop-down menu, from preview/Stylist.
    addExtension(&installStylist);
    addExtension(&installLocalFiles);
    addExtension(&installValidation);
    addExtension(&installAutomation);
    addExtension(&installOptions);
}
