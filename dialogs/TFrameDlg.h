/*
 * Declares the Frames dialog. Its widgets are public fields that stay null until the constructor
 * creates them, so code outside the class can reach the combos, browse buttons, margin edits and
 * scrolling buttons directly.
 */
#pragma once

#include "dialogs/FrameText.h"
#include "dialogs/TagDialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

// "Frames": one FRAME tag; source and name remember what was typed in them.
class TFrameDlg : public TagDialog {
    Q_OBJECT
public:
    TFrameDlg(QWidget* parent, EditorTarget target);

    FrameFields fields() const;

    QComboBox* SourceCombo = nullptr;
    QPushButton* SourceBrowseBtn = nullptr;
    QComboBox* NameCombo = nullptr;
    QPushButton* NameBrowseBtn = nullptr;
    QLineEdit* MarginWidthEdit = nullptr;
    QLineEdit* MarginHeightEdit = nullptr;
    QRadioButton* NoRadio = nullptr;
    QRadioButton* YesRadio = nullptr;
    QRadioButton* AutoRadio = nullptr;

protected:
    void prepare() override;
    QString composedText() const override;
};
