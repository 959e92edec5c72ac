#include "wizards/Wizards.h"

#include "app/TMainForm.h"
#include "wizards/NewItems.h"

void installWizards(TMainForm& form)
{
    (void)form;
    installNewItems(form);
}
