#pragma once

#include "dialogs/FrameText.h"
#include "dialogs/TagDialog.h"

#include <array>

class QComboBox;

// "FrameSet": a FRAMESET tag from up to five row and five column sizes.
class TFrameSetDlg : public TagDialog {
    Q_OBJECT
public:
    TFrameSetDlg(QWidget* parent, EditorTarget target);

    FrameSetFields fields() const;

    std::array<QComboBox*, 5> RowCombos{};
    std::array<QComboBox*, 5> ColumnCombos{};

protected:
    void apply() override;
    QString composedText() const override;
};
