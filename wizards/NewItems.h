#pragma once

#include "wizards/TNewItems.h"

class QWidget;
class TMainForm;

// Binds the New dialog, the New button's menu of new files, "Save as
// Template" and the JavaScript library to the main window.
void installNewItems(TMainForm& form);

// Shows the New dialog on one of its pages.
void runNewItems(TMainForm& form, TNewItems::Page page = TNewItems::Page::Files);
// Shows the JavaScript library.
void runJavaScripts(TMainForm& form);
