/*
 * Builds the list dialog and writes an OL or UL block with one LI line per item. The Kind combo
 * sets which styles listStyles offers. kindChosen shows Style only for kinds other than
 * Definition, and Start only for Numbered. fields() reads the widgets and the item table, and
 * listText composes the text; it may turn an ordered request into UL. apply() commits any open
 * cell edit, composes the text, mirrors an unordered result back into the radio buttons and
 * replaces the target editor's selection, without calling TagDialog::apply.
 */
#include "dialogs/TListsDlg.h"

#include "dialogs/DialogFields.h"
#include "platform/TSyntaxMemo.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace {
const QString Numbered = QStringLiteral("Numbered");
const QString Definition = QStringLiteral("Definition");
// The head, meaning the tag line plus any caption line, is cut to this many characters before the
// items are appended.
constexpr qsizetype HeadBuffer = 255;
} // namespace

QStringList listKinds()
{
    return {QStringLiteral("Bulleted"), Numbered, Definition};
}

QStringList listStyles(const QString& kind)
{
    // Kinds compare case-insensitively, so "numbered" also gets the numbering styles; any
    // unrecognised kind falls through to the bullet styles.
    if (kind.compare(Numbered, Qt::CaseInsensitive) == 0)
        return {QStringLiteral("1,2,3"), QStringLiteral("A,B,C"), QStringLiteral("a,b,c"), QStringLiteral("I,II,III"),
                QStringLiteral("i,ii,iii")};
    // A definition list offers no styles, so kindChosen empties and hides the Style combo.
    if (kind.compare(Definition, Qt::CaseInsensitive) == 0)
        return {};
    return {QStringLiteral("circle"), QStringLiteral("disc"), QStringLiteral("square")};
}

ListOutput listText(const ListFields& fields)
{
    ListOutput out;
    out.ordered = fields.ordered;
    const bool definition = fields.kind.compare(Definition, Qt::CaseInsensitive) == 0;
    QString type;
    // Numbering styles map to a one-character TYPE: 1,2,3 gives 1, A,B,C gives a and I,II,III
    // gives i, and the last two compare case-insensitively.
    if (fields.style == QLatin1String("1,2,3")) {
        type = QStringLiteral("1");
    } else if (fields.style.compare(QLatin1String("A,B,C"), Qt::CaseInsensitive) == 0) {
        type = QStringLiteral("a");
    } else if (fields.style.compare(QLatin1String("I,II,III"), Qt::CaseInsensitive) == 0) {
        type = QStringLiteral("i");
    } else if (!definition) {
        out.ordered = false;
        type = fields.style;
    } else {
        // A definition list has no style of its own: the list's plain numbering or bullet.
        type = fields.ordered ? QStringLiteral("1") : QStringLiteral("disc");
    }
    const QString tag = out.ordered ? QStringLiteral("OL") : QStringLiteral("UL");
    // For example, an ordered 1,2,3 list with start "5" begins <OL start=5 TYPE=1>.
    const QString start = fields.start.isEmpty() ? QString() : QStringLiteral("start=") + fields.start;
    QString head = QLatin1Char('<') + tag + QLatin1Char(' ') + start + QStringLiteral(" TYPE=") + type
        + QStringLiteral(">\r\n");
    if (!fields.caption.isEmpty())
        head += QStringLiteral("<LH>") + fields.caption + QStringLiteral("</LH><BR>\r\n");
    out.text = head.left(HeadBuffer);
    // Items stop at the first empty row, so rows "a", "b", "", "c" produce LI lines for a and b
    // only.
    for (const QString& row : fields.rows) {
        if (row.isEmpty())
            break;
        out.text += QStringLiteral("   <LI>") + row + QStringLiteral("\r\n");
    }
    // The closing tag always matches the opening one, because both come from the same tag value.
    out.text += QStringLiteral("</") + tag + QLatin1Char('>');
    return out;
}

TListsDlg::TListsDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("List Boxes"), HelpIndex, std::move(target))
{
    setObjectName(QStringLiteral("TListsDlg"));
    using namespace DialogFields;
    auto* layout = new QVBoxLayout;

    auto* order = new QGroupBox(QStringLiteral(" Order Type "), this);
    auto* orderRow = new QHBoxLayout(order);
    m_ordered = new QRadioButton(QStringLiteral("&Ordered"), order);
    m_ordered->setObjectName(QStringLiteral("Ordered"));
    m_unordered = new QRadioButton(QStringLiteral("&Un-Ordered"), order);
    m_unordered->setObjectName(QStringLiteral("UnOrdered"));
    m_ordered->setChecked(true);
    orderRow->addWidget(m_ordered);
    orderRow->addWidget(m_unordered);
    layout->addWidget(order);

    auto* form = new QFormLayout;
    m_kind = fixedCombo(this, "Kind");
    m_kind->addItems(listKinds());
    addRow(form, QStringLiteral("Kin&d:"), m_kind);
    m_style = fixedCombo(this, "Style");
    m_styleLabel = label(QStringLiteral("St&yle:"), m_style);
    form->addRow(m_styleLabel, m_style);
    m_start = lineEdit(this, "Start");
    m_startLabel = label(QStringLiteral("S&tart"), m_start);
    form->addRow(m_startLabel, m_start);
    m_caption = lineEdit(this, "Caption");
    addRow(form, QStringLiteral("&Caption"), m_caption);
    layout->addLayout(form);

    m_items = new QTableWidget(RowCount, 1, this);
    m_items->setObjectName(QStringLiteral("Items"));
    m_items->horizontalHeader()->setStretchLastSection(true);
    m_items->horizontalHeader()->hide();
    // Turning this off makes Tab leave the table instead of moving between cells, so keyboard
    // focus goes on to the next widget.
    m_items->setTabKeyNavigation(false);
    m_items->setMinimumHeight(160);
    layout->addWidget(label(QStringLiteral("&Items"), m_items));
    layout->addWidget(m_items, 1);
    finish(layout);

    connect(m_kind, &QComboBox::currentTextChanged, this, &TListsDlg::kindChosen);
    // Called directly because the connection only fires on later changes; this fills Style and
    // sets visibility for the initial kind.
    kindChosen(m_kind->currentText());
}

void TListsDlg::kindChosen(const QString& kind)
{
    const QStringList styles = listStyles(kind);
    m_style->clear();
    m_style->addItems(styles);
    // For Definition the index stays -1, so Style reads empty, and listText then uses the
    // definition fallback.
    m_style->setCurrentIndex(styles.isEmpty() ? -1 : 0);
    const bool definition = kind.compare(Definition, Qt::CaseInsensitive) == 0;
    m_style->setVisible(!definition);
    m_styleLabel->setVisible(!definition);
    const bool numbered = kind.compare(Numbered, Qt::CaseInsensitive) == 0;
    m_start->setVisible(numbered);
    m_startLabel->setVisible(numbered);
}

ListFields TListsDlg::fields() const
{
    ListFields f;
    f.ordered = m_ordered->isChecked();
    f.kind = m_kind->currentText();
    f.style = m_style->currentText();
    // A hidden Start says nothing: only a numbered list shows it.
    f.start = f.kind.compare(Numbered, Qt::CaseInsensitive) == 0 ? m_start->text() : QString();
    f.caption = m_caption->text();
    for (int row = 0; row < m_items->rowCount(); ++row) {
        const QTableWidgetItem* item = m_items->item(row, 0);
        // Cells never edited have no item, so they read as empty and end the list at that row in
        // listText.
        f.rows.append(item ? item->text() : QString());
    }
    return f;
}

void TListsDlg::prepare()
{
    m_kind->setCurrentIndex(0);
    // setCurrentIndex(0) emits currentTextChanged only when the kind actually changes, so
    // kindChosen is called explicitly to reset the styles and visibility every time.
    kindChosen(m_kind->currentText());
}

void TListsDlg::apply()
{
    // A cell still being edited counts with what it shows.
    QWidget* editor = QApplication::focusWidget();
    // commitData is a protected slot of the table's view, so it is reached through invokeMethod;
    // the direct connection writes the cell before fields() reads the items.
    if (editor && editor != m_items && m_items->isAncestorOf(editor))
        QMetaObject::invokeMethod(m_items, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    const ListOutput out = listText(fields());
    // listText may turn an ordered request into UL, and checking Un-Ordered keeps the dialog in
    // step with what was written.
    if (!out.ordered)
        m_unordered->setChecked(true);
    // With no target editor, the text is composed but not inserted anywhere.
    if (platform::TSyntaxMemo* memo = targetEditor())
        memo->ReplaceSelection(out.text);
}
