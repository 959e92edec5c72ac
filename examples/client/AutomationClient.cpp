/*
 * Reaches an automation server over D-Bus and drives one object made by it. create picks the bus
 * name that matches the identifier in any letter case, from the running services or the ones the
 * bus can start, then asks that service's Factory for an object. call sends Invoke to that object
 * with a method name and a variant array, and release sends Release. Any error reply is raised as
 * Failure. call needs a prior successful create, and the destructor releases whatever is still
 * held.
 */
#include "AutomationClient.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// Starting the editor for us can take a while.
constexpr int CreateTimeout = 60000;

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

// Blocks until the reply comes; a timeout of -1 leaves the bus's default wait. An error reply
// without a message text is reported by its error name.
QDBusMessage send(QDBusConnection& bus, const QDBusMessage& message, int timeout = -1)
{
    const QDBusMessage reply = bus.call(message, QDBus::Block, timeout);
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw AutomationClient::Failure((reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage())
                                            .toStdString());
    return reply;
}

// A reply's array may arrive already as a QVariantList or still packed as a QDBusArgument of
// variants. Any other type gives an empty list, so call returns an invalid QVariant.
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

} // namespace

AutomationClient::AutomationClient(QDBusConnection bus) : m_bus(bus) {}

AutomationClient::~AutomationClient()
{
    // release can throw, and an exception must not leave a destructor.
    try {
        release();
    } catch (const Failure&) {
        // The server is gone; nothing is left to release.
    }
}

void AutomationClient::create(const QString& identifier)
{
    if (!m_bus.isConnected())
        throw Failure("There is no session bus to reach the editor through.");
    QStringList names = m_bus.interface()->registeredServiceNames().value();
    // Adds the names the bus could start on demand to the running ones, so a server not yet
    // running is still found.
    const QDBusMessage activatable = send(m_bus, QDBusMessage::createMethodCall(
        text("org.freedesktop.DBus"), text("/org/freedesktop/DBus"), text("org.freedesktop.DBus"),
        text("ListActivatableNames")));
    names += activatable.arguments().value(0).toStringList();
    // The first case-insensitive match wins; none leaves m_service empty.
    for (const QString& name : std::as_const(names))
        if (name.compare(identifier, Qt::CaseInsensitive) == 0) {
            m_service = name;
            break;
        }
    if (m_service.isEmpty())
        throw Failure((QStringLiteral("Invalid class string: ") + identifier).toStdString());
    // The object path is the service name with dots made slashes: TavrelEdit.PlugIn gives
    // /TavrelEdit/PlugIn, on the interface TavrelEdit.PlugIn.Factory.
    QDBusMessage message = QDBusMessage::createMethodCall(
        m_service, QLatin1Char('/') + QString(m_service).replace(QLatin1Char('.'), QLatin1Char('/')),
        m_service + text(".Factory"), text("CreateObject"));
    message << identifier;
    const QDBusMessage reply = send(m_bus, message, CreateTimeout);
    // A reply without an object path leaves m_path empty, which is refused below.
    m_path = reply.arguments().value(0).value<QDBusObjectPath>().path();
    if (m_path.isEmpty())
        throw Failure("The server gave no object.");
}

QVariant AutomationClient::call(const QString& method, const QVariantList& arguments)
{
    if (!created())
        throw Failure("No object was created.");
    QDBusMessage message = QDBusMessage::createMethodCall(m_service, m_path, m_service, text("Invoke"));
    message << method << QVariant(arguments); // sent as an array of variants
    const QVariantList results = variantList(send(m_bus, message).arguments().value(0));
    return results.value(0);
}

void AutomationClient::release()
{
    if (!created())
        return;
    // The path is cleared before sending, so a failed Release still counts as released and neither
    // the destructor nor a later close tries it again.
    const QString path = m_path;
    m_path.clear();
    send(m_bus, QDBusMessage::createMethodCall(m_service, path, m_service, text("Release")));
}
