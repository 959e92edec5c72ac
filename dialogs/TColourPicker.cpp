/*
 * A colour picker dialog. The ColourPlane reports a hue and saturation through its picked signal.
 * showColour converts that colour at the fixed PickerLuminosity to RGB and writes it into the
 * swatch, the value list and the HTML code field. insertText joins the code field's text with the
 * output chosen by the radio buttons. The constructor builds and wires everything, then shows the
 * plane's current colour once. showEvent centres the window on its first show only.
 */
#include "dialogs/TColourPicker.h"

#include "app/ExceptionHandler.h"
#include "dialogs/ColourPlane.h"
#include "dialogs/HelpTopic.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>
#include <QAbstractItemView>
#include <QTreeWidgetItem>

namespace {

// Rows of the report list that carry values, by their place in the list.
enum ReportRow { RedRow = 0, GreenRow = 1, BlueRow = 2, HueRow = 4, SaturationRow = 5, LuminosityRow = 6 };

QPushButton* makeButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QRadioButton* makeRadio(QWidget* parent, const QString& caption, const char* name)
{
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(QLatin1String(name));
    return radio;
}

} // namespace

TColourPicker::TColourPicker(QWidget* parent, bool blocks)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TColourPicker"));
    setWindowTitle(QStringLiteral("Colours"));

    Plane = new ColourPlane(blocks, this);
    Plane->setAccessibleName(QStringLiteral("Hue and saturation"));

    Swatch = new QFrame(this);
    Swatch->setObjectName(QStringLiteral("Swatch"));
    Swatch->setFrameShape(QFrame::Box);
    Swatch->setMinimumHeight(40);
    Swatch->setAutoFillBackground(true);

    ReportList = new QTreeWidget(this);
    ReportList->setObjectName(QStringLiteral("ReportList"));
    ReportList->setAccessibleName(QStringLiteral("Colour values"));
    ReportList->setRootIsDecorated(false);
    ReportList->setSelectionMode(QAbstractItemView::NoSelection);
    ReportList->setHeaderLabels({QStringLiteral("Parameter"), QStringLiteral("Value")});
    // The empty name makes a blank spacer row at index 3, which is why ReportRow jumps from 2 to
    // 4. Named rows start with the value "0" and the spacer row gets no value.
    for (const char* name : {"Red", "Green", "Blue", "", "Hue", "Saturation", "Luminosity"})
        new QTreeWidgetItem(ReportList,
                            {QLatin1String(name), *name ? QStringLiteral("0") : QString()});
    ReportList->header()->setSectionResizeMode(QHeaderView::Stretch);

    auto* codeLabel = new QLabel(QStringLiteral("&HTML Code:"), this);
    HtmlCode = new QLineEdit(this);
    HtmlCode->setObjectName(QStringLiteral("HtmlCode"));
    codeLabel->setBuddy(HtmlCode);

    auto* outputGroup = new QGroupBox(QStringLiteral("&Output"), this);
    FontColorRadio = makeRadio(outputGroup, QStringLiteral("Font Color"), "FontColorRadio");
    BackgroundColorRadio = makeRadio(outputGroup, QStringLiteral("Background Color"), "BackgroundColorRadio");
    ColorCodeRadio = makeRadio(outputGroup, QStringLiteral("Color Code"), "ColorCodeRadio");
    // Font Color starts checked, so the first output() gives FontColor unless the user picks
    // another radio.
    FontColorRadio->setChecked(true);
    auto* outputLayout = new QVBoxLayout(outputGroup);
    outputLayout->addWidget(FontColorRadio);
    outputLayout->addWidget(BackgroundColorRadio);
    outputLayout->addWidget(ColorCodeRadio);

    InsertBtn = makeButton(this, QStringLiteral("&Insert"), "InsertBtn");
    CancelBtn = makeButton(this, QStringLiteral("&Cancel"), "CancelBtn");
    HelpBtn = makeButton(this, QStringLiteral("Help"), "HelpBtn");
    // Pressing Enter in the dialog presses Insert and so accepts it.
    InsertBtn->setDefault(true);

    auto* side = new QVBoxLayout;
    side->addWidget(Swatch);
    // The value list takes the stretch, so extra height goes to it rather than to the swatch or
    // the code field.
    side->addWidget(ReportList, 1);
    side->addWidget(codeLabel);
    side->addWidget(HtmlCode);
    side->addWidget(outputGroup);

    auto* top = new QHBoxLayout;
    // The plane keeps its own size at the top; only the side column gets the stretch factor 1.
    top->addWidget(Plane, 0, Qt::AlignTop);
    top->addLayout(side, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(InsertBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(Plane, &ColourPlane::picked, this, &TColourPicker::showColour);
    connect(InsertBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { guarded(this, [] { HelpTopic::open(HelpTopicNumber); }); });

    // Fills the side panel from the plane's starting colour, replacing the zeros the rows were
    // created with.
    showColour(Plane->current());
}

void TColourPicker::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog is centred only once; later shows leave it where it was.
    if (m_centred)
        return;
    m_centred = true;
    // Uses the parent's screen when there is a parent, else the dialog's own. With no screen the
    // position is left alone. frameGeometry includes the title bar, so the whole window is centred
    // in the available area.
    if (const QScreen* s = parentWidget() ? parentWidget()->screen() : screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool TColourPicker::screenHasFewColours(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : nullptr;
    // Returns true at depth 8 or below, for example 8 but not 16. A null widget or a widget with
    // no screen gives false.
    return screen && screen->depth() <= 8;
}

void TColourPicker::showColour(HueSaturation colour)
{
    // Luminosity is always PickerLuminosity; the plane picks only hue and saturation.
    const RgbColour rgb = hslToRgb(colour.hue, colour.saturation, PickerLuminosity);
    QPalette swatch = Swatch->palette();
    swatch.setColor(QPalette::Window, QColor(rgb.red, rgb.green, rgb.blue));
    Swatch->setPalette(swatch);
    // Pairs each report row with its value so one loop writes column 1 of all six rows.
    const std::pair<int, int> values[] = {{RedRow, rgb.red},           {GreenRow, rgb.green},
                                          {BlueRow, rgb.blue},         {HueRow, colour.hue},
                                          {SaturationRow, colour.saturation}, {LuminosityRow, PickerLuminosity}};
    for (const auto& [row, value] : values)
        ReportList->topLevelItem(row)->setText(1, QString::number(value));
    // Overwrites any hand edit of the code field. An edit made after the last pick survives until
    // the next pick.
    HtmlCode->setText(htmlColourCode(rgb));
}

ColourOutput TColourPicker::output() const
{
    // Checks Background first, then Color Code; when neither is checked the answer is FontColor.
    if (BackgroundColorRadio->isChecked())
        return ColourOutput::BackgroundColor;
    if (ColorCodeRadio->isChecked())
        return ColourOutput::ColorCode;
    return ColourOutput::FontColor;
}

QString TColourPicker::insertText() const
{
    // Takes the code field's text, not the last picked colour, so a code typed by hand is what
    // gets inserted.
    return colourInsertText(output(), HtmlCode->text());
}
