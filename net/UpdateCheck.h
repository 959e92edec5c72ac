#pragma once

#include <QByteArrayView>
#include <QString>

class TMainForm;

// The version this program reports to the update check.
constexpr int ProgramVersion = 130;

// The hosting service's error page carries this text in place of a file.
bool isHostingErrorPage(QByteArrayView body);

enum class UpdateVerdict { ErrorPage, NoUpdate, Update };
// Judges the version file's text against `version`. Raises ConvertError when
// the text (blanks and line breaks around it aside) is not a decimal number.
UpdateVerdict updateVerdict(const QString& text, int version = ProgramVersion);

// The update server's base address ("Internet" / "UpdateServer") and the
// addresses below it.
QString updateServer();
// Stores the address; an empty one gives the default again.
void setUpdateServer(const QString& address);
QString versionFileAddress();
QString descriptionFileAddress();
QString downloadPageAddress();

// "&Check for Update...": the checking window, the version file, and the
// Update Information window when a newer version exists.
void checkForUpdate(TMainForm& form);
