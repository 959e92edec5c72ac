#pragma once

class TMainForm;

// Tools > Style Sheet: the style sheet editor, writing into the active
// document or, with none open, into a new one.
void installStyleSheetEditor(TMainForm& form);
