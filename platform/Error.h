#pragma once

#include <QString>
#include <exception>

namespace platform {

// Base of the program's own errors. The class name is what the error report
// shows on its "Exception:" line, so each kind of failure has its own.
class Error : public std::exception {
public:
    Error(QString className, QString message)
        : m_className(std::move(className)), m_message(std::move(message)),
          m_utf8(m_message.toUtf8()) {}
    const char* what() const noexcept override { return m_utf8.constData(); }
    const QString& className() const { return m_className; }
    const QString& message() const { return m_message; }

private:
    QString m_className;
    QString m_message;
    QByteArray m_utf8;
};

// A registry hive that cannot be read or written.
class RegistryError : public Error {
public:
    explicit RegistryError(const QString& message) : Error(QStringLiteral("ERegistryException"), message) {}
};

// Text that should hold a number but does not.
class ConvertError : public Error {
public:
    explicit ConvertError(const QString& message) : Error(QStringLiteral("EConvertError"), message) {}
};

// A file that cannot be opened, read or written.
class FileError : public Error {
public:
    explicit FileError(const QString& message) : Error(QStringLiteral("EFileError"), message) {}
};

// Converts decimal text to an integer the way stored settings are read:
// surrounding blanks are allowed, anything else raises ConvertError
// ("'abc' is not a valid integer value").
int toInteger(const QString& text);

} // namespace platform
