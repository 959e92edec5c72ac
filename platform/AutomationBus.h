#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace platform {

// What an automation server does with the calls the bus delivers. Every
// function runs on the main thread, between the program's own event handlers.
// A function that raises platform::Error has the error returned to the caller
// as a D-Bus error reply named <service>.Error.<class name> with its message.
class AutomationHandler {
public:
    virtual ~AutomationHandler() = default;
    // Makes an object for the client (its unique bus name) and returns the
    // object's number; `identifier` is the class the client asked for.
    virtual quint32 createObject(const QString& client, const QString& identifier) = 0;
    // Releases one object of the client; false when the client has no such object.
    virtual bool releaseObject(const QString& client, quint32 object) = 0;
    virtual bool ownsObject(const QString& client, quint32 object) const = 0;
    // Calls a member of an object with plain arguments (platform/BusValue.h);
    // the results are none or one value.
    virtual QVariantList call(const QString& member, const QVariantList& arguments) = 0;
    // The client left the bus: its objects go.
    virtual void clientGone(const QString& client) = 0;
    // The <interface> elements describing the objects' members.
    virtual QString objectInterfaces() const = 0;
};

// Serves automation objects on a bus under a well-known name. The root object
// (rootPath) has the interface <service>.Factory with CreateObject(s) -> o;
// each object lives at rootPath/o<number>, answers its members through the
// handler, and Release() on it releases it. Only the client that created an
// object may call or release it; a client leaving the bus releases its objects.
class AutomationBus : public QObject {
    Q_OBJECT
public:
    AutomationBus(QDBusConnection connection, const QString& service, AutomationHandler& handler,
                  QObject* parent = nullptr);
    ~AutomationBus() override;

    // Registers the root object and takes the name. False when there is no bus
    // or another program already holds the name (this one then serves nothing).
    bool serve();
    bool serving() const;

    static QString rootPath();
    static QString objectPath(quint32 object);

private:
    friend class BusObject;
    struct Private;
    std::unique_ptr<Private> d;
};

// The activation file that lets the bus start `command` for a client asking
// for `service`: $XDG_DATA_HOME/dbus-1/services/<service>.service.
QString busServiceFile(const QString& service);
// Writes it (replacing an older one); raises FileError.
void writeBusServiceFile(const QString& service, const QStringList& command);
// Removes it; a missing file is no error.
void removeBusServiceFile(const QString& service);
// The Exec line of such a file: each word quoted so the bus's own splitting
// gives back exactly the given words.
QString busExecLine(const QStringList& command);

} // namespace platform
