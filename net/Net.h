#pragma once

class TMainForm;

// The Internet commands: Open from the Net, the update check and the
// Internet Links submenu.
void installNet(TMainForm& form);
