#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>
#include <QProcessEnvironment>

// A session bus of the test's own: a dbus-daemon started with the test's
// environment (so it starts services from the test's XDG_DATA_HOME, and the
// programs it starts get that environment too), a client connection to it,
// and the programs the test starts on it. Everything is ended on destruction,
// the programs the bus started included.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool isUp() const { return m_connection.isConnected(); }
    QString address() const { return m_address; }
    QDBusConnection connection() const { return m_connection; }
    // The test's environment with this bus as the session bus.
    QProcessEnvironment environment() const;

    // Starts a program on this bus (offscreen); it is ended with the bus.
    QProcess* start(const QString& program, const QStringList& arguments);
    // Runs a program on this bus to its end; its exit code (-1 when it did not end within a minute).
    int run(const QString& program, const QStringList& arguments);

    // Waits until the name has an owner on the bus (or, with present false, none).
    bool waitForName(const QString& name, bool present = true, int timeoutMs = 30000);
    // The process id of the name's owner; 0 when none.
    quint32 ownerPid(const QString& name);

    // Notes the editor serving now, so it is ended with the bus even when the bus started it.
    void rememberServer();

    QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                      const QString& member, const QVariantList& arguments = {}, int timeoutMs = 60000);

private:
    QProcess m_daemon;
    QString m_address;
    QString m_name;
    QDBusConnection m_connection{QString()};
    std::vector<std::unique_ptr<QProcess>> m_programs;
    QList<quint32> m_started;  // programs the bus started for the test's calls
};

// A client's automation object on a private bus, called the way plug-ins do.
class AutomationObject {
public:
    explicit AutomationObject(PrivateBus& bus, const QString& identifier = QStringLiteral("TavrelEdit.Plugin"));
    QString path() const { return m_path; }
    // The creation's reply (an error reply when it failed).
    QDBusMessage creation() const { return m_creation; }
    // A typed method call: the reply.
    QDBusMessage callMember(const QString& member, const QVariantList& arguments = {});
    // The result of a typed call; fails the test on an error reply.
    QVariant value(const QString& member, const QVariantList& arguments = {});
    // The generic call, arguments as variants: the reply.
    QDBusMessage invoke(const QString& name, const QVariantList& arguments = {});
    QDBusMessage release();

private:
    PrivateBus& m_bus;
    QDBusMessage m_creation;
    QString m_path;
};

// The variant list an "av" reply holds.
QVariantList variantList(const QVariant& value);
