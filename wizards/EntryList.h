#pragma once

#include <QListWidget>

class QHeaderView;
class QStandardItemModel;

// A list of the New dialog's entries. In report view it shows a column
// header above its one column, when it has a caption for it.
class EntryList : public QListWidget {
    Q_OBJECT
public:
    explicit EntryList(QWidget* parent = nullptr);

    void setColumnCaption(const QString& caption);
    void setReportView(bool report);
    // The column header; null when the list has no caption.
    QHeaderView* header() const { return m_header; }

protected:
    void updateGeometries() override;

private:
    QHeaderView* m_header = nullptr;
    QStandardItemModel* m_columns = nullptr;
    bool m_report = false;
};
