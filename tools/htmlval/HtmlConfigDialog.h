#pragma once

#include "ValidatorOptions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

// "-2": which HTML the validator expects and which checks it makes.
class HtmlConfigDialog : public QDialog {
    Q_OBJECT
public:
    explicit HtmlConfigDialog(const ValidatorOptions& options, QWidget* parent = nullptr);
    // The options given, with this dialog's fields as edited.
    ValidatorOptions options() const;

private:
    ValidatorOptions m_options;
    QComboBox* m_doctype;
    QComboBox* m_encoding;
    QComboBox* m_accessibility;
    QCheckBox* m_proprietary;
    QCheckBox* m_customTags;
    QCheckBox* m_strict;
};
