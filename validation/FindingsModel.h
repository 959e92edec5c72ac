#pragma once

#include "validation/ResultsFile.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <array>

// The findings of the results window: "Line:Col" with the kind's icon, and
// "Description". Read-only; rows are not sorted. A long message is shown cut
// with an ellipsis (laying out megabytes on every paint would freeze the
// window) and whole in its tooltip.
class FindingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FindingsModel(QObject* parent = nullptr);

    // The most characters a cell shows.
    static constexpr qsizetype ShownLength = 400;

    void setFindings(QList<validation::Finding> findings);
    void clear();
    const QList<validation::Finding>& findings() const { return m_findings; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The icon of a kind code (error, warning, comment); a null icon for others.
    static QIcon kindIcon(int kind);

private:
    QList<validation::Finding> m_findings;
    std::array<QIcon, 3> m_icons; // by kind code
};
