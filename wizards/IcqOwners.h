#pragma once

#include <QString>
#include <QStringList>

// The ICQ client's own registry entries (current user), read only: its key
// tells it is installed, and "Owners" has one subkey per ICQ number (UIN)
// used on this computer, holding the owner's "Name".

inline const QString IcqKey = QStringLiteral("\\Software\\Mirabilis\\ICQ");

// Whether the ICQ client's key exists; false also when the registry cannot be read.
bool icqInstalled();
// The UINs, in registry order; empty when the key is missing or cannot be read.
QStringList icqOwners();
// The owner's name for a UIN of the list; empty when the UIN has no subkey,
// no name, or the registry cannot be read.
QString ReceiveICQOwnersName(const QString& uin);
