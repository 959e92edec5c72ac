/*
 * Installs the New-dialog items and binds the ICQ insert command to its wizard on the main form.
 */
#include "wizards/Wizards.h"

#include "app/TMainForm.h"
#include "wizards/NewItems.h"
#include "wizards/TICQWizard.h"

void installWizards(TMainForm& form)
{
    (void)form;
    installNewItems(form);
    form.commands().bind(Cmd::InsIcq, [&form] { runIcqWizardCommand(form); });
}
