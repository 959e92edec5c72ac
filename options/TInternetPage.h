#pragma once

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QSpinBox;
class QTableWidget;

// The Configure dialog's "Internet" page: the update server, the limits of
// every transfer, and the addresses of the Help menu's Internet Links.
class TInternetPage : public QWidget {
public:
    // `links` are the captions of the Internet Links, in menu order.
    TInternetPage(const QString& description, const QStringList& links, QWidget* parent);

    // The addresses by link, in menu order.
    QStringList linkAddresses() const;
    void setLinkAddresses(const QStringList& addresses);

    QLineEdit* UpdateServerEdit = nullptr;
    QSpinBox* TimeLimit = nullptr;
    QSpinBox* SizeLimit = nullptr;
    QTableWidget* LinksGrid = nullptr;
};
