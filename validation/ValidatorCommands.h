#pragma once

#include <QString>

class TMainForm;
class THTMLValResultsWindow;

// The editor's side of the validator: registering the bundled one, the
// Validate button and its drop-down, the results window and the summary.
void installValidation(TMainForm& form);

// The address the installation messages and "HTML Validator Web Site" give.
QString validatorWebSite();

// The window's results window; null before its first use.
THTMLValResultsWindow* resultsWindow(TMainForm& form);
// Creates the results window on first use or empties it, then shows it.
THTMLValResultsWindow& ShowResultsWindow(TMainForm& form);

// Validates the active document: checks there is one and a usable validator,
// then checks its file, or the editor's text through a private copy when the
// document has no file of its own or changes not saved yet. A document whose
// results file would be itself ("notes.val") is refused.
void Validate(TMainForm& form);
// Runs the validator on the file and lists the findings of the results file
// the run wrote; true when it did. While it runs the window keeps painting
// and a Cancel ends the run, whose results are then not shown.
bool CheckHTML(TMainForm& form, const QString& fileName);
// Hands the document to the validator's batch wizard when one is installed
// and wanted, else shows the summary of the last validation. Its OK deletes
// the results file only when a run of this window wrote it.
void ReportSummary(TMainForm& form);
