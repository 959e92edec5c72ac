#pragma once

#include <QStringList>

class QCheckBox;
class QComboBox;
class QDialog;
class QFormLayout;
class QWidget;

// The pieces the validator's option screens are built from.

// A drop-down of labels standing for values, showing `current` (else the first).
QComboBox* choiceBox(const QString& name, const QStringList& labels, const QStringList& values,
                     const QString& current, QWidget* parent);
QCheckBox* checkBox(const QString& name, const QString& caption, bool checked, QWidget* parent);
// Lays the dialog out as the form above an OK and Cancel row.
void setFormWithButtons(QDialog* dialog, QFormLayout* form);
