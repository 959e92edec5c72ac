#pragma once

class TMainForm;

// The page wizards, page generators, the New dialog, templates and the
// JavaScript library: binds their commands on the main window.
void installWizards(TMainForm& form);
