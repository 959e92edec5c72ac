#pragma once

#include "AutomationClient.h"

#include <QWidget>
#include <functional>
#include <QDBusConnection>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

// The example client's one window: it creates the editor's automation object
// when it loads, shows the editor's version on "Tavrel Edit Info", and
// releases the object on "E&xit".
class TNettleby : public QWidget {
    Q_OBJECT
public:
    explicit TNettleby(QDBusConnection bus = QDBusConnection::sessionBus());

    // Creates the object; false after a failure was shown.
    bool load();

    // How a failure is shown: by default an error box, then the client ends.
    void setFailureHandler(std::function<void(const QString&)> handler) { m_failure = std::move(handler); }
    const AutomationClient& automationObject() const { return m_object; }

    QGroupBox* Frame1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr; // "Tavrel Edit Info"
    QPushButton* Command2 = nullptr; // "E&xit"

protected:
    // Closing the window (E&xit or the title bar) releases the object and ends the client.
    void closeEvent(QCloseEvent* event) override;

private:
    void Command1Click();
    void Command2Click();
    void fail(const char* what);

    AutomationClient m_object;
    std::function<void(const QString&)> m_failure;
};

// The client's whole run in the running application: creates the window and
// its object, shows it and runs the event loop until the window closes.
// `shown` is told about the window once it is shown. Returns the exit code.
int runNettleby(QDBusConnection bus, const std::function<void(TNettleby&)>& shown = {});

// Converts twips (1/1440 inch) to pixels at the screen's resolution.
int twipsToPixels(int twips, qreal dotsPerInch);
