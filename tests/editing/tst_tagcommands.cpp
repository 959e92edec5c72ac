// The tag commands: the texts they write, and how they reach the document.
#include "app/DocumentTab.h"
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "editing/TagCommands.h"
#include "editing/TagText.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QtTest>

// Registers Cmd with Qt's meta-type system so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Cmd)

namespace {

// Writes a string setting under ConfigurationKey; WriteSetting takes the value before the name.
void setConfig(const QString& section, const QString& name, const QString& value)
{
    WriteSetting(ConfigurationKey, section, SettingKind::String, value, name);
}

// The text the browser information command inserts, with CR LF breaks. It has six lines, so
// converting to LF makes it six characters shorter, which the document test uses to place the
// caret.
const QString Script = QStringLiteral(
    "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
    "var where = document.referrer\r\n"
    "var name = navigator.appName\r\n"
    "var vers = navigator.appVersion\r\n"
    "document.write(\"<FONT COLOR=449977 SIZE=2 FACE=ARIAL><B>Access Granted From \"+where+\" <BR>Via \"+name+\" \"+vers+\" </B></FONT>\")\r\n"
    "</SCRIPT>\r\n");

} // namespace

// initTestCase adds the tag commands and a binding for InsCheckBox that only counts its calls;
// every test then starts a full editor with started(), so both extensions are installed on each
// form.
class TestTagCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void commandText_data();
    void commandText();
    void toolbarTargets_data();
    void toolbarTargets();
    void enterRelease_data();
    void enterRelease();

    void commandsInDocument_data();
    void commandsInDocument();
    void enterKeysInDocument_data();
    void enterKeysInDocument();
    void html4Switch_data();
    void html4Switch();
    void dialogCommandsWaitForTheirDialogs();

private:
    std::unique_ptr<TMainForm> started();

    std::unique_ptr<TestEnvironment> env;
    // Zeroed in init and raised once per run of the InsCheckBox binding.
    int checkBoxDialogRuns = 0;
};

void TestTagCommands::initTestCase()
{
    addExtension(&installTagCommands);
    // Stands for the subsystem that brings the check box dialog.
    addExtension([this](TMainForm& form) { form.commands().bind(Cmd::InsCheckBox, [this] { ++checkBoxDialogRuns; }); });
}

void TestTagCommands::init()
{
    env = std::make_unique<TestEnvironment>();
    // Written into each fresh environment before any form starts, as html4Switch shows the form
    // takes its settings when it starts.
    setConfig("Editor", "FirstRun", "NO");
    checkBoxDialogRuns = 0;
}

void TestTagCommands::cleanup()
{
    env.reset();
}

// QTRY_VERIFY returns from its enclosing function on failure, which cannot compile in a function
// returning a value, so it sits in a lambda returning void; the wait ends once the form has
// cleared FirstActivation.
std::unique_ptr<TMainForm> TestTagCommands::started()
{
    auto form = startEditor({});
    [&] { QTRY_VERIFY(!form->FirstActivation); }();
    return form;
}

// Expected text for each command, selection and HTML 4 switch: paired tags wrap the selection
// unchanged, CR LF and spaces included, or enclose nothing when it is empty; single tags and
// colours ignore the selection.
void TestTagCommands::commandText_data()
{
    QTest::addColumn<Cmd>("cmd");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("html4");
    QTest::addColumn<QString>("expected");

    const QString s = QStringLiteral("abc");
    QTest::newRow("head") << Cmd::InsHead << s << false << "<HEAD>abc</HEAD>";
    QTest::newRow("no frames") << Cmd::InsNoFrames << s << false << "<NOFRAMES>abc</NOFRAMES>";
    QTest::newRow("body") << Cmd::InsBody << s << false << "<BODY>abc</BODY>";
    QTest::newRow("banner") << Cmd::InsBanner << s << false << "<BANNER>abc</BANNER>";
    QTest::newRow("html") << Cmd::InsHtml << s << false << "<HTML>abc</HTML>";
    QTest::newRow("address") << Cmd::InsAddress << s << false << "<ADDRESS>abc</ADDRESS>";
    QTest::newRow("block quote") << Cmd::InsBlockQuote << s << false << "<BLOCKQUOTE>abc</BLOCKQUOTE>";
    // The HTML 4 switch changes only some commands: block quote becomes Q and centring becomes a
    // DIV with a style, while bold stays the same.
    QTest::newRow("block quote, html 4") << Cmd::InsBlockQuote << s << true << "<Q>abc</Q>";
    QTest::newRow("centered") << Cmd::InsCentered << "x" << false << "<CENTER>x</CENTER>";
    QTest::newRow("centered, html 4") << Cmd::InsCentered << "x" << true
                                      << "<DIV Style=\"Text-Align: Center\">x</DIV>";
    QTest::newRow("big") << Cmd::InsBig << s << false << "<BIG>abc</BIG>";
    QTest::newRow("blink") << Cmd::InsBlink << s << false << "<BLINK>abc</BLINK>";
    QTest::newRow("bold") << Cmd::InsBold << s << false << "<B>abc</B>";
    QTest::newRow("bold, html 4 changes nothing") << Cmd::InsBold << s << true << "<B>abc</B>";
    QTest::newRow("bold, nothing selected") << Cmd::InsBold << QString() << false << "<B></B>";
    QTest::newRow("emphasis") << Cmd::InsEmphasis << s << false << "<EM>abc</EM>";
    QTest::newRow("italic") << Cmd::InsItalic << s << false << "<I>abc</I>";
    QTest::newRow("keyboard") << Cmd::InsKeyboard << s << false << "<KBD>abc</KBD>";
    QTest::newRow("small") << Cmd::InsSmall << s << false << "<SMALL>abc</SMALL>";
    QTest::newRow("strikethrough") << Cmd::InsStrikethrough << s << false << "<STRIKE>abc</STRIKE>";
    QTest::newRow("strong") << Cmd::InsStrongEmphasis << s << false << "<STRONG>abc</STRONG>";
    QTest::newRow("subscript") << Cmd::InsSubscript << s << false << "<SUB>abc</SUB>";
    QTest::newRow("superscript") << Cmd::InsSuperscript << s << false << "<SUP>abc</SUP>";
    QTest::newRow("typewriter") << Cmd::InsTypewriter << s << false << "<TT>abc</TT>";
    QTest::newRow("underline") << Cmd::InsUnderline << s << false << "<U>abc</U>";
    QTest::newRow("font size up") << Cmd::InsFontSizeUp << s << false << "<FONT SIZE=\"+1\">abc</FONT>";
    QTest::newRow("font size down") << Cmd::InsFontSizeDown << s << false << "<FONT SIZE=\"-1\">abc</FONT>";
    QTest::newRow("no break") << Cmd::InsNoBreak << s << false << "<NOBR>abc</NOBR>";
    QTest::newRow("table tag") << Cmd::InsTableTag << s << false << "<TD>abc</TD>";
    QTest::newRow("two lines kept as they are") << Cmd::InsItalic << " a \r\nB " << false << "<I> a \r\nB </I>";

    QTest::newRow("left justify") << Cmd::InsLeftJustify << s << false << "<ALIGN=LEFT>";
    QTest::newRow("right justify") << Cmd::InsRightJustify << s << false << "<ALIGN=RIGHT>";
    QTest::newRow("paragraph") << Cmd::InsParagraph << s << false << "<P>";
    QTest::newRow("line break") << Cmd::InsLineBreak << QString() << false << "<BR>";
    QTest::newRow("word break") << Cmd::InsWordBreak << s << false << "<WBR>";
    QTest::newRow("horizontal rule") << Cmd::InsHorizontalRule << s << false << "<HR>";

    const char* colours[16] = {"#000000", "#800000", "#008000", "#808000", "#000080", "#800080",
                               "#008080", "#C0C0C0", "#808080", "#FF0000", "#00FF00", "#FFFF00",
                               "#0000FF", "#FF00FF", "#00FFFF", "#FFFFFF"};
    // Builds Colour0 to Colour15 by adding 0..15 to Colour0, so these sixteen commands must have
    // consecutive values in Cmd.
    for (int i = 0; i < 16; ++i)
        QTest::addRow("colour %d", i) << static_cast<Cmd>(static_cast<int>(Cmd::Colour0) + i) << s << false
                                      << QString::fromLatin1(colours[i]);
}

void TestTagCommands::commandText()
{
    QFETCH(Cmd, cmd);
    QFETCH(QString, selection);
    QFETCH(bool, html4);
    QFETCH(QString, expected);
    // Comparing with an engaged optional also checks that every listed command has a text at all.
    QCOMPARE(tagCommandText(cmd, selection, html4), std::optional<QString>(expected));
}

// Each Font or Forms toolbar button resolves to the insert command it runs; the names do not
// always match, as FormsOption gives InsRadioButton and FormsSelect gives InsSelect.
void TestTagCommands::toolbarTargets_data()
{
    QTest::addColumn<Cmd>("button");
    QTest::addColumn<Cmd>("target");
    QTest::newRow("underline") << Cmd::FontUnderline << Cmd::InsUnderline;
    QTest::newRow("bold") << Cmd::FontBold << Cmd::InsBold;
    QTest::newRow("big") << Cmd::FontBig << Cmd::InsBig;
    QTest::newRow("small") << Cmd::FontSmall << Cmd::InsSmall;
    QTest::newRow("typewriter") << Cmd::FontTypewriter << Cmd::InsTypewriter;
    QTest::newRow("blink") << Cmd::FontBlink << Cmd::InsBlink;
    QTest::newRow("italic") << Cmd::FontItalic << Cmd::InsItalic;
    QTest::newRow("strong") << Cmd::FontStrongEmphasis << Cmd::InsStrongEmphasis;
    QTest::newRow("superscript") << Cmd::FontSuperscript << Cmd::InsSuperscript;
    QTest::newRow("keyboard") << Cmd::FontKeyboard << Cmd::InsKeyboard;
    QTest::newRow("emphasis") << Cmd::FontEmphasis << Cmd::InsEmphasis;
    QTest::newRow("strikethrough") << Cmd::FontStrikethrough << Cmd::InsStrikethrough;
    QTest::newRow("subscript") << Cmd::FontSubscript << Cmd::InsSubscript;
    QTest::newRow("reset") << Cmd::FormsReset << Cmd::InsResetButton;
    QTest::newRow("submit") << Cmd::FormsSubmit << Cmd::InsSubmitButton;
    QTest::newRow("selection") << Cmd::FormsSelect << Cmd::InsSelect;
    QTest::newRow("text area") << Cmd::FormsTextArea << Cmd::InsTextArea;
    QTest::newRow("form") << Cmd::FormsForm << Cmd::InsForm;
    QTest::newRow("password") << Cmd::FormsPassword << Cmd::InsPassword;
    QTest::newRow("check box") << Cmd::FormsCheckBox << Cmd::InsCheckBox;
    QTest::newRow("option button") << Cmd::FormsOption << Cmd::InsRadioButton;
    QTest::newRow("hidden field") << Cmd::FormsHidden << Cmd::InsHiddenField;
}

void TestTagCommands::toolbarTargets()
{
    QFETCH(Cmd, button);
    QFETCH(Cmd, target);
    QCOMPARE(toolbarButtonTarget(button), target);
}

// Control with Enter gives <P> whether or not Shift or the keypad is involved; Shift alone gives
// <BR>; Alt, no modifier or any other key gives an empty string.
void TestTagCommands::enterRelease_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ctrl+enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << "<P>";
    QTest::newRow("ctrl+keypad enter") << int(Qt::Key_Enter)
                                       << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier) << "<P>";
    QTest::newRow("shift+enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "<BR>";
    QTest::newRow("ctrl+shift+enter") << int(Qt::Key_Return)
                                      << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << "<P>";
    QTest::newRow("alt+enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << "";
    QTest::newRow("enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "";
    QTest::newRow("ctrl+p") << int(Qt::Key_P) << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
}

void TestTagCommands::enterRelease()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, expected);
    QCOMPARE(enterReleaseText(key, modifiers), expected);
}

// The caret ends after the inserted text with nothing selected, so it is the selection start plus
// the inserted length: "x abc y" with 2..5 gives "x <B>abc</B> y" and 2 + 10 = 12; "ab\ncd" with
// 1..4 inserts ten characters, giving 11.
void TestTagCommands::commandsInDocument_data()
{
    QTest::addColumn<Cmd>("cmd");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");
    QTest::addColumn<bool>("html4");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");

    QTest::newRow("bold wraps the selection") << Cmd::InsBold << "x abc y" << 2 << 5 << false << "x <B>abc</B> y" << 12;
    QTest::newRow("bold with nothing selected")
        << Cmd::InsBold << "xy" << 1 << 1 << false << "x<B></B>y" << 8;
    QTest::newRow("two lines wrapped as a whole")
        << Cmd::InsUnderline << "ab\ncd" << 1 << 4 << false << "a<U>b\nc</U>d" << 11;
    QTest::newRow("centered, html 4")
        << Cmd::InsCentered << "x" << 0 << 1 << true << "<DIV Style=\"Text-Align: Center\">x</DIV>" << 39;
    QTest::newRow("block quote, switch off") << Cmd::InsBlockQuote << "x" << 0 << 1 << false
                                             << "<BLOCKQUOTE>x</BLOCKQUOTE>" << 26;
    // Single tags replace the selection: "abc" becomes "<P>" with the caret at 3, and a colour at
    // offset 1 puts the caret at 1 + 7 = 8.
    QTest::newRow("paragraph replaces the selection") << Cmd::InsParagraph << "abc" << 0 << 3 << false << "<P>" << 3;
    QTest::newRow("colour at the cursor") << Cmd::Colour7 << "ab" << 1 << 1 << false << "a#C0C0C0b" << 8;
    QTest::newRow("font toolbar: typewriter") << Cmd::FontTypewriter << "abc" << 0 << 3 << false << "<TT>abc</TT>" << 12;
    QTest::newRow("font toolbar: strong emphasis")
        << Cmd::FontStrongEmphasis << "abc" << 0 << 3 << false << "<STRONG>abc</STRONG>" << 20;
    // The script replaces "sel" after "a\n" and keeps only LF breaks, so the caret sits at 2 plus
    // its length less its six CRs.
    QTest::newRow("browser information script")
        << Cmd::JsBrowserInfo << "a\nsel\nb" << 2 << 5 << false
        << QString("a\n" + QString(Script).replace("\r\n", "\n") + "\nb") << int(2 + Script.size() - 6);
}

void TestTagCommands::commandsInDocument()
{
    QFETCH(Cmd, cmd);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    QFETCH(bool, html4);
    QFETCH(QString, expected);
    QFETCH(int, caret);

    auto form = started();
    // Set on the form after it has started, so this row's value wins over whatever the settings
    // gave.
    form->UseHtml4Tags = html4;
    form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText(text);
    memo->SetSelection(selStart, selEnd);
    // The timer handler is run directly, before any action's enabled state is read.
    form->EditorTimerTimer();
    QAction* action = form->commands().action(cmd);
    QVERIFY(action->isEnabled());
    action->trigger();
    QCOMPARE(memo->Lines().text(), expected);
    QCOMPARE(memo->SelStart(), caret);
    QCOMPARE(memo->SelLength(), 0);
    // A tag command changes the document as typing does.
    QVERIFY(!form->activeDocument()->isClean());
    // One Undo brings back the original text, so each command is a single undo step.
    memo->Undo();
    QCOMPARE(memo->Lines().text(), text);
}

// The same Ctrl and Shift results as enterReleaseText gives, now typed into a document; Alt adds
// no tag.
void TestTagCommands::enterKeysInDocument_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("tag");
    QTest::newRow("ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << "<P>";
    QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << "<BR>";
    QTest::newRow("ctrl+shift") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << "<P>";
    QTest::newRow("alt") << Qt::KeyboardModifiers(Qt::AltModifier) << "";
}

void TestTagCommands::enterKeysInDocument()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, tag);
    auto form = started();
    form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText("ab");
    memo->SetSelection(2, 2);
    QWidget* editor = memo->editor();
    // The press is the editor's own; the tag goes in at the caret on release.
    QTest::keyPress(editor, Qt::Key_Return, modifiers);
    const QString afterPress = memo->Lines().text();
    const int caretAfterPress = memo->SelStart();
    // What the press inserts is left to the editor, so only the original text is checked, and the
    // text and caret after the press become the baseline.
    QVERIFY(afterPress.startsWith("ab"));
    QTest::keyRelease(editor, Qt::Key_Return, modifiers);
    // The release appends the tag at the caret and moves the caret by the tag's length; with Alt
    // both stay as they were after the press.
    QCOMPARE(memo->Lines().text(), afterPress + tag);
    QCOMPARE(memo->SelStart(), caretAfterPress + int(tag.size()));
}

// Two stored values can switch HTML 4 tags on: UseHTML as an integer 1 or 0, and HTML4 as the
// exact string "True" or "False"; "true" in lower case leaves the switch off, and nothing stored
// means off.
void TestTagCommands::html4Switch_data()
{
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("nothing stored") << QString() << QString() << false;
    QTest::newRow("UseHTML stored as true") << "UseHTML" << "1" << true;
    QTest::newRow("UseHTML stored as false") << "UseHTML" << "0" << false;
    QTest::newRow("HTML4 check box ticked") << "HTML4" << "True" << true;
    QTest::newRow("HTML4 check box cleared") << "HTML4" << "False" << false;
    QTest::newRow("HTML4 in another case") << "HTML4" << "true" << false;
}

void TestTagCommands::html4Switch()
{
    QFETCH(QString, valueName);
    QFETCH(QString, stored);
    QFETCH(bool, on);
    // UseHTML is written with the Integer kind, HTML4 as a string through setConfig; an empty name
    // stores nothing.
    if (valueName == QLatin1String("UseHTML"))
        WriteSetting(ConfigurationKey, "Editor", SettingKind::Integer, stored, valueName);
    else if (!valueName.isEmpty())
        setConfig("Editor", valueName, stored);
    auto form = started();
    QCOMPARE(form->UseHtml4Tags, on);
    form->CreateNewTab(true);
    form->activeEditor()->Lines().setText("x");
    form->activeEditor()->SelectAll();
    // Centring is one of the commands the switch changes, so its output shows the setting reached
    // the command too.
    form->commands().action(Cmd::InsCentered)->trigger();
    QCOMPARE(form->activeEditor()->Lines().text(),
             on ? QStringLiteral("<DIV Style=\"Text-Align: Center\">x</DIV>") : QStringLiteral("<CENTER>x</CENTER>"));
}

// With no dialogs bound, commands that need one stay disabled, including the Forms buttons leading
// to them, while plain tag commands are enabled. The Forms toolbar is made visible and the timer
// handler run before any enabled state is read.
void TestTagCommands::dialogCommandsWaitForTheirDialogs()
{
    auto form = started();
    form->setToolbarVisible(form->toolbars().forms, true);
    form->CreateNewTab(true);
    form->EditorTimerTimer();
    MainCommands& commands = form->commands();
    // The failure message names the command by its objectName.
    for (Cmd cmd : {Cmd::InsTitle, Cmd::InsTable, Cmd::InsAnchor, Cmd::InsEmail, Cmd::InsSpecialChars,
                    Cmd::InsResetButton, Cmd::FormsReset, Cmd::FormsForm})
        QVERIFY2(!commands.action(cmd)->isEnabled(), commandInfo(cmd).objectName);
    QVERIFY(commands.action(Cmd::FontBold)->isEnabled());
    QVERIFY(commands.action(Cmd::JsBrowserInfo)->isEnabled());

    // A Forms button follows its dialog's command once that is there.
    QVERIFY(commands.action(Cmd::FormsCheckBox)->isEnabled());
    commands.action(Cmd::FormsCheckBox)->trigger();
    QCOMPARE(checkBoxDialogRuns, 1);
    // FormsOption leads to InsRadioButton, not the check box command, so the count stays at 1.
    commands.action(Cmd::FormsOption)->trigger();
    QCOMPARE(checkBoxDialogRuns, 1);
}

QTEST_MAIN(TestTagCommands)
#include "tst_tagcommands.moc"
