/*
 * Declares the check-box dialog together with the plain struct and text function it feeds. The tag
 * text can therefore be built from a CheckBoxFields without any widgets.
 */
#pragma once

#include "dialogs/TagDialog.h"

class QCheckBox;
class QLineEdit;

struct CheckBoxFields {
    QString name;
    QString value;
    // A default-built CheckBoxFields gives a tag without CHECKED.
    bool checked = false;
};
// "<INPUT TYPE=\"checkbox\" NAME=\"..\" VALUE=\"..\"" + " CHECKED" when ticked + ">".
QString checkBoxText(const CheckBoxFields& fields);

// Insert > Forms > Check Box.
class TCheckBoxDlg : public TagDialog {
    Q_OBJECT
public:
    TCheckBoxDlg(QWidget* parent, EditorTarget target);
    CheckBoxFields fields() const;

protected:
    void prepare() override;
    // Rebuilt from the live widgets on every call; no copy of the text is kept.
    QString composedText() const override { return checkBoxText(fields()); }

private:
    QLineEdit* m_name;
    QLineEdit* m_value;
    QCheckBox* m_checked;
};
