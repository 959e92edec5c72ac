#pragma once

class TMainForm;

// "Ta&ble", "&Frame" and "Frame&Set" of Insert, Structure.
void installTableDialogs(TMainForm& form);
