#pragma once

class TMainForm;

// The tag dialogs: binds each dialog command of the Insert menus and toolbars
// to the dialog that composes its tag. Dialogs are made when their command
// runs and destroyed when they close.
void installDialogs(TMainForm& form);
