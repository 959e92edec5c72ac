#include "automation/AutomationServer.h"

#include "app/TMainForm.h"
#include "automation/MethodTable.h"
#include "platform/Error.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

AutomationServer::AutomationServer(TMainForm& form, QDBusConnection connection, bool startedForClient)
    : QObject(&form), m_form(form), m_object(form), m_startedForClient(startedForClient),
      m_bus(connection, AutomationProgId, *this)
{
}

AutomationServer::~AutomationServer() = default;

bool AutomationServer::serve()
{
    return m_bus.serve();
}

quint32 AutomationServer::createObject(const QString& client, const QString& identifier)
{
    if (identifier.compare(AutomationProgId, Qt::CaseInsensitive) != 0)
        throw platform::Error(QStringLiteral("ClassNotRegistered"), QStringLiteral("Invalid class string: ") + identifier);
    return m_objects.create(client);
}

bool AutomationServer::releaseObject(const QString& client, quint32 object)
{
    if (!m_objects.release(client, object))
        return false;
    if (m_objects.total() == 0)
        lastReleased();
    return true;
}

bool AutomationServer::ownsObject(const QString& client, quint32 object) const
{
    return m_objects.owns(client, object);
}

QVariantList AutomationServer::call(const QString& member, const QVariantList& arguments)
{
    const AutomationCall call = decodeCall(member, arguments);
    if (call.kind == AutomationCall::Kind::IdOfName)
        return {call.method->id};
    const QVariant result = m_object.invoke(*call.method, call.arguments);
    QVariantList results;
    if (result.isValid())
        results << result;
    if (call.generic)
        return {QVariant(results)};
    return results;
}

void AutomationServer::clientGone(const QString& client)
{
    if (m_objects.clientGone(client) > 0 && m_objects.total() == 0)
        lastReleased();
}

QString AutomationServer::objectInterfaces() const
{
    return objectInterfaceXml(AutomationProgId);
}

void AutomationServer::lastReleased()
{
    if (!m_startedForClient)
        return;
    // After the reply has gone out. The window's own close asks about changed
    // documents, so nothing typed meanwhile is lost; if the user keeps the
    // window, the editor runs on as if started by hand.
    QPointer<TMainForm> form(&m_form);
    QTimer::singleShot(0, &m_form, [this, form] {
        if (!form || m_objects.total() > 0)
            return;
        m_startedForClient = false;
        // exit() also ends a modal dialog's loop, such as a start-up question still open.
        if (form->close())
            QCoreApplication::exit(0);
    });
}
