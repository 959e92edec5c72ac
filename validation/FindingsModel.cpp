#include "validation/FindingsModel.h"

#include <QApplication>
#include <QStyle>

FindingsModel::FindingsModel(QObject* parent) : QAbstractTableModel(parent)
{
    QStyle* style = QApplication::style();
    m_icons = {style->standardIcon(QStyle::SP_MessageBoxCritical), style->standardIcon(QStyle::SP_MessageBoxWarning),
               style->standardIcon(QStyle::SP_MessageBoxInformation)};
}

void FindingsModel::setFindings(QList<validation::Finding> findings)
{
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
    return parent.isValid() ? 0 : int(m_findings.size());
}

int FindingsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_findings.size())
        return {};
    const validation::Finding& finding = m_findings.at(index.row());
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? finding.position : finding.message;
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
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
