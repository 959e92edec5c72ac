// Tables, frames and framesets: the texts they compose, and the dialogs' wiring.
#include "dialogs/FrameText.h"
#include "dialogs/TableText.h"

#include <QtTest>

Q_DECLARE_METATYPE(TableFields)
Q_DECLARE_METATYPE(FrameFields)
Q_DECLARE_METATYPE(FrameSetFields)

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A grid with the given rows filled from row 1 down.
QList<QStringList> grid(const QList<QStringList>& rowsFromOne)
{
    return QList<QStringList>{QStringList()} + rowsFromOne;
}

} // namespace

class TestTablesFrames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void table_data();
    void table();
    void frame_data();
    void frame();
    void frameSet_data();
    void frameSet();
};

void TestTablesFrames::table_data()
{
    QTest::addColumn<TableFields>("fields");
    QTest::addColumn<QString>("expected");

    TableFields f;
    QTest::newRow("nothing") << f << "<TABLE>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.caption = "Prices";
    f.captionAtBottom = true;
    QTest::newRow("caption at the bottom, empty grid")
        << f << "<TABLE>" + CrLf + "<CAPTION ALIGN=bottom> Prices</CAPTION>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.caption = "Prices";
    QTest::newRow("caption at the top")
        << f << "<TABLE>" + CrLf + "<CAPTION ALIGN=top> Prices</CAPTION>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.cells = grid({{"Name", "Age"}, {"Ann", "30"}});
    f.borderWidth = "1";
    QTest::newRow("header and one row")
        << f
        << "<TABLE BORDER=1>" + CrLf + "<TR><TH>Name</TH><TH>Age</TH></TR>" + CrLf
               + "<TR><TD>Ann</TD><TD>30</TD></TR>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.cells = grid({{"H"}, {"", "x"}});
    QTest::newRow("row without a first cell has no TR")
        << f << "<TABLE>" + CrLf + "<TR><TH>H</TH></TR>" + CrLf + "<TD>x</TD>" + CrLf + "</TABLE>";

    f = {};
    f.cells = grid({{"a"}, {}, {"b", "", "c"}});
    QTest::newRow("empty rows are passed over, not the end")
        << f << "<TABLE>" + CrLf + "<TR><TH>a</TH></TR>" + CrLf + "<TR><TD>b</TD><TD>c</TD></TR>" + CrLf + CrLf
               + "</TABLE>";

    f = {};
    f.cells = QList<QStringList>(TableGridRows);
    f.cells[0] = QStringList{"never written"};
    f.cells[49] = QStringList(TableGridColumns);
    f.cells[49][0] = "last";
    f.cells[49][49] = "corner";
    QTest::newRow("row 49 and column 49 written, row 0 not")
        << f << "<TABLE>" + CrLf + "<TR><TD>last</TD><TD>corner</TD></TR>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.cells = grid({{" a "}});
    QTest::newRow("cells as typed") << f << "<TABLE>" + CrLf + "<TR><TH> a </TH></TR>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.tableWidth = "100%";
    f.borderWidth = "2";
    f.cellSpacing = "3";
    f.cellPadding = "4";
    f.borderColour = "#FF0000";
    QTest::newRow("every attribute, only the width quoted")
        << f
        << "<TABLE WIDTH=\"100%\" BORDER=2 CELLSPACING=3 CELLPADDING=4 BORDERCOLOR=#FF0000>" + CrLf + CrLf
               + "</TABLE>";

    f = {};
    f.cellPadding = "0";
    f.borderColour = "red";
    QTest::newRow("empty fields leave their attribute out")
        << f << "<TABLE CELLPADDING=0 BORDERCOLOR=red>" + CrLf + CrLf + "</TABLE>";

    // The 255-character limits.
    f = {};
    f.tableWidth = QString(300, 'w');
    f.borderWidth = "1";
    QTest::newRow("long width cuts the tag before the border")
        << f << "<TABLE WIDTH=\"" + QString(255 - 14, 'w') + ">" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.borderWidth = QString(300, '9');
    f.cellSpacing = "5";
    QTest::newRow("long border: spacing still follows")
        << f << "<TABLE BORDER=" + QString(255 - 14, '9') + " CELLSPACING=5>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.tableWidth = QString(230, 'w');
    f.borderWidth = "123";
    QTest::newRow("width and border share the tag's 255")
        << f << "<TABLE WIDTH=\"" + QString(230, 'w') + "\" BORDER=12>" + CrLf + CrLf + "</TABLE>";

    f = {};
    f.borderColour = QString(300, 'c');
    f.cellPadding = QString(300, 'p');
    QTest::newRow("long colour cut, padding not")
        << f
        << "<TABLE CELLPADDING=" + QString(300, 'p') + " BORDERCOLOR=" + QString(255 - 13, 'c') + ">" + CrLf + CrLf
               + "</TABLE>";

    f = {};
    f.caption = QString(300, 'x');
    QTest::newRow("long caption line cut with its line break")
        << f << "<TABLE>" + CrLf + "<CAPTION ALIGN=top> " + QString(255 - 20, 'x') + CrLf + "</TABLE>";

    f = {};
    f.caption = QString(255 - 20 - 12, 'x');
    QTest::newRow("caption line of exactly 255 kept whole")
        << f << "<TABLE>" + CrLf + "<CAPTION ALIGN=top> " + QString(223, 'x') + "</CAPTION>" + CrLf + CrLf
               + "</TABLE>";
}

void TestTablesFrames::table()
{
    QFETCH(TableFields, fields);
    QFETCH(QString, expected);
    QCOMPARE(tableText(fields), expected);
}

void TestTablesFrames::frame_data()
{
    QTest::addColumn<FrameFields>("fields");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all empty") << FrameFields{} << "<FRAME SRC= NAME= MARGINWIDTH= MARGINHEIGHT= SCROLLING=No>";
    QTest::newRow("filled, yes")
        << FrameFields{"main.html", "main", "5", "6", FrameScrolling::Yes}
        << "<FRAME SRC=main.html NAME=main MARGINWIDTH=5 MARGINHEIGHT=6 SCROLLING=Yes>";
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
    QTest::newRow("nothing") << FrameSetFields{} << "<FRAMESET ROWS=\"\" COLS=\"\"></FRAMESET>";
    QTest::newRow("two rows from the list")
        << FrameSetFields{{"30 %", "70 %", "", "", ""}, {"", "", "", "", ""}}
        << "<FRAMESET ROWS=\"30 %,70 %\" COLS=\"\"></FRAMESET>";
    QTest::newRow("typed sizes get percent")
        << FrameSetFields{{"25", "", "75"}, {"", "50", "", "", "50%"}}
        << "<FRAMESET ROWS=\"25%,75%\" COLS=\"50%,50%\"></FRAMESET>";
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

QTEST_MAIN(TestTablesFrames)
#include "tst_tablesframes.moc"
