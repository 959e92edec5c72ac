#include "platform/Process.h"

#include "platform/FileNames.h"

#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// The program and its arguments as bytes, made before a fork: the child may
// only call what is safe there.
struct ExactCommand {
    QByteArray program;
    std::vector<QByteArray> words;
    std::vector<char*> argv;

    ExactCommand(const QString& name, const QStringList& arguments)
    {
        const QString found = name.contains(QLatin1Char('/')) ? name : QStandardPaths::findExecutable(name);
        program = encodeFileName(found.isEmpty() ? name : found);
        words.push_back(program);
        for (const QString& argument : arguments)
            words.push_back(encodeFileName(argument));
        for (QByteArray& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
    }
};

} // namespace

void startExactly(QProcess& process, const QString& program, const QStringList& arguments)
{
    // QProcess spells arguments in its own encoding; the child execs the
    // exact bytes instead, after QProcess has set up its channels and folder.
    // Should that fail, QProcess's own exec fails the same way and reports it.
    auto command = std::make_shared<ExactCommand>(program, arguments);
    process.setChildProcessModifier([command] { ::execv(command->program.constData(), command->argv.data()); });
    process.start(program, arguments);
}

int RunAndWait(const QString& program, const QStringList& arguments, ShowState)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    startExactly(process, program, arguments);
    if (!process.waitForStarted(-1))
        return -1;
    process.waitForFinished(-1);
    return 1;
}

bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    ExactCommand command(program, arguments);
    const QByteArray folder = encodeFileName(workingFolder);
    // The program runs in a grandchild, which the system adopts, so no child
    // is left to reap; a pipe closed by the exec tells whether it started.
    int started[2];
    if (::pipe2(started, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(started[0]);
        ::close(started[1]);
        return false;
    }
    if (child == 0) {
        ::close(started[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::signal(SIGPIPE, SIG_DFL);
            if (folder.isEmpty() || ::chdir(folder.constData()) == 0)
                ::execv(command.program.constData(), command.argv.data());
            const int error = errno;
            [[maybe_unused]] const ssize_t told = ::write(started[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(started[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(started[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(started[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

} // namespace platform
