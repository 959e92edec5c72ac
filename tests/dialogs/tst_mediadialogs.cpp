// Links, font attributes, images, marquees and sounds: the tags they compose
// and the dialogs' wiring.
#include "DialogLayoutCheck.h"
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "dialogs/LastBuiltUrl.h"
#include "dialogs/MediaDialogs.h"
#include "dialogs/MediaText.h"
#include "dialogs/NumberField.h"
#include "dialogs/TAnchorDlg.h"
#include "dialogs/TBackgroundSoundDlg.h"
#include "dialogs/TCreateImageDlg.h"
#include "dialogs/TMarqueeDlg.h"
#include "dialogs/TRealAudioDlg.h"
#include "dialogs/TTextAttributesDlg.h"
#include "dialogs/TUrlBuilder.h"
#include "dialogs/TWavPreview.h"
#include "platform/SoundPreview.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/ModalDialogs.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <QtWidgets>
#include <QFontDatabase>
#include <QProgressBar>

// Registered so the field structs can be QTest data columns.
Q_DECLARE_METATYPE(TextAttributesFields)
Q_DECLARE_METATYPE(ImageFields)
Q_DECLARE_METATYPE(MarqueeFields)
Q_DECLARE_METATYPE(BackgroundSoundFields)
Q_DECLARE_METATYPE(RealAudioFields)

namespace {

// Every EMBED line ends with this CRLF, the last one too.
const QString CrLf = QStringLiteral("\r\n");

// Whether the field (or the editor inside it) has the focus.
bool focused(QWidget* field)
{
    // Reads the application's focus widget, so a field whose inner editor holds the focus still
    // counts.
    QWidget* f = QApplication::focusWidget();
    return f && (f == field || field->isAncestorOf(f));
}

QStringList entries(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

TextAttributesFields font(const QString& face, const QString& size, const QString& colour,
                          std::initializer_list<int> ticked)
{
    // ticked lists indexes into styles to set true; the tag follows index order, not the order of
    // the list.
    TextAttributesFields f;
    f.font = face;
    f.size = size;
    f.colour = colour;
    for (int i : ticked)
        f.styles[i] = true;
    return f;
}

RealAudioFields realAudioFields(const QString& file, const QString& width, const QString& height,
                          std::initializer_list<int> ticked, bool autoStart = false)
{
    // ticked lists indexes into controls; width and height stay the strings given, "0" being the
    // one that leaves a size out.
    RealAudioFields f;
    f.file = file;
    f.width = width;
    f.height = height;
    for (int i : ticked)
        f.controls[i] = true;
    f.autoStart = autoStart;
    return f;
}

QByteArray pictureBytes(const QSize& size, const char* format)
{
    // Encodes a solid darkCyan picture of exactly the given size, so tests can check that the
    // dialog reads the width and height back from the file.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A sound player standing in for the sound module: it records what it was
// asked and is driven by the test.
class FakePreview : public platform::SoundPreview {
public:
    using SoundPreview::SoundPreview;
    // Records the source and at once reports a length of 3000, which the preview takes as its
    // progress maximum.
    void open(const QUrl& source) override
    {
        opened << source;
        Q_EMIT lengthChanged(3000);
    }
    qint64 length() const override { return 3000; }
    qint64 position() const override { return at; }
    void play() override { ++plays; }
    // Resets the position to 0, so a timer tick after Stop shows an empty progress bar.
    void stop() override
    {
        ++stops;
        at = 0;
    }
    QList<QUrl> opened;
    int plays = 0;
    int stops = 0;
    // Set directly by the test to stand for the playback position the timer reads.
    qint64 at = 0;
};

} // namespace

class TestMediaDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textAttributes_data();
    void textAttributes();
    void imageSource_data();
    void imageSource();
    void image_data();
    void image();
    void previewedNames_data();
    void previewedNames();
    void marquee_data();
    void marquee();
    void backgroundSound_data();
    void backgroundSound();
    void realAudio_data();
    void realAudio();
    void lists();
    void numberField();

    void init();
    void cleanup();
    void anchorInsertsAsOneStep();
    void cancelWritesNothing();
    void textAttributesFields();
    void imageBrowseFillsSizeFromJpeg();
    void imageClickFillsSizeFromPng();
    void imageBadPicturesLeaveThePreviewEmpty();
    void imageOkWritesBothTabs();
    void graphicCommand();
    void marqueeLoopFollowsInfinite();
    void backgroundSoundWiring();
    void wavPreviewPlaysAndReports();
    void realAudioBrowseAndOk();
    void labelsAndTabOrder();

private:
    // Installs the media dialogs, starts the editor and waits for its first activation; returns a
    // form with an open editor tab.
    std::unique_ptr<TMainForm> started();
    // Made in init and reset in cleanup, one per test function.
    std::unique_ptr<TestEnvironment> env;
};

void TestMediaDialogs::textAttributes_data()
{
    // FACE, SIZE and COLOR are always written, even empty, with text as typed. Ticked styles nest
    // inside FONT in the fixed order B, EM, STRONG, U, I, BLINK, SUP, SUB, BIG, SMALL and close in
    // reverse.
    QTest::addColumn<TextAttributesFields>("fields");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no style: FONT then </FONT>")
        << font("Arial", "+2", "Red", {}) << "<FONT FACE=\"Arial\" SIZE=\"+2\" COLOR=\"Red\"></FONT>";
    QTest::newRow("nothing chosen") << font("", "", "", {}) << "<FONT FACE=\"\" SIZE=\"\" COLOR=\"\"></FONT>";
    QTest::newRow("bold and italic") << font("Times", "", "", {0, 4})
                                     << "<FONT FACE=\"Times\" SIZE=\"\" COLOR=\"\"><B><I></I></B></FONT>";
    QTest::newRow("all ten, nested in order")
        << font("x", "-7", "Teal", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
        << "<FONT FACE=\"x\" SIZE=\"-7\" COLOR=\"Teal\"><B><EM><STRONG><U><I><BLINK><SUP><SUB><BIG><SMALL>"
           "</SMALL></BIG></SUB></SUP></BLINK></I></U></STRONG></EM></B></FONT>";
    QTest::newRow("as typed") << font(" My Font ", "7\"", "", {9})
                              << "<FONT FACE=\" My Font \" SIZE=\"7\"\" COLOR=\"\"><SMALL></SMALL></FONT>";
}

void TestMediaDialogs::textAttributes()
{
    // Compares each composed tag with its expected string.
    QFETCH(TextAttributesFields, fields);
    QFETCH(QString, expected);
    QCOMPARE(textAttributesText(fields), expected);
}

void TestMediaDialogs::imageSource_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("drive path") << "C:\\pics\\cat.gif" << "C:\\pics\\cat.gif" << "file:///C:/pics/cat.gif";
    QTest::newRow("www. kept as typed") << "www.example.com\\cat.gif" << "www.example.com\\cat.gif"
                                        << "www.example.com\\cat.gif";
    QTest::newRow("WWW. in capitals is not www.") << "C:\\WWW.x\\a.gif" << "C:\\WWW.x\\a.gif" << "file:///C:/WWW.x/a.gif";
    QTest::newRow("the Name decides for the Lowsrc") << "C:\\low.gif" << "http://www.x.org/a.gif" << "C:\\low.gif";
    QTest::newRow("Linux path") << "/home/ann/pics/cat.gif" << "/home/ann/pics/cat.gif"
                                << "file:///home/ann/pics/cat.gif";
    QTest::newRow("blank, quote, hash and percent encoded")
        << "/home/ann/my \"best\" #1 100%.jpg" << "/home/ann/my \"best\" #1 100%.jpg"
        << "file:///home/ann/my%20%22best%22%20%231%20100%25.jpg";
    QTest::newRow("letters beyond ASCII kept readable") << "/home/åsa/kö.png" << "/home/åsa/kö.png"
                                                        << "file:///home/åsa/kö.png";
    QTest::newRow("name bytes that are not UTF-8") << QString("/p/caf") + QChar(0xDCE9) + ".gif" << "/p/x.gif"
                                                   << "file:///p/caf%E9.gif";
    QTest::newRow("address with a scheme") << "http://example.org/a.gif" << "http://example.org/a.gif"
                                           << "http://example.org/a.gif";
    QTest::newRow("relative name stays relative") << "pics\\cat.gif" << "pics\\cat.gif" << "pics/cat.gif";
    QTest::newRow("empty") << "" << "" << "";
}

void TestMediaDialogs::imageSource()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(imageSourceAddress(text, name), expected);
}

void TestMediaDialogs::image_data()
{
    // SRC goes through imageSourceAddress; numbers are unquoted, ALIGN, LOWSRC, ALT and USEMAP are
    // quoted, and USEMAP gets a '#' in front. A size is left out only when it is exactly "0": an
    // empty width writes "WIDTH=" and "00" is written.
    QTest::addColumn<ImageFields>("fields");
    QTest::addColumn<QString>("expected");
    ImageFields f;
    f.name = "C:\\pics\\cat.gif";
    QTest::newRow("defaults") << f << "<IMG SRC=\"file:///C:/pics/cat.gif\">";
    f.height = "50";
    QTest::newRow("height without width") << f << "<IMG SRC=\"file:///C:/pics/cat.gif\" HEIGHT=50>";

    // Resets every field to its default between rows.
    f = {};
    f.name = "www.example.com/cat.gif";
    f.width = "10";
    f.height = "20";
    f.hSpace = "3";
    f.vSpace = "4";
    f.borderWidth = "1";
    f.alignment = "left";
    f.lowsrc = "www.example.com/low.gif";
    f.description = "A cat";
    f.useMap = "map1";
    f.isMap = true;
    QTest::newRow("every part, in order")
        << f
        << "<IMG SRC=\"www.example.com/cat.gif\" WIDTH=10 HEIGHT=20 HSPACE=3 VSPACE=4 BORDER=1 ALIGN=\"left\" "
           "LOWSRC=\"www.example.com/low.gif\" ALT=\"A cat\" USEMAP=\"#map1\" ISMAP>";

    f = {};
    f.name = "/srv/a.jpg";
    f.lowsrc = "/srv/a-low.jpg";
    f.width = "";
    f.height = "00";
    QTest::newRow("lowsrc as a file URL; only \"0\" leaves a size out")
        << f << "<IMG SRC=\"file:///srv/a.jpg\" WIDTH= HEIGHT=00 LOWSRC=\"file:///srv/a-low.jpg\">";
}

void TestMediaDialogs::image()
{
    QFETCH(ImageFields, fields);
    QFETCH(QString, expected);
    QCOMPARE(imageText(fields), expected);
}

void TestMediaDialogs::previewedNames_data()
{
    // ".jpg" is found in any letter case anywhere in the name, so "a.jpg.bak" is previewed; other
    // types count only at the end, so "a.png.txt" is not.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("previewed");
    QTest::newRow("JPG") << "C:\\A.JPG" << true;
    QTest::newRow("jpg in any case") << "/p/a.JpG" << true;
    QTest::newRow(".jpg anywhere in the name") << "/p/a.jpg.bak" << true;
    QTest::newRow("jpeg") << "/p/a.JPEG" << true;
    QTest::newRow("png") << "/p/a.png" << true;
    QTest::newRow("gif") << "/p/a.GIF" << true;
    QTest::newRow("webp") << "/p/a.webp" << true;
    QTest::newRow("svg") << "/p/a.svg" << true;
    QTest::newRow("text") << "/p/a.txt" << false;
    QTest::newRow("png not at the end") << "/p/a.png.txt" << false;
    QTest::newRow("empty") << "" << false;
}

void TestMediaDialogs::previewedNames()
{
    QFETCH(QString, name);
    QFETCH(bool, previewed);
    QCOMPARE(isPreviewedPicture(name), previewed);
}

void TestMediaDialogs::marquee_data()
{
    // The empty Align still adds its blank, giving two blanks after MARQUEE. Infinite starts
    // ticked and writes LOOP=INFINITE over any count; unticked with no count writes no LOOP;
    // unticked with "3" writes LOOP=3.
    QTest::addColumn<MarqueeFields>("fields");
    QTest::addColumn<QString>("expected");
    MarqueeFields f;
    f.text = "Hello";
    QTest::newRow("all defaults: two blanks from the empty Align") << f << "<MARQUEE  LOOP=INFINITE>Hello</MARQUEE>";

    f.infinite = false;
    QTest::newRow("no loop count closes the tag alone") << f << "<MARQUEE  >Hello</MARQUEE>";
    f.loop = "3";
    QTest::newRow("loop count") << f << "<MARQUEE  LOOP=3>Hello</MARQUEE>";
    f.infinite = true;
    QTest::newRow("infinite wins over the count") << f << "<MARQUEE  LOOP=INFINITE>Hello</MARQUEE>";

    f = {};
    f.text = "News";
    f.background = "Navy";
    f.height = "20%";
    f.width = "100%";
    f.align = "TOP";
    f.scrollAmount = "5";
    f.behavior = "SLIDE";
    f.scrollDelay = "90";
    f.direction = "RIGHT";
    f.hSpace = "1";
    f.vSpace = "2";
    f.infinite = false;
    f.loop = "4";
    // Every part in its order: quoted BGCOLOR, HEIGHT, WIDTH, ALIGN and DIRECTION, unquoted
    // SCROLLAMOUNT, BEHAVIOR, SCROLLDELAY, HSPACE, VSPACE and LOOP.
    QTest::newRow("every part, in order")
        << f
        << "<MARQUEE BGCOLOR=\"Navy\" HEIGHT=\"20%\" WIDTH=\"100%\" ALIGN=\"TOP\" SCROLLAMOUNT=5 BEHAVIOR=SLIDE "
           "SCROLLDELAY=90 DIRECTION=\"RIGHT\" HSPACE=1 VSPACE=2 LOOP=4>News</MARQUEE>";
}

void TestMediaDialogs::marquee()
{
    QFETCH(MarqueeFields, fields);
    QFETCH(QString, expected);
    QCOMPARE(marqueeText(fields), expected);
}

void TestMediaDialogs::backgroundSound_data()
{
    // Infinite ticked or a loop of "0" both write LOOP=INFINITE; any other loop text is written as
    // it is, even "two".
    QTest::addColumn<BackgroundSoundFields>("fields");
    QTest::addColumn<QString>("expected");
    QTest::newRow("loop 3") << BackgroundSoundFields{"tada.wav", "3", false} << "<BGSOUND SRC=\"tada.wav\" LOOP=3>";
    QTest::newRow("infinite whatever the field") << BackgroundSoundFields{"a.wav", "7", true}
                                                 << "<BGSOUND SRC=\"a.wav\" LOOP=INFINITE>";
    QTest::newRow("0 means infinite") << BackgroundSoundFields{"", "0", false} << "<BGSOUND SRC=\"\" LOOP=INFINITE>";
    QTest::newRow("typed text as it is") << BackgroundSoundFields{"a b.wav", "two", false}
                                         << "<BGSOUND SRC=\"a b.wav\" LOOP=two>";
}

void TestMediaDialogs::backgroundSound()
{
    QFETCH(BackgroundSoundFields, fields);
    QFETCH(QString, expected);
    QCOMPARE(backgroundSoundText(fields), expected);
}

void TestMediaDialogs::realAudio_data()
{
    // One EMBED line per ticked control, in control index order; nothing ticked writes the empty
    // string. A width or height of "0" is left out but its blank stays, giving three blanks after
    // SRC when both are out. AUTOSTART is True or False, and every line names CONSOLE=Clip1.
    QTest::addColumn<RealAudioFields>("fields");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing ticked, nothing written") << realAudioFields("clip.rm", "0", "0", {}) << "";
    QTest::newRow("control panel and status bar, no size")
        << realAudioFields("clip.rm", "0", "0", {1, 4})
        << "<EMBED SRC=\"clip.rm\"   CONTROLS=ControlPanel AUTOSTART=False CONSOLE=Clip1>" + CrLf
               + "<EMBED SRC=\"clip.rm\"   CONTROLS=StatusBar AUTOSTART=False CONSOLE=Clip1>" + CrLf;
    QTest::newRow("size and auto start")
        << realAudioFields("a.ra", "300", "20", {0}, true)
        << "<EMBED SRC=\"a.ra\"  WIDTH=300  HEIGHT=20 CONTROLS=Default AUTOSTART=True CONSOLE=Clip1>" + CrLf;
    QTest::newRow("height only") << realAudioFields("a.ra", "0", "9", {11})
                                 << "<EMBED SRC=\"a.ra\"   HEIGHT=9 CONTROLS=ImageWindow AUTOSTART=False CONSOLE=Clip1>"
                                        + CrLf;
    // The expected text is built from RealAudioControls itself, so this row checks order and
    // format, not the control names.
    QString all;
    for (const char* control : RealAudioControls)
        all += QStringLiteral("<EMBED SRC=\"x\"   CONTROLS=") + control + " AUTOSTART=False CONSOLE=Clip1>" + CrLf;
    QTest::newRow("all twelve in order") << realAudioFields("x", "0", "0", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) << all;
}

void TestMediaDialogs::realAudio()
{
    QFETCH(RealAudioFields, fields);
    QFETCH(QString, expected);
    QCOMPARE(realAudioText(fields), expected);
}

void TestMediaDialogs::lists()
{
    // The size choices come sorted as strings, so "100%" stands between "10%" and "20%".
    QCOMPARE(marqueeSizeChoices(), (QStringList{"10%", "100%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%"}));
    QStringList names;
    for (const NamedColour& c : NamedColours)
        names << c.name;
    // The sixteen named colours are in alphabetical order; two rgb values are checked against
    // fixed numbers.
    QCOMPARE(names, (QStringList{"Aqua", "Black", "Blue", "Fuchsia", "Gray", "Green", "Lime", "Maroon", "Navy",
                                 "Olive", "Purple", "Red", "Silver", "Teal", "White", "Yellow"}));
    QCOMPARE(NamedColours[7].rgb, QRgb(0x800000));
    QCOMPARE(NamedColours[12].rgb, QRgb(0xC0C0C0));
    QCOMPARE(anchorText("a.html#top", "Top"), QStringLiteral("<A HREF=\"a.html#top\">Top</A>"));
    // The graphic tag keeps only the file name, not the folder.
    QCOMPARE(graphicText("/home/ann/graphics/logo.gif"), QStringLiteral("<IMG SRC=\"logo.gif\">"));
}

void TestMediaDialogs::numberField()
{
    NumberField field(nullptr, "n");
    // The field starts at "0" and the arrows keep it within 0 to 100: stepBy(-1) from 0 stays 0,
    // stepBy(500) from 3 gives 100.
    QCOMPARE(field.text(), QStringLiteral("0"));
    field.stepBy(-1);
    QCOMPARE(field.text(), QStringLiteral("0"));
    field.stepBy(3);
    QCOMPARE(field.text(), QStringLiteral("3"));
    field.stepBy(500);
    QCOMPARE(field.text(), QStringLiteral("100"));
    // Typing takes any text, kept as typed; the arrows go on from a number.
    field.setText(QString());
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, "1e3 x");
    QCOMPARE(field.text(), QStringLiteral("1e3 x"));
    field.setText("250");
    // Down from a typed 250 gives 100 and Up from -4 gives 0: the step starts from the typed
    // number and the result is held to the range.
    QTest::keyClick(&field, Qt::Key_Down);
    QCOMPARE(field.text(), QStringLiteral("100"));
    field.setText("-4");
    QTest::keyClick(&field, Qt::Key_Up);
    QCOMPARE(field.text(), QStringLiteral("0"));
}

void TestMediaDialogs::init()
{
    // A fresh environment per test, the first run marked as done and no last built URL left from
    // an earlier test.
    env = std::make_unique<TestEnvironment>();
    WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "NO", "FirstRun");
    LastBuiltUrl::set(QString());
}

void TestMediaDialogs::cleanup()
{
    // Puts the default sound preview maker back so a fake one cannot outlive its test; the
    // extensions are cleared because started() adds one each time.
    platform::setSoundPreviewMaker({});
    env.reset();
    clearExtensions();
}

std::unique_ptr<TMainForm> TestMediaDialogs::started()
{
    addExtension(&installMediaDialogs);
    auto form = startEditor({});
    // QTRY_VERIFY returns from its function on failure, so it runs inside a lambda returning void
    // rather than in this function that returns a form.
    [&] { QTRY_VERIFY(!form->FirstActivation); }();
    if (!form->activeEditor())
        form->CreateNewTab(true);
    return form;
}

void TestMediaDialogs::anchorInsertsAsOneStep()
{
    auto form = started();
    platform::TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText("abXYcd");
    // The selection from 2 to 4 covers "XY", which the anchor replaces.
    memo->SetSelection(2, 4);
    const int undoBefore = memo->undoKinds().size();
    QPointer<TAnchorDlg> seen;
    // Besides filling in the fields, the handler checks the caption, help topic, OK text and that
    // the Anchor field has the focus; Return in Description accepts the dialog.
    whenModal<TAnchorDlg>([&seen](TAnchorDlg* d) {
        seen = d;
        QCOMPARE(d->windowTitle(), QStringLiteral("Anchor"));
        QCOMPARE(d->helpTopic(), 70);
        QCOMPARE(d->okButton()->text(), QStringLiteral("O&k"));
        QTRY_COMPARE(QApplication::focusWidget(), d->AnchorEdit);
        QTest::keyClicks(d->AnchorEdit, "news.html");
        d->DescriptionEdit->setText("News");
        QTest::keyClick(d->DescriptionEdit, Qt::Key_Return);
    });
    form->commands().action(Cmd::InsAnchor)->trigger();
    QCOMPARE(memo->Lines().text(), QStringLiteral("ab<A HREF=\"news.html\">News</A>cd"));
    // The insert is one undo step; a single Undo brings back "abXYcd".
    QCOMPARE(memo->undoKinds().size(), undoBefore + 1);
    memo->Undo();
    QCOMPARE(memo->Lines().text(), QStringLiteral("abXYcd"));
    // QTRY waits until the dialog object is destroyed after the command has returned.
    QTRY_VERIFY(seen.isNull());

    // Each opening starts empty.
    memo->Lines().setText("ab");
    memo->SetSelection(2, 2);
    // A second opening must show empty fields; OK then writes an anchor with an empty HREF and
    // text.
    whenModal<TAnchorDlg>([](TAnchorDlg* d) {
        QVERIFY(d->AnchorEdit->text().isEmpty());
        QVERIFY(d->DescriptionEdit->text().isEmpty());
        d->okButton()->click();
    });
    form->commands().action(Cmd::InsAnchor)->trigger();
    QCOMPARE(memo->Lines().text(), QStringLiteral("ab<A HREF=\"\"></A>"));
}

void TestMediaDialogs::cancelWritesNothing()
{
    auto form = started();
    platform::TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText("keep");
    struct Case {
        Cmd cmd;
        std::function<void()> fillAndCancel;
    };
    // Cancels either by the button named CancelBtn or by Esc; every case runs once each way.
    const auto cancel = [](QDialog* d, bool escape) {
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->findChild<QPushButton*>("CancelBtn")->click();
    };
    for (const bool escape : {false, true}) {
        const QList<Case> cases{
            {Cmd::InsAttributes,
             [&] { whenModal<TTextAttributesDlg>([&](TTextAttributesDlg* d) { d->StyleChecks[0]->setChecked(true); cancel(d, escape); }); }},
            {Cmd::InsImage, [&] { whenModal<TCreateImageDlg>([&](TCreateImageDlg* d) { d->NameEdit->setText("a.gif"); cancel(d, escape); }); }},
            {Cmd::InsMarquee, [&] { whenModal<TMarqueeDlg>([&](TMarqueeDlg* d) { d->TextEdit->setText("x"); cancel(d, escape); }); }},
            {Cmd::InsBackgroundSound,
             [&] { whenModal<TBackgroundSoundDlg>([&](TBackgroundSoundDlg* d) { d->ClipEdit->setText("a.wav"); cancel(d, escape); }); }},
            {Cmd::InsRealAudio,
             [&] { whenModal<TRealAudioDlg>([&](TRealAudioDlg* d) { d->ControlChecks[0]->setChecked(true); cancel(d, escape); }); }},
        };
        for (const Case& c : cases) {
            c.fillAndCancel();
            form->commands().action(c.cmd)->trigger();
            // After each cancelled command the text is still "keep" and no modal widget is left
            // open; a failure names the command.
            QVERIFY2(memo->Lines().text() == "keep", commandInfo(c.cmd).objectName);
            QVERIFY(!QApplication::activeModalWidget());
        }
    }
}

void TestMediaDialogs::textAttributesFields()
{
    auto form = started();
    platform::TSyntaxMemo* memo = form->activeEditor();
    whenModal<TTextAttributesDlg>([](TTextAttributesDlg* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Text Attributes"));
        QCOMPARE(d->helpTopic(), 1080);
        // The font list is exactly the system's font families, the first one chosen and the box
        // editable.
        const QStringList families = QFontDatabase::families();
        QVERIFY(!families.isEmpty());
        QCOMPARE(entries(d->FontCombo), families);
        QCOMPARE(d->FontCombo->currentText(), families.first());
        QVERIFY(d->FontCombo->isEditable());
        // Index 8 of this list is "-2", chosen below.
        QCOMPARE(entries(d->SizeCombo), (QStringList{"+1", "+2", "+3", "+4", "+5", "+6", "+7", "-1", "-2", "-3",
                                                     "-4", "-5", "-6", "-7"}));
        QVERIFY(d->SizeCombo->currentText().isEmpty());
        QCOMPARE(d->ColourCombo->count(), 16);
        QCOMPARE(d->ColourCombo->currentIndex(), -1);
        // Each swatch is its colour inside a white border.
        const QImage swatch = d->ColourCombo->itemIcon(11).pixmap(d->ColourCombo->iconSize()).toImage();
        QCOMPARE(swatch.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(swatch.pixelColor(1, 1), QColor(Qt::white));
        QCOMPARE(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(0xFF, 0, 0));
        QStringList captions;
        for (QCheckBox* box : d->StyleChecks) {
            QVERIFY(!box->isChecked());
            captions << box->text();
        }
        QCOMPARE(captions, (QStringList{"&Bold", "&Emphasized", "&Strong", "&Underlined", "&Italic", "B&linking",
                                        "Su&perscript", "Subs&cript", "Bi&g", "S&mall"}));
        d->FontCombo->setEditText("My Own");
        d->SizeCombo->setCurrentIndex(8);
        d->ColourCombo->setCurrentIndex(11);
        // Indexes 1 and 8 are Emphasized and Big, so EM wraps BIG in the tag.
        d->StyleChecks[1]->setChecked(true);
        d->StyleChecks[8]->setChecked(true);
        d->okButton()->click();
    });
    form->commands().action(Cmd::InsAttributes)->trigger();
    QCOMPARE(memo->Lines().text(),
             QStringLiteral("<FONT FACE=\"My Own\" SIZE=\"-2\" COLOR=\"Red\"><EM><BIG></BIG></EM></FONT>"));
}

void TestMediaDialogs::imageBrowseFillsSizeFromJpeg()
{
    const QString jpeg = env->writeFile("pics/photo.JPG", pictureBytes(QSize(1203, 917), "JPG"));
    TCreateImageDlg dialog(nullptr, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Create Image"));
    QCOMPARE(dialog.helpTopic(), 140);
    QCOMPARE(dialog.PageControl1->tabText(0), QStringLiteral("Standard"));
    QCOMPARE(dialog.PageControl1->tabText(1), QStringLiteral("Advanced"));
    QCOMPARE(QApplication::focusWidget(), dialog.NameEdit);
    QCOMPARE(dialog.HeightEdit->text(), QStringLiteral("0"));

    // The queued answer is what the file prompt returns when Browse asks.
    env->prompts.answer(jpeg);
    QSignalSpy done(&dialog, &TCreateImageDlg::previewDone);
    dialog.NameBrowseBtn->click();
    QCOMPARE(env->prompts.asked.size(), 1);
    QCOMPARE(env->prompts.asked.first().dialog, QStringLiteral("openFile"));
    QCOMPARE(env->prompts.asked.first().filter, QStringLiteral("Image Files|*.GIF;*.JPG|All Files|*.*"));
    QCOMPARE(dialog.NameEdit->text(), jpeg);
    // The picture is read after the path is filled in, so the test waits for previewDone before
    // the sizes; Height and Width come from the 1203 by 917 picture.
    QVERIFY(done.wait(5000));
    QCOMPARE(dialog.HeightEdit->text(), QStringLiteral("917"));
    QCOMPARE(dialog.WidthEdit->text(), QStringLiteral("1203"));
    QVERIFY(!dialog.PreviewImage->pixmap().isNull());
    // The picture is fitted into the panel, not shown at its size.
    QVERIFY(dialog.PreviewImage->pixmap().deviceIndependentSize().width() <= dialog.PreviewImage->width());

    // A cancelled dialog changes nothing; leaving an empty Name empties the preview.
    dialog.LowsrcBrowseBtn->click();
    QVERIFY(dialog.LowsrcEdit->text().isEmpty());
    QCOMPARE(env->prompts.asked.last().filter, QStringLiteral("Image Files|*.GIF;*.JPG|All Files|*.*"));
    // Emptying Name and moving the focus away clears both the picture and the text of the preview.
    dialog.NameEdit->setFocus();
    dialog.NameEdit->clear();
    dialog.DescriptionEdit->setFocus();
    QVERIFY(dialog.PreviewImage->pixmap().isNull());
    QVERIFY(dialog.PreviewImage->text().isEmpty());
}

void TestMediaDialogs::imageClickFillsSizeFromPng()
{
    const QString png = env->writeFile("logo.png", pictureBytes(QSize(37, 23), "PNG"));
    TCreateImageDlg dialog(nullptr, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy done(&dialog, &TCreateImageDlg::previewDone);
    // Typing a name reads nothing; clicking the field holding it does.
    QTest::keyClicks(dialog.LowsrcEdit, png);
    QTest::qWait(50);
    QCOMPARE(done.size(), 0);
    QTest::mouseClick(dialog.LowsrcEdit, Qt::LeftButton);
    QVERIFY(done.wait(5000));
    QCOMPARE(dialog.HeightEdit->text(), QStringLiteral("23"));
    QCOMPARE(dialog.WidthEdit->text(), QStringLiteral("37"));

    // A name the preview does not read leaves it as it was.
    dialog.NameEdit->setText(env->path("notes.txt"));
    QTest::mouseClick(dialog.NameEdit, Qt::LeftButton);
    QTest::qWait(50);
    QCOMPARE(done.size(), 1);
    QVERIFY(!dialog.PreviewImage->pixmap().isNull());
    // Leaving the Name while it holds text keeps the preview.
    dialog.DescriptionEdit->setFocus();
    QVERIFY(!dialog.PreviewImage->pixmap().isNull());
}

void TestMediaDialogs::imageBadPicturesLeaveThePreviewEmpty()
{
    QByteArray jpeg = pictureBytes(QSize(300, 200), "JPG");
    QByteArray png = pictureBytes(QSize(300, 200), "PNG");
    // The frame header's height and width (after FF C0, length, precision) made huge.
    QByteArray liar = jpeg;
    const qsizetype frame = liar.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(frame > 0);
    liar[frame + 5] = char(0x7F);
    liar[frame + 7] = char(0x7F);
    // Broken inputs: cut-off JPEG and PNG, a JPEG with its frame size altered, plain text named
    // .jpg, and an empty .png.
    const QList<std::pair<QString, QByteArray>> cases{
        {"truncated.jpg", jpeg.left(jpeg.size() / 2)},
        {"truncated.png", png.left(png.size() / 2)},
        {"liar.jpg", liar},
        {"letter.jpg", QByteArray("Dear Ann,\nthis is no picture.\n")},
        {"empty.png", QByteArray()},
    };
    TCreateImageDlg dialog(nullptr, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy done(&dialog, &TCreateImageDlg::previewDone);
    for (const auto& [name, bytes] : cases) {
        // A good picture first, so a failure is seen to empty the preview.
        dialog.previewPicture(env->writeFile("good.png", png));
        QVERIFY(done.wait(5000));
        QVERIFY(!dialog.PreviewImage->pixmap().isNull());
        // Height is set to "7" so each failure can be seen to leave the size fields alone.
        dialog.HeightEdit->setText("7");
        dialog.previewPicture(env->writeFile(name, bytes));
        // Each failure still emits previewDone and leaves no picture, a message in the preview,
        // Height unchanged and the dialog open.
        QVERIFY2(done.wait(5000), qPrintable(name));
        QVERIFY2(dialog.PreviewImage->pixmap().isNull(), qPrintable(name));
        QVERIFY2(!dialog.PreviewImage->text().isEmpty(), qPrintable(name));
        QCOMPARE(dialog.HeightEdit->text(), QStringLiteral("7"));
        QVERIFY(dialog.isVisible());
    }
    // A name that is no file, and a folder.
    QDir().mkpath(env->path("folder.jpg"));
    // A missing file and a folder named like a picture end the same way: no picture, a message
    // shown.
    for (const QString& name : {env->path("missing.jpg"), env->path("folder.jpg")}) {
        dialog.previewPicture(name);
        QVERIFY(done.wait(5000));
        QVERIFY(dialog.PreviewImage->pixmap().isNull());
        QVERIFY(!dialog.PreviewImage->text().isEmpty());
    }
}

void TestMediaDialogs::imageOkWritesBothTabs()
{
    auto form = started();
    platform::TSyntaxMemo* memo = form->activeEditor();
    whenModal<TCreateImageDlg>([](TCreateImageDlg* d) {
        // Alignment offers nine values with none chosen; all five number fields start at "0" and
        // IsMap is off.
        QCOMPARE(entries(d->AlignmentCombo), (QStringList{"top", "left", "right", "texttop", "middle", "absmiddle",
                                                          "baseline", "bottom", "absbottom"}));
        QVERIFY(d->AlignmentCombo->currentText().isEmpty());
        for (NumberField* n : {d->HeightEdit, d->WidthEdit, d->BorderWidthEdit, d->HSpaceEdit, d->VSpaceEdit})
            QCOMPARE(n->text(), QStringLiteral("0"));
        QVERIFY(!d->IsMapCheck->isChecked());
        d->NameEdit->setText("/home/ann/cat.gif");
        d->DescriptionEdit->setText("Cat");
        d->HeightEdit->setText("50");
        d->PageControl1->setCurrentIndex(1);
        d->AlignmentCombo->setEditText("middle");
        // stepBy(2) from "0" gives the border 2; Width stays "0" and is left out.
        d->BorderWidthEdit->stepBy(2);
        d->IsMapCheck->setChecked(true);
        d->okButton()->click();
    });
    form->commands().action(Cmd::InsImage)->trigger();
    // Fields from both tabs are written in the fixed order HEIGHT, BORDER, ALIGN, ALT, ISMAP; the
    // local path becomes a file URL.
    QCOMPARE(memo->Lines().text(),
             QStringLiteral("<IMG SRC=\"file:///home/ann/cat.gif\" HEIGHT=50 BORDER=2 ALIGN=\"middle\" ALT=\"Cat\" ISMAP>"));
}

void TestMediaDialogs::graphicCommand()
{
    auto form = started();
    platform::TSyntaxMemo* memo = form->activeEditor();
    // The file prompt opens in GraphicsDir; only the chosen file's name, blank included, goes into
    // the tag.
    form->GraphicsDir = env->path("graphics");
    env->prompts.answer(env->path("graphics/Logo Big.gif"));
    form->commands().action(Cmd::InsGraphic)->trigger();
    QCOMPARE(memo->Lines().text(), QStringLiteral("<IMG SRC=\"Logo Big.gif\">"));
    QCOMPARE(env->prompts.asked.size(), 1);
    QCOMPARE(env->prompts.asked.first().dir, env->path("graphics"));
    QCOMPARE(env->prompts.asked.first().filter, QStringLiteral("Image Files|*.JPG;*.BMP;*.GIF|All Files|*.*"));
    // Cancel inserts nothing.
    form->commands().action(Cmd::InsGraphic)->trigger();
    QCOMPARE(env->prompts.asked.size(), 2);
    QCOMPARE(memo->Lines().text(), QStringLiteral("<IMG SRC=\"Logo Big.gif\">"));
}

void TestMediaDialogs::marqueeLoopFollowsInfinite()
{
    auto form = started();
    platform::TSyntaxMemo* memo = form->activeEditor();
    whenModal<TMarqueeDlg>([](TMarqueeDlg* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Marquee"));
        QTRY_COMPARE(QApplication::focusWidget(), d->TextEdit);
        // Infinite starts ticked, which disables Loop; clicking it enables Loop.
        QVERIFY(d->InfiniteCheck->isChecked());
        QVERIFY(!d->LoopEdit->isEnabled());
        QCOMPARE(entries(d->AlignCombo), (QStringList{"BOTTOM", "MIDDLE", "TOP"}));
        QCOMPARE(entries(d->BehaviorCombo), (QStringList{"ALTERNATIVE", "SCROLL", "SLIDE"}));
        QCOMPARE(entries(d->DirectionCombo), (QStringList{"LEFT", "RIGHT"}));
        QCOMPARE(entries(d->HeightCombo), marqueeSizeChoices());
        QCOMPARE(entries(d->WidthCombo), marqueeSizeChoices());
        for (QComboBox* box : {d->AlignCombo, d->BehaviorCombo, d->DirectionCombo, d->HeightCombo, d->WidthCombo})
            QVERIFY(box->currentText().isEmpty());
        QCOMPARE(d->BackgroundCombo->currentIndex(), -1);
        QTest::keyClicks(d->TextEdit, "Hello");
        d->InfiniteCheck->click();
        QVERIFY(d->LoopEdit->isEnabled());
        d->LoopEdit->setText("2");
        // Index 15 is the last named colour, Yellow; Behavior index 0 is ALTERNATIVE.
        d->BackgroundCombo->setCurrentIndex(15);
        d->BehaviorCombo->setCurrentIndex(0);
        d->okButton()->click();
    });
    form->commands().action(Cmd::InsMarquee)->trigger();
    // The empty Align, Height and Width leave the two blanks after BGCOLOR, and the unticked
    // Infinite lets LOOP=2 through.
    QCOMPARE(memo->Lines().text(),
             QStringLiteral("<MARQUEE BGCOLOR=\"Yellow\"  BEHAVIOR=ALTERNATIVE LOOP=2>Hello</MARQUEE>"));
}

void TestMediaDialogs::backgroundSoundWiring()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* memo = new platform::TSyntaxMemo(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(memo);
    layout->addWidget(other);
    window.show();
    // The focus starts on another field so the end of the test shows OK giving it back to the
    // target editor.
    other->setFocus();
    const QString wav = env->path("sounds/bell.wav");
    env->prompts.answer(wav);
    TBackgroundSoundDlg d(&window, [memo] { return memo; });
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.windowTitle(), QStringLiteral("Backgound Sound"));
    QCOMPARE(d.helpTopic(), 100);
    QCOMPARE(QApplication::focusWidget(), d.ClipEdit);
    // Sample is on when the dialog opens, then follows the clip field.
    QVERIFY(d.SampleBtn->isEnabled());
    QCOMPARE(d.LoopEdit->text(), QStringLiteral("0"));
    QVERIFY(!d.InfiniteCheck->isChecked());
    QVERIFY(d.LoopEdit->isEnabled());
    d.BrowseBtn->click();
    QCOMPARE(env->prompts.asked.first().filter, QStringLiteral("WAV Files (*.WAV)|*.WAV|All Files (*.*)|*.*"));
    QCOMPARE(d.ClipEdit->text(), wav);
    QVERIFY(d.SampleBtn->isEnabled());
    d.ClipEdit->clear();
    QVERIFY(!d.SampleBtn->isEnabled());
    d.ClipEdit->setText(wav);
    QVERIFY(d.SampleBtn->isEnabled());
    d.LoopEdit->setText("3");
    // Ticking Infinite disables Loop and unticking enables it again; the "3" typed before survives
    // into the tag.
    d.InfiniteCheck->setChecked(true);
    QVERIFY(!d.LoopEdit->isEnabled());
    d.InfiniteCheck->setChecked(false);
    QVERIFY(d.LoopEdit->isEnabled());
    d.okButton()->click();
    QCOMPARE(memo->Lines().text(), "<BGSOUND SRC=\"" + wav + "\" LOOP=3>");
    // The editor has the focus again.
    QWidget* focused = window.focusWidget();
    QVERIFY(focused == memo || memo->isAncestorOf(focused));

    // The preview gets the clip as a full path against the current folder.
    QCOMPARE(TBackgroundSoundDlg::clipSource("a b.wav"), QUrl::fromLocalFile(QDir::current().absoluteFilePath("a b.wav")));
    QCOMPARE(TBackgroundSoundDlg::clipSource("http://example.org/a.wav"), QUrl("http://example.org/a.wav"));
}

void TestMediaDialogs::wavPreviewPlaysAndReports()
{
    QPointer<FakePreview> player;
    int made = 0;
    // The maker counts the players it makes and keeps a guarded pointer to the latest, which
    // becomes null when that player is deleted.
    platform::setSoundPreviewMaker([&](QObject* parent) {
        ++made;
        player = new FakePreview(parent);
        return player.data();
    });
    const QUrl clip = QUrl::fromLocalFile(env->path("bell.wav"));
    {
        TWavPreview preview(nullptr, clip);
        QCOMPARE(preview.windowTitle(), QStringLiteral("WAV Preview"));
        // Nothing is loaded until Play.
        QCOMPARE(made, 0);
        preview.PlayBtn->click();
        QCOMPARE(made, 1);
        QCOMPARE(player->opened, QList<QUrl>{clip});
        QCOMPARE(player->plays, 1);
        QVERIFY(preview.isPlaying());
        QCOMPARE(preview.ProgressBar1->maximum(), 3000);
        player->at = 1200;
        QCOMPARE(preview.Timer1->interval(), 1000);
        // Each tick copies the player's position into the progress bar: 1200 after the test moves
        // it, 0 after Stop.
        preview.Timer1Timer();
        QCOMPARE(preview.ProgressBar1->value(), 1200);
        preview.StopBtn->click();
        QVERIFY(!preview.isPlaying());
        preview.Timer1Timer();
        QCOMPARE(preview.ProgressBar1->value(), 0);
        preview.PlayBtn->click();
        QCOMPARE(made, 1);
        QCOMPARE(player->plays, 2);

        // A failure is told once, and the next Play opens the clip again.
        Q_EMIT player->failed("Could not open file");
        QVERIFY(!preview.isPlaying());
        QCOMPARE(env->prompts.messages().size(), 1);
        QVERIFY(env->prompts.messages().first().contains("bell.wav"));
        QVERIFY(env->prompts.messages().first().contains("Could not open file"));
        // The failed player is deleted only once deferred deletions run; then the next Play makes
        // a new player that opens the clip again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(player.isNull());
        preview.PlayBtn->click();
        QCOMPARE(made, 2);
        QCOMPARE(player->opened, QList<QUrl>{clip});
    }
    // Closing the window releases the player.
    QVERIFY(player.isNull());
}

void TestMediaDialogs::realAudioBrowseAndOk()
{
    auto form = started();
    platform::TSyntaxMemo* memo = form->activeEditor();
    // The last built URL stands as the result of Browse.
    LastBuiltUrl::set("http://example.org/clip.rm");
    whenModal<TRealAudioDlg>([](TRealAudioDlg* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("RealAudio"));
        QTRY_COMPARE(QApplication::focusWidget(), d->FileEdit);
        QCOMPARE(d->BrowseBtn->text(), QStringLiteral("&Browse"));
        for (QCheckBox* box : d->ControlChecks)
            QVERIFY(!box->isChecked());
        QVERIFY(!d->AutoStartCheck->isChecked());
        // Browse goes to FileEdit with the last built URL even when the URL builder is rejected.
        whenModal<TUrlBuilder>([](TUrlBuilder* b) { b->reject(); });
        d->BrowseBtn->click();
        QCOMPARE(d->FileEdit->text(), QStringLiteral("http://example.org/clip.rm"));
        // Ticked as 6 then 2 but written as 2 then 6, in control index order; the width is written
        // and the height "0" left out.
        d->ControlChecks[6]->setChecked(true);
        d->ControlChecks[2]->setChecked(true);
        d->WidthEdit->setText("120");
        d->AutoStartCheck->setChecked(true);
        d->okButton()->click();
    });
    form->commands().action(Cmd::InsRealAudio)->trigger();
    QCOMPARE(memo->Lines().text(),
             QStringLiteral("<EMBED SRC=\"http://example.org/clip.rm\"  WIDTH=120  CONTROLS=InfoVolumePanel "
                            "AUTOSTART=True CONSOLE=Clip1>\n"
                            "<EMBED SRC=\"http://example.org/clip.rm\"  WIDTH=120  CONTROLS=StopButton "
                            "AUTOSTART=True CONSOLE=Clip1>\n"));
}

void TestMediaDialogs::labelsAndTabOrder()
{
    {
        TAnchorDlg d(nullptr, {});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // For each dialog its field labels must carry accelerators, the Tab chain has no break,
        // and Alt with a letter moves the focus to that label's field.
        QCOMPARE(checkBuddies(&d, {d.AnchorEdit, d.DescriptionEdit}), (QStringList{"&Anchor:", "&Description:"}));
        QCOMPARE(tabOrderBreak(&d), QString());
        QTest::keyClick(&d, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.DescriptionEdit);
    }
    {
        TTextAttributesDlg d(nullptr, {});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // A screen reader on Linux reads a drop-down holding text by its text
        // (and its label through the buddy): the font list is checked emptied.
        QCOMPARE(buddyLabelOf(d.FontCombo)->text(), QStringLiteral("&Font"));
        QCOMPARE(d.FontCombo->accessibleName(), QStringLiteral("Font"));
        d.FontCombo->setEditText(QString());
        QCOMPARE(checkBuddies(&d, {d.FontCombo, d.SizeCombo, d.ColourCombo}),
                 (QStringList{"&Font", "&Base Font Size", "&Text Colour"}));
        QCOMPARE(tabOrderBreak(&d), QString());
        // Alt+T reaches the colour box; Alt+G ticks Big, the check box whose caption marks g.
        QTest::keyClick(&d, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.ColourCombo);
        QTest::keyClick(&d, Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(d.StyleChecks[8]->isChecked());
    }
    {
        TCreateImageDlg d(nullptr, {});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(checkBuddies(&d, {d.NameEdit, d.LowsrcEdit, d.DescriptionEdit, d.HeightEdit, d.WidthEdit}),
                 (QStringList{"&Name:", "&Lowsrc:", "&Description:", "&Height:", "&Width:"}));
        QCOMPARE(tabOrderBreak(&d), QString());
        // Alt+W focuses Width, where an inner editor may hold the focus, hence focused().
        QTest::keyClick(&d, Qt::Key_W, Qt::AltModifier);
        QVERIFY(focused(d.WidthEdit));
        // The second tab's fields are checked after switching to it.
        d.PageControl1->setCurrentIndex(1);
        QCOMPARE(checkBuddies(&d, {d.AlignmentCombo, d.BorderWidthEdit, d.UseMapEdit, d.HSpaceEdit, d.VSpaceEdit}),
                 (QStringList{"&Alignment:", "&Border Width:", "&UseMap:", "&HSpace:", "&VSpace:"}));
        QCOMPARE(tabOrderBreak(&d), QString());
        QTest::keyClick(&d, Qt::Key_U, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.UseMapEdit);
    }
    {
        TMarqueeDlg d(nullptr, {});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(checkBuddies(&d, {d.TextEdit, d.BackgroundCombo, d.AlignCombo, d.BehaviorCombo, d.DirectionCombo,
                                   d.HeightCombo, d.WidthCombo, d.ScrollAmountEdit, d.ScrollDelayEdit, d.HSpaceEdit,
                                   d.VSpaceEdit, d.LoopEdit}),
                 (QStringList{"&Text:", "&Background:", "&Align:", "B&ehavior:", "&Direction:", "&Height:", "&Width:",
                              "&Scroll Amount", "S&croll Delay:", "HS&pace:", "&VSpace:", "&Loop:"}));
        QCOMPARE(tabOrderBreak(&d), QString());
        QTest::keyClick(&d, Qt::Key_E, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.BehaviorCombo);
        // Alt+P reaches HSpace through "HS&pace:".
        QTest::keyClick(&d, Qt::Key_P, Qt::AltModifier);
        QVERIFY(focused(d.HSpaceEdit));
    }
    {
        TBackgroundSoundDlg d(nullptr, {});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Alt+L reaches Loop and Alt+O the clip field, through "S&ound Clip".
        QCOMPARE(checkBuddies(&d, {d.ClipEdit, d.LoopEdit}), (QStringList{"S&ound Clip", "&Loop"}));
        QCOMPARE(tabOrderBreak(&d), QString());
        QTest::keyClick(&d, Qt::Key_L, Qt::AltModifier);
        QVERIFY(focused(d.LoopEdit));
        QTest::keyClick(&d, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.ClipEdit);
    }
    {
        TRealAudioDlg d(nullptr, {});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(checkBuddies(&d, {d.FileEdit, d.WidthEdit, d.HeightEdit}),
                 (QStringList{"&File:", "Wi&dth:", "&Height:"}));
        QCOMPARE(tabOrderBreak(&d), QString());
        // The focus starts on AutoStart; Alt+F goes to File, and Alt+W, which no field label uses,
        // ticks the twelfth control.
        d.AutoStartCheck->setFocus();
        QTest::keyClick(&d, Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.FileEdit);
        QTest::keyClick(&d, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(d.ControlChecks[11]->isChecked());
    }
}

QTEST_MAIN(TestMediaDialogs)
#include "tst_mediadialogs.moc"
