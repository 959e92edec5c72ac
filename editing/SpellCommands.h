#pragma once

#include <functional>
#include <memory>

class QWidget;
class SpellDecider;
class TMainForm;

// The spell checker: set up at start-up and after the Configure dialog wrote
// its pages; the "S&pell Checker" command and toolbar button check the active
// document.
void installSpelling(TMainForm& main);

// Who answers the check's questions: the spelling dialog unless a test put a
// script in its place (an empty function restores the dialog).
using SpellDeciderFactory = std::function<std::unique_ptr<SpellDecider>(QWidget* owner)>;
void setSpellDeciderFactory(SpellDeciderFactory factory);
