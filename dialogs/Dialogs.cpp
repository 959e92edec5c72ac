#include "dialogs/Dialogs.h"

#include "app/TMainForm.h"
#include "dialogs/Pickers.h"

void installDialogs(TMainForm& form)
{
    installPickers(form);
}
