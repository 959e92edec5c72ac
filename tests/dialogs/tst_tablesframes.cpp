// Tables, frames and framesets: the texts they compose, and the dialogs' wiring.
#include "DialogLayoutCheck.h"
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "dialogs/FieldHistory.h"
#include "dialogs/FrameText.h"
#include "dialogs/LastBuiltUrl.h"
#include "dialogs/TFrameDlg.h"
#include "dialogs/TFrameSetDlg.h"
#include "dialogs/TTableWiz.h"
#include "dialogs/TUrlBuilder.h"
#include "dialogs/TableDialogs.h"
#include "dialogs/TableText.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/ModalDialogs.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <QtWidgets>
#include <QTableWidget>
#include <QTableWidgetItem>

Q_DECLARE_METATYPE(TableFields)
Q_DECLARE_METATYPE(FrameFields)
Q_DECLARE_METATYPE(FrameSetFields)

namespace {

// tableText joins its lines with CR LF, so the expected texts are built from this; once inserted
// into the editor the same breaks read back as plain \n, as tableBuilderInsertsAsOneStep shows.
const QString CrLf = QStringLiteral("\r\n");

// A grid with the given rows filled from row 1 down.
QList<QStringList> grid(const QList<QStringList>& rowsFromOne)
{
    // Prepends an empty row 0, so the given rows land at index 1 and up, where the table text
    // reads them. For example, grid({{"a"}}) gives [[], ["a"]], and "a" is then the header row.
    return QList<QStringList>{QStringList()} + rowsFromOne;
}

// The offscreen platform does not activate a dialog by itself; a user's
// window manager does, which gives it the focus.
template <class D>
void whenModalActive(std::function<void(D*)> act)
{
    // The action runs while a dialog of type D is shown modally. Making it the active window first
    // gives its focus widget the focus, which type() and the focusWidget() comparisons depend on.
    whenModal<D>([act](D* d) {
        QApplication::setActiveWindow(d);
        act(d);
    });
}

// Types into whatever has the focus, key by key, as a user does.
void type(const QString& text)
{
    // focusWidget() is read again for every key, so a key that moves the focus sends the following
    // characters to the new widget. Each character goes through toLatin1(), so the texts typed
    // here are plain ASCII.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// gridRow counts as grid() does, from 1, and is stored one row higher in the widget. For example,
// setCell(g, 1, 0, "Name") fills widget row 0, and the builder writes that row as the header row.
void setCell(QTableWidget* grid, int gridRow, int column, const QString& text)
{
    grid->setItem(gridRow - 1, column, new QTableWidgetItem(text));
}

// Gives every item text in list order, not just the current text, so a test can check what a
// drop-down offers.
QStringList entries(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// The settings key under which the frame dialog keeps its field histories, with the subkeys
// "Source" and "Name".
const QString FramesKey = QStringLiteral("Combos\\Frames");

} // namespace

// The _data/plain slot pairs check the text builders tableText, frameText and frameSetText
// directly against exact strings. The other slots either start the editor and run a dialog through
// its command, or build a dialog on its own, and then check what it inserts, stores and lets the
// keyboard reach.
class TestTablesFrames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void table_data();
    void table();
    void frame_data();
    void frame();
    void frameSet_data();
    void frameSet();

    void init();
    void cleanup();
    void tableBuilderInsertsAsOneStep();
    void tableBuilderCancelWritesNothing();
    void tableBuilderColourButton();
    void frameHistories();
    void frameBrowseButtons();
    void frameSetWritesAndShowsPercent();
    void keyboardAndScreenReader();

private:
    // Installs the table dialogs, starts the editor and makes sure a document tab is open to
    // insert into.
    std::unique_ptr<TMainForm> started();
    // A fresh test environment for each test: init creates it and cleanup drops it, so prompts and
    // settings do not carry over between tests.
    std::unique_ptr<TestEnvironment> env;
};

void TestTablesFrames::table_data()
{
    QTest::addColumn<TableFields>("fields");
    QTest::addColumn<QString>("expected");

    TableFields f;
    // Even with every field empty, the text keeps the opening tag, an empty line and the closing
    // tag.
    QTest::newRow("nothing") << f << "<TABLE>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.caption = "Prices";
    f.captionAtBottom = true;
    // The caption line puts a space after the tag's '>', and captionAtBottom only switches ALIGN
    // from top to bottom.
    QTest::newRow("caption at the bottom, empty grid")
        << f << "<TABLE>" + CrLf + "<CAPTION ALIGN=bottom> Prices</CAPTION>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.caption = "Prices";
    QTest::newRow("caption at the top")
        << f << "<TABLE>" + CrLf + "<CAPTION ALIGN=top> Prices</CAPTION>" + CrLf + CrLf + "</TABLE>";

    f = {};
    // Row 1 is written with TH cells and every later row with TD cells; borderWidth "1" becomes a
    // bare BORDER=1.
    f.cells = grid({{"Name", "Age"}, {"Ann", "30"}});
    f.borderWidth = "1";
    QTest::newRow("header and one row")
        << f
        << "<TABLE BORDER=1>" + CrLf + "<TR><TH>Name</TH><TH>Age</TH></TR>" + CrLf
               + "<TR><TD>Ann</TD><TD>30</TD></TR>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.cells = grid({{"H"}, {"", "x"}});
    // A row whose first cell is empty has its cells written bare, without TR and /TR.
    QTest::newRow("row without a first cell has no TR")
        << f << "<TABLE>" + CrLf + "<TR><TH>H</TH></TR>" + CrLf + "<TD>x</TD>" + CrLf + "</TABLE>";

    f = {};
    // The empty row 2 does not end the table, and the empty middle cell of row 3 is left out, so b
    // and c end up next to each other.
    f.cells = grid({{"a"}, {}, {"b", "", "c"}});
    QTest::newRow("empty rows are passed over, not the end")
        << f << "<TABLE>" + CrLf + "<TR><TH>a</TH></TR>" + CrLf + "<TR><TD>b</TD><TD>c</TD></TR>" + CrLf + CrLf
               + "</TABLE>";

    f = {};
    // Row 0 of the cells is never read, and the last row and column index read is 49. Row 49 is
    // the only filled row, yet it gets TD, not TH, because the header depends on row 1 itself.
    f.cells = QList<QStringList>(TableGridRows);
    f.cells[0] = QStringList{"never written"};
    f.cells[49] = QStringList(TableGridColumns);
    f.cells[49][0] = "last";
    f.cells[49][49] = "corner";
    QTest::newRow("row 49 and column 49 written, row 0 not")
        << f << "<TABLE>" + CrLf + "<TR><TD>last</TD><TD>corner</TD></TR>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.cells = grid({{" a "}});
    // Cell text keeps its spaces; nothing is trimmed.
    QTest::newRow("cells as typed") << f << "<TABLE>" + CrLf + "<TR><TH> a </TH></TR>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.tableWidth = "100%";
    f.borderWidth = "2";
    f.cellSpacing = "3";
    f.cellPadding = "4";
    f.borderColour = "#FF0000";
    // The attributes always come in the order WIDTH, BORDER, CELLSPACING, CELLPADDING,
    // BORDERCOLOR, and only WIDTH has its value in quotes.
    QTest::newRow("every attribute, only the width quoted")
        << f
        << "<TABLE WIDTH=\"100%\" BORDER=2 CELLSPACING=3 CELLPADDING=4 BORDERCOLOR=#FF0000>" + CrLf + CrLf
               + "</TABLE>";

    f = {};
    // "0" is not empty, so CELLPADDING=0 is written. An attribute drops out only when its field is
    // empty.
    f.cellPadding = "0";
    f.borderColour = "red";
    QTest::newRow("empty fields leave their attribute out")
        << f << "<TABLE CELLPADDING=0 BORDERCOLOR=red>" + CrLf + CrLf + "</TABLE>";

    // The 255-character limits.
    f = {};
    f.tableWidth = QString(300, 'w');
    f.borderWidth = "1";
    // "<TABLE WIDTH=\"" is 14 characters. The tag is cut at 255 characters: 14 + 241 w's. That
    // drops the closing quote and the whole BORDER part, and then '>' is added.
    QTest::newRow("long width cuts the tag before the border")
        << f << "<TABLE WIDTH=\"" + QString(255 - 14, 'w') + ">" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.borderWidth = QString(300, '9');
    f.cellSpacing = "5";
    // "<TABLE BORDER=" is also 14 characters, so the border value is cut to 241 nines. The
    // CELLSPACING added after the cut is still written in full.
    QTest::newRow("long border: spacing still follows")
        << f << "<TABLE BORDER=" + QString(255 - 14, '9') + " CELLSPACING=5>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.tableWidth = QString(230, 'w');
    f.borderWidth = "123";
    // The width and the border share one 255 limit: 14 + 230 w's + the closing quote = 245, "
    // BORDER=" brings it to 253, so only "12" of "123" fits.
    QTest::newRow("width and border share the tag's 255")
        << f << "<TABLE WIDTH=\"" + QString(230, 'w') + "\" BORDER=12>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.borderColour = QString(300, 'c');
    f.cellPadding = QString(300, 'p');
    // The colour is counted apart from the rest of the tag: " BORDERCOLOR=" is 13 characters, so
    // 242 c's remain, while the 300-character padding is kept whole.
    QTest::newRow("long colour cut, padding not")
        << f
        << "<TABLE CELLPADDING=" + QString(300, 'p') + " BORDERCOLOR=" + QString(255 - 13, 'c') + ">" + CrLf + CrLf
               + "</TABLE>";

    f = {};
    f.caption = QString(300, 'x');
    // "<CAPTION ALIGN=top> " is 20 characters, so 235 x's fill the 255. The cut takes "</CAPTION>"
    // and the caption line's own CR LF with it, which leaves a single CR LF before </TABLE>.
    QTest::newRow("long caption line cut with its line break")
        << f << "<TABLE>" + CrLf + "<CAPTION ALIGN=top> " + QString(255 - 20, 'x') + CrLf + "</TABLE>";

    f = {};
    // 20 + 223 + "</CAPTION>" (10) = 253, and the CR LF brings the line to exactly 255. So the
    // limit counts the line break, and a line of exactly 255 is not cut.
    f.caption = QString(255 - 20 - 12, 'x');
    QTest::newRow("caption line of exactly 255 kept whole")
        << f << "<TABLE>" + CrLf + "<CAPTION ALIGN=top> " + QString(223, 'x') + "</CAPTION>" + CrLf + CrLf
               + "</TABLE>";
}

void TestTablesFrames::table()
{
    QFETCH(TableFields, fields);
    QFETCH(QString, expected);
    // The whole text must match exactly, including every CR LF.
    QCOMPARE(tableText(fields), expected);
}

void TestTablesFrames::frame_data()
{
    QTest::addColumn<FrameFields>("fields");
    QTest::addColumn<QString>("expected");
    // The frame tag always writes all five attributes, even with empty values, and scrolling
    // defaults to No.
    QTest::newRow("all empty") << FrameFields{} << "<FRAME SRC= NAME= MARGINWIDTH= MARGINHEIGHT= SCROLLING=No>";
    QTest::newRow("filled, yes")
        << FrameFields{"main.html", "main", "5", "6", FrameScrolling::Yes}
        << "<FRAME SRC=main.html NAME=main MARGINWIDTH=5 MARGINHEIGHT=6 SCROLLING=Yes>";
    // Values go in exactly as typed: a space in SRC and quotes in NAME are neither escaped nor
    // added.
    QTest::newRow("as typed, auto")
        << FrameFields{"a b.htm", "\"x\"", "", "1", FrameScrolling::Auto}
        << "<FRAME SRC=a b.htm NAME=\"x\" MARGINWIDTH= MARGINHEIGHT=1 SCROLLING=Auto>";
}

void TestTablesFrames::frame()
{
    QFETCH(FrameFields, fields);
    QFETCH(QString, expected);
    QCOMPARE(frameText(fields), expected);
}

void TestTablesFrames::frameSet_data()
{
    QTest::addColumn<FrameSetFields>("fields");
    QTest::addColumn<QString>("expected");
    // ROWS and COLS are always quoted and written, even when empty.
    QTest::newRow("nothing") << FrameSetFields{} << "<FRAMESET ROWS=\"\" COLS=\"\"></FRAMESET>";
    // Empty entries are skipped, so the commas join only filled sizes; "30 %" already holds a
    // percent sign and is kept as it is.
    QTest::newRow("two rows from the list")
        << FrameSetFields{{"30 %", "70 %", "", "", ""}, {"", "", "", "", ""}}
        << "<FRAMESET ROWS=\"30 %,70 %\" COLS=\"\"></FRAMESET>";
    // A size without '%' gets one added ("25" gives "25%"), while "50%" stays as typed; the empty
    // entries between them are skipped.
    QTest::newRow("typed sizes get percent")
        << FrameSetFields{{"25", "", "75"}, {"", "50", "", "", "50%"}}
        << "<FRAMESET ROWS=\"25%,75%\" COLS=\"50%,50%\"></FRAMESET>";
    // The percent rule is applied even to "*", giving "*%", and a leading space stays: " 10" gives
    // " 10%".
    QTest::newRow("star and blank kept, then percent")
        << FrameSetFields{{"*", " 10"}, {}} << "<FRAMESET ROWS=\"*%, 10%\" COLS=\"\"></FRAMESET>";
    QTest::newRow("five columns")
        << FrameSetFields{{}, {"10 %", "20 %", "30 %", "20 %", "20 %"}}
        << "<FRAMESET ROWS=\"\" COLS=\"10 %,20 %,30 %,20 %,20 %\"></FRAMESET>";
}

void TestTablesFrames::frameSet()
{
    QFETCH(FrameSetFields, fields);
    QFETCH(QString, expected);
    QCOMPARE(frameSetText(fields), expected);
}

void TestTablesFrames::init()
{
    // Each test gets new settings storage. FirstRun is written as "NO" under the Editor section
    // before anything reads it.
    env = std::make_unique<TestEnvironment>();
    WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "NO", "FirstRun");
    // Cleared so that no URL built in another test reaches a browse button here.
    LastBuiltUrl::set(QString());
}

void TestTablesFrames::cleanup()
{
    // The environment is dropped first, and then the extensions are cleared, so the next started()
    // installs the table dialogs afresh.
    env.reset();
    clearExtensions();
}

std::unique_ptr<TMainForm> TestTablesFrames::started()
{
    // The table dialogs are registered before the editor is started.
    addExtension(&installTableDialogs);
    auto form = startEditor({});
    // QTRY_VERIFY returns from its function when it fails, which cannot compile in a function
    // returning unique_ptr, so it runs inside a lambda that returns void.
    [&] { QTRY_VERIFY(!form->FirstActivation); }();
    // A returning user's start opens no document of its own.
    if (!form->activeEditor())
        form->CreateNewTab(true);
    return form;
}

// "XY" (positions 2 to 4) is selected, so the inserted table replaces it. A single Undo must then
// bring the text back.
void TestTablesFrames::tableBuilderInsertsAsOneStep()
{
    auto form = started();
    platform::TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText("abXYcd");
    memo->SetSelection(2, 4);
    bool seen = false;
    whenModalActive<TTableWiz>([&](TTableWiz* d) {
        seen = true;
        QCOMPARE(d->windowTitle(), QStringLiteral("Tables"));
        // The widget has 49 rows, for cell rows 1 to 49 (see setCell), and 50 columns, each 255
        // pixels wide.
        QCOMPARE(d->StringGrid1->rowCount(), 49);
        QCOMPARE(d->StringGrid1->columnCount(), 50);
        QCOMPARE(d->StringGrid1->columnWidth(7), 255);
        QVERIFY(d->TopRadio->isChecked());
        setCell(d->StringGrid1, 1, 0, "Name");
        setCell(d->StringGrid1, 1, 1, "Age");
        setCell(d->StringGrid1, 2, 0, "Ann");
        d->BorderWidthEdit->setText("1");
        // The last cell is still being typed in when O&K is reached by its accelerator.
        d->StringGrid1->setFocus();
        d->StringGrid1->setCurrentCell(1, 1);
        type("30");
        // The focus inside the viewport shows that the cell editor is still open, so the OK path
        // itself must commit the typed "30".
        QVERIFY(d->StringGrid1->viewport()->isAncestorOf(QApplication::focusWidget()));
        // O&K reached by its accelerator (the offscreen platform routes no
        // shortcuts to a dialog run from a timer, so the button is clicked
        // the way its shortcut would, with the editor still open).
        QCOMPARE(d->okButton()->shortcut(), QKeySequence(QStringLiteral("Alt+K")));
        d->okButton()->click();
    });
    // Triggering the command runs the dialog modally, and the queued action fills it and clicks OK
    // during that run.
    form->commands().action(Cmd::InsTable)->trigger();
    QVERIFY(seen);
    // The table's CR LF breaks show up as \n in the editor's text.
    QCOMPARE(memo->Lines().text(), QStringLiteral("ab<TABLE BORDER=1>\n<TR><TH>Name</TH><TH>Age</TH></TR>\n"
                                                  "<TR><TD>Ann</TD><TD>30</TD></TR>\n\n</TABLE>cd"));
    // One Undo removes the table and brings back "XY", so the replacement is a single undo step.
    memo->Undo();
    QCOMPARE(memo->Lines().text(), QStringLiteral("abXYcd"));
}

void TestTablesFrames::tableBuilderCancelWritesNothing()
{
    auto form = started();
    platform::TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText("keep");
    // The first pass closes with the Cancel button and the second with the Escape key.
    for (const bool escape : {false, true}) {
        whenModalActive<TTableWiz>([escape](TTableWiz* d) {
            // Each opening starts from the defaults.
            QVERIFY(!d->StringGrid1->item(0, 0));
            QVERIFY(d->CaptionEdit->text().isEmpty());
            setCell(d->StringGrid1, 1, 0, "x");
            d->CaptionEdit->setText("c");
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->cancelButton()->click();
        });
        form->commands().action(Cmd::InsTable)->trigger();
        // Either way out leaves the document as it was.
        QCOMPARE(memo->Lines().text(), QStringLiteral("keep"));
    }
}

void TestTablesFrames::tableBuilderColourButton()
{
    // A dialog built directly, with no editor target, to test the colour button on its own.
    TTableWiz dialog(nullptr, {});
    // The queued colour is given by the next colour prompt. The field shows it as upper-case hex:
    // 0x12, 0xab, 0x0e give "#12AB0E".
    env->prompts.answer(QColor(0x12, 0xab, 0x0e));
    dialog.ColourBtn->click();
    QCOMPARE(dialog.BorderColourEdit->text(), QStringLiteral("#12AB0E"));
    QCOMPARE(env->prompts.asked.size(), 1);
    // Exactly one prompt was shown, and it was the colour dialog.
    QCOMPARE(env->prompts.asked.first().dialog, QStringLiteral("colour"));
    // A cancelled colour dialog changes nothing.
    dialog.ColourBtn->click();
    QCOMPARE(dialog.BorderColourEdit->text(), QStringLiteral("#12AB0E"));
    env->prompts.answer(QColor(Qt::red));
    dialog.ColourBtn->click();
    QCOMPARE(dialog.BorderColourEdit->text(), QStringLiteral("#FF0000"));
    // fields() reads the colour from the edit field, so a colour that is picked reaches the table
    // text.
    QCOMPARE(dialog.fields().borderColour, QStringLiteral("#FF0000"));
}

void TestTablesFrames::frameHistories()
{
    auto form = started();
    platform::TSyntaxMemo* memo = form->activeEditor();
    whenModalActive<TFrameDlg>([](TFrameDlg* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Frames"));
        QCOMPARE(d->helpTopic(), 200);
        QVERIFY(d->NoRadio->isChecked());
        // The dialog opens with the focus already in the Source drop-down.
        QCOMPARE(QApplication::focusWidget(), d->SourceCombo);
        type("pages/a.htm");
        // Tab leaves the Source field, which is the step that adds a text to the drop-down's list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        d->NameCombo->setFocus();
        type("Main");
        d->AutoRadio->setChecked(true);
        d->okButton()->click();
    });
    form->commands().action(Cmd::InsFrame)->trigger();
    // The margins are left empty and still written; Auto comes from the radio that was checked.
    QCOMPARE(memo->Lines().text(), QStringLiteral("<FRAME SRC=pages/a.htm NAME=Main MARGINWIDTH= MARGINHEIGHT= SCROLLING=Auto>"));
    // OK saves each drop-down's list under FramesKey, one subkey per field.
    QCOMPARE(FieldHistory::read(FramesKey, "Source"), QStringList{"pages/a.htm"});
    QCOMPARE(FieldHistory::read(FramesKey, "Name"), QStringList{"Main"});

    // Next time: the lists show the entries, the fields start empty; a text
    // differing only in case is not added again.
    memo->Lines().setText(QString());
    whenModalActive<TFrameDlg>([](TFrameDlg* d) {
        QCOMPARE(entries(d->SourceCombo), QStringList{"pages/a.htm"});
        QCOMPARE(entries(d->NameCombo), QStringList{"Main"});
        QVERIFY(d->SourceCombo->currentText().isEmpty());
        QVERIFY(d->NoRadio->isChecked());
        // The inserted tag keeps the typed case, but the history compares without case, so
        // "PAGES/A.HTM" is not stored a second time.
        type("PAGES/A.HTM");
        d->NameCombo->setFocus();
        type("side");
        d->MarginWidthEdit->setText("4");
        d->okButton()->click();
    });
    form->commands().action(Cmd::InsFrame)->trigger();
    QCOMPARE(memo->Lines().text(), QStringLiteral("<FRAME SRC=PAGES/A.HTM NAME=side MARGINWIDTH=4 MARGINHEIGHT= SCROLLING=No>"));
    QCOMPARE(FieldHistory::read(FramesKey, "Source"), QStringList{"pages/a.htm"});
    // A new name is added after the older entries.
    QCOMPARE(FieldHistory::read(FramesKey, "Name"), (QStringList{"Main", "side"}));

    // Cancel saves nothing, though the new text joined the list when the field was left.
    whenModalActive<TFrameDlg>([](TFrameDlg* d) {
        type("b.htm");
        d->NameCombo->setFocus();
        // Moving the focus away has already put "b.htm" into the drop-down's list.
        QCOMPARE(entries(d->SourceCombo), (QStringList{"pages/a.htm", "b.htm"}));
        d->cancelButton()->click();
    });
    form->commands().action(Cmd::InsFrame)->trigger();
    // Only OK writes the histories; the list shown in the dialog is never saved on Cancel.
    QCOMPARE(FieldHistory::read(FramesKey, "Source"), QStringList{"pages/a.htm"});
}

void TestTablesFrames::frameBrowseButtons()
{
    TFrameDlg dialog(nullptr, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.SourceBrowseBtn->text(), QStringLiteral("&Browse..."));
    // The two browse buttons have different accelerators (B and R), so each can be reached from
    // the keyboard.
    QCOMPARE(dialog.NameBrowseBtn->text(), QStringLiteral("B&rowse..."));

    // A cancelled builder still gives the last URL built earlier.
    LastBuiltUrl::set("http://example.org/top.htm");
    whenModalActive<TUrlBuilder>([](TUrlBuilder* b) { b->reject(); });
    // The builder is rejected, yet the Name field receives the URL set just before it opened.
    dialog.NameBrowseBtn->click();
    QCOMPARE(dialog.NameCombo->currentText(), QStringLiteral("http://example.org/top.htm"));
    // Each browse button fills only its own field.
    QVERIFY(dialog.SourceCombo->currentText().isEmpty());

    whenModalActive<TUrlBuilder>([](TUrlBuilder* b) {
        // A URL typed in the builder and confirmed with OK becomes the Source field's text.
        b->url()->setEditText("http://example.org/body.htm");
        b->okButton()->click();
    });
    dialog.SourceBrowseBtn->click();
    QCOMPARE(dialog.SourceCombo->currentText(), QStringLiteral("http://example.org/body.htm"));
    // The Name field keeps its earlier URL after the Source browse.
    QCOMPARE(dialog.NameCombo->currentText(), QStringLiteral("http://example.org/top.htm"));
}

void TestTablesFrames::frameSetWritesAndShowsPercent()
{
    auto form = started();
    platform::TSyntaxMemo* memo = form->activeEditor();
    whenModalActive<TFrameSetDlg>([](TFrameSetDlg* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("FrameSet"));
        // There are five row and five column drop-downs. Each starts empty and offers the same
        // size list, from "10 %" to "100 %".
        for (auto* boxes : {&d->RowCombos, &d->ColumnCombos})
            for (QComboBox* box : *boxes) {
                QVERIFY(box->currentText().isEmpty());
                QCOMPARE(entries(box), frameSetSizeChoices());
            }
        QCOMPARE(frameSetSizeChoices().first(), QStringLiteral("10 %"));
        QCOMPARE(frameSetSizeChoices().last(), QStringLiteral("100 %"));
        d->RowCombos[0]->setEditText("25");
        // Index 1 is "20 %", as the check after OK shows.
        d->RowCombos[2]->setCurrentIndex(1);
        d->ColumnCombos[1]->setEditText("*");
        // OK also rewrites the drop-downs themselves by the frameSetText rule: "25" shows "25%",
        // "*" shows "*%", and the chosen "20 %" keeps its percent sign.
        d->okButton()->click();
        QCOMPARE(d->RowCombos[0]->currentText(), QStringLiteral("25%"));
        QCOMPARE(d->RowCombos[2]->currentText(), QStringLiteral("20 %"));
        QCOMPARE(d->ColumnCombos[1]->currentText(), QStringLiteral("*%"));
        QVERIFY(d->ColumnCombos[0]->currentText().isEmpty());
    });
    form->commands().action(Cmd::InsFrameSet)->trigger();
    // Row drop-down 1 was left empty and is skipped, so ROWS holds two sizes and COLS one.
    QCOMPARE(memo->Lines().text(), QStringLiteral("<FRAMESET ROWS=\"25%,20 %\" COLS=\"*%\"></FRAMESET>"));
}

void TestTablesFrames::keyboardAndScreenReader()
{
    {
        TTableWiz d(nullptr, {});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // checkBuddies gives the label text of each listed field, in order, so each field must
        // have a buddy label with an accelerator.
        QCOMPARE(checkBuddies(&d, {d.CaptionEdit, d.BorderWidthEdit, d.CellSpacingEdit, d.CellPaddingEdit,
                                   d.BorderColourEdit, d.TableWidthEdit}),
                 (QStringList{"Capt&ion:", "Border &Width:", "Cell &Spacing:", "Cell &Padding:", "&Border Colour:",
                              "&Table Width:"}));
        // An empty result means the tab order found no break in the layout.
        QCOMPARE(tabOrderBreak(&d), QString());
        QCOMPARE(tabChain(&d).first(), d.StringGrid1);
        // The grid is the first tab stop and also has the focus as the dialog opens.
        QCOMPARE(QApplication::focusWidget(), d.StringGrid1);
        // Each Alt accelerator must move the focus to its buddy field, even though two labels
        // start with the letter B.
        QTest::keyClick(&d, Qt::Key_W, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.BorderWidthEdit);
        QTest::keyClick(&d, Qt::Key_I, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.CaptionEdit);
        QTest::keyClick(&d, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.CellPaddingEdit);
    }
    {
        TFrameDlg d(nullptr, {});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(checkBuddies(&d, {d.SourceCombo, d.NameCombo, d.MarginWidthEdit, d.MarginHeightEdit}),
                 (QStringList{"&Source", "&Name", "Margin &Width", "Margin &Height"}));
        QCOMPARE(tabOrderBreak(&d), QString());
        QTest::keyClick(&d, Qt::Key_W, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.MarginWidthEdit);
        QTest::keyClick(&d, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.NameCombo);
        // Alt+Y checks the Yes radio. The test waits for this with QTRY_VERIFY rather than
        // checking at once.
        QTest::keyClick(&d, Qt::Key_Y, Qt::AltModifier);
        QTRY_VERIFY(d.YesRadio->isChecked());
    }
    {
        TFrameSetDlg d(nullptr, {});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QList<QWidget*> fields;
        for (auto* boxes : {&d.RowCombos, &d.ColumnCombos})
            for (QComboBox* box : *boxes)
                fields << box;
        // The row and column labels read the same, One to Five, so each name appears twice in the
        // list.
        QCOMPARE(checkBuddies(&d, fields),
                 (QStringList{"One", "Two", "Three", "Four", "Five", "One", "Two", "Three", "Four", "Five"}));
        QCOMPARE(tabOrderBreak(&d), QString());
        // Alt+R takes the focus to the first row drop-down.
        QTest::keyClick(&d, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.RowCombos[0]);
    }
}

// Creates the QApplication and runs every private slot in declaration order, with init and cleanup
// around each one.
QTEST_MAIN(TestTablesFrames)
#include "tst_tablesframes.moc"
