#pragma once

#include "ValidatorOptions.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

// "-1": the validator's program options.
class ProgramOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProgramOptionsDialog(const ValidatorOptions& options, QWidget* parent = nullptr);
    // The options given, with this dialog's fields as edited.
    ValidatorOptions options() const;

private:
    ValidatorOptions m_options;
    QLineEdit* m_registrationName;
    QCheckBox* m_reportComments;
    QCheckBox* m_reportWarnings;
};
