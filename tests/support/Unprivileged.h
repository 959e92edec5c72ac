#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// The uid and gid of user "nobody".
constexpr uid_t Nobody = 65534;

// File access as an ordinary user for its lifetime: as root every folder is
// writable, so a test of a read-only folder takes the rights of "nobody".
// Without root the test runs as the user it is.
class Unprivileged {
public:
    // `reach`, when given, is opened to others so that "nobody" can get to
    // the test's files below it.
    explicit Unprivileged(const QString& reach = QString())
    {
        if (::geteuid() != 0)
            return;
        if (!reach.isEmpty())
            ::chmod(QFile::encodeName(reach).constData(), 0755);
        m_group = ::setegid(Nobody) == 0;
        m_user = m_group && ::seteuid(Nobody) == 0;
    }
    ~Unprivileged()
    {
        if (m_user)
            (void)::seteuid(0);
        if (m_group)
            (void)::setegid(0);
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    // False when root could not take the other user's rights: the checks would prove nothing.
    bool active() const { return ::geteuid() != 0; }

private:
    bool m_group = false;
    bool m_user = false;
};
