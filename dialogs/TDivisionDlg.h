#pragma once

#include "dialogs/TagDialog.h"

class QCheckBox;
class QComboBox;

struct DivisionFields {
    QString divClass, align, clear;
    bool noWrap = false;
};
// "<DIV CLASS=" class " ALIGN=" align " CLEAR=" clear [" NOWRAP"] "></DIV>", values unquoted.
QString divisionText(const DivisionFields& fields);

// Insert > Structure > Division; its three drop-downs keep histories.
class TDivisionDlg : public TagDialog {
    Q_OBJECT
public:
    TDivisionDlg(QWidget* parent, EditorTarget target);
    DivisionFields fields() const;

protected:
    QString composedText() const override { return divisionText(fields()); }

private:
    QComboBox* m_class;
    QComboBox* m_align;
    QComboBox* m_clear;
    QCheckBox* m_noWrap;
};
