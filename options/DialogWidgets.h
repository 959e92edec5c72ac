#pragma once

#include <QString>

class QBoxLayout;
class QCheckBox;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// Small builders for the option dialogs' controls, named so tests find them.
QCheckBox* checkBox(QWidget* parent, const QString& caption, const char* name, const QString& hint = QString());
QSpinBox* numberField(QWidget* parent, int min, int max, const char* name);
QPushButton* button(QWidget* parent, const QString& caption, const char* name);
// The layout of a page of the Configure dialog, its description on top.
QVBoxLayout* pageLayout(QWidget* page, const QString& description);
// The row of buttons under a dialog's pages, pushed to the right.
void addButtonRow(QBoxLayout* layout, QPushButton* ok, QPushButton* cancel, QPushButton* help);
// A confirmation box with Yes, No and Cancel; true on Yes.
bool confirmed(const QString& text);
