#include "ProgramOptionsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

ProgramOptionsDialog::ProgramOptionsDialog(const ValidatorOptions& options, QWidget* parent)
    : QDialog(parent), m_options(options)
{
    setObjectName(QStringLiteral("ProgramOptionsDialog"));
    setWindowTitle(tr("HTML Validator - Program Options"));

    m_registrationName = new QLineEdit(options.registrationName, this);
    m_registrationName->setObjectName(QStringLiteral("RegistrationName"));
    m_reportComments = new QCheckBox(tr("Report &comments (hints about the markup)"), this);
    m_reportComments->setObjectName(QStringLiteral("ReportComments"));
    m_reportComments->setChecked(options.reportComments);
    m_reportWarnings = new QCheckBox(tr("Report &warnings"), this);
    m_reportWarnings->setObjectName(QStringLiteral("ReportWarnings"));
    m_reportWarnings->setChecked(options.reportWarnings);

    auto* form = new QFormLayout;
    form->addRow(tr("&Registered to:"), m_registrationName);
    form->addRow(m_reportComments);
    form->addRow(m_reportWarnings);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

ValidatorOptions ProgramOptionsDialog::options() const
{
    ValidatorOptions o = m_options;
    o.registrationName = m_registrationName->text();
    o.reportComments = m_reportComments->isChecked();
    o.reportWarnings = m_reportWarnings->isChecked();
    return o;
}
