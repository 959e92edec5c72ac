#pragma once

#include "automation/ObjectCounts.h"
#include "automation/TTavrelEdit.h"
#include "platform/AutomationBus.h"

#include <QObject>
#include <QDBusConnection>

class TMainForm;

inline const QString AutomationProgId = QStringLiteral("TavrelEdit.Plugin");
inline const QString AutomationClassId = QStringLiteral("{FE67CF61-2EDD-11CF-B536-0080C72EFD43}");
inline const QString AutomationDescription = QStringLiteral("Tavrel Edit Plugin");

// The automation object served for one main window on a bus: clients create
// objects (the identifier compared without regard to case), call their
// methods and release them. When the program was started for a client, the
// window closes once the last object is released.
class AutomationServer : public QObject, private platform::AutomationHandler {
    Q_OBJECT
public:
    AutomationServer(TMainForm& form, QDBusConnection connection, bool startedForClient);
    ~AutomationServer() override;

    // Takes the bus name; false when another editor serves it (this one then runs without serving).
    bool serve();
    int objectCount() const { return m_objects.total(); }

private:
    quint32 createObject(const QString& client, const QString& identifier) override;
    bool releaseObject(const QString& client, quint32 object) override;
    bool ownsObject(const QString& client, quint32 object) const override;
    QVariantList call(const QString& member, const QVariantList& arguments) override;
    void clientGone(const QString& client) override;
    QString objectInterfaces() const override;
    void lastReleased();

    TMainForm& m_form;
    ObjectCounts m_objects;
    TTavrelEdit m_object;
    bool m_startedForClient;
    platform::AutomationBus m_bus;
};
