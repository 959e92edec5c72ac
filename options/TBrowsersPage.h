#pragma once

#include "preview/BrowserList.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QTreeWidget;

// The Configure dialog's "Browsers" page: the list with its icons, adding,
// editing, deleting, the search, and which row is the default browser.
class TBrowsersPage : public QWidget {
public:
    TBrowsersPage(const QString& description, QWidget* parent);

    QList<BrowserEntry> rows() const;
    void setRows(const QList<BrowserEntry>& rows);
    QString defaultBrowser() const { return m_defaultBrowser; }
    void setDefaultBrowser(const QString& location) { m_defaultBrowser = location; }

    void AddClick();
    void EditClick();
    void DeleteClick();
    void SearchClick();

    QTreeWidget* BrowserList = nullptr;
    QPushButton* BrowserAdd = nullptr;
    QPushButton* BrowserEdit = nullptr;
    QPushButton* BrowserDelete = nullptr;
    QCheckBox* DefaultBrowserCheck = nullptr;
    QPushButton* BrowserSearch = nullptr;

private:
    void addRow(const BrowserEntry& entry);
    void selected();

    QString m_defaultBrowser;
};
