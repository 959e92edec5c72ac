#pragma once

class TMainForm;

// The catalogue and the auto-correct list of a main window: both are filled
// when a document tab is made while no other tab is open, the catalogue's
// hot key works in every document, and closing a document empties the
// auto-correct list.
void installTagCatalogue(TMainForm& form);
