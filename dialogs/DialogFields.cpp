/*
 * Helpers that create dialog widgets with object names and pair each field with a buddy label.
 * label also gives the field an accessible name from its caption; addRow and addGridRow place that
 * label and its field into form and grid layouts. The label is made a child of the field's parent,
 * so the field should have its parent before label is called.
 */
#include "dialogs/DialogFields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace DialogFields {

QLabel* label(const QString& caption, QWidget* field)
{
    auto* l = new QLabel(caption, field->parentWidget());
    l->setBuddy(field);
    // Lists and tables take no name from a buddy label; naming every field
    // here has screen readers read them all alike.
    if (field->accessibleName().isEmpty())
        field->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    return l;
}

void addRow(QFormLayout* form, const QString& caption, QWidget* field)
{
    form->addRow(label(caption, field), field);
}

QLineEdit* lineEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QComboBox* editableCombo(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    // Typed text is not added to the list, no completer fills in items, and the box is sized to 24
    // characters plus an icon rather than to its longest item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(24);
    return box;
}

QComboBox* fixedCombo(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QRadioButton* radioButton(QWidget* parent, const QString& caption, const char* name, bool checked)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setChecked(checked);
    return button;
}

void addGridRow(QGridLayout* grid, int row, const QString& caption, QWidget* field, int span)
{
    grid->addWidget(label(caption, field), row, 0);
    // The label always sits in column 0 and the field starts in column 1, spanning `span` columns.
    grid->addWidget(field, row, 1, 1, span);
}

} // namespace DialogFields
