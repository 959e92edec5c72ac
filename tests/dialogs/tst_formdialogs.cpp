// The form element dialogs: what each writes, and their wiring as the user
// meets it (the command, OK and Cancel, Esc, the Action history, the Browse
// button, the Text Box's fields following the type, labels and Tab).
#include "DialogLayoutCheck.h"
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FieldHistory.h"
#include "dialogs/HelpTopic.h"
#include "dialogs/LastBuiltUrl.h"
#include "dialogs/TCheckBoxDlg.h"
#include "dialogs/TCreateFormDlg.h"
#include "dialogs/TFormOptionsDlg.h"
#include "dialogs/THiddenFieldDlg.h"
#include "dialogs/TInputFormDlg.h"
#include "dialogs/TPasswordDlg.h"
#include "dialogs/TResetButtonDlg.h"
#include "dialogs/TSelectFormsDlg.h"
#include "dialogs/TSubmitButtonDlg.h"
#include "dialogs/TTextAreaDlg.h"
#include "dialogs/TUrlBuilder.h"
#include "platform/Paths.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/ModalDialogs.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <QtWidgets>
#include <QTableWidgetItem>

using platform::TSyntaxMemo;

namespace {

// Names each dialog that the table-driven tests build through makeDialog; the Q_DECLARE_METATYPE
// below lets a value travel as a QTest data column.
enum class Form { Create, Input, Hidden, Password, Options, CheckBox, Select, TextArea, Reset, Submit };

// Builds the dialog for a Form with no parent widget and the given editor target. Every enumerator
// has its own case, so the nullptr after the switch is reached only for a value outside the enum.
// Tests pass {} as the target when they only look at the frame, and a lambda returning a local
// memo when OK or Cancel must be seen to write or not write into it.
std::unique_ptr<TagDialog> makeDialog(Form which, TagDialog::EditorTarget target)
{
    switch (which) {
    case Form::Create: return std::make_unique<TCreateFormDlg>(nullptr, target);
    case Form::Input: return std::make_unique<TInputFormDlg>(nullptr, target);
    case Form::Hidden: return std::make_unique<THiddenFieldDlg>(nullptr, target);
    case Form::Password: return std::make_unique<TPasswordDlg>(nullptr, target);
    case Form::Options: return std::make_unique<TFormOptionsDlg>(nullptr, target);
    case Form::CheckBox: return std::make_unique<TCheckBoxDlg>(nullptr, target);
    case Form::Select: return std::make_unique<TSelectFormsDlg>(nullptr, target);
    case Form::TextArea: return std::make_unique<TTextAreaDlg>(nullptr, target);
    case Form::Reset: return std::make_unique<TResetButtonDlg>(nullptr, target);
    case Form::Submit: return std::make_unique<TSubmitButtonDlg>(nullptr, target);
    }
    return nullptr;
}

// Collects a combo box's item texts in index order, so a whole list, including an empty one, is
// compared in one QCOMPARE.
QStringList entries(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

// Turns C string literals into a QStringList as UTF-8 and keeps empty strings, so a select row can
// hold the empty row that ends the option list.
QStringList rows(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list.append(QString::fromUtf8(t));
    return list;
}

} // namespace

Q_DECLARE_METATYPE(Form)

class TestFormDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Registers the dialogs extension once for the whole run, before any test starts an editor
    // whose insert commands open these dialogs.
    void initTestCase();
    void init();
    void cleanup();

    void composedText_data();
    void composedText();
    void inputFormText_data();
    void inputFormText();
    void selectFormsText_data();
    void selectFormsText();

    void dialogFrame_data();
    void dialogFrame();
    void commandInsertsAsOneUndoStep();
    void cancelWritesNothing();
    void escOnlyWhereButtonsHaveAccelerators();
    void inputFormEnablingByType();
    void createFormHistoryAndBrowse();
    void selectFormsGrid();
    void insertCommandsOpenTheDialogs();

private:
    // Created in init and reset in cleanup, so it lives for exactly one test function.
    std::unique_ptr<TestEnvironment> env;
};

void TestFormDialogs::initTestCase()
{
    addExtension(&installDialogs);
}

void TestFormDialogs::init()
{
    // Each test gets a fresh environment, the first run marked as done and an empty last built
    // URL, so field history, prompts and Browse results from one test cannot reach the next.
    env = std::make_unique<TestEnvironment>();
    WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "NO", "FirstRun");
    LastBuiltUrl::set(QString());
}

void TestFormDialogs::cleanup()
{
    // Drops the environment after each test, before init makes the next one.
    env.reset();
}

void TestFormDialogs::composedText_data()
{
    // Each row pairs a composing function's output with the exact tag. The rows pin that empty
    // fields still write their attribute with an empty value, that text goes in as typed (quotes
    // and angle brackets are not escaped), and that the reset button falls back to the caption
    // "reset" when it has none.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("form") << createFormText({"cgi-bin/mail", "post"})
                          << "<FORM ACTION=\"cgi-bin/mail\" METHOD=\"post\"></FORM>";
    QTest::newRow("form, empty") << createFormText({}) << "<FORM ACTION=\"\" METHOD=\"\"></FORM>";
    QTest::newRow("hidden") << hiddenFieldText({"id", "42"}) << "<INPUT TYPE=\"hidden\" NAME=\"id\" VALUE=\"42\">";
    QTest::newRow("hidden, as typed") << hiddenFieldText({" a\"b ", "<x>"})
                                      << "<INPUT TYPE=\"hidden\" NAME=\" a\"b \" VALUE=\"<x>\">";
    QTest::newRow("password") << passwordText({"pw", "8", "16", "secret"})
                              << "<INPUT TYPE=\"password\" NAME=\"pw\" SIZE=\"8\" MAXLENGTH=\"16\" VALUE=\"secret\">";
    QTest::newRow("password, empty") << passwordText({})
                                     << "<INPUT TYPE=\"password\" NAME=\"\" SIZE=\"\" MAXLENGTH=\"\" VALUE=\"\">";
    using Kind = FormOptionFields::Kind;
    // Each option kind adds at most one keyword after VALUE: Plain none, Selected SELECTED,
    // Disabled DISABLED.
    QTest::newRow("option plain") << formOptionText({"red", Kind::Plain}) << "<OPTION VALUE=\"red\">";
    QTest::newRow("option selected") << formOptionText({"red", Kind::Selected}) << "<OPTION VALUE=\"red\" SELECTED>";
    QTest::newRow("option disabled") << formOptionText({"", Kind::Disabled}) << "<OPTION VALUE=\"\" DISABLED>";
    QTest::newRow("checkbox") << checkBoxText({"news", "yes", false})
                              << "<INPUT TYPE=\"checkbox\" NAME=\"news\" VALUE=\"yes\">";
    QTest::newRow("checkbox ticked") << checkBoxText({"news", "yes", true})
                                     << "<INPUT TYPE=\"checkbox\" NAME=\"news\" VALUE=\"yes\" CHECKED>";
    // The text area writes ROWS, COLS and WRAP without quotes, so all-empty fields leave bare
    // "ROWS=", "COLS=" and "WRAP=".
    QTest::newRow("text area") << textAreaText({"msg", "5", "40", "virtual"})
                               << "<TEXTAREA NAME=\"msg\" ROWS=5 COLS=40 WRAP=virtual></TEXTAREA>";
    QTest::newRow("text area, all empty") << textAreaText({}) << "<TEXTAREA NAME=\"\" ROWS= COLS= WRAP=></TEXTAREA>";
    QTest::newRow("reset, no caption") << resetButtonText({}) << "<INPUT TYPE=\"reset\" VALUE=\"reset\">";
    QTest::newRow("reset, caption") << resetButtonText({"Start again"})
                                    << "<INPUT TYPE=\"reset\" VALUE=\"Start again\">";
    QTest::newRow("submit") << submitButtonText({"go", "Send"}) << "<INPUT TYPE=\"submit\" NAME=\"go\" VALUE=\"Send\">";
    QTest::newRow("submit, empty") << submitButtonText({}) << "<INPUT TYPE=\"submit\" NAME=\"\" VALUE=\"\">";
}

void TestFormDialogs::composedText()
{
    // Compares each composed string with its expected tag, character for character.
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestFormDialogs::inputFormText_data()
{
    // The type decides which fields are written. Traced from the rows: "radio" writes the value,
    // CHECKED and DISABLED but drops width, height and max length; "text" writes the value and the
    // measures but not CHECKED or DISABLED; any other type writes only the value; an empty type
    // writes everything.
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("maxLength");
    QTest::addColumn<QString>("expected");
    // The Value enum is carried as int in the data columns and cast back in inputFormText; None
    // writes no VALUE, On and Off write "on" and "off".
    const int none = int(InputFormFields::Value::None);
    const int on = int(InputFormFields::Value::On);
    const int off = int(InputFormFields::Value::Off);
    QTest::newRow("defaults") << "text" << none << false << false << "" << "" << ""
                              << "<INPUT NAME=\"q\" TYPE=\"text\">";
    QTest::newRow("no type") << "" << none << false << false << "" << "" << "" << "<INPUT NAME=\"q\" TYPE=\"\">";
    QTest::newRow("radio ticked") << "radio" << on << true << true << "" << "" << ""
                                  << "<INPUT NAME=\"q\" TYPE=\"radio\" VALUE=\"on\" CHECKED DISABLED>";
    // Fields the type disables are not written, whatever they hold.
    QTest::newRow("radio ignores measures") << "radio" << none << true << false << "20" << "2" << "9"
                                            << "<INPUT NAME=\"q\" TYPE=\"radio\" CHECKED>";
    // SIZE joins width and height with a comma: width "20" and height "3" give SIZE="20,3"; width
    // alone gives SIZE="20", and a height without a width writes no SIZE at all.
    QTest::newRow("text measures") << "text" << off << true << true << "20" << "3" << "80"
                                   << "<INPUT NAME=\"q\" TYPE=\"text\" VALUE=\"off\" SIZE=\"20,3\" MAXLENGTH=\"80\">";
    QTest::newRow("text width only") << "text" << none << false << false << "20" << "" << ""
                                     << "<INPUT NAME=\"q\" TYPE=\"text\" SIZE=\"20\">";
    QTest::newRow("height alone says nothing") << "text" << none << false << false << "" << "3" << ""
                                               << "<INPUT NAME=\"q\" TYPE=\"text\">";
    QTest::newRow("other type writes only the value") << "submit" << on << true << true << "1" << "2" << "3"
                                                      << "<INPUT NAME=\"q\" TYPE=\"submit\" VALUE=\"on\">";
    // The type is matched case-sensitively: "TEXT" is not "text", so the width "9" is dropped as
    // for any other type.
    QTest::newRow("type typed in capitals is another type") << "TEXT" << none << false << false << "9" << "" << ""
                                                            << "<INPUT NAME=\"q\" TYPE=\"TEXT\">";
    QTest::newRow("before a type, all count") << "" << none << true << false << "9" << "" << "4"
                                              << "<INPUT NAME=\"q\" TYPE=\"\" CHECKED SIZE=\"9\" MAXLENGTH=\"4\">";
}

// Fills InputFormFields from the row with the fixed name "q"; the call uses :: because this test
// slot has the same name as the composing function.
void TestFormDialogs::inputFormText()
{
    QFETCH(QString, type);
    QFETCH(int, value);
    QFETCH(bool, checked);
    QFETCH(bool, disabled);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, maxLength);
    QFETCH(QString, expected);
    InputFormFields f;
    f.name = "q";
    f.type = type;
    f.value = InputFormFields::Value(value);
    f.checked = checked;
    f.disabled = disabled;
    f.width = width;
    f.height = height;
    f.maxLength = maxLength;
    QCOMPARE(::inputFormText(f), expected);
}

void TestFormDialogs::selectFormsText_data()
{
    // Options go one per line after "<OPTION> " with CRLF line ends, stopping at the first empty
    // row: red, green, "", blue writes only red and green. A row of one blank is not empty and
    // gives "<OPTION>  " with two blanks. Without MULTIPLE a blank stands before ">".
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected");
    QTest::newRow("stops at the empty row")
        << "colour" << "1" << false << rows({"red", "green", "", "blue"})
        << "<SELECT NAME=\"colour\" SIZE=1 >\r\n<OPTION> red\r\n<OPTION> green\r\n</SELECT>";
    QTest::newRow("multiple") << "c" << "3" << true << rows({"a"})
                              << "<SELECT NAME=\"c\" SIZE=3 MULTIPLE>\r\n<OPTION> a\r\n</SELECT>";
    QTest::newRow("first row empty") << "" << "" << false << rows({"", "x"}) << "<SELECT NAME=\"\" SIZE= >\r\n</SELECT>";
    QTest::newRow("blank row is not empty") << "n" << "2" << false << rows({" ", "y"})
                                            << "<SELECT NAME=\"n\" SIZE=2 >\r\n<OPTION>  \r\n<OPTION> y\r\n</SELECT>";
    // The size is cut to its first 255 characters: 300 nines write 255 of them.
    QTest::newRow("size cut at 255") << "n" << QString(300, '9') << false << QStringList()
                                     << "<SELECT NAME=\"n\" SIZE=" + QString(255, '9') + " >\r\n</SELECT>";
}

void TestFormDialogs::selectFormsText()
{
    QFETCH(QString, name);
    QFETCH(QString, size);
    QFETCH(bool, multiple);
    QFETCH(QStringList, options);
    QFETCH(QString, expected);
    // The :: picks the composing function rather than this slot of the same name.
    const QString text = ::selectFormsText({name, size, multiple, options});
    QCOMPARE(text, expected);
}

void TestFormDialogs::dialogFrame_data()
{
    // Per dialog: its caption; "plain" when OK and Cancel carry no accelerator; the help topic (-1
    // means no Help button, 0 a Help button with no page checked); and the objectName of the
    // widget focused on opening.
    QTest::addColumn<Form>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("focused");
    QTest::newRow("form") << Form::Create << "Create Form" << false << 0 << "Action";
    QTest::newRow("text box") << Form::Input << "Input Form" << false << 0 << "Name";
    QTest::newRow("hidden") << Form::Hidden << "Form - Hidden Field" << true << -1 << "Name";
    QTest::newRow("password") << Form::Password << "Form - Password" << true << -1 << "Name";
    QTest::newRow("options") << Form::Options << "Form Options" << false << 1090 << "Value";
    QTest::newRow("checkbox") << Form::CheckBox << "Form - CheckBox" << true << -1 << "Name";
    QTest::newRow("select") << Form::Select << "Select Forms" << false << 0 << "Name";
    QTest::newRow("text area") << Form::TextArea << "Text Area" << false << 0 << "Name";
    QTest::newRow("reset") << Form::Reset << "Form - Reset Button" << true << -1 << "Caption";
    QTest::newRow("submit") << Form::Submit << "Form - Submit Button" << true << -1 << "Name";
}

void TestFormDialogs::dialogFrame()
{
    QFETCH(Form, which);
    QFETCH(QString, caption);
    QFETCH(bool, plain);
    QFETCH(int, topic);
    QFETCH(QString, focused);
    // An empty target is enough here, as nothing is accepted.
    auto dialog = makeDialog(which, {});
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->windowTitle(), caption);
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->okButton()->text(), plain ? "OK" : "O&K");
    QCOMPARE(dialog->cancelButton()->text(), plain ? "Cancel" : "&Cancel");
    QVERIFY(dialog->okButton()->isDefault());
    // A Help button exists exactly when the topic is 0 or more; only a positive topic has its page
    // looked for among the data files.
    QCOMPARE(dialog->helpButton() != nullptr, topic >= 0);
    QCOMPARE(dialog->helpTopic(), topic);
    if (topic > 0)
        QVERIFY(QFileInfo(platform::paths::dataFile(HelpTopic::page(topic))).isFile());
    QCOMPARE(dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString(), focused);

    // Every field is reached by its label's accelerator and read by its caption.
    QList<QWidget*> fields;
    // Gathers the editable fields: line edits, combo boxes and tables, skipping the line edit that
    // an editable combo box owns so each combo counts once.
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QTableWidget*>(w))
            fields.append(w);
    }
    QVERIFY(!fields.isEmpty());
    // checkBuddies returns one caption per field whose label it finds; equal counts plus an '&' in
    // every caption mean each field is reached from a label with an accelerator.
    const QStringList captions = checkBuddies(dialog.get(), fields);
    QCOMPARE(captions.size(), fields.size());
    for (const QString& c : captions)
        QVERIFY2(c.contains('&'), qPrintable(c));
    // tabOrderBreak returns an empty string when the Tab chain has no break.
    QCOMPARE(tabOrderBreak(dialog.get()), QString());
    const QList<QWidget*> chain = tabChain(dialog.get());
    // OK is followed in the Tab chain by exactly one widget, or by two when there is a Help
    // button.
    QCOMPARE(chain.at(chain.size() - 1 - (dialog->helpButton() ? 2 : 1)), dialog->okButton());
}

void TestFormDialogs::commandInsertsAsOneUndoStep()
{
    // The editor is usable only once FirstActivation is cleared; a tab is made if none is open, so
    // activeEditor is not null below.
    auto form = startEditor({});
    QTRY_VERIFY(!form->FirstActivation);
    if (!form->activeEditor())
        form->CreateNewTab(true);
    TSyntaxMemo* memo = form->activeEditor();
    // The selection from 2 to 5 covers "SEL", which the inserted tag replaces.
    memo->Lines().setText("abSELcd");
    memo->SetSelection(2, 5);
    const int steps = memo->undoKinds().size();
    // The handler is registered before the command is triggered, so it is in place when the
    // command opens the dialog.
    whenModal<TSelectFormsDlg>([](TSelectFormsDlg* d) {
        d->findChild<QLineEdit*>("Name")->setText("colour");
        d->findChild<QLineEdit*>("Size")->setText("1");
        d->options()->setItem(0, 0, new QTableWidgetItem("red"));
        d->options()->setItem(1, 0, new QTableWidgetItem("green"));
        // Row 2 is left empty, so "blue" in row 3 is never written.
        d->options()->setItem(3, 0, new QTableWidgetItem("blue"));
        d->okButton()->click();
    });
    form->commands().action(Cmd::InsSelect)->trigger();
    // The CRLF-joined tag lands as four lines: the SELECT line after "ab", red, green, and
    // "</SELECT>" before "cd".
    QCOMPARE(memo->Lines().count(), 4);
    QCOMPARE(memo->Lines().at(0), "ab<SELECT NAME=\"colour\" SIZE=1 >");
    QCOMPARE(memo->Lines().at(2), "<OPTION> green");
    QCOMPARE(memo->Lines().at(3), "</SELECT>cd");
    // The whole insert is one undo step: a single Undo brings back the text with "SEL" in it.
    QCOMPARE(memo->undoKinds().size(), steps + 1);
    memo->Undo();
    QCOMPARE(memo->Lines().text(), "abSELcd");

    memo->Lines().setText("");
    // Return in the Name field accepts the dialog like OK; the empty size and value are still
    // written.
    whenModal<TPasswordDlg>([](TPasswordDlg* d) {
        d->findChild<QLineEdit*>("Name")->setText("pw");
        d->findChild<QLineEdit*>("MaxCharacters")->setText("8");
        QTest::keyClick(d->findChild<QLineEdit*>("Name"), Qt::Key_Return);
    });
    form->commands().action(Cmd::InsPassword)->trigger();
    QCOMPARE(memo->Lines().text(), "<INPUT TYPE=\"password\" NAME=\"pw\" SIZE=\"\" MAXLENGTH=\"8\" VALUE=\"\">");
    // After the command returns, no TagDialog is left as a child of the form.
    QVERIFY(form->findChildren<TagDialog*>().isEmpty());
}

void TestFormDialogs::cancelWritesNothing()
{
    TSyntaxMemo memo;
    memo.Lines().setText("keep");
    const int steps = memo.undoKinds().size();
    // Every line edit of six dialogs is filled with "x" before Cancel; the memo must keep both its
    // text and its number of undo steps.
    for (Form which : {Form::Create, Form::Input, Form::Hidden, Form::CheckBox, Form::TextArea, Form::Submit}) {
        auto dialog = makeDialog(which, [&memo] { return &memo; });
        dialog->show();
        for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
            e->setText("x");
        dialog->cancelButton()->click();
        QVERIFY(!dialog->isVisible());
    }
    QCOMPARE(memo.Lines().text(), "keep");
    QCOMPARE(memo.undoKinds().size(), steps);
    // Cancel saves no history, even of a field that was left.
    TCreateFormDlg dialog(nullptr, [&memo] { return &memo; });
    dialog.show();
    dialog.action()->setEditText("send.cgi");
    leaveField(dialog.action());
    dialog.cancelButton()->click();
    QVERIFY(FieldHistory::read("Combos\\Form", "Action").isEmpty());
}

void TestFormDialogs::escOnlyWhereButtonsHaveAccelerators()
{
    TSyntaxMemo memo;
    // These are the plain dialogs from dialogFrame: Esc leaves them open, while the close box
    // still shuts them.
    for (Form which : {Form::Hidden, Form::Password, Form::CheckBox, Form::Reset, Form::Submit}) {
        auto dialog = makeDialog(which, [&memo] { return &memo; });
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY2(dialog->isVisible(), qPrintable(dialog->windowTitle()));
        dialog->close();  // the close box still cancels
        QVERIFY(!dialog->isVisible());
    }
    // These dialogs' buttons have accelerators, and here Esc closes the dialog. Neither way writes
    // into the memo.
    for (Form which : {Form::Create, Form::Options, Form::TextArea}) {
        auto dialog = makeDialog(which, [&memo] { return &memo; });
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY2(!dialog->isVisible(), qPrintable(dialog->windowTitle()));
    }
    QCOMPARE(memo.Lines().text(), "");
}

void TestFormDialogs::inputFormEnablingByType()
{
    TSyntaxMemo memo;
    TInputFormDlg dialog(nullptr, [&memo] { return &memo; });
    dialog.show();
    auto* type = dialog.findChild<QComboBox*>("Type");
    // state() gives one digit per widget in the order Checked, Disabled, Width, Height, MaxLength,
    // '1' for enabled.
    const QList<QWidget*> boxes = {dialog.findChild<QCheckBox*>("Checked"), dialog.findChild<QCheckBox*>("Disabled")};
    const QList<QWidget*> measures = {dialog.findChild<QLineEdit*>("Width"), dialog.findChild<QLineEdit*>("Height"),
                                      dialog.findChild<QLineEdit*>("MaxLength")};
    auto state = [&] {
        QString s;
        for (QWidget* w : boxes + measures)
            s += w->isEnabled() ? '1' : '0';
        return s;
    };
    QCOMPARE(entries(type), inputTypes());
    QCOMPARE(type->currentText(), "");
    // With no type chosen all five are enabled; radio enables only the two boxes, text only the
    // three measures, image and password none, and going back to radio restores its state.
    QCOMPARE(state(), "11111");
    struct Step { const char* type; const char* state; };
    for (const Step& step : {Step{"radio", "11000"}, Step{"text", "00111"}, Step{"image", "00000"},
                             Step{"radio", "11000"}, Step{"password", "00000"}}) {
        type->setCurrentIndex(type->findText(step.type));
        QCOMPARE(state(), step.state);
    }
    // The labels follow their fields.
    type->setCurrentIndex(type->findText("radio"));
    // The Width label is disabled together with its field.
    QVERIFY(!buddyLabelOf(measures.at(0))->isEnabled());

    dialog.findChild<QLineEdit*>("Name")->setText("agree");
    dialog.findChild<QRadioButton*>("ValueOn")->setChecked(true);
    dialog.findChild<QCheckBox*>("Checked")->setChecked(true);
    dialog.findChild<QLineEdit*>("Width")->setText("30");  // disabled for radio
    dialog.okButton()->click();
    // The width typed into the field radio disables is not written.
    QCOMPARE(memo.Lines().text(), "<INPUT NAME=\"agree\" TYPE=\"radio\" VALUE=\"on\" CHECKED>");
}

void TestFormDialogs::createFormHistoryAndBrowse()
{
    TSyntaxMemo memo;
    {
        TCreateFormDlg dialog(nullptr, [&memo] { return &memo; });
        dialog.show();
        // The first dialog finds the Action history empty and Method offering get and post with
        // none chosen.
        QVERIFY(entries(dialog.action()).isEmpty());
        auto* method = dialog.findChild<QComboBox*>("Method");
        QCOMPARE(entries(method), QStringList({"get", "post"}));
        QCOMPARE(method->currentText(), "");
        QVERIFY(!method->toolTip().isEmpty());
        dialog.action()->setEditText("mail.cgi");
        leaveField(dialog.action());
        method->setCurrentIndex(1);
        dialog.okButton()->click();
        QCOMPARE(memo.Lines().text(), "<FORM ACTION=\"mail.cgi\" METHOD=\"post\"></FORM>");
    }
    // The action entered before OK is in the history once the dialog's scope has ended.
    QCOMPARE(FieldHistory::read("Combos\\Form", "Action"), QStringList{"mail.cgi"});

    // Offered next time; the same action in other letters is not added again;
    // Browse puts the last built URL into the field.
    memo.Lines().setText("");
    TCreateFormDlg again(nullptr, [&memo] { return &memo; });
    again.show();
    QCOMPARE(entries(again.action()), QStringList{"mail.cgi"});
    // "MAIL.CGI" differs only in letter case from the stored entry, so the list keeps one entry.
    again.action()->setEditText("MAIL.CGI");
    leaveField(again.action());
    QCOMPARE(entries(again.action()), QStringList{"mail.cgi"});
    auto* browse = again.findChild<QPushButton*>("ActionBrowse");
    QVERIFY(browse);
    QCOMPARE(browse->text(), "&Browse");
    // Browse opens the URL builder; the URL accepted there goes into Action.
    whenModal<TUrlBuilder>([](TUrlBuilder* b) {
        b->url()->setEditText("http://example.org/form");
        b->okButton()->click();
    });
    browse->click();
    QCOMPARE(again.action()->currentText(), "http://example.org/form");
    again.okButton()->click();
    QCOMPARE(memo.Lines().text(), "<FORM ACTION=\"http://example.org/form\" METHOD=\"\"></FORM>");
    // Accepting with the Browse result adds it after the earlier entry.
    QCOMPARE(FieldHistory::read("Combos\\Form", "Action"), QStringList({"mail.cgi", "http://example.org/form"}));
}

void TestFormDialogs::selectFormsGrid()
{
    TSyntaxMemo memo;
    TSelectFormsDlg dialog(nullptr, [&memo] { return &memo; });
    dialog.show();
    // The grid has TSelectFormsDlg::RowCount rows in one column, and Size takes at most 255
    // characters.
    QCOMPARE(dialog.options()->rowCount(), TSelectFormsDlg::RowCount);
    QCOMPARE(dialog.options()->columnCount(), 1);
    QCOMPARE(dialog.findChild<QLineEdit*>("Size")->maxLength(), 255);
    // A cell still being typed in counts.
    dialog.options()->setItem(0, 0, new QTableWidgetItem);
    dialog.options()->setCurrentCell(0, 0);
    dialog.options()->setFocus();
    // An edit is left open in cell 0 with "typed"; OK must take the editor's text even though it
    // was never committed to the item.
    dialog.options()->editItem(dialog.options()->item(0, 0));
    auto* editor = dialog.options()->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("typed");
    dialog.findChild<QCheckBox*>("MultiSelect")->setChecked(true);
    dialog.okButton()->click();
    // Name and size are empty and MULTIPLE is ticked, so the tag reads SIZE= MULTIPLE.
    QCOMPARE(memo.Lines().text(), "<SELECT NAME=\"\" SIZE= MULTIPLE>\n<OPTION> typed\n</SELECT>");
}

void TestFormDialogs::insertCommandsOpenTheDialogs()
{
    auto form = startEditor({});
    QTRY_VERIFY(!form->FirstActivation);
    if (!form->activeEditor())
        form->CreateNewTab(true);
    TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText("");
    // (The Forms toolbar's buttons trigger these commands; see the tag commands' tests.)
    whenModal<TFormOptionsDlg>([](TFormOptionsDlg* d) {
        d->findChild<QLineEdit*>("Value")->setText("blue");
        d->findChild<QRadioButton*>("Selected")->setChecked(true);
        d->okButton()->click();
    });
    form->commands().action(Cmd::InsRadioButton)->trigger();
    QCOMPARE(memo->Lines().text(), "<OPTION VALUE=\"blue\" SELECTED>");
    memo->Lines().setText("");
    // OK with no caption writes the default "reset".
    whenModal<TResetButtonDlg>([](TResetButtonDlg* d) { d->okButton()->click(); });
    form->commands().action(Cmd::InsResetButton)->trigger();
    QCOMPARE(memo->Lines().text(), "<INPUT TYPE=\"reset\" VALUE=\"reset\">");
}

QTEST_MAIN(TestFormDialogs)
#include "tst_formdialogs.moc"
