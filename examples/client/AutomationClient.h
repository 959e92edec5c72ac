#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariant>

#include <stdexcept>

// A late-bound automation object on the bus: created by its identifier,
// called by method name, released when done.
class AutomationClient {
public:
    // Raised for anything that fails; what() is the message to show.
    class Failure : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit AutomationClient(QDBusConnection bus = QDBusConnection::sessionBus());
    ~AutomationClient();

    // Finds the server of the identifier (letters in any case) among the names
    // on the bus and the ones the bus can start, then has it make an object.
    void create(const QString& identifier);
    bool created() const { return !m_path.isEmpty(); }
    QString service() const { return m_service; }
    QString path() const { return m_path; }
    // Calls a method by name with its arguments; its result, or an invalid
    // QVariant for a method without one.
    QVariant call(const QString& method, const QVariantList& arguments = {});
    void release();

private:
    QDBusConnection m_bus;
    QString m_service;
    QString m_path;
};
