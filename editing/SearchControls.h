#pragma once

#include "editing/TextSearch.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QWidget;

// Controls both search dialogs share.
namespace searchcontrols {

struct OptionBoxes {
    QCheckBox* caseSensitive;
    QCheckBox* wholeWords;
    QCheckBox* regularExpression;
    QRadioButton* forward;
    QRadioButton* back;
};

// An editable history drop-down: Enter presses the dialog's default button
// instead of adding the text to the list.
QComboBox* historyBox(QWidget* parent);

// The " Options " and " Direction " groups.
QGroupBox* optionsGroup(const QString& title, OptionBoxes& boxes, QWidget* parent);
QGroupBox* directionGroup(const QString& title, OptionBoxes& boxes, QWidget* parent);

SearchOptions read(const OptionBoxes& boxes);
void show(const OptionBoxes& boxes, const SearchOptions& options);

// Refuses a search text the search cannot use, telling the user why: an empty
// text (with the given message) or a regular expression that does not compile.
bool usable(const QString& text, const SearchOptions& options, const QString& emptyMessage);

} // namespace searchcontrols
