/*
 * Tracks which automation object numbers each client, keyed by its name, holds. m_total is kept
 * equal to the sum of all the clients' set sizes.
 */
#include "automation/ObjectCounts.h"

quint32 ObjectCounts::create(const QString& client)
{
    const quint32 object = m_next++;
    m_byClient[client].insert(object);
    ++m_total;
    return object;
}

bool ObjectCounts::release(const QString& client, quint32 object)
{
    const auto it = m_byClient.find(client);
    // An unknown client, or a number that this client does not hold, changes nothing.
    if (it == m_byClient.end() || !it->remove(object))
        return false;
    // A client's set is erased once it is empty, so the hash keeps only clients that hold objects.
    if (it->isEmpty())
        m_byClient.erase(it);
    --m_total;
    return true;
}

bool ObjectCounts::owns(const QString& client, quint32 object) const
{
    const auto it = m_byClient.constFind(client);
    return it != m_byClient.constEnd() && it->contains(object);
}

int ObjectCounts::clientGone(const QString& client)
{
    // take() removes the client's entry. For an unknown client it returns an empty set, so the
    // result is 0 and the total stays the same.
    const int held = int(m_byClient.take(client).size());
    m_total -= held;
    return held;
}
