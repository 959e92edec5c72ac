#include "dialogs/Dialogs.h"

#include "app/TMainForm.h"

void installDialogs(TMainForm& form)
{
    Q_UNUSED(form);
}
