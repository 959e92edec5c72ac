#pragma once

#include "dialogs/MediaText.h"
#include "dialogs/TagDialog.h"

#include <array>

class QCheckBox;
class QComboBox;

// "Text Attributes": a FONT tag with its face, size and colour around the
// chosen style tags.
class TTextAttributesDlg : public TagDialog {
    Q_OBJECT
public:
    TTextAttributesDlg(QWidget* parent, EditorTarget target);

    TextAttributesFields fields() const;
    // Fills the font list with the families given, the first one chosen.
    static void fillFonts(QComboBox* box, const QStringList& families);

    QComboBox* FontCombo = nullptr;
    QComboBox* SizeCombo = nullptr;
    QComboBox* ColourCombo = nullptr;
    std::array<QCheckBox*, TextStyleCount> StyleChecks{};

protected:
    void prepare() override;
    QString composedText() const override;
};
