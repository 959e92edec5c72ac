#include "net/Net.h"

#include "app/TMainForm.h"

void installNet(TMainForm& form)
{
    (void)form;
}
