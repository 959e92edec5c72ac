#include "program/Subsystems.h"

#include "app/Extensions.h"
#include "editing/FindReplace.h"
#include "editing/StructureCommands.h"

void registerSubsystems()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Each subsystem folder offers one install function; they are added here in
    // the order their menus and hooks should run.
    addExtension(&installStructureCommands);
    addExtension(&installFindReplace);
}
