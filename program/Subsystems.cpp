#include "program/Subsystems.h"

#include "app/Extensions.h"
#include "editing/TagCatalogueSetup.h"
#include "editing/TagCommands.h"

void registerSubsystems()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Each subsystem folder offers one install function; they are added here in
    // the order their menus and hooks should run.
    addExtension(&installTagCommands);
    addExtension(&installTagCatalogue);
}
