#pragma once

class TMainForm;

// The Forms submenu of Insert and the Forms toolbar's buttons: one dialog per
// form element.
void installFormDialogs(TMainForm& form);
