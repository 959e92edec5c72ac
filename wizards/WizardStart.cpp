#include "wizards/WizardStart.h"

bool startNewItem(TMainForm& form, NewItem item, QWidget* parent)
{
    (void)form;
    (void)item;
    (void)parent;
    return false;
}

QStringList newItemPreview(NewItem item)
{
    (void)item;
    return {};
}
