#pragma once

#include <QList>
#include <QString>

class QMenu;

// The Help menu's "&Internet Links": fixed sites opened in the browser. Each
// address is a setting ("Internet Links" / the caption) with a default.
struct InternetLink {
    QString caption;
    QString hint;
    QString defaultAddress;
    bool separatorAfter = false;
};
const QList<InternetLink>& internetLinks();
QString linkAddress(const InternetLink& link);
// Stores the link's address; an empty one gives its default again.
void setLinkAddress(const InternetLink& link, const QString& address);

void buildInternetLinksMenu(QMenu* menu);
