#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The automation objects each client holds. Numbers start at 1 and are never
// given out twice in a run, so a released object's number stays dead.
class ObjectCounts {
public:
    quint32 create(const QString& client);
    // False when the client holds no object of that number (another client's included).
    bool release(const QString& client, quint32 object);
    bool owns(const QString& client, quint32 object) const;
    // Drops every object of the client; returns how many it held.
    int clientGone(const QString& client);
    int total() const { return m_total; }

private:
    QHash<QString, QSet<quint32>> m_byClient;
    quint32 m_next = 1;
    int m_total = 0;
};
