/*
 * The Style Sheets dialog edits one sheet's font, text and media settings, loads and saves sheets
 * as files in a sheet folder, and inserts the sheet's text into the editor. sheetRecord and
 * sheetFields convert between the dialog's text values and the stored record, which keeps list
 * positions plus the font name. The constructor ends with clearFields(0), which refills every list
 * and the sheet list. Choosing a sheet loads it and sets m_loaded, and New offers to save a loaded
 * sheet first. On OK, confirmOk decides m_saveOnOk and apply saves if asked, then inserts the
 * text.
 */
#include "dialogs/TStyleSheetDlg.h"

#include "app/ExceptionHandler.h"
#include "dialogs/ColourSwatches.h"
#include "dialogs/DialogFields.h"
#include "platform/Error.h"
#include "platform/FolderFiles.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

using platform::Prompts;

namespace {

// A negative or too-large index, such as -1 from a value not found, gives an empty string instead
// of failing.
QString at(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

// The unit is stored as its position in StyleSheet::units(). A unit not in that list becomes -1,
// which fromSheet turns back into an empty unit.
SheetMeasure toSheet(const StyleSheet::Measure& m)
{
    return {m.number, int(StyleSheet::units().indexOf(m.unit))};
}

StyleSheet::Measure fromSheet(const SheetMeasure& m)
{
    return {m.number, at(StyleSheet::units(), m.unit)};
}

// Each entry is a swatch icon plus a name, in colours() order, so a combo index is also an index
// into colours(); updatePreview depends on that.
void fillColours(QComboBox* box)
{
    for (const StyleSheet::Colour& c : StyleSheet::colours())
        box->addItem(ColourSwatches::swatch(c.rgb), QLatin1String(c.name));
}

void refill(QComboBox* box, const QStringList& entries)
{
    box->clear();
    box->addItems(entries);
    // Index -1 leaves nothing chosen, so currentText is empty until the user picks an entry.
    box->setCurrentIndex(-1);
}

} // namespace

// Each list value is stored as its position, or -1 when it is not in its list. The font keeps both
// its position in the sorted installed fonts and its name.
SheetRecord sheetRecord(const StyleSheet::Fields& f, const QStringList& fonts)
{
    SheetRecord r;
    r.size = toSheet(f.size);
    r.font = int(fonts.indexOf(f.font));
    r.fontName = f.font;
    r.weight = int(StyleSheet::weights().indexOf(f.weight));
    r.fontStyle = int(StyleSheet::fontStyles().indexOf(f.fontStyle));
    r.media = f.media;
    r.leading = toSheet(f.leading);
    r.decoration = int(StyleSheet::decorations().indexOf(f.decoration));
    r.alignment = int(StyleSheet::alignments().indexOf(f.alignment));
    r.indent = toSheet(f.indent);
    r.leftMargin = toSheet(f.leftMargin);
    r.rightMargin = toSheet(f.rightMargin);
    r.styleForm = f.styleForm;
    r.colour = f.colour;
    r.background = f.background;
    return r;
}

StyleSheet::Fields sheetFields(const SheetRecord& r, const QStringList& fonts)
{
    StyleSheet::Fields f;
    f.size = fromSheet(r.size);
    // The name travels with the sheet; the position only means something on
    // the machine that wrote it, so it serves sheets without a name.
    f.font = r.fontName.isEmpty() ? at(fonts, r.font) : r.fontName;
    // Positions outside a list come back as empty values through at.
    f.weight = at(StyleSheet::weights(), r.weight);
    f.fontStyle = at(StyleSheet::fontStyles(), r.fontStyle);
    f.media = r.media;
    f.leading = fromSheet(r.leading);
    f.decoration = at(StyleSheet::decorations(), r.decoration);
    f.alignment = at(StyleSheet::alignments(), r.alignment);
    f.indent = fromSheet(r.indent);
    f.leftMargin = fromSheet(r.leftMargin);
    f.rightMargin = fromSheet(r.rightMargin);
    f.styleForm = r.styleForm;
    f.colour = r.colour;
    f.background = r.background;
    return f;
}

// This order is the one m_font shows and the one that stored font positions refer to.
QStringList TStyleSheetDlg::installedFonts()
{
    QStringList fonts = QFontDatabase::families();
    fonts.sort(Qt::CaseInsensitive);
    fonts.removeDuplicates();
    return fonts;
}

TStyleSheetDlg::TStyleSheetDlg(QWidget* parent, EditorTarget target, NewDocument newDocument)
    : TagDialog(parent, QStringLiteral("Style Sheets"), HelpIndex, std::move(target)),
      m_newDocument(std::move(newDocument)), m_fonts(installedFonts())
{
    setObjectName(QStringLiteral("TStyleSheetDlg"));
    using namespace DialogFields;
    auto* layout = new QVBoxLayout;

    // Sheets, their buttons and the preview.
    auto* info = new QGroupBox(QStringLiteral(" Style Sheet Information "), this);
    auto* infoRow = new QHBoxLayout(info);
    auto* sheetsColumn = new QVBoxLayout;
    m_sheets = new QListWidget(info);
    m_sheets->setObjectName(QStringLiteral("Sheets"));
    m_sheets->setMaximumHeight(90);
    sheetsColumn->addWidget(label(QStringLiteral("&Sheets:"), m_sheets));
    sheetsColumn->addWidget(m_sheets);
    infoRow->addLayout(sheetsColumn, 1);
    auto* buttons = new QVBoxLayout;
    m_new = new QPushButton(QStringLiteral("&New"), info);
    m_new->setObjectName(QStringLiteral("NewBtn"));
    m_delete = new QPushButton(QStringLiteral("&Delete"), info);
    m_delete->setObjectName(QStringLiteral("DeleteBtn"));
    m_reset = new QPushButton(QStringLiteral("&Reset"), info);
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    buttons->addStretch();
    buttons->addWidget(m_new);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_reset);
    infoRow->addLayout(buttons);
    m_preview = new QLabel(QStringLiteral("Style Sheet"), info);
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setAutoFillBackground(true);
    m_preview->setMinimumSize(160, 60);
    m_preview->setAccessibleName(QStringLiteral("Preview"));
    infoRow->addWidget(m_preview, 1);
    layout->addWidget(info);

    // Fields created row by row, so Tab follows the rows.
    auto* font = new QGroupBox(QStringLiteral(" Font Style "), this);
    auto* grid = new QGridLayout(font);
    m_font = editableCombo(font, "Font");
    m_font->addItems(m_fonts);
    m_font->setMaxVisibleItems(16);
    grid->addWidget(label(QStringLiteral("&Font:"), m_font), 0, 0);
    grid->addWidget(m_font, 0, 1, 1, 2);
    // Every label, field group takes three grid columns, starting at column 0 or 3, so each row
    // holds two groups.
    m_decoration = addList(grid, 0, 3, QStringLiteral("&Decoration:"), "Decoration");
    m_weight = addList(grid, 1, 0, QStringLiteral("&Type:"), "Type");
    m_alignment = addList(grid, 1, 3, QStringLiteral("Text &Align:"), "TextAlign");
    m_fontStyle = addList(grid, 2, 0, QStringLiteral("&Style:"), "FontStyle");
    m_indent = addMeasure(grid, 2, 3, QStringLiteral("Text &Indent:"), "TextIndent");
    m_colour = addList(grid, 3, 0, QStringLiteral("&Colour:"), "Colour");
    m_leftMargin = addMeasure(grid, 3, 3, QStringLiteral("Le&ft Margin:"), "LeftMargin");
    m_size = addMeasure(grid, 4, 0, QStringLiteral("Si&ze:"), "Size");
    m_rightMargin = addMeasure(grid, 4, 3, QStringLiteral("&Right Margin:"), "RightMargin");
    m_leading = addMeasure(grid, 5, 0, QStringLiteral("&Leading:"), "Leading");
    m_background = addList(grid, 5, 3, QStringLiteral("&Background:"), "Background");
    // Only the field columns stretch.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    layout->addWidget(font);

    auto* misc = new QGroupBox(QStringLiteral(" Misc "), this);
    auto* miscRow = new QHBoxLayout(misc);
    m_styleForm = fixedCombo(misc, "StyleForm");
    miscRow->addWidget(label(QStringLiteral("St&yle:"), m_styleForm));
    miscRow->addWidget(m_styleForm, 1);
    m_media = new QListWidget(misc);
    m_media->setObjectName(QStringLiteral("MediaType"));
    // One checkable item per medium, in media() order; fields and setFields read item i as media
    // entry i, for i up to MediaCount - 1.
    for (const QString& medium : StyleSheet::media()) {
        auto* item = new QListWidgetItem(medium, m_media);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    m_media->setMaximumHeight(80);
    miscRow->addWidget(label(QStringLiteral("Media Type:"), m_media));
    miscRow->addWidget(m_media, 1);
    layout->addWidget(misc);
    finish(layout);

    // Changing the current sheet row loads that sheet; fillSheets blocks this signal while it
    // rebuilds the list.
    connect(m_sheets, &QListWidget::currentRowChanged, this, &TStyleSheetDlg::sheetChosen);
    connect(m_new, &QPushButton::clicked, this, [this] { guarded(this, [this] { newClicked(); }); });
    connect(m_delete, &QPushButton::clicked, this, [this] { guarded(this, [this] { deleteClicked(); }); });
    connect(m_reset, &QPushButton::clicked, this, [this] { guarded(this, [this] { resetClicked(); }); });
    // Only these six combos redraw the preview; the measure fields and decoration do not.
    for (QComboBox* box : {m_font, m_weight, m_fontStyle, m_colour, m_background, m_alignment})
        connect(box, &QComboBox::currentTextChanged, this, &TStyleSheetDlg::updatePreview);

    clearFields(0);
}

// The number is a spin box limited to 0 to 100, and the unit is an editable combo named after the
// field with "Unit" appended. Its accessible name is the caption without & and colon, so "Text
// &Indent:" gives "Text Indent unit".
TStyleSheetDlg::MeasureField TStyleSheetDlg::addMeasure(QGridLayout* grid, int row, int column,
                                                        const QString& caption, const char* name)
{
    QWidget* parent = grid->parentWidget();
    MeasureField field;
    field.number = new QSpinBox(parent);
    field.number->setObjectName(QLatin1String(name));
    field.number->setRange(0, 100);
    const QByteArray unitName = QByteArray(name) + "Unit";
    field.unit = DialogFields::editableCombo(parent, unitName.constData());
    field.unit->setMinimumContentsLength(3);
    field.unit->addItems(StyleSheet::units());
    field.unit->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':'))
                                  + QStringLiteral(" unit"));
    grid->addWidget(DialogFields::label(caption, field.number), row, column);
    grid->addWidget(field.number, row, column + 1);
    grid->addWidget(field.unit, row, column + 2);
    return field;
}

QComboBox* TStyleSheetDlg::addList(QGridLayout* grid, int row, int column, const QString& caption, const char* name)
{
    QComboBox* box = DialogFields::fixedCombo(grid->parentWidget(), name);
    grid->addWidget(DialogFields::label(caption, box), row, column);
    grid->addWidget(box, row, column + 1, 1, 2);
    return box;
}

StyleSheet::Measure TStyleSheetDlg::measureOf(const MeasureField& field)
{
    // The text as shown: a field emptied by the user stays empty.
    return {field.number->findChild<QLineEdit*>()->text(), field.unit->currentText()};
}

// toInt gives 0 for empty or non-numeric text. For example, "12" sets 12 and shows 12, while an
// empty number sets 0 and shows nothing. A unit not in the list leaves no entry chosen and shows
// the unit as typed text.
void TStyleSheetDlg::setMeasure(const MeasureField& field, const StyleSheet::Measure& m)
{
    const int value = m.number.toInt();
    field.number->setValue(value);
    // Set the text as well: an emptied field keeps its old value underneath.
    field.number->findChild<QLineEdit*>()->setText(m.number.isEmpty() ? QString() : QString::number(value));
    const int unit = int(StyleSheet::units().indexOf(m.unit));
    field.unit->setCurrentIndex(unit);
    if (unit < 0)
        field.unit->setEditText(m.unit);
}

StyleSheet::Fields TStyleSheetDlg::fields() const
{
    StyleSheet::Fields f;
    f.size = measureOf(m_size);
    f.font = m_font->currentText();
    f.weight = m_weight->currentText();
    f.fontStyle = m_fontStyle->currentText();
    for (int i = 0; i < StyleSheet::MediaCount; ++i)
        f.media[std::size_t(i)] = m_media->item(i)->checkState() == Qt::Checked;
    f.leading = measureOf(m_leading);
    f.decoration = m_decoration->currentText();
    f.alignment = m_alignment->currentText();
    f.indent = measureOf(m_indent);
    f.leftMargin = measureOf(m_leftMargin);
    f.rightMargin = measureOf(m_rightMargin);
    // These three are list positions, -1 when nothing is chosen.
    f.styleForm = m_styleForm->currentIndex();
    f.colour = m_colour->currentIndex();
    f.background = m_background->currentIndex();
    return f;
}

void TStyleSheetDlg::setFields(const StyleSheet::Fields& f)
{
    setMeasure(m_size, f.size);
    const int font = int(m_fonts.indexOf(f.font));
    m_font->setCurrentIndex(font);
    // A font not installed here leaves no entry chosen but still shows its name, so it survives a
    // later fields().
    if (font < 0)
        m_font->setEditText(f.font);
    m_weight->setCurrentIndex(int(StyleSheet::weights().indexOf(f.weight)));
    m_fontStyle->setCurrentIndex(int(StyleSheet::fontStyles().indexOf(f.fontStyle)));
    for (int i = 0; i < StyleSheet::MediaCount; ++i)
        m_media->item(i)->setCheckState(f.media[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
    setMeasure(m_leading, f.leading);
    m_decoration->setCurrentIndex(int(StyleSheet::decorations().indexOf(f.decoration)));
    m_alignment->setCurrentIndex(int(StyleSheet::alignments().indexOf(f.alignment)));
    setMeasure(m_indent, f.indent);
    setMeasure(m_leftMargin, f.leftMargin);
    setMeasure(m_rightMargin, f.rightMargin);
    m_styleForm->setCurrentIndex(f.styleForm);
    m_colour->setCurrentIndex(f.colour);
    m_background->setCurrentIndex(f.background);
    // Called directly because setting an index that is already current emits no change signal,
    // which would leave the preview stale.
    updatePreview();
}

void TStyleSheetDlg::fillSheets()
{
    m_entries = SheetFolder::list();
    // The blocker lasts to the end of the function, so neither the rebuild nor clearing the
    // current index emits currentRowChanged and triggers a load.
    const QSignalBlocker quiet(m_sheets);
    m_sheets->clear();
    for (const SheetFolder::Entry& entry : m_entries)
        m_sheets->addItem(entry.name);
    // Through the view, so the list keeps nothing chosen when it gets the
    // focus (a list otherwise makes its first entry current then, which
    // would load that sheet).
    m_sheets->setCurrentIndex(QModelIndex());
}

// The fields as a new dialog has them (style form 0) or as Reset leaves them (none).
void TStyleSheetDlg::clearFields(int styleForm)
{
    // Cleared so that New does not offer to save fields that came from no sheet.
    m_loaded = false;
    fillSheets();
    refill(m_weight, StyleSheet::weights());
    refill(m_fontStyle, StyleSheet::fontStyles());
    refill(m_decoration, StyleSheet::decorations());
    refill(m_alignment, StyleSheet::alignments());
    refill(m_styleForm, StyleSheet::styleForms());
    // The colour lists are rebuilt in colours() order, which keeps their index lookups valid.
    m_colour->clear();
    fillColours(m_colour);
    m_background->clear();
    fillColours(m_background);
    StyleSheet::Fields defaults;
    defaults.styleForm = styleForm;
    for (const MeasureField* m : {&m_size, &m_leading, &m_indent, &m_leftMargin, &m_rightMargin})
        m->unit->setEditText(QString());
    setFields(defaults);
}

void TStyleSheetDlg::prepare()
{
    m_sheets->setFocus();
}

void TStyleSheetDlg::sheetChosen(int row)
{
    // -1 arrives when the list is cleared or loses its current entry; anything out of range is
    // ignored.
    if (row < 0 || row >= m_entries.size())
        return;
    guarded(this, [this, row] {
        const SheetParse read = SheetFolder::load(m_entries.at(row).path);
        if (!read.record) {
            // Nothing is changed by a sheet that cannot be read.
            Prompts::instance().error(QStringLiteral("The style sheet \"%1\" could not be loaded.\n%2")
                                          .arg(m_entries.at(row).name, read.error));
            return;
        }
        setFields(sheetFields(*read.record, m_fonts));
        // m_loaded is set only after a successful load, so a failed load leaves New's save prompt
        // as it was.
        m_loaded = true;
    });
}

// Asks for a path until the user cancels or accepts. Declining to create a missing file asks
// again. The method returns false on cancel or on a FileError and true after a save, and it makes
// sure the folder exists before offering it.
bool TStyleSheetDlg::saveAs()
{
    const QString folder = SheetFolder::userFolder();
    platform::makeFolder(folder);
    Prompts& prompts = Prompts::instance();
    for (;;) {
        const QString path = prompts.saveFile(QStringLiteral("Save Style Sheet"), folder,
                                              QStringLiteral("Style Sheet (*.CSS)|*.CSS"), QString(),
                                              QStringLiteral("CSS"));
        if (path.isEmpty())
            return false;
        if (!platform::fileExists(path)
            && prompts.message(Prompts::Kind::Confirmation,
                               QStringLiteral("%1\nThis file does not exist.\nDo you want to create it?").arg(path),
                               Prompts::Yes | Prompts::No)
                   != Prompts::Yes)
            continue;
        try {
            SheetFolder::save(path, sheetRecord(fields(), m_fonts));
        } catch (const platform::FileError& e) {
            prompts.error(e.message());
            return false;
        }
        return true;
    }
}

void TStyleSheetDlg::newClicked()
{
    // A loaded sheet is offered for saving first; whether that save happens does not stop the
    // reset.
    if (m_loaded)
        saveAs();
    m_loaded = false;
    // Style form -1 leaves no style chosen, unlike the 0 a new dialog starts with.
    clearFields(-1);
}

void TStyleSheetDlg::deleteClicked()
{
    const int row = m_sheets->currentRow();
    if (row < 0 || row >= m_entries.size())
        return;
    // Only Yes deletes; No and Cancel both leave the sheet in place.
    if (Prompts::instance().message(Prompts::Kind::Confirmation,
                                    QStringLiteral("Are you sure you want to delete this Style Sheet?"),
                                    Prompts::Yes | Prompts::No | Prompts::Cancel)
        != Prompts::Yes)
        return;
    try {
        SheetFolder::remove(m_entries.at(row));
    } catch (const std::exception&) {
        Prompts::instance().error(QStringLiteral("Error deleting the Style Sheet"));
    }
    fillSheets();
}

void TStyleSheetDlg::resetClicked()
{
    // Only Yes clears the fields; No and Cancel leave them untouched.
    if (Prompts::instance().message(Prompts::Kind::Confirmation,
                                    QStringLiteral("Are you sure you want to reset current values?"),
                                    Prompts::Yes | Prompts::No | Prompts::Cancel)
        == Prompts::Yes)
        clearFields(-1);
}

bool TStyleSheetDlg::confirmOk()
{
    // Reset on every call, so an earlier Yes does not carry over to this OK.
    m_saveOnOk = false;
    // A sheet chosen in the list needs no save prompt.
    if (m_sheets->currentRow() >= 0)
        return true;
    switch (Prompts::instance().message(Prompts::Kind::Confirmation,
                                        QStringLiteral("Do you want to save this Style Sheet?"),
                                        Prompts::Yes | Prompts::No | Prompts::Cancel)) {
    // Yes marks the sheet for saving in apply; No goes on without saving; Cancel or a closed
    // prompt returns false.
    case Prompts::Yes: m_saveOnOk = true; return true;
    case Prompts::No: return true;
    default: return false;
    }
}

void TStyleSheetDlg::apply()
{
    // The text is built from the fields, whether or not the save below succeeds or is cancelled.
    const QString text = StyleSheet::text(fields());
    if (m_saveOnOk)
        saveAs();
    platform::TSyntaxMemo* memo = targetEditor();
    // With no target editor, m_newDocument, when set, supplies one; if neither is available,
    // nothing is inserted.
    if (!memo && m_newDocument)
        memo = m_newDocument();
    if (memo)
        memo->ReplaceSelection(text);
}

void TStyleSheetDlg::updatePreview()
{
    QFont font = QApplication::font();
    // The preview always uses 8 points, whatever size the sheet sets.
    font.setPointSize(8);
    if (!m_font->currentText().isEmpty())
        font.setFamily(m_font->currentText());
    // Bold and italic apply only when the text equals "bold" or "italic", ignoring case.
    font.setBold(m_weight->currentText().compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0);
    font.setItalic(m_fontStyle->currentText().compare(QLatin1String("italic"), Qt::CaseInsensitive) == 0);
    m_preview->setFont(font);
    QPalette palette = m_preview->palette();
    const int colour = m_colour->currentIndex();
    const int background = m_background->currentIndex();
    // Index -1 gives black text and the application's normal window colour for the background.
    palette.setColor(QPalette::WindowText,
                     colour >= 0 ? QColor(StyleSheet::colours().at(std::size_t(colour)).rgb) : QColor(Qt::black));
    palette.setColor(QPalette::Window, background >= 0
                                           ? QColor(StyleSheet::colours().at(std::size_t(background)).rgb)
                                           : QApplication::palette(m_preview).color(QPalette::Window));
    m_preview->setPalette(palette);
    const QString align = m_alignment->currentText();
    Qt::Alignment horizontal = Qt::AlignLeft;
    // "center" centres, and empty or "left" aligns left; any other text aligns right, so "justify"
    // shows on the right. These comparisons are case-sensitive.
    if (align == QLatin1String("center"))
        horizontal = Qt::AlignHCenter;
    else if (!align.isEmpty() && align != QLatin1String("left"))
        horizontal = Qt::AlignRight;
    m_preview->setAlignment(horizontal | Qt::AlignVCenter);
}
