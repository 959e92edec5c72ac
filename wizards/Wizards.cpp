#include "wizards/Wizards.h"

#include "app/TMainForm.h"

void installWizards(TMainForm& form)
{
    (void)form;
}
