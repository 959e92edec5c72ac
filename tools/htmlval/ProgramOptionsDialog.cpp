/*
 * Builds the program-options dialog: a registration name field and two check boxes, filled from
 * the options it is given and laid out with the shared form helpers. options() returns a copy of
 * those options with only these three fields read back from the widgets, so the HTML configuration
 * fields pass through unchanged.
 */
#include "ProgramOptionsDialog.h"

#include "OptionsForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

ProgramOptionsDialog::ProgramOptionsDialog(const ValidatorOptions& options, QWidget* parent)
    : QDialog(parent), m_options(options)
{
    setObjectName(QStringLiteral("ProgramOptionsDialog"));
    setWindowTitle(tr("HTML Validator - Program Options"));

    m_registrationName = new QLineEdit(options.registrationName, this);
    m_registrationName->setObjectName(QStringLiteral("RegistrationName"));
    m_reportComments = checkBox(QStringLiteral("ReportComments"), tr("Report &comments (hints about the markup)"),
                                options.reportComments, this);
    m_reportWarnings = checkBox(QStringLiteral("ReportWarnings"), tr("Report &warnings"), options.reportWarnings, this);

    auto* form = new QFormLayout;
    form->addRow(tr("&Registered to:"), m_registrationName);
    form->addRow(m_reportComments);
    form->addRow(m_reportWarnings);
    setFormWithButtons(this, form);
}

ValidatorOptions ProgramOptionsDialog::options() const
{
    // Starting from the stored copy keeps every field this dialog does not show.
    ValidatorOptions o = m_options;
    o.registrationName = m_registrationName->text();
    o.reportComments = m_reportComments->isChecked();
    o.reportWarnings = m_reportWarnings->isChecked();
    return o;
}
