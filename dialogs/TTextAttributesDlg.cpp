/*
 * Builds the Text Attributes dialog: a font family list, an editable base size list, a colour
 * swatch list and ten style check boxes. fields() reads them into TextAttributesFields, and
 * textAttributesText turns them into markup. The check boxes, their captions, their object names
 * and the styles array in the fields all share one index.
 */
#include "dialogs/TTextAttributesDlg.h"

#include "dialogs/ColourSwatches.h"
#include "dialogs/DialogFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QListView>
#include <QStringListModel>

namespace {

// Captions and object names are parallel arrays. Entry i of each belongs to StyleChecks[i] and to
// styles[i] in the fields.
const char* const StyleCaptions[TextStyleCount] = {"&Bold",   "&Emphasized", "&Strong",    "&Underlined", "&Italic",
                                                   "B&linking", "Su&perscript", "Subs&cript", "Bi&g",       "S&mall"};
const char* const StyleNames[TextStyleCount] = {"BoldCheck",     "EmphasizedCheck",  "StrongCheck",
                                                "UnderlinedCheck", "ItalicCheck",     "BlinkingCheck",
                                                "SuperscriptCheck", "SubscriptCheck", "BigCheck",
                                                "SmallCheck"};

// Gives +1 to +7 and then -1 to -7, fourteen entries in that order.
QStringList baseFontSizes()
{
    QStringList sizes;
    for (const char sign : {'+', '-'})
        for (int n = 1; n <= 7; ++n)
            sizes << QLatin1Char(sign) + QString::number(n);
    return sizes;
}

} // namespace

TTextAttributesDlg::TTextAttributesDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Text Attributes"), 1080, std::move(target))
{
    setObjectName(QStringLiteral("TTextAttributesDlg"));
    auto* form = new QFormLayout;
    FontCombo = DialogFields::editableCombo(this, "FontCombo");
    fillFonts(FontCombo, QFontDatabase::families());
    DialogFields::addRow(form, QStringLiteral("&Font"), FontCombo);
    SizeCombo = DialogFields::editableCombo(this, "SizeCombo");
    SizeCombo->addItems(baseFontSizes());
    // Adding items to an empty editable combo makes "+1" current. Clearing the edit text leaves
    // the size empty until the user chooses one.
    SizeCombo->setEditText(QString());
    DialogFields::addRow(form, QStringLiteral("&Base Font Size"), SizeCombo);
    ColourCombo = ColourSwatches::list(this, "ColourCombo");
    DialogFields::addRow(form, QStringLiteral("&Text Colour"), ColourCombo);

    auto* styles = new QGroupBox(QStringLiteral("Styles"), this);
    auto* grid = new QGridLayout(styles);
    for (int i = 0; i < TextStyleCount; ++i) {
        StyleChecks[i] = new QCheckBox(QLatin1String(StyleCaptions[i]), styles);
        StyleChecks[i]->setObjectName(QLatin1String(StyleNames[i]));
        // Two columns: style i goes to row i/2 and column i%2. For example, i=5 (Blinking) lands
        // at row 2, column 1, and the ten boxes fill five rows.
        grid->addWidget(StyleChecks[i], i / 2, i % 2);
    }
    form->addRow(styles);
    finish(form);
}

void TTextAttributesDlg::fillFonts(QComboBox* box, const QStringList& families)
{
    // One model of all names at once, and a list that does not measure each
    // entry: thousands of families fill and drop down without a pause.
    box->setModel(new QStringListModel(families, box));
    // The cast checks that the drop-down view is a list view before using a list-only setting.
    if (auto* list = qobject_cast<QListView*>(box->view()))
        list->setUniformItemSizes(true);
    // With no families there is no current entry, so the font text reads empty.
    box->setCurrentIndex(families.isEmpty() ? -1 : 0);
}

void TTextAttributesDlg::prepare()
{
    FontCombo->setFocus();
}

TextAttributesFields TTextAttributesDlg::fields() const
{
    TextAttributesFields f;
    f.font = FontCombo->currentText();
    f.size = SizeCombo->currentText();
    f.colour = ColourSwatches::chosenName(ColourCombo);
    for (int i = 0; i < TextStyleCount; ++i)
        f.styles[i] = StyleChecks[i]->isChecked();
    return f;
}

QString TTextAttributesDlg::composedText() const
{
    return textAttributesText(fields());
}
