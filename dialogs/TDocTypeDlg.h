#pragma once

#include "dialogs/TagDialog.h"

class QComboBox;

// The document types offered, in list order.
QStringList docTypes();

// Insert > Misc Tags > DocType: writes the field's text as it stands.
class TDocTypeDlg : public TagDialog {
    Q_OBJECT
public:
    TDocTypeDlg(QWidget* parent, EditorTarget target);

protected:
    void prepare() override;
    QString composedText() const override;

private:
    QComboBox* m_docType;
};
