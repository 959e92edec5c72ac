/*
 * Table model giving the results list two columns per validation finding, position and message.
 * setFindings replaces the whole list with a model reset. The view then asks data for each cell's
 * cut text, its full-text tooltip and, in the first column, the icon cached per kind at
 * construction.
 */
#include "validation/FindingsModel.h"

#include "platform/Paths.h"

FindingsModel::FindingsModel(QObject* parent) : QAbstractTableModel(parent)
{
    // Loads each kind's icon once, so data returns cached icons instead of reading an SVG file on
    // every paint.
    for (int kind = 0; kind < int(m_icons.size()); ++kind)
        m_icons[kind] = kindIcon(kind);
}

QIcon FindingsModel::kindIcon(int kind)
{
    // Drawn for the list: a red circle, a yellow triangle and a blue speech
    // bubble stay apart at 16 pixels, where the message box pictures do not.
    static const char* const names[] = {"tavrel-finding-error", "tavrel-finding-warning", "tavrel-finding-comment"};
    // Kinds outside the three names get a null icon.
    if (kind < 0 || kind >= int(std::size(names)))
        return {};
    return QIcon(platform::paths::dataFile(QStringLiteral("icons/%1.svg").arg(QLatin1String(names[kind]))));
}

void FindingsModel::setFindings(QList<validation::Finding> findings)
{
    // A reset rather than row signals, since the whole list changes at once; attached views
    // re-read every row.
    beginResetModel();
    m_findings = std::move(findings);
    endResetModel();
}

void FindingsModel::clear()
{
    setFindings({});
}

int FindingsModel::rowCount(const QModelIndex& parent) const
{
    // Flat table: only the invalid root index has rows.
    return parent.isValid() ? 0 : int(m_findings.size());
}

int FindingsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const
{
    // Rows past the list give no data.
    if (!index.isValid() || index.row() >= m_findings.size())
        return {};
    const validation::Finding& finding = m_findings.at(index.row());
    // Column 0 is the position and any other column the message.
    const QString& text = index.column() == 0 ? finding.position : finding.message;
    if (role == Qt::DisplayRole)
        return validation::shownValue(text, ShownLength);
    // Only a cut text needs its tooltip; rich text so that it wraps.
    if (role == Qt::ToolTipRole && text.size() > ShownLength)
        return QString(QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"));
    // Kinds outside the icon array get no icon rather than an out-of-range read.
    if (role == Qt::DecorationRole && index.column() == 0 && finding.kind >= 0 && finding.kind < int(m_icons.size()))
        return m_icons[finding.kind];
    return {};
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("Line:Col") : QStringLiteral("Description");
}

Qt::ItemFlags FindingsModel::flags(const QModelIndex& index) const
{
    // ItemIsEditable is not set, so cells cannot be edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
