/*
 * A QListWidget that can show a one-column QHeaderView above its viewport in report view. The
 * header is created on the first caption, and updateGeometries reserves a top viewport margin of
 * the header's height and places the header there.
 */
#include "wizards/EntryList.h"

#include <QHeaderView>
#include <QStandardItemModel>

EntryList::EntryList(QWidget* parent) : QListWidget(parent) {}

void EntryList::setColumnCaption(const QString& caption)
{
    // Header and model are built only on the first caption, and later calls just relabel; the
    // header's visibility starts from the report mode already set.
    if (!m_header) {
        m_columns = new QStandardItemModel(0, 1, this);
        m_header = new QHeaderView(Qt::Horizontal, this);
        m_header->setModel(m_columns);
        m_header->setStretchLastSection(true);
        m_header->setSectionsClickable(false);
        m_header->setFocusPolicy(Qt::NoFocus);
        m_header->setVisible(m_report);
    }
    m_columns->setHorizontalHeaderLabels({caption});
    updateGeometries();
}

void EntryList::setReportView(bool report)
{
    m_report = report;
    if (m_header)
        m_header->setVisible(report);
    updateGeometries();
}

void EntryList::updateGeometries()
{
    // The header sits in a margin above the viewport, as in a tree view.
    const int height = m_header && m_report ? m_header->sizeHint().height() : 0;
    // The margin is zero with no header or outside report view, so the viewport then fills the
    // list.
    setViewportMargins(0, height, 0, 0);
    QListWidget::updateGeometries();
    if (height > 0) {
        const QRect area = viewport()->geometry();
        // The header fills the margin just above the viewport, with the viewport's width.
        m_header->setGeometry(area.left(), area.top() - height, area.width(), height);
    }
}
