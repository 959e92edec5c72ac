/*
 * Declares the hidden-field dialog and its data: HiddenFieldFields carries the name and value from
 * fields() to hiddenFieldText, which composedText() calls to produce the tag.
 */
#pragma once

#include "dialogs/TagDialog.h"

class QLineEdit;

struct HiddenFieldFields {
    QString name;
    QString value;
};
// "<INPUT TYPE=\"hidden\" NAME=\"" + name + "\" VALUE=\"" + value + "\">".
QString hiddenFieldText(const HiddenFieldFields& fields);

// Insert > Forms > Hidden Field.
class THiddenFieldDlg : public TagDialog {
    Q_OBJECT
public:
    THiddenFieldDlg(QWidget* parent, EditorTarget target);
    HiddenFieldFields fields() const;

protected:
    void prepare() override;
    QString composedText() const override { return hiddenFieldText(fields()); }

private:
    QLineEdit* m_name;
    QLineEdit* m_value;
};
