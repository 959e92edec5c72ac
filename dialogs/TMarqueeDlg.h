/*
 * Declares the Marquee dialog. Its widget pointers are public and filled in by the constructor;
 * fields() gathers their values into MarqueeFields, and composedText turns those into text through
 * marqueeText.
 */
#pragma once

#include "dialogs/MediaText.h"
#include "dialogs/TagDialog.h"

class NumberField;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Marquee": scrolling text with its colour, size, motion and repeats.
class TMarqueeDlg : public TagDialog {
    Q_OBJECT
public:
    TMarqueeDlg(QWidget* parent, EditorTarget target);

    MarqueeFields fields() const;

    // Each pointer is null until the constructor creates its widget with the dialog as parent.
    QLineEdit* TextEdit = nullptr;
    QComboBox* BackgroundCombo = nullptr;
    QComboBox* AlignCombo = nullptr;
    QComboBox* BehaviorCombo = nullptr;
    QComboBox* DirectionCombo = nullptr;
    QComboBox* HeightCombo = nullptr;
    QComboBox* WidthCombo = nullptr;
    NumberField* ScrollAmountEdit = nullptr;
    NumberField* ScrollDelayEdit = nullptr;
    NumberField* HSpaceEdit = nullptr;
    NumberField* VSpaceEdit = nullptr;
    NumberField* LoopEdit = nullptr;
    QCheckBox* InfiniteCheck = nullptr;

protected:
    void prepare() override;
    QString composedText() const override;
};
