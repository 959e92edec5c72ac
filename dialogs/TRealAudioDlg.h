/*
 * Declares the RealAudio dialog, with public widget pointers that the constructor fills, a
 * fields() reader and a composedText override.
 */
#pragma once

#include "dialogs/MediaText.h"
#include "dialogs/TagDialog.h"

#include <array>

class NumberField;
class QCheckBox;
class QLineEdit;

// "RealAudio": one embedded player part per ticked control.
class TRealAudioDlg : public TagDialog {
    Q_OBJECT
public:
    TRealAudioDlg(QWidget* parent, EditorTarget target);

    RealAudioFields fields() const;

    QLineEdit* FileEdit = nullptr;
    QPushButton* BrowseBtn = nullptr;
    NumberField* WidthEdit = nullptr;
    NumberField* HeightEdit = nullptr;
    // Value-initialised to null pointers; entry i is the checkbox for RealAudioControls[i].
    std::array<QCheckBox*, RealAudioControlCount> ControlChecks{};
    QCheckBox* AutoStartCheck = nullptr;

protected:
    void prepare() override;
    QString composedText() const override;
};
