#pragma once

#include <functional>
#include <vector>

class TMainForm;

// A subsystem's part of the main window. Each extension is called once for
// every main window, after the window's own commands are bound and before its
// start-up steps run, so it can bind its commands and connect to the window's
// hooks (TMainForm::onHook, documentCreated, documentClosing).
using Extension = std::function<void(TMainForm&)>;

// Adds an extension for the main windows created from now on.
void addExtension(Extension extension);
// Removes every extension (tests start from a bare window).
void clearExtensions();
const std::vector<Extension>& extensions();
