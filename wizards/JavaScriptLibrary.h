#pragma once

#include <QString>
#include <QStringList>

// The ready-made scripts of the JavaScripts dialog. Each is a piece of a
// page's body: its markup followed by the script working on it. The script
// finds its markup as the element just before itself, so a page can hold a
// script more than once and nothing clashes with the page's own names.

// The scripts' names, in the dialog's order: "Clock", "Timer", "Search Pad",
// "Animated Buttons", "ISP Cost Calculator", "Popup Window", "Jump List".
QStringList javaScriptNames();

// The text put into a document for the script at `index`: a comment naming
// it, the markup and the script, lines ended by CR LF. Empty for an index
// out of range.
QString javaScriptInsertion(int index);

enum class ScriptPreviewMode { WholePage, SeparateFrame };

// The preview page of the script at `index`: the script alone in a page, or
// that page shown in a frame of a page naming the script.
QString javaScriptPreviewPage(int index, ScriptPreviewMode mode);
