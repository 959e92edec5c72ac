/*
 * Builds the example client's fixed-size tool window, whose layout is given in twips and turned
 * into pixels at the screen's logical DPI. load creates the automation object. The info button
 * puts the result of SE_GETVERSION in the text box, and closing the window releases the object and
 * quits. Every Failure goes to a replaceable handler; by default it shows an error box and exits
 * with code 1. runNettleby runs load, show and the event loop in that order.
 */
#include "TNettleby.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <cmath>

// At 96 dpi, 1440 twips give 96 pixels, and the button height of 495 twips gives 495 × 96 / 1440 =
// 33. lround rounds halves away from zero.
int twipsToPixels(int twips, qreal dotsPerInch)
{
    return int(std::lround(twips * dotsPerInch / 1440.0));
}

TNettleby::TNettleby(QDBusConnection bus)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint),
      m_object(bus)
{
    setObjectName(QStringLiteral("TNettleby"));
    setWindowTitle(QStringLiteral("Tavrel Edit - Nettleby Example"));
    // The widget may have no screen yet before it is shown, so the primary screen is used in its
    // place.
    const qreal dpi = (screen() ? screen() : QGuiApplication::primaryScreen())->logicalDotsPerInch();
    const auto px = [dpi](int twips) { return twipsToPixels(twips, dpi); };
    const auto place = [&](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(px(left), px(top), px(width), px(height));
    };

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 120, 0, 5175, 2655);
    // The text box sits in the frame, placed within it.
    Text1 = new QPlainTextEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(Text1, 120, 240, 4935, 855);
    Command1 = new QPushButton(QStringLiteral("Tavrel Edit Info"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, 240, 1200, 1335, 495);
    Command2 = new QPushButton(QStringLiteral("E&xit"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    place(Command2, 3960, 2040, 1215, 495);
    setFixedSize(px(5400), px(2775));

    connect(Command1, &QPushButton::clicked, this, &TNettleby::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &TNettleby::Command2Click);
    m_failure = [this](const QString& message) {
        QMessageBox::critical(this, windowTitle(), message);
        QCoreApplication::exit(1);
    };
}

// On failure the handler has already been told, and runNettleby returns 1 without showing the
// window.
bool TNettleby::load()
{
    try {
        m_object.create(QStringLiteral("TavrelEdit.PlugIn"));
        return true;
    } catch (const AutomationClient::Failure& e) {
        fail(e.what());
        return false;
    }
}

void TNettleby::Command1Click()
{
    try {
        Text1->setPlainText(m_object.call(QStringLiteral("SE_GETVERSION")).toString());
    } catch (const AutomationClient::Failure& e) {
        fail(e.what());
    }
}

void TNettleby::Command2Click()
{
    close();
}

// If Release fails, the close is refused and the window stays open. A second close then succeeds,
// because release cleared the path before its call.
void TNettleby::closeEvent(QCloseEvent* event)
{
    try {
        m_object.release();
    } catch (const AutomationClient::Failure& e) {
        event->ignore();
        fail(e.what());
        return;
    }
    event->accept();
    // The window is a tool window, which does not end the application when it
    // closes: the client ends here.
    QCoreApplication::quit();
}

// The window lives on this stack frame for the whole event loop. shown is called only after show,
// so it sees a visible window.
int runNettleby(QDBusConnection bus, const std::function<void(TNettleby&)>& shown)
{
    TNettleby window(bus);
    if (!window.load())
        return 1;
    window.show();
    if (shown)
        shown(window);
    return QApplication::exec();
}

void TNettleby::fail(const char* what)
{
    m_failure(QString::fromUtf8(what));
}
