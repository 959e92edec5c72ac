#pragma once

class TMainForm;

// "An&chor", "&Attributes", "&Image...", "&Graphic...", "Mar&quee",
// "Bac&kground Sound" and "&Real Audio..." of the Insert menus.
void installMediaDialogs(TMainForm& form);

// "&Graphic...": an IMG tag for a picture chosen in the graphics folder.
void insertGraphic(TMainForm& form);
