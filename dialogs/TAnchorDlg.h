#pragma once

#include "dialogs/TagDialog.h"

class QLineEdit;

// "Anchor": a link to an address with its text.
class TAnchorDlg : public TagDialog {
    Q_OBJECT
public:
    TAnchorDlg(QWidget* parent, EditorTarget target);

    QLineEdit* AnchorEdit = nullptr;
    QLineEdit* DescriptionEdit = nullptr;

protected:
    void prepare() override;
    QString composedText() const override;
};
