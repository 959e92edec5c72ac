/*
 * Serves automation objects on a D-Bus connection through one virtual object registered at the
 * root with sub-paths, so every call at or below the root reaches BusObject::handleMessage. That
 * hands the message to Private::dispatch, which makes the arguments plain and routes CreateObject
 * on the root, and Release or any other member on a numbered object, to the AutomationHandler; a
 * raised Error or std::exception becomes an error reply. Private holds the state both share: the
 * connection, the handler, the clients being watched and what has been registered. A service
 * watcher reports clients leaving the bus so the handler drops their objects, and the functions at
 * the end write and remove the bus activation file.
 */
#include "platform/AutomationBus.h"

#include "platform/AtomicFile.h"
#include "platform/BusValue.h"
#include "platform/Error.h"
#include "platform/Paths.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusSignature>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QSet>

namespace platform {

namespace {

const QString Root = QStringLiteral("/TavrelEdit/Plugin");
const QString ObjectPrefix = QStringLiteral("/TavrelEdit/Plugin/o");

// The object number of a path below the root; 0 when the path names none.
quint32 objectNumber(const QString& path)
{
    // A path outside the prefix, or the bare prefix whose empty number fails toUInt, names no
    // object.
    if (!path.startsWith(ObjectPrefix))
        return 0;
    bool ok = false;
    const quint32 number = path.mid(ObjectPrefix.size()).toUInt(&ok);
    // Comparing with the path rebuilt from the number rejects spellings toUInt accepts but
    // objectPath never makes: ".../o007" parses as 7 but rebuilds as ".../o7", so it gives 0.
    // Since ".../o0" also gives 0, no object can have the number 0.
    return ok && path == AutomationBus::objectPath(number) ? number : 0;
}

} // namespace

class BusObject : public QDBusVirtualObject {
public:
    // The reference is to the Private that owns this object through its unique_ptr, so the state
    // it reads lives as long as it does.
    BusObject(AutomationBus::Private& d) : d(d) {}
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;

private:
    AutomationBus::Private& d;
};

struct AutomationBus::Private {
    QDBusConnection connection;
    QString service;
    AutomationHandler& handler;
    std::unique_ptr<BusObject> object;
    std::unique_ptr<QDBusServiceWatcher> watcher;
    // The unique bus names now watched for leaving; watch() adds each name only once.
    QSet<QString> clients;
    // registered: the root object is on the connection; serving: the well-known name is held as
    // well.
    bool registered = false;
    bool serving = false;

    // With service "a.b" and class name "FileError" this gives "a.b.Error.FileError".
    QString errorName(const QString& className) const
    {
        return service + QStringLiteral(".Error.") + className;
    }
    void watch(const QString& client);
    QDBusMessage dispatch(const QDBusMessage& message);
};

// Called on every CreateObject; only a client's first object starts the watch, later calls find
// the name in clients and return.
void AutomationBus::Private::watch(const QString& client)
{
    if (clients.contains(client))
        return;
    clients.insert(client);
    watcher->addWatchedService(client);
    // A client that left before the watch began would otherwise keep its objects.
    if (!connection.interface()->isServiceRegistered(client).value()) {
        watcher->removeWatchedService(client);
        clients.remove(client);
        // The object just made for this client is dropped at once, although the reply that follows
        // still names its path.
        handler.clientGone(client);
    }
}

QDBusMessage AutomationBus::Private::dispatch(const QDBusMessage& message)
{
    // For an incoming call this is the caller's unique bus name, the key under which the handler
    // files and checks objects.
    const QString client = message.service();
    const QString member = message.member();
    QVariantList arguments;
    // The handler gets strings and lists instead of the bus's wrapper types.
    for (const QVariant& argument : message.arguments())
        arguments << plainValue(argument);

    if (message.path() == Root) {
        // Any other member, argument count or argument type on the root gets UnknownMethod, before
        // the handler is asked for anything.
        if (member != QLatin1String("CreateObject") || arguments.size() != 1
            || arguments[0].typeId() != QMetaType::QString)
            return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                            QStringLiteral("The root object offers CreateObject(s) only."));
        const quint32 number = handler.createObject(client, arguments[0].toString());
        // Watching starts after the object exists, so a client already gone has it released
        // through clientGone.
        watch(client);
        return message.createReply(QVariant::fromValue(QDBusObjectPath(AutomationBus::objectPath(number))));
    }

    const quint32 number = objectNumber(message.path());
    // A path that names no object and an object of another client get the same reply, so a client
    // cannot reach or probe another's objects.
    if (number == 0 || !handler.ownsObject(client, number))
        return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
                                        QStringLiteral("No object of this client at ") + message.path());
    // Release counts only without arguments; with arguments it reaches the handler as an ordinary
    // member.
    if (member == QLatin1String("Release") && arguments.isEmpty()) {
        handler.releaseObject(client, number);
        return message.createReply();
    }
    return message.createReply(handler.call(member, arguments));
}

// Returning false leaves signals, replies and the standard interfaces to the bus library; true
// claims the call once a reply has been sent.
bool BusObject::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    // Introspection, properties and peer calls are answered by the bus library.
    if (message.interface().startsWith(QLatin1String("org.freedesktop.DBus.")))
        return false;
    QDBusMessage reply;
    // Failures raised by dispatch or the handler become error replies: an Error keeps its class in
    // the reply name, any other standard exception is named Exception.
    try {
        reply = d.dispatch(message);
    } catch (const Error& e) {
        reply = message.createErrorReply(d.errorName(e.className()), e.message());
    } catch (const std::exception& e) {
        reply = message.createErrorReply(d.errorName(QStringLiteral("Exception")), QString::fromUtf8(e.what()));
    }
    connection.send(reply);
    return true;
}

QString BusObject::introspect(const QString& path) const
{
    if (path == Root)
        return QStringLiteral("<interface name=\"") + d.service
            + QStringLiteral(".Factory\"><method name=\"CreateObject\">"
                             "<arg name=\"identifier\" type=\"s\" direction=\"in\"/>"
                             "<arg name=\"object\" type=\"o\" direction=\"out\"/></method></interface>");
    // Every numbered path gets the same description whatever its owner, since ownership is not
    // checked here; other paths get none.
    if (objectNumber(path) != 0)
        return d.handler.objectInterfaces();
    return QString();
}

AutomationBus::AutomationBus(QDBusConnection connection, const QString& service, AutomationHandler& handler,
                             QObject* parent)
    : QObject(parent), d(new Private{connection, service, handler, nullptr, nullptr, {}})
{
    // The object and watcher are made after Private exists, since BusObject needs Private's
    // address.
    d->object = std::make_unique<BusObject>(*d);
    d->watcher = std::make_unique<QDBusServiceWatcher>();
    d->watcher->setConnection(connection);
    d->watcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    // Only unregistration is watched, so this runs when a client leaves: it stops watching the
    // name and lets the handler drop the client's objects.
    connect(d->watcher.get(), &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString& client) {
        d->watcher->removeWatchedService(client);
        d->clients.remove(client);
        d->handler.clientGone(client);
    });
}

AutomationBus::~AutomationBus()
{
    // Only what serve() took is given back, the name before the object tree.
    if (d->serving)
        d->connection.unregisterService(d->service);
    if (d->registered)
        d->connection.unregisterObject(Root, QDBusConnection::UnregisterTree);
}

bool AutomationBus::serve()
{
    if (d->serving)
        return true;
    if (!d->connection.isConnected())
        return false;
    // A root object registered by an earlier call is kept, so a call after failing to get the name
    // tries only the name again.
    if (!d->registered)
        d->registered = d->connection.registerVirtualObject(Root, d->object.get(),
                                                            QDBusConnection::SubPath);
    if (!d->registered)
        return false;
    d->serving = d->connection.registerService(d->service);
    return d->serving;
}

bool AutomationBus::serving() const
{
    return d->serving;
}

QString AutomationBus::rootPath()
{
    return Root;
}

QString AutomationBus::objectPath(quint32 object)
{
    return ObjectPrefix + QString::number(object);
}

QString busServiceFile(const QString& service)
{
    // With service "a.b" this is dataHome() + "/dbus-1/services/a.b.service".
    return paths::dataHome() + QStringLiteral("/dbus-1/services/") + service + QStringLiteral(".service");
}

QString busExecLine(const QStringList& command)
{
    QStringList words;
    for (const QString& word : command)
        words << QLatin1Char('\'') + QString(word).replace(QLatin1Char('\''), QStringLiteral("'\\''"))
                + QLatin1Char('\'');
    return words.join(QLatin1Char(' '));
}

void writeBusServiceFile(const QString& service, const QStringList& command)
{
    const QString path = busServiceFile(service);
    // mkpath also creates any missing parent folders, and succeeds when they already exist.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw FileError(QStringLiteral("Cannot create folder for ") + path);
    const QString text = QStringLiteral("[D-BUS Service]\nName=") + service + QStringLiteral("\nExec=")
        + busExecLine(command) + QLatin1Char('\n');
    writeFileAtomically(path, text.toUtf8());
}

void removeBusServiceFile(const QString& service)
{
    const QString path = busServiceFile(service);
    // The existence check keeps a missing file from being reported as a failed removal.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw FileError(QStringLiteral("Cannot delete file ") + path);
}

} // namespace platform
