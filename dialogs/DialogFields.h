#pragma once

#include <QString>

class QComboBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// Builders for the fields of the tag dialogs. A label is always its field's
// buddy: Alt and the caption's underlined letter reach the field, and a screen
// reader reads the caption as the field's name. Create fields in the order of
// the layout (top to bottom, left to right): the tab order is creation order.
namespace DialogFields {

// A label for `field` (its buddy), as a sibling of the field.
QLabel* label(const QString& caption, QWidget* field);
// A row of a form layout: the caption's label and the field.
void addRow(QFormLayout* form, const QString& caption, QWidget* field);
// A row of a grid: the caption's label in the first column, the field beside
// it spanning `span` columns.
void addGridRow(QGridLayout* grid, int row, const QString& caption, QWidget* field, int span = 1);
QLineEdit* lineEdit(QWidget* parent, const char* name);
// An editable drop-down that keeps the text as typed (no completion that
// swaps in an entry of another case, no inserting on Enter: the field
// history decides what joins the list).
QComboBox* editableCombo(QWidget* parent, const char* name);
// A fixed list.
QComboBox* fixedCombo(QWidget* parent, const char* name);
QRadioButton* radioButton(QWidget* parent, const QString& caption, const char* name, bool checked = false);

} // namespace DialogFields
