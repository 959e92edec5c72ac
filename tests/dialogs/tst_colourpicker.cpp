// The colour picker: the conversion, the plane, picking and what it inserts.
#include "DialogLayoutCheck.h"
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "dialogs/ColourPicking.h"
#include "dialogs/ColourPlane.h"
#include "dialogs/Pickers.h"
#include "dialogs/TColourPicker.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QAction>

#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include <numeric>
#include <QRgb>

// Registers ColourOutput so it can be a QTest data column.
Q_DECLARE_METATYPE(ColourOutput)

namespace {

// An exact fraction, for a reference conversion written straight from the
// textbook formula.
struct Fraction {
    // The sign moves to the numerator, so the denominator stays positive, which operator< needs
    // for its cross-multiplication. std::gcd(0, d) is |d|, so zero becomes 0/1.
    long long n = 0, d = 1;
    Fraction(long long numerator = 0, long long denominator = 1)
    {
        const long long g = std::gcd(numerator, denominator) * (denominator < 0 ? -1 : 1);
        n = numerator / g;
        d = denominator / g;
    }
    friend Fraction operator+(Fraction a, Fraction b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
    friend Fraction operator-(Fraction a, Fraction b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
    friend Fraction operator*(Fraction a, Fraction b) { return {a.n * b.n, a.d * b.d}; }
    friend bool operator<(Fraction a, Fraction b) { return a.n * b.d < b.n * a.d; }
    friend bool operator<=(Fraction a, Fraction b) { return !(b < a); }
};

int roundedHalfEven(Fraction v)
{
    // For v >= 0 integer division floors, so rest lies in [0, 1). The value rounds up when rest is
    // above 1/2, or exactly 1/2 with an odd whole: 76.5 gives 76 and 127.5 gives 128.
    long long whole = v.n / v.d; // v >= 0
    const Fraction rest = v - Fraction(whole);
    if (Fraction(1, 2) < rest || (!(rest < Fraction(1, 2)) && whole % 2 == 1))
        ++whole;
    return int(whole);
}

RgbColour referenceRgb(int hue, int saturation, int luminosity)
{
    // Hue is scaled by 239 and saturation and luminosity by 240.
    const Fraction h(hue, 239), s(saturation, 240), l(luminosity, 240), one(1);
    if (saturation == 0) {
        const int grey = roundedHalfEven(l * Fraction(255));
        return {grey, grey, grey};
    }
    // m2 takes l(1+s) up to half luminosity and l+s-ls above it, and m1 = 2l - m2. Pure red (l =
    // 1/2, s = 1) gives m2 = 1 and m1 = 0.
    const Fraction m2 = l <= Fraction(1, 2) ? l * (one + s) : l + s - l * s;
    const Fraction m1 = Fraction(2) * l - m2;
    // channel wraps x into [0, 1] and rises from m1 to m2 over the first sixth. It holds m2 to one
    // half, falls back by two thirds, then stays at m1. For pure red, red's x = 1/3 falls in the
    // m2 part, giving 255; green's x = 0 gives m1 = 0; blue's x = -1/3 wraps to 2/3, giving m1 =
    // 0.
    const auto channel = [&](Fraction x) {
        if (x < Fraction(0))
            x = x + one;
        else if (one < x)
            x = x - one;
        Fraction v = m1;
        if (Fraction(6) * x < one)
            v = m1 + (m2 - m1) * x * Fraction(6);
        else if (Fraction(2) * x < one)
            v = m2;
        else if (Fraction(3) * x < Fraction(2))
            v = m1 + (m2 - m1) * (Fraction(2, 3) - x) * Fraction(6);
        return roundedHalfEven(v * Fraction(255));
    };
    return {channel(h + Fraction(1, 3)), channel(h), channel(h - Fraction(1, 3))};
}

QRgb rgbOf(HueSaturation c)
{
    // Converts at PickerLuminosity into a QRgb for comparing pixels.
    const RgbColour rgb = hslToRgb(c.hue, c.saturation, PickerLuminosity);
    return qRgb(rgb.red, rgb.green, rgb.blue);
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // button is the button that changed and held is the set down after the event. sendEvent
    // delivers the event at once, so the widget need not be shown.
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QString reportValue(const TColourPicker& dialog, const QString& parameter)
{
    for (int i = 0; i < dialog.ReportList->topLevelItemCount(); ++i)
        if (dialog.ReportList->topLevelItem(i)->text(0) == parameter)
            return dialog.ReportList->topLevelItem(i)->text(1);
    // The "<no row>" marker makes a missing row fail the comparison with a readable value.
    return QStringLiteral("<no row>");
}

} // namespace

class TestColourPicker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void conversion_data();
    void conversion();
    void conversionMatchesExactReference();
    void pick_data();
    void pick();
    void planePicture();
    void planePictureInBlocks();
    void insertText_data();
    void insertText();

    void opensOnPureRed();
    void dragPicksAndClamps();
    void moveWithoutButtonOnlyRecords();
    void keysMoveThePick();
    void typedCodeInsertedAsTyped();
    void labelsAndTabOrder();
    void commandInsertsIntoActiveDocument();
};

void TestColourPicker::conversion_data()
{
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("luminosity");
    QTest::addColumn<QString>("code");
    QTest::newRow("pure red") << 0 << 240 << 120 << "#FF0000";
    QTest::newRow("hue 160") << 160 << 240 << 120 << "#0400FF";
    QTest::newRow("hue 239 wraps to red") << 239 << 240 << 120 << "#FF0000";
    // Because hue is divided by 239, hue 80 sits just past green: blue's x = 1/717 gives 1530/717
    // ≈ 2.13, so 02 rather than pure green. Hue 239 likewise comes back round to red.
    QTest::newRow("hue 80 divides by 239") << 80 << 240 << 120 << "#00FF02";
    // s = 1/2 and l = 1/2 give m2 = 3/4 and m1 = 1/4: 191.25 rounds to BF and 63.75 to 40.
    QTest::newRow("half saturation") << 0 << 120 << 120 << "#BF4040";
    QTest::newRow("hue 40, saturation 180") << 40 << 180 << 120 << "#DEDF20";
    QTest::newRow("grey 127.5 rounds to 128") << 100 << 0 << 120 << "#808080";
    // 0.3 * 255 = 76.5 exactly: even neighbour 76 (floating point gives 77).
    QTest::newRow("76.5 rounds down to even") << 0 << 96 << 120 << "#B24C4C";
    // 144.5 and 110.5: both to the even neighbour.
    QTest::newRow("144.5 and 110.5") << 0 << 32 << 120 << "#906E6E";
    QTest::newRow("black") << 0 << 240 << 0 << "#000000";
    QTest::newRow("white") << 50 << 240 << 240 << "#FFFFFF";
    // At l = 3/4, m2 = 3/4 + 1 - 3/4 = 1 and m1 = 1/2, so red is 255 and the others are 127.5,
    // which rounds to 128.
    QTest::newRow("light side formula") << 0 << 240 << 180 << "#FF8080";
}

void TestColourPicker::conversion()
{
    QFETCH(int, hue);
    QFETCH(int, saturation);
    QFETCH(int, luminosity);
    QFETCH(QString, code);
    QCOMPARE(htmlColourCode(hslToRgb(hue, saturation, luminosity)), code);
}

void TestColourPicker::conversionMatchesExactReference()
{
    // Every hue and saturation at seven luminosities, with 119 to 121 on either side of the switch
    // between the two m2 formulas. The first mismatch stops the test and names the triple.
    for (int luminosity : {0, 60, 119, 120, 121, 200, 240})
        for (int saturation = 0; saturation <= 240; ++saturation)
            for (int hue = 0; hue <= 239; ++hue) {
                const RgbColour got = hslToRgb(hue, saturation, luminosity);
                const RgbColour want = referenceRgb(hue, saturation, luminosity);
                if (!(got == want))
                    QFAIL(qPrintable(QStringLiteral("H %1 S %2 L %3: %4, expected %5")
                                         .arg(hue).arg(saturation).arg(luminosity)
                                         .arg(htmlColourCode(got), htmlColourCode(want))));
            }
}

void TestColourPicker::pick_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<QString>("code");
    // A point's x gives the hue and its y gives saturation 240 - y. The rows beyond the edges show
    // hue clamped to 0..239 and saturation to 0..240.
    QTest::newRow("top left") << QPoint(0, 0) << 0 << 240 << "#FF0000";
    QTest::newRow("top of column 160") << QPoint(160, 0) << 160 << 240 << "#0400FF";
    QTest::newRow("top of column 239") << QPoint(239, 0) << 239 << 240 << "#FF0000";
    QTest::newRow("bottom row") << QPoint(17, 240) << 17 << 0 << "#808080";
    QTest::newRow("below the bottom row") << QPoint(120, 248) << 120 << 0 << "#808080";
    QTest::newRow("last row of the picture: saturation 1") << QPoint(0, 239) << 0 << 1 << "#807F7F";
    QTest::newRow("beyond the right edge") << QPoint(400, 60) << 239 << 180 << htmlColourCode(hslToRgb(239, 180, 120));
    QTest::newRow("beyond the bottom edge") << QPoint(30, 900) << 30 << 0 << "#808080";
    QTest::newRow("beyond the left edge") << QPoint(-20, 100) << 0 << 140 << htmlColourCode(hslToRgb(0, 140, 120));
    QTest::newRow("beyond the top edge") << QPoint(40, -50) << 40 << 240 << htmlColourCode(hslToRgb(40, 240, 120));
    QTest::newRow("beyond both far edges") << QPoint(1000, 1000) << 239 << 0 << "#808080";
}

void TestColourPicker::pick()
{
    QFETCH(QPoint, at);
    QFETCH(int, hue);
    QFETCH(int, saturation);
    QFETCH(QString, code);
    const HueSaturation picked = planePick(at);
    QCOMPARE(picked.hue, hue);
    QCOMPARE(picked.saturation, saturation);
    QCOMPARE(htmlColourCode(hslToRgb(picked.hue, picked.saturation, PickerLuminosity)), code);
}

void TestColourPicker::planePicture()
{
    const QImage plane = colourPlaneImage(false);
    QCOMPARE(plane.size(), QSize(PlaneWidth, PlaneHeight));
    // Pixel (x, y) of the full picture has hue x and saturation 240 - y, so the top row is fully
    // saturated.
    QCOMPARE(plane.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(plane.pixel(160, 0), qRgb(4, 0, 255));
    for (const QPoint p : {QPoint(0, 239), QPoint(238, 239), QPoint(100, 120), QPoint(238, 0), QPoint(57, 3)})
        QCOMPARE(plane.pixel(p), rgbOf({p.x(), 240 - p.y()}));
}

void TestColourPicker::planePictureInBlocks()
{
    const QImage plane = colourPlaneImage(true);
    // 60 by 61 blocks of 4 by 4 pixels; block (a, c) has hue 4a and saturation 240 - 4c, so row 60
    // is saturation 0.
    QCOMPARE(plane.size(), QSize(60 * 4, 61 * 4));
    // Every pixel of a block has the colour of the block's corner: H = 4a, S = 240 - 4c.
    for (const QPoint block : {QPoint(0, 0), QPoint(1, 2), QPoint(59, 0), QPoint(40, 30), QPoint(59, 60), QPoint(0, 60)}) {
        const QRgb expected = rgbOf({4 * block.x(), 240 - 4 * block.y()});
        for (int dy = 0; dy < 4; ++dy)
            for (int dx = 0; dx < 4; ++dx)
                QCOMPARE(plane.pixel(4 * block.x() + dx, 4 * block.y() + dy), expected);
    }
    // The last pixel lies in the bottom block row, where saturation 0 gives grey 128.
    QCOMPARE(plane.pixel(239, 243), qRgb(128, 128, 128));
}

void TestColourPicker::insertText_data()
{
    QTest::addColumn<ColourOutput>("output");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("font") << ColourOutput::FontColor << "#BF4040" << "<FONT COLOR=\"#BF4040\">";
    QTest::newRow("background") << ColourOutput::BackgroundColor << "#BF4040" << "BGCOLOR=\"#BF4040\"";
    QTest::newRow("code") << ColourOutput::ColorCode << "#BF4040" << "#BF4040";
    // The code goes in exactly as given, spaces and quotes included.
    QTest::newRow("typed, not a code") << ColourOutput::FontColor << " navy\"x" << "<FONT COLOR=\" navy\"x\">";
    QTest::newRow("empty code") << ColourOutput::BackgroundColor << "" << "BGCOLOR=\"\"";
}

void TestColourPicker::insertText()
{
    QFETCH(ColourOutput, output);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(colourInsertText(output, code), expected);
}

void TestColourPicker::opensOnPureRed()
{
    TColourPicker dialog(nullptr, false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Colours"));
    QCOMPARE(dialog.HtmlCode->text(), QStringLiteral("#FF0000"));
    QCOMPARE(reportValue(dialog, "Red"), QStringLiteral("255"));
    QCOMPARE(reportValue(dialog, "Green"), QStringLiteral("0"));
    QCOMPARE(reportValue(dialog, "Blue"), QStringLiteral("0"));
    QCOMPARE(reportValue(dialog, "Hue"), QStringLiteral("0"));
    QCOMPARE(reportValue(dialog, "Saturation"), QStringLiteral("240"));
    QCOMPARE(reportValue(dialog, "Luminosity"), QStringLiteral("120"));
    // Seven rows, with row 3 blank in its first column between the RGB and HSL values.
    QCOMPARE(dialog.ReportList->topLevelItemCount(), 7);
    QCOMPARE(dialog.ReportList->topLevelItem(3)->text(0), QString());
    QVERIFY(dialog.FontColorRadio->isChecked());
    // As the default button, InsertBtn answers Return, which commandInsertsIntoActiveDocument
    // relies on.
    QVERIFY(dialog.InsertBtn->isDefault());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(dialog.insertText(), QStringLiteral("<FONT COLOR=\"#FF0000\">"));
}

void TestColourPicker::dragPicksAndClamps()
{
    TColourPicker dialog(nullptr, false);
    dialog.show();
    ColourPlane* plane = dialog.Plane;
    QCOMPARE(plane->size(), QSize(PlaneArea, PlaneArea));

    // The press picks at once: hue 40 and saturation 240 - 60 = 180 give #DEDF20, whose red is 222
    // (DE).
    sendMouse(plane, QEvent::MouseButtonPress, {40, 60}, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(dialog.HtmlCode->text(), htmlColourCode(hslToRgb(40, 180, 120)));
    QCOMPARE(dialog.HtmlCode->text(), QStringLiteral("#DEDF20"));
    QCOMPARE(reportValue(dialog, "Hue"), QStringLiteral("40"));
    QCOMPARE(reportValue(dialog, "Saturation"), QStringLiteral("180"));
    QCOMPARE(reportValue(dialog, "Red"), QStringLiteral("222"));

    // Moves with the button held keep picking and are clamped: x 500 gives hue 239; y 400 and y
    // -30 give saturation 0 and 240.
    sendMouse(plane, QEvent::MouseMove, {500, 20}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(plane->current(), (HueSaturation{239, 220}));
    sendMouse(plane, QEvent::MouseMove, {100, 400}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(plane->current(), (HueSaturation{100, 0}));
    QCOMPARE(dialog.HtmlCode->text(), QStringLiteral("#808080"));
    sendMouse(plane, QEvent::MouseMove, {-30, -30}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(plane->current(), (HueSaturation{0, 240}));
    sendMouse(plane, QEvent::MouseMove, {160, 0}, Qt::NoButton, Qt::LeftButton);
    // The release at (160, 0) leaves hue 160 at full saturation, #0400FF.
    sendMouse(plane, QEvent::MouseButtonRelease, {160, 0}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(dialog.HtmlCode->text(), QStringLiteral("#0400FF"));
    QCOMPARE(reportValue(dialog, "Blue"), QStringLiteral("255"));
}

void TestColourPicker::moveWithoutButtonOnlyRecords()
{
    TColourPicker dialog(nullptr, false);
    dialog.show();
    // A move with no button held changes neither the code nor current(), although the mouse is at
    // saturation 120.
    sendMouse(dialog.Plane, QEvent::MouseMove, {0, 120}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(dialog.HtmlCode->text(), QStringLiteral("#FF0000"));
    QCOMPARE(dialog.Plane->current(), (HueSaturation{0, 240}));
    // The click picks where the mouse was last seen.
    sendMouse(dialog.Plane, QEvent::MouseButtonRelease, {0, 120}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(dialog.HtmlCode->text(), QStringLiteral("#BF4040"));
}

void TestColourPicker::keysMoveThePick()
{
    TColourPicker dialog(nullptr, false);
    dialog.show();
    dialog.Plane->setFocus();
    // Shift+Right moves the hue by 10 and Down lowers the saturation by 1, giving (10, 239).
    QTest::keyClick(dialog.Plane, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(dialog.Plane, Qt::Key_Down);
    QCOMPARE(dialog.Plane->current(), (HueSaturation{10, 239}));
    // Left at hue 0 stays at 0, and Shift+Up takes the saturation back to the top, 240.
    QTest::keyClick(dialog.Plane, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(dialog.Plane, Qt::Key_Left);
    QTest::keyClick(dialog.Plane, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(dialog.Plane->current(), (HueSaturation{0, 240}));
    // End jumps to hue 239, which at full saturation is red again.
    QTest::keyClick(dialog.Plane, Qt::Key_End);
    QCOMPARE(dialog.Plane->current(), (HueSaturation{239, 240}));
    QCOMPARE(dialog.HtmlCode->text(), QStringLiteral("#FF0000"));
}

void TestColourPicker::typedCodeInsertedAsTyped()
{
    TColourPicker dialog(nullptr, false);
    // The dialog is never shown; sendEvent still makes the pick.
    sendMouse(dialog.Plane, QEvent::MouseButtonPress, {160, 0}, Qt::LeftButton, Qt::LeftButton);
    // insertText uses the edit's text rather than the pick, so a code that is not hex goes in as
    // typed for every output.
    dialog.HtmlCode->setText(QStringLiteral("#12345G"));
    dialog.BackgroundColorRadio->setChecked(true);
    QCOMPARE(dialog.insertText(), QStringLiteral("BGCOLOR=\"#12345G\""));
    dialog.ColorCodeRadio->setChecked(true);
    QCOMPARE(dialog.insertText(), QStringLiteral("#12345G"));
}

void TestColourPicker::labelsAndTabOrder()
{
    TColourPicker dialog(nullptr, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLabel* label = nullptr;
    for (QLabel* l : dialog.findChildren<QLabel*>())
        if (l->text() == QStringLiteral("&HTML Code:"))
            label = l;
    QVERIFY(label);
    QCOMPARE(label->buddy(), dialog.HtmlCode);

    const QList<QWidget*> expected = {dialog.Plane,          dialog.ReportList,           dialog.HtmlCode,
                                      dialog.FontColorRadio, dialog.BackgroundColorRadio, dialog.ColorCodeRadio,
                                      dialog.InsertBtn,      dialog.CancelBtn,            dialog.HelpBtn};
    // The nine widgets must be reached in this order, and tabOrderBreak must report nothing.
    QCOMPARE(tabChain(&dialog), expected);
    QCOMPARE(tabOrderBreak(&dialog), QString());

    // The output group's accelerator reaches the chosen output.
    QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), dialog.FontColorRadio);
    QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), dialog.HtmlCode);
}

void TestColourPicker::commandInsertsIntoActiveDocument()
{
    // This class has no init, so the environment, the FirstRun setting and the extension are set
    // up here. They are undone at the end by form.reset() and clearExtensions(), in that order.
    TestEnvironment env;
    WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "NO", "FirstRun");
    addExtension(&installPickers);
    auto form = startEditor({});
    QTRY_VERIFY(!form->FirstActivation);
    // A returning user's start opens no document of its own.
    if (!form->activeEditor())
        form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText("<BODY x>");
    // The selection 6..7 is the "x" that the insertion replaces.
    memo->SetSelection(6, 7);

    // The command opens the dialog modally and blocks inside trigger(). The zero-delay timer runs
    // inside the dialog's own event loop, where activeModalWidget() is the dialog; a failed
    // QVERIFY there returns from that lambda only.
    const auto whenOpen = [](std::function<void(TColourPicker*)> act) {
        QTimer::singleShot(0, [act] {
            auto* d = qobject_cast<TColourPicker*>(QApplication::activeModalWidget());
            QVERIFY(d);
            act(d);
        });
    };
    whenOpen([](TColourPicker* d) {
        QVERIFY(d->isModal());
        sendMouse(d->Plane, QEvent::MouseButtonPress, {160, 0}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(d->Plane, QEvent::MouseButtonRelease, {160, 0}, Qt::LeftButton, Qt::NoButton);
        d->BackgroundColorRadio->setChecked(true);
        // Cancel after picking must leave the document unchanged.
        d->CancelBtn->click();
    });
    form->commands().action(Cmd::InsColours)->trigger();
    QCOMPARE(memo->Lines().text(), QStringLiteral("<BODY x>"));

    whenOpen([](TColourPicker* d) {
        // A fresh dialog opens on red; the earlier, cancelled pick is not kept.
        QCOMPARE(d->HtmlCode->text(), QStringLiteral("#FF0000"));
        sendMouse(d->Plane, QEvent::MouseButtonPress, {160, 0}, Qt::LeftButton, Qt::LeftButton);
        d->BackgroundColorRadio->setChecked(true);
        // Return presses the default InsertBtn, replacing "x" with BGCOLOR="#0400FF".
        QTest::keyClick(d, Qt::Key_Return);
    });
    form->commands().action(Cmd::InsColours)->trigger();
    QCOMPARE(memo->Lines().text(), QStringLiteral("<BODY BGCOLOR=\"#0400FF\">"));
    // The insertion is a single undo step back to "<BODY x>".
    memo->Undo();
    QCOMPARE(memo->Lines().text(), QStringLiteral("<BODY x>"));
    form.reset();
    clearExtensions();
}

QTEST_MAIN(TestColourPicker)
#include "tst_colourpicker.moc"
