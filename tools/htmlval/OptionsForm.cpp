/*
 * Builds widgets shared by the option dialogs: choice boxes that keep a stored value behind each
 * label, named check boxes, and a form laid out above OK and Cancel.
 */
#include "OptionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include <algorithm>

QComboBox* choiceBox(const QString& name, const QStringList& labels, const QStringList& values,
                     const QString& current, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // Values are read by label position, so values needs at least labels.size() entries.
    for (qsizetype i = 0; i < labels.size(); ++i)
        box->addItem(labels[i], values[i]);
    // findData gives -1 when no item holds current, and max turns that into the first item.
    box->setCurrentIndex(std::max(0, box->findData(current)));
    return box;
}

QCheckBox* checkBox(const QString& name, const QString& caption, bool checked, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

void setFormWithButtons(QDialog* dialog, QFormLayout* form)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Giving the dialog makes this its layout. The form goes in first, so the buttons sit below
    // it.
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
}
