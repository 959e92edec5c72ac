// The style sheet editor: the CSS it composes, its sheet files (byte for
// byte, and files it must refuse), and the dialog's questions, lists and
// buttons as the user meets them.
#include "DialogLayoutCheck.h"
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "dialogs/Dialogs.h"
#include "settings/SettingsStore.h"
#include "dialogs/SheetFile.h"
#include "dialogs/SheetFolder.h"
#include "dialogs/StyleSheetText.h"
#include "dialogs/TStyleSheetDlg.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <QtWidgets>


using platform::Prompts;
using platform::TSyntaxMemo;
using StyleSheet::Fields;
using StyleSheet::Measure;

namespace {

// Tests the style sheet editor at three levels: the CSS text built by StyleSheet::declarations and
// StyleSheet::text, the sheet file format read and written by SheetFile and SheetFolder (with
// sheetRecord and sheetFields converting between dialog Fields and file records), and the
// TStyleSheetDlg dialog driven through its widgets. Each test gets a fresh TestEnvironment from
// init, which cleanup destroys. Dialog tests queue answers on env->prompts before clicking a
// button, then read env->prompts.asked to check which questions came up and in what order. Sheets
// a dialog should list are written with writeSheet before that dialog is built.
const QString Crlf = QStringLiteral("\r\n");

// The nineteen lines of a sheet, each ended by CR LF, then any extra lines.
QByteArray sheetBytes(const QStringList& lines)
{
    // Each line is encoded as UTF-8 and ended with CR LF, so an empty list gives an empty array. A
    // line holding an empty string still adds a bare CR LF.
    QByteArray out;
    for (const QString& line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

QStringList plainSheet()
{
    return {"0-1", "-1", "-1", "-1", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE",
            "0-1", "-1", "-1", "0-1", "0-1", "0-1", "0", "-1", "-1"};
}

// The line number is 1-based, so sheetWith(1, ...) replaces the size. A number outside 1 to 19
// indexes past the list.
QStringList sheetWith(int line, const QString& text)
{
    QStringList lines = plainSheet();
    lines[line - 1] = text;
    return lines;
}

// Reads the text shown in the spin box's own line edit rather than value(), so the test sees
// exactly what the user sees. This assumes both widgets exist.
QString spin(QWidget* dialog, const char* name)
{
    return dialog->findChild<QSpinBox*>(name)->findChild<QLineEdit*>()->text();
}

QComboBox* combo(QWidget* dialog, const char* name)
{
    return dialog->findChild<QComboBox*>(name);
}

} // namespace

// Fields must be a registered metatype so it can be a QTest data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(StyleSheet::Fields)

class TestStyleSheet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void declarations_data();
    void declarations();
    void wrappers_data();
    void wrappers();
    void sheetRoundTrip_data();
    void sheetRoundTrip();
    void shippedSheetsRead();
    void badSheets_data();
    void badSheets();
    void unreadableFile();
    void fontTravelsByName();

    void opening();
    void layout();
    void loadingASheet();
    void badSheetLeavesFields();
    void okAsksToSaveWithoutASheet();
    void savingOverAFileOrCancelled();
    void saveFailureStillInserts();
    void newOffersSavingOnlyAfterALoad();
    void resetAndDelete();
    void newDocumentWhenNoneIsOpen();
    void preview();
    void commandWritesIntoTheActiveDocument();

private:
    // Created in init and destroyed in cleanup, so queued answers and recorded questions never
    // carry over from one test to the next.
    std::unique_ptr<TestEnvironment> env;
    // A sheet of the user's own in the sheet folder.
    QString writeSheet(const QString& name, const QByteArray& bytes);
};

void TestStyleSheet::initTestCase()
{
    // initTestCase runs once for the whole run, so the dialogs are registered a single time rather
    // than once per test.
    addExtension(&installDialogs);
}

void TestStyleSheet::init()
{
    env = std::make_unique<TestEnvironment>();
    WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "NO", "FirstRun");
}

void TestStyleSheet::cleanup()
{
    env.reset();
}

QString TestStyleSheet::writeSheet(const QString& name, const QByteArray& bytes)
{
    // The user folder may not exist yet in a fresh environment, so it is made first. The file name
    // is kept as given, extension included.
    QDir().mkpath(SheetFolder::userFolder());
    const QString path = SheetFolder::userFolder() + "/" + name;
    QFile f(path);
    // A failed open or a short write ends the whole run, so no later check can compare against a
    // half-written sheet.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The rows fix the declaration rules. Each declaration starts with a space and they are joined by
// "; ". A zero number drops the declaration, unit and all. An empty number still writes the
// property with its unit. The order is fixed, as the last row shows.
void TestStyleSheet::declarations_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("expected");
    Fields none;
    QTest::newRow("nothing") << none << "";
    Fields size;
    size.size = {"12", "pt"};
    QTest::newRow("size") << size << " font-size: 12pt";
    Fields zero;
    zero.size = {"0", "px"};
    zero.leading = {"0", "cm"};
    // Both size and leading are zero, so neither is written and the result is empty even though
    // units were chosen.
    QTest::newRow("zero is never written") << zero << "";
    Fields emptied;
    emptied.size = {"", "pt"};
    QTest::newRow("emptied size writes the unit") << emptied << " font-size: pt";
    Fields typedUnit;
    typedUnit.indent = {"2", "em"};
    QTest::newRow("typed unit") << typedUnit << " text-indent: 2em";
    Fields media;
    // The six flags map by position. Index 0 is PRINT and 1 is SCREEN here; in the last row, 4 is
    // AURAL and 5 is ALL. They are listed upper case inside media="...".
    media.media = {true, true, false, false, false, false};
    QTest::newRow("media") << media << " media=\"PRINT, SCREEN\"";
    Fields all;
    all.size = {"10", "px"};
    all.font = "Serif";
    all.weight = "bold";
    all.fontStyle = "italic";
    all.media = {false, false, false, false, true, true};
    all.leading = {"14", "pt"};
    all.decoration = "underline";
    all.alignment = "center";
    all.indent = {"1", "cm"};
    all.leftMargin = {"2", "in"};
    // An empty unit writes the number alone, giving "margin-right: 3".
    all.rightMargin = {"3", ""};
    all.colour = 14;
    // Colours are list indexes. Index 0 is a real choice, so background 0 is written as Black,
    // unlike the zero rule for measures.
    all.background = 0;
    QTest::newRow("every part, in order")
        << all
        << " font-size: 10px; font-family: Serif; font-weight: bold; font-style: italic; media=\"AURAL, ALL\"; "
           "line-height: 14pt; text-decoration: underline; text-align: center; text-indent: 1cm; margin-left: 2in; "
           "margin-right: 3; color: White; background: Black";
}

void TestStyleSheet::declarations()
{
    QFETCH(Fields, fields);
    QFETCH(QString, expected);
    QCOMPARE(StyleSheet::declarations(fields), expected);
}

// Forms 0 to 3 pick a wrapper, and -1 leaves the bare declarations. The <STYLE> form puts "   { "
// before the declarations, whose own leading space gives two spaces. The {} form adds nothing
// between the brace and the text.
void TestStyleSheet::wrappers_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("expected");
    QTest::newRow("<STYLE>") << 0 << "<STYLE TYPE=\"text/css\">\r\n<!-- \r\n   {  font-size: 12pt; color: Red }\r\n-->\r\n</STYLE>";
    // The opening tag is closed, so the span is well formed.
    QTest::newRow("<SPAN STYLE>") << 1 << "<SPAN STYLE=\" font-size: 12pt; color: Red\">\r\n</SPAN>";
    QTest::newRow("STYLE=") << 2 << "STYLE=\" font-size: 12pt; color: Red\"";
    QTest::newRow("{}") << 3 << "{ font-size: 12pt; color: Red}";
    QTest::newRow("none chosen") << -1 << " font-size: 12pt; color: Red";
}

void TestStyleSheet::wrappers()
{
    QFETCH(int, form);
    QFETCH(QString, expected);
    Fields f;
    f.size = {"12", "pt"};
    f.colour = 9;
    f.styleForm = form;
    // Size 12pt with colour 9 (Red) gives " font-size: 12pt; color: Red", and each form wraps
    // that.
    QCOMPARE(StyleSheet::text(f), expected);
    // Nothing set: the wrapper around nothing.
    Fields empty;
    empty.styleForm = form;
    const QString bare = StyleSheet::text(empty);
    // The expected empty wrapper is made by cutting the declaration text out of the full one. For
    // form 3, "{ font-size: 12pt; color: Red}" becomes "{}". For form 0 it leaves "   {  }", as
    // the opening test sees in the memo.
    QCOMPARE(bare, QString(expected).replace(" font-size: 12pt; color: Red", ""));
}

void TestStyleSheet::sheetRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << sheetBytes(plainSheet());
    QTest::newRow("everything") << sheetBytes({"122", "3", "0", "0", "TRUE", "TRUE", "FALSE", "FALSE", "FALSE", "TRUE",
                                               "143", "3", "2", "10", "1001", "2", "1", "9", "14"});
    QTest::newRow("emptied number") << sheetBytes(sheetWith(1, "2"));
    QTest::newRow("emptied number, no unit") << sheetBytes(sheetWith(1, "-1"));
    QTest::newRow("font named") << sheetBytes(plainSheet() << QString::fromUtf8("Noto Sans Mono CJK 日本"));
}

void TestStyleSheet::sheetRoundTrip()
{
    QFETCH(QByteArray, bytes);
    // Parsing must succeed. On failure its error text becomes the check's message.
    const SheetParse read = SheetFile::parse(bytes);
    QVERIFY2(read.record, qPrintable(read.error));
    QCOMPARE(SheetFile::format(*read.record), bytes);
    // Through the folder too: written atomically and read back the same.
    const QString path = env->path("round.CSS");
    // The record is saved through the folder as well, then checked twice: the bytes on disk, and
    // the record loaded back compared with operator==.
    SheetFolder::save(path, *read.record);
    QCOMPARE(readFile(path), bytes);
    const SheetParse again = SheetFolder::load(path);
    QVERIFY(again.record);
    QVERIFY(*again.record == *read.record);
}

void TestStyleSheet::shippedSheetsRead()
{
    // The listing covers both shipped and user sheets. Every one must parse and reformat to its
    // exact bytes, and at least three must be flagged as shipped.
    const QList<SheetFolder::Entry> sheets = SheetFolder::list();
    int shipped = 0;
    for (const SheetFolder::Entry& e : sheets) {
        const QByteArray bytes = readFile(e.path);
        const SheetParse read = SheetFile::parse(bytes);
        QVERIFY2(read.record, qPrintable(e.name + ": " + read.error));
        QCOMPARE(SheetFile::format(*read.record), bytes);
        shipped += e.shipped;
    }
    QVERIFY(shipped >= 3);
}

// A wrong line count is reported as the count: 19 lines are needed, and a twentieth font line is
// allowed, so 21 fails. The "too large" row is a single line of SizeLimit+1 bytes, and it reports
// size rather than "holds 1 lines", so the size is checked first. Other faults name the 1-based
// line.
void TestStyleSheet::badSheets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << QByteArray() << "holds 0 lines";
    QTest::newRow("short") << sheetBytes(plainSheet().mid(0, 18)) << "holds 18 lines";
    QTest::newRow("over-long") << sheetBytes(plainSheet() << "font" << "more") << "holds 21 lines";
    QTest::newRow("too large") << QByteArray(SheetFile::SizeLimit + 1, '1') << "too large";
    QTest::newRow("word for an index") << sheetBytes(sheetWith(3, "bold")) << "Line 3";
    QTest::newRow("index past its list") << sheetBytes(sheetWith(17, "4")) << "Line 17";
    QTest::newRow("colour past its list") << sheetBytes(sheetWith(19, "15")) << "Line 19";
    QTest::newRow("below -1") << sheetBytes(sheetWith(12, "-2")) << "Line 12";
    // As the accepted "122" and "53" suggest, a measure ends in its unit index. So "124" asks for
    // unit 4, which is past the list.
    QTest::newRow("unit past its list") << sheetBytes(sheetWith(11, "124")) << "Line 11";
    QTest::newRow("letters in a measure") << sheetBytes(sheetWith(14, "1x2")) << "Line 14";
    QTest::newRow("number beyond the field") << sheetBytes(sheetWith(1, "1012")) << "Line 1";
    QTest::newRow("empty measure") << sheetBytes(sheetWith(16, "")) << "Line 16";
    QTest::newRow("binary") << QByteArray("\0\x01\x02\n", 4).repeated(19) << "Line 1";
}

void TestStyleSheet::badSheets()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const SheetParse read = SheetFile::parse(bytes);
    QVERIFY(!read.record);
    // The error is matched as a substring, so the message may carry more around the expected
    // fragment.
    QVERIFY2(read.error.contains(error), qPrintable(read.error));
}

void TestStyleSheet::unreadableFile()
{
    // A file that cannot be opened gives no record, and its error names the file.
    const SheetParse missing = SheetFolder::load(env->path("none.CSS"));
    QVERIFY(!missing.record);
    QVERIFY(missing.error.contains("none.CSS"));
    // LF alone, as a sheet edited on this system may end its lines; the
    // media lines read "TRUE" exactly.
    QByteArray lf = sheetBytes(sheetWith(5, "TRUE")).replace("\r\n", "\n");
    lf.replace("FALSE\nFALSE\nFALSE\nFALSE\nFALSE\n", "true\nFALSE\nFALSE\nFALSE\nFALSE\n");
    const SheetParse read = SheetFile::parse(lf);
    QVERIFY2(read.record, qPrintable(read.error));
    QVERIFY(read.record->media[0]);
    QVERIFY(!read.record->media[1]);
}

void TestStyleSheet::fontTravelsByName()
{
    const QStringList here = {"Arial", "Courier", "Times"};
    const QStringList there = {"Courier", "Times"};
    Fields f;
    f.font = "Times";
    // Times is at position 2 in the local list, so the record stores both the index and the name.
    SheetRecord r = sheetRecord(f, here);
    QCOMPARE(r.font, 2);
    QCOMPARE(r.fontName, "Times");
    // Another machine: the name wins over the position.
    QCOMPARE(sheetFields(r, there).font, "Times");
    // A sheet without the name (written by an older version) goes by position.
    r.fontName.clear();
    QCOMPARE(sheetFields(r, here).font, "Times");
    // With the name gone, index 2 falls past the two-entry list, so the font comes back empty
    // rather than as some other font.
    QCOMPARE(sheetFields(r, there).font, "");
    // A typed font not in the list keeps its name and has no position.
    f.font = "My Own";
    r = sheetRecord(f, here);
    QCOMPARE(r.font, -1);
    QCOMPARE(sheetFields(r, there).font, "My Own");
    // No font: the classic nineteen lines.
    f.font.clear();
    // With no font there is no twentieth line, so the output stays at nineteen CR LF pairs.
    QCOMPARE(SheetFile::format(sheetRecord(f, here)).count("\r\n"), 19);
    // Measures keep their unit, or "-1" for none, and load back the same.
    f.size = {"12", "pt"};
    f.leading = {"0", ""};
    r = sheetRecord(f, here);
    const QList<QByteArray> lines = SheetFile::format(r).split('\n');
    QCOMPARE(lines.at(0), QByteArray("122\r"));
    QCOMPARE(lines.at(10), QByteArray("0-1\r"));
    const Fields back = sheetFields(*SheetFile::parse(SheetFile::format(r)).record, here);
    QCOMPARE(back.size.number, "12");
    QCOMPARE(back.size.unit, "pt");
    // A zero measure loads back as number "0" with an empty unit, even though the CSS text leaves
    // it out.
    QCOMPARE(back.leading.number, "0");
    QCOMPARE(back.leading.unit, "");
}

void TestStyleSheet::opening()
{
    // Sheets are listed by name without extension, whether the extension is .CSS or .css. The .txt
    // file is left out. The user's "headline" replaces the shipped "Headline" without regard to
    // case, so only one entry appears.
    writeSheet("Mine.CSS", sheetBytes(plainSheet()));
    writeSheet("lower.css", sheetBytes(plainSheet()));
    writeSheet("headline.css", sheetBytes(plainSheet()));  // hides the shipped "Headline"
    writeSheet("notes.txt", "x");
    TSyntaxMemo memo;
    TStyleSheetDlg dialog(nullptr, [&memo] { return &memo; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), "Style Sheets");
    QStringList names;
    for (int i = 0; i < dialog.sheets()->count(); ++i)
        names << dialog.sheets()->item(i)->text();
    QVERIFY(names.contains("Mine"));
    QVERIFY(names.contains("lower"));
    QVERIFY(!names.contains("notes"));
    QCOMPARE(names.filter("headline", Qt::CaseInsensitive), QStringList{"headline"});
    QVERIFY(names.contains("BodyText"));
    // A new dialog selects no sheet, focuses the list and has nothing loaded, yet its style form
    // starts at <STYLE>.
    QCOMPARE(dialog.sheets()->currentRow(), -1);
    QCOMPARE(dialog.focusWidget(), dialog.sheets());
    QVERIFY(!dialog.loaded());

    QCOMPARE(combo(&dialog, "StyleForm")->currentText(), "<STYLE>");
    QCOMPARE(combo(&dialog, "Type")->count(), 2);
    QCOMPARE(combo(&dialog, "Type")->currentIndex(), -1);
    QCOMPARE(combo(&dialog, "Colour")->count(), 15);
    QCOMPARE(combo(&dialog, "Background")->itemText(9), "Red");
    QCOMPARE(combo(&dialog, "SizeUnit")->currentText(), "");
    QCOMPARE(spin(&dialog, "Size"), "0");
    QCOMPARE(combo(&dialog, "Font")->currentText(), "");
    QStringList fonts;
    for (int i = 0; i < combo(&dialog, "Font")->count(); ++i)
        fonts << combo(&dialog, "Font")->itemText(i);
    QStringList sorted = fonts;
    sorted.sort(Qt::CaseInsensitive);
    // The font list must be in case-insensitive order and identical to installedFonts.
    QCOMPARE(fonts, sorted);
    QCOMPARE(fonts, TStyleSheetDlg::installedFonts());

    // Nothing set: OK (answered No) writes the STYLE element around nothing.
    env->prompts.answer(Prompts::No);
    dialog.okButton()->click();
    QCOMPARE(memo.Lines().text(), "<STYLE TYPE=\"text/css\">\n<!-- \n   {  }\n-->\n</STYLE>");
}

void TestStyleSheet::layout()
{
    TStyleSheetDlg dialog(nullptr, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<QWidget*> fields = {dialog.sheets()};
    for (const char* name : {"Font", "Decoration", "Type", "TextAlign", "FontStyle", "Colour", "Background"})
        fields << combo(&dialog, name);
    for (const char* name : {"TextIndent", "LeftMargin", "Size", "RightMargin", "Leading"})
        fields << dialog.findChild<QSpinBox*>(name);
    fields << dialog.findChild<QListWidget*>("MediaType");
    // checkBuddies gives one caption per field. Every caption except the media list's must carry a
    // mnemonic.
    const QStringList captions = checkBuddies(&dialog, fields);
    QCOMPARE(captions.size(), fields.size());
    for (const QString& c : captions)
        if (c != "Media Type:")
            QVERIFY2(c.contains('&'), qPrintable(c));
    // A drop-down showing an entry is read by it on this system; its own
    // name and label still come from the caption.
    QComboBox* form = combo(&dialog, "StyleForm");
    QCOMPARE(buddyLabelOf(form)->text(), "St&yle:");
    QCOMPARE(form->accessibleName(), "Style:");
    // The unit lists are named after their number fields.
    QCOMPARE(combo(&dialog, "SizeUnit")->accessibleName(), "Size unit");
    // An empty string from tabOrderBreak means tab order runs through the fields without a break.
    QCOMPARE(tabOrderBreak(&dialog), QString());
    for (QPushButton* b : {dialog.newButton(), dialog.deleteButton(), dialog.resetButton(), dialog.okButton(),
                           dialog.cancelButton(), dialog.helpButton()})
        QVERIFY(b->text().contains('&'));
}

void TestStyleSheet::loadingASheet()
{
    const QStringList fonts = TStyleSheetDlg::installedFonts();
    QVERIFY(!fonts.isEmpty());
    writeSheet("Big.CSS", sheetBytes({"122", "0", "0", "0", "TRUE", "FALSE", "FALSE", "FALSE", "FALSE", "TRUE",
                                      "0-1", "3", "2", "53", "-1", "0-1", "1", "9", "14"}));
    TSyntaxMemo memo;
    TStyleSheetDlg dialog(nullptr, [&memo] { return &memo; });
    dialog.show();
    // Selecting the row loads the sheet at once, with no question asked.
    dialog.sheets()->setCurrentRow(dialog.sheets()->row(dialog.sheets()->findItems("Big", Qt::MatchExactly).at(0)));
    QVERIFY(dialog.loaded());
    QVERIFY(env->prompts.asked.isEmpty());
    const Fields f = dialog.fields();
    QCOMPARE(f.size.number, "12");
    QCOMPARE(f.size.unit, "pt");
    // Font index 0 means the first installed font, which is why the list was checked as non-empty.
    QCOMPARE(f.font, fonts.at(0));
    QCOMPARE(f.weight, "bold");
    QCOMPARE(f.fontStyle, "italic");
    QCOMPARE(f.media, (std::array<bool, 6>{true, false, false, false, false, true}));
    QCOMPARE(f.leading.number, "0");
    QCOMPARE(f.leading.unit, "");
    QCOMPARE(f.decoration, "underline");
    QCOMPARE(f.alignment, "right");
    QCOMPARE(f.indent.number, "5");
    QCOMPARE(f.indent.unit, "px");
    QCOMPARE(f.leftMargin.number, "");
    QCOMPARE(f.styleForm, 1);
    QCOMPARE(f.colour, 9);
    QCOMPARE(f.background, 14);

    // With a sheet chosen, OK asks nothing.
    dialog.okButton()->click();
    QVERIFY(env->prompts.asked.isEmpty());
    // The leading of 0 is left out by the zero rule, while the empty left margin still writes
    // "margin-left: " with nothing after it.
    QVERIFY(memo.Lines().text().startsWith("<SPAN STYLE=\" font-size: 12pt; font-family: " + fonts.at(0)
                                           + "; font-weight: bold; font-style: italic; media=\"PRINT, ALL\"; "
                                             "text-decoration: underline; text-align: right; text-indent: 5px; "
                                             "margin-left: ; color: Red; background: White\">"));
}

void TestStyleSheet::badSheetLeavesFields()
{
    writeSheet("Broken.CSS", sheetBytes(sheetWith(18, "red")));
    writeSheet("Short.CSS", sheetBytes(plainSheet().mid(0, 10)));
    TStyleSheetDlg dialog(nullptr, {});
    dialog.show();
    Fields before;
    before.size = {"7", "cm"};
    before.weight = "normal";
    before.colour = 3;
    // These fields are set by hand so the checks can show that a failed load leaves them
    // unchanged.
    dialog.setFields(before);
    for (const char* name : {"Broken", "Short"}) {
        env->prompts.asked.clear();
        dialog.sheets()->setCurrentRow(dialog.sheets()->row(dialog.sheets()->findItems(name, Qt::MatchExactly).at(0)));
        // Each bad sheet raises exactly one error naming it. The dialog stays unloaded and every
        // field keeps its value.
        QCOMPARE(env->prompts.asked.size(), 1);
        QCOMPARE(env->prompts.asked.at(0).kind, Prompts::Kind::Error);
        QVERIFY(env->prompts.asked.at(0).text.contains(name));
        QVERIFY(!dialog.loaded());
        const Fields now = dialog.fields();
        QCOMPARE(now.size.number, "7");
        QCOMPARE(now.size.unit, "cm");
        QCOMPARE(now.weight, "normal");
        QCOMPARE(now.colour, 3);
        QCOMPARE(now.styleForm, 0);
    }
    // A sheet deleted behind the list's back.
    writeSheet("Gone.CSS", sheetBytes(plainSheet()));
    TStyleSheetDlg again(nullptr, {});
    again.show();
    // The file disappears after the list was filled, so the failure only shows up when its row is
    // selected. It must still give exactly one message.
    QFile::remove(SheetFolder::userFolder() + "/Gone.CSS");
    env->prompts.asked.clear();
    again.sheets()->setCurrentRow(again.sheets()->row(again.sheets()->findItems("Gone", Qt::MatchExactly).at(0)));
    QCOMPARE(env->prompts.messages().size(), 1);
    QVERIFY(!again.loaded());
}

void TestStyleSheet::okAsksToSaveWithoutASheet()
{
    TSyntaxMemo memo;
    memo.Lines().setText("keep");
    // The whole text is selected, so the insert replaces "keep" and should add exactly one undo
    // step.
    memo.SelectAll();
    const int steps = memo.undoKinds().size();
    TStyleSheetDlg dialog(nullptr, [&memo] { return &memo; });
    dialog.show();
    Fields f;
    f.size = {"12", "pt"};
    f.colour = 9;
    f.styleForm = 1;
    dialog.setFields(f);

    // Cancel: back to the dialog, nothing written or saved.
    env->prompts.answer(Prompts::Cancel);
    dialog.okButton()->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(env->prompts.messages(), QStringList{"Do you want to save this Style Sheet?"});
    QCOMPARE(env->prompts.asked.at(0).buttons, Prompts::Yes | Prompts::No | Prompts::Cancel);
    QCOMPARE(memo.Lines().text(), "keep");

    // Yes: the save dialog in the sheet folder; a new file is asked about.
    env->prompts.asked.clear();
    env->prompts.answer(Prompts::Yes);
    // The answers are Yes to saving, a path without extension, then Yes to the question about
    // creating the file. The sheet is written as Red.CSS, so the CSS suffix is added.
    env->prompts.answer(QString(SheetFolder::userFolder() + "/Red"));
    env->prompts.answer(Prompts::Yes);
    dialog.okButton()->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(env->prompts.asked.size(), 3);
    QCOMPARE(env->prompts.asked.at(1).dialog, "saveFile");
    QCOMPARE(env->prompts.asked.at(1).filter, "Style Sheet (*.CSS)|*.CSS");
    QCOMPARE(env->prompts.asked.at(1).suffix, "CSS");
    QCOMPARE(env->prompts.asked.at(1).dir, SheetFolder::userFolder());
    QVERIFY(env->prompts.asked.at(2).text.contains("does not exist"));
    const QString path = SheetFolder::userFolder() + "/Red.CSS";
    // Only what was set shows in the file. Size is "122", form 1 and colour 9. Unset indexes are
    // -1 and unset measures are "0-1".
    QCOMPARE(readFile(path), sheetBytes({"122", "-1", "-1", "-1", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE",
                                         "0-1", "-1", "-1", "0-1", "0-1", "0-1", "1", "9", "-1"}));
    QCOMPARE(memo.Lines().text(), "<SPAN STYLE=\" font-size: 12pt; color: Red\">\n</SPAN>");
    QCOMPARE(memo.undoKinds().size(), steps + 1);

    // Saved sheets are offered next time and load back the same fields.
    TStyleSheetDlg next(nullptr, {});
    next.show();
    next.sheets()->setCurrentRow(next.sheets()->row(next.sheets()->findItems("Red", Qt::MatchExactly).at(0)));
    // A fresh dialog loads the saved sheet and must compose the same text as the fields that
    // produced it.
    QCOMPARE(StyleSheet::text(next.fields()), StyleSheet::text(f));
}

void TestStyleSheet::savingOverAFileOrCancelled()
{
    // A file of the name exists already: the save dialog asked about
    // replacing it; no question about creating it.
    const QString path = writeSheet("Old.CSS", "user's own bytes");
    TSyntaxMemo memo;
    TStyleSheetDlg dialog(nullptr, [&memo] { return &memo; });
    dialog.show();
    env->prompts.answer(Prompts::Yes);
    env->prompts.answer(path);
    dialog.okButton()->click();
    // Only two questions come up, saving and the path. For a file that already exists there is no
    // question about creating it.
    QCOMPARE(env->prompts.asked.size(), 2);
    QCOMPARE(readFile(path), sheetBytes({"0-1", "-1", "-1", "-1", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE",
                                         "0-1", "-1", "-1", "0-1", "0-1", "0-1", "0", "-1", "-1"}));

    // The save dialog cancelled: the text still goes in.
    memo.Lines().setText("");
    TStyleSheetDlg other(nullptr, [&memo] { return &memo; });
    other.show();
    env->prompts.answer(Prompts::Yes);
    // An empty path means the save dialog was cancelled. The dialog still closes and inserts the
    // text.
    env->prompts.answer(QString());
    other.okButton()->click();
    QVERIFY(!other.isVisible());
    QVERIFY(memo.Lines().text().startsWith("<STYLE"));
}

void TestStyleSheet::saveFailureStillInserts()
{
    // A folder that cannot be made: its name is taken by a file.
    const QString blocked = env->writeFile("taken", "a file, not a folder");
    TSyntaxMemo memo;
    TStyleSheetDlg dialog(nullptr, [&memo] { return &memo; });
    dialog.show();
    env->prompts.answer(Prompts::Yes);
    // The folder part of this path is an existing file, so saving cannot succeed. The last
    // question must be an error.
    env->prompts.answer(QString(blocked + "/x"));
    env->prompts.answer(Prompts::Yes);
    dialog.okButton()->click();
    QCOMPARE(env->prompts.asked.last().kind, Prompts::Kind::Error);
    // The file standing in the way is left untouched, and the text is inserted anyway.
    QCOMPARE(readFile(blocked), QByteArray("a file, not a folder"));
    QVERIFY(!dialog.isVisible());
    QVERIFY(memo.Lines().text().startsWith("<STYLE"));
}

void TestStyleSheet::newOffersSavingOnlyAfterALoad()
{
    writeSheet("One.CSS", sheetBytes(sheetWith(3, "0")));
    TStyleSheetDlg dialog(nullptr, {});
    dialog.show();
    combo(&dialog, "Type")->setCurrentIndex(1);
    // With nothing loaded, New asks nothing and clears the lists, including the style form. A new
    // dialog starts that at <STYLE>.
    dialog.newButton()->click();
    QVERIFY(env->prompts.asked.isEmpty());
    QCOMPARE(combo(&dialog, "Type")->currentIndex(), -1);
    QCOMPARE(combo(&dialog, "StyleForm")->currentIndex(), -1);  // unlike a new dialog

    dialog.sheets()->setCurrentRow(dialog.sheets()->row(dialog.sheets()->findItems("One", Qt::MatchExactly).at(0)));
    QVERIFY(dialog.loaded());
    QCOMPARE(combo(&dialog, "Type")->currentText(), "bold");
    env->prompts.answer(QString(SheetFolder::userFolder() + "/Two.CSS"));
    env->prompts.answer(Prompts::Yes);
    // After a load, New goes straight to the save dialog without the "Do you want" question.
    // Afterwards the new sheet is listed, nothing is selected and nothing is loaded.
    dialog.newButton()->click();
    QCOMPARE(env->prompts.asked.at(0).dialog, "saveFile");
    QVERIFY(QFileInfo::exists(SheetFolder::userFolder() + "/Two.CSS"));
    QVERIFY(!dialog.loaded());
    QCOMPARE(combo(&dialog, "Type")->currentIndex(), -1);
    QCOMPARE(dialog.sheets()->currentRow(), -1);
    QCOMPARE(dialog.sheets()->findItems("Two", Qt::MatchExactly).size(), 1);
}

void TestStyleSheet::resetAndDelete()
{
    const QString mine = writeSheet("Mine.CSS", sheetBytes(sheetWith(1, "53")));
    TStyleSheetDlg dialog(nullptr, {});
    dialog.show();
    // Gives -1 when the sheet is not listed, so deletion can be checked by name.
    auto row = [&dialog](const char* name) {
        const auto items = dialog.sheets()->findItems(name, Qt::MatchExactly);
        return items.isEmpty() ? -1 : dialog.sheets()->row(items.at(0));
    };
    dialog.sheets()->setCurrentRow(row("Mine"));
    QCOMPARE(spin(&dialog, "Size"), "5");
    dialog.findChild<QListWidget*>("MediaType")->item(2)->setCheckState(Qt::Checked);

    env->prompts.answer(Prompts::No);
    dialog.resetButton()->click();
    QCOMPARE(env->prompts.messages(), QStringList{"Are you sure you want to reset current values?"});
    QCOMPARE(spin(&dialog, "Size"), "5");
    env->prompts.answer(Prompts::Yes);
    // Reset is confirmed first. No changes nothing; Yes clears the number, unit, media flags,
    // style form, selection and loaded state.
    dialog.resetButton()->click();
    QCOMPARE(spin(&dialog, "Size"), "0");
    QCOMPARE(combo(&dialog, "SizeUnit")->currentText(), "");
    QCOMPARE(dialog.findChild<QListWidget*>("MediaType")->item(2)->checkState(), Qt::Unchecked);
    QCOMPARE(combo(&dialog, "StyleForm")->currentIndex(), -1);
    QCOMPARE(dialog.sheets()->currentRow(), -1);
    QVERIFY(!dialog.loaded());

    // Delete: asked first; Cancel and No keep the file.
    env->prompts.asked.clear();
    dialog.sheets()->setCurrentRow(row("Mine"));
    // Both answers are queued and clicked in turn. After each one the file must still exist.
    for (Prompts::Button answer : {Prompts::Cancel, Prompts::No}) {
        env->prompts.answer(answer);
        dialog.deleteButton()->click();
        QVERIFY(QFileInfo::exists(mine));
    }
    QCOMPARE(env->prompts.asked.at(0).text, "Are you sure you want to delete this Style Sheet?");
    QCOMPARE(env->prompts.asked.at(0).buttons, Prompts::Yes | Prompts::No | Prompts::Cancel);
    env->prompts.answer(Prompts::Yes);
    dialog.deleteButton()->click();
    QVERIFY(!QFileInfo::exists(mine));
    QCOMPARE(row("Mine"), -1);
    // A shipped example is not deleted, and that is not reported.
    env->prompts.asked.clear();
    dialog.sheets()->setCurrentRow(row("Headline"));
    env->prompts.answer(Prompts::Yes);
    // Deleting a shipped sheet asks the usual question and nothing more: no error follows, and the
    // row stays.
    dialog.deleteButton()->click();
    QCOMPARE(env->prompts.asked.size(), 1);
    QVERIFY(row("Headline") >= 0);
}

void TestStyleSheet::newDocumentWhenNoneIsOpen()
{
    TSyntaxMemo made;
    int opened = 0;
    // The first callback supplies the active memo and returns null here. The dialog then calls the
    // second callback to get a new document, exactly once.
    TStyleSheetDlg dialog(nullptr, [] { return static_cast<TSyntaxMemo*>(nullptr); }, [&] {
        ++opened;
        return &made;
    });
    dialog.show();
    // Colour 11 is Blue and form 3 is the brace wrapper, giving "{ color: Blue}".
    combo(&dialog, "Colour")->setCurrentIndex(11);
    combo(&dialog, "StyleForm")->setCurrentIndex(3);
    env->prompts.answer(Prompts::No);
    dialog.okButton()->click();
    QCOMPARE(opened, 1);
    QCOMPARE(made.Lines().text(), "{ color: Blue}");

    // Cancel opens nothing.
    TStyleSheetDlg cancelled(nullptr, [] { return static_cast<TSyntaxMemo*>(nullptr); }, [&] {
        ++opened;
        return &made;
    });
    cancelled.show();
    // Cancel closes without asking for a document, so the counter stays at 1.
    cancelled.cancelButton()->click();
    QCOMPARE(opened, 1);
}

void TestStyleSheet::preview()
{
    TStyleSheetDlg dialog(nullptr, {});
    dialog.show();
    QLabel* p = dialog.preview();
    QCOMPARE(p->text(), "Style Sheet");
    QCOMPARE(p->font().pointSize(), 8);
    QVERIFY(!p->font().bold());
    QCOMPARE(p->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The starting background comes from the system palette, so it is recorded and compared after
    // Reset rather than fixed.
    const QColor window = p->palette().color(QPalette::Window);
    combo(&dialog, "Type")->setCurrentText("bold");
    combo(&dialog, "FontStyle")->setCurrentIndex(0);
    combo(&dialog, "Colour")->setCurrentIndex(4);
    // Colour 4 and background 8 must show in the preview as 0x000080 text on 0xc0c0c0.
    combo(&dialog, "Background")->setCurrentIndex(8);
    struct Case { const char* align; Qt::Alignment expected; };
    for (const Case& c : {Case{"center", Qt::AlignHCenter}, Case{"left", Qt::AlignLeft}, Case{"right", Qt::AlignRight}}) {
        combo(&dialog, "TextAlign")->setCurrentText(c.align);
        // Only the horizontal bits are compared, since the label may keep its own vertical
        // alignment.
        QCOMPARE(int(p->alignment() & Qt::AlignHorizontal_Mask), int(c.expected));
    }
    QVERIFY(p->font().bold());
    QVERIFY(p->font().italic());
    QCOMPARE(p->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
    QCOMPARE(p->palette().color(QPalette::Window), QColor(0xc0, 0xc0, 0xc0));
    const QString family = TStyleSheetDlg::installedFonts().last();
    // The font is typed into the editable combo, not picked from the list, and the preview still
    // follows it.
    combo(&dialog, "Font")->setEditText(family);
    QCOMPARE(p->font().family(), family);
    // Reset: the preview's defaults again.
    env->prompts.answer(Prompts::Yes);
    dialog.resetButton()->click();
    QVERIFY(!p->font().bold());
    QCOMPARE(p->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(p->palette().color(QPalette::Window), window);
    QCOMPARE(int(p->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignLeft));
}

void TestStyleSheet::commandWritesIntoTheActiveDocument()
{
    auto form = startEditor({});
    // The check waits until the form has finished its first activation before looking for an
    // editor.
    QTRY_VERIFY(!form->FirstActivation);
    if (!form->activeEditor())
        form->CreateNewTab(true);
    TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText("ab");
    // An empty selection at position 1 puts the cursor between "a" and "b", so the text goes in
    // there.
    memo->SetSelection(1, 1);
    const int steps = memo->undoKinds().size();
    auto* timer = new QTimer(form.get());
    // Triggering the command runs the modal dialog and blocks. This timer polls every 10 ms from
    // inside that modal loop. It stops itself before clicking, so it acts on the dialog only once.
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (auto* d = qobject_cast<TStyleSheetDlg*>(QApplication::activeModalWidget())) {
            timer->stop();
            QCOMPARE(d->focusWidget(), d->sheets());
            combo(d, "StyleForm")->setCurrentIndex(2);
            combo(d, "TextAlign")->setCurrentText("center");
            d->okButton()->click();
        }
    });
    timer->start();
    // No sheet is chosen in the dialog, so OK asks about saving. This No is queued for that
    // question.
    env->prompts.answer(Prompts::No);
    QTRY_VERIFY(form->commands().action(Cmd::ToolsStyleSheet)->isEnabled());
    form->commands().action(Cmd::ToolsStyleSheet)->trigger();
    QCOMPARE(memo->Lines().text(), "aSTYLE=\" text-align: center\"b");
    QCOMPARE(memo->undoKinds().size(), steps + 1);
    // After the command returns, the form has no TStyleSheetDlg child left.
    QVERIFY(form->findChildren<TStyleSheetDlg*>().isEmpty());
}

QTEST_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
