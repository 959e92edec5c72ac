#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Every question the program asks the user goes through here, so tests can
// answer it and check what was asked. Prompts::instance() is the Qt
// implementation unless another one was installed.
class Prompts {
public:
    enum class Kind { Information, Warning, Error, Confirmation };
    enum Button {
        NoButton = 0, Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8,
        Abort = 0x10, Retry = 0x20, Ignore = 0x40, YesToAll = 0x80, NoToAll = 0x100
    };
    using Buttons = int;

    virtual ~Prompts() = default;

    // Shows a message box of the given kind; returns the button pressed
    // (Cancel when the box was closed without a button, or Ok for a box with only Ok).
    virtual Button message(Kind kind, const QString& text, Buttons buttons) = 0;
    virtual void beep() = 0;

    // File dialogs: an empty result (or list) means cancelled.
    // filter uses the "Description|*.ext;*.ext2|..." form of the program's tables.
    virtual QString openFile(const QString& caption, const QString& dir, const QString& filter) = 0;
    virtual QStringList openFiles(const QString& caption, const QString& dir, const QString& filter) = 0;
    // The save dialog. A name typed without an extension gets defaultSuffix
    // (when given) before anything else, and when a file of the name returned
    // exists the user was asked to replace it (No goes back to the dialog).
    virtual QString saveFile(const QString& caption, const QString& dir, const QString& filter,
                             const QString& suggestedName, const QString& defaultSuffix = QString()) = 0;
    virtual QString folder(const QString& caption, const QString& dir) = 0;
    virtual std::optional<QColor> colour(const QColor& initial) = 0;
    virtual std::optional<QFont> font(const QFont& initial) = 0;

    // Convenience wrappers around message().
    void information(const QString& text) { message(Kind::Information, text, Ok); }
    void warning(const QString& text) { message(Kind::Warning, text, Ok); }
    void error(const QString& text) { message(Kind::Error, text, Ok); }

    static Prompts& instance();
    // Installs another implementation (not owned); nullptr restores the Qt one.
    static void install(Prompts* prompts);
};

// The name with "." and the suffix added when it has no extension of its own
// (a name ending in "." or without a suffix counts as having none).
QString withDefaultSuffix(const QString& name, const QString& suffix);
// The question before a file is replaced.
QString replaceQuestion(const QString& path);

// Converts the "Description|*.a;*.b|..." filter form into Qt's "Description (*.a *.b);;..." form.
QString toQtFilter(const QString& filter);

} // namespace platform
