/*
 * Runs a private dbus-daemon for tests and makes calls to the plug-in service on it. The
 * constructor starts the daemon, reads the address it prints and opens a uniquely named connection
 * to it. environment() passes that address to child programs; start() keeps them until the end,
 * while run() waits for each to finish. The destructor ends every kept program and every service
 * process recorded by rememberServer or found owning the name, then drops the connection and stops
 * the daemon. AutomationObject asks the service's factory for an object path and sends its later
 * calls there.
 */
#include "support/PrivateBus.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QTest>
#include <QUuid>

#include <csignal>

namespace {

// Serves as the bus name and, with suffixes, as the interface name of every call made here.
const QString Service = QStringLiteral("TavrelEdit.Plugin");

// Gets the process state letter from /proc/<pid>/stat, which follows the last ')' of the command
// name and one blank. No file means the process is gone, and a zombie counts as ended so it is not
// killed.
bool alive(quint32 pid)
{
    // A program the bus started and that ended may stay a zombie until the bus reaps it.
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = status.readAll();
    const qsizetype close = stat.lastIndexOf(')');
    // Searching for the last ')' copes with command names that contain parentheses; with no ')'
    // found, the process counts as alive.
    return close < 0 || stat.mid(close + 2, 1) != "Z";
}

} // namespace

PrivateBus::PrivateBus()
{
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    // --print-address makes the daemon print its address as the first line of stdout, read below;
    // --nofork keeps it as the child this QProcess controls.
    m_daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false"));
    // Programs the daemon starts inherit this environment, and environment() copies it for
    // programs the test starts.
    m_daemon.setProcessEnvironment(env);
    m_daemon.setProcessChannelMode(QProcess::SeparateChannels);
    m_daemon.start();
    // On either timeout the constructor returns with m_connection still unconnected, which isUp()
    // reports.
    if (!m_daemon.waitForStarted(10000))
        return;
    if (!QTest::qWaitFor([&] { return m_daemon.canReadLine(); }, 10000))
        return;
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    // A unique connection name keeps this bus apart from connections of earlier buses in the same
    // process; the destructor disconnects by it.
    m_name = QStringLiteral("privatebus-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_connection = QDBusConnection::connectToBus(m_address, m_name);
}

PrivateBus::~PrivateBus()
{
    // The editor the bus may have started for the test ends with it.
    if (m_connection.isConnected())
        if (const quint32 pid = ownerPid(Service))
            m_started << pid;
    // Each program from start() gets terminate, then kill when it has not ended within ten
    // seconds.
    for (auto& program : m_programs) {
        program->terminate();
        if (!program->waitForFinished(10000))
            program->kill();
        program->waitForFinished(5000);
    }
    // Recorded service processes are killed outright, unless already gone or a zombie.
    for (const quint32 pid : std::as_const(m_started))
        if (alive(pid))
            ::kill(pid_t(pid), SIGKILL);
    QDBusConnection::disconnectFromBus(m_name);
    m_daemon.terminate();
    m_daemon.waitForFinished(10000);
}

QProcessEnvironment PrivateBus::environment() const
{
    // Starts from the daemon's environment, so children see the same offscreen and logging
    // settings.
    QProcessEnvironment env = m_daemon.processEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    return env;
}

QProcess* PrivateBus::start(const QString& program, const QStringList& arguments)
{
    // m_programs owns the process; the returned pointer stays valid until the bus is destroyed.
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Standard output is discarded, while error output passes through to the test's stderr.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(program, arguments);
    process->waitForStarted(10000);
    m_programs.push_back(std::move(process));
    return m_programs.back().get();
}

int PrivateBus::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    // A program not done within a minute is killed and gives -1, as does a crash.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool PrivateBus::waitForName(const QString& name, bool present, int timeoutMs)
{
    // qWaitFor polls while processing events until the name's registration matches present or the
    // time runs out.
    return QTest::qWaitFor(
        [&] { return m_connection.interface()->isServiceRegistered(name).value() == present; }, timeoutMs);
}

quint32 PrivateBus::ownerPid(const QString& name)
{
    const auto reply = m_connection.interface()->servicePid(name);
    // An error reply, as for a name with no owner, gives 0.
    return reply.isValid() ? reply.value() : 0;
}

QDBusMessage PrivateBus::call(const QString& service, const QString& path, const QString& interface,
                              const QString& member, const QVariantList& arguments, int timeoutMs)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, member);
    message.setArguments(arguments);
    // QDBus::Block waits without running the event loop; on a timeout the returned message is an
    // error reply.
    return m_connection.call(message, QDBus::Block, timeoutMs);
}

void PrivateBus::rememberServer()
{
    // Records the current owner once, so the destructor kills that process.
    if (const quint32 pid = ownerPid(Service); pid && !m_started.contains(pid))
        m_started << pid;
}

AutomationObject::AutomationObject(PrivateBus& bus, const QString& identifier) : m_bus(bus)
{
    // Asks the factory for a new object; a successful reply holds the object's path as its first
    // argument.
    m_creation = bus.call(Service, QStringLiteral("/TavrelEdit/Plugin"), Service + QStringLiteral(".Factory"),
                          QStringLiteral("CreateObject"), {identifier});
    // The bus may have started the editor for this creation.
    bus.rememberServer();
    // On an error reply m_path stays empty, and creation() keeps the error for the test to
    // inspect.
    if (m_creation.type() == QDBusMessage::ReplyMessage)
        m_path = m_creation.arguments().value(0).value<QDBusObjectPath>().path();
}

QDBusMessage AutomationObject::callMember(const QString& member, const QVariantList& arguments)
{
    return m_bus.call(Service, m_path, Service, member, arguments);
}

QVariant AutomationObject::value(const QString& member, const QVariantList& arguments)
{
    const QDBusMessage reply = callMember(member, arguments);
    // qFail records the failure but cannot leave the calling test, so an invalid QVariant comes
    // back and the caller goes on.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        QTest::qFail(qPrintable(member + QStringLiteral(": ") + reply.errorName() + QStringLiteral(" ")
                                + reply.errorMessage()),
                     __FILE__, __LINE__);
        return QVariant();
    }
    return reply.arguments().value(0);
}

QDBusMessage AutomationObject::invoke(const QString& name, const QVariantList& arguments)
{
    // Invoke takes the member name and every argument packed into one variant list.
    return m_bus.call(Service, m_path, Service, QStringLiteral("Invoke"), {name, QVariant(arguments)});
}

QDBusMessage AutomationObject::release()
{
    return m_bus.call(Service, m_path, Service, QStringLiteral("Release"));
}

// Handles both forms the reply value can take: a ready QVariantList, or a QDBusArgument holding an
// array of variants unpacked item by item. Any other type gives an empty list.
QVariantList variantList(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QVariantList>())
        return value.toList();
    QVariantList items;
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        argument.beginArray();
        while (!argument.atEnd()) {
            QDBusVariant item;
            argument >> item;
            items << item.variant();
        }
        argument.endArray();
    }
    return items;
}
