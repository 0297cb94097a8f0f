/*
 * Runs a function in a forked child and carries its text back over a pipe, so that a crash or a
 * change of user stays in the child. The child takes on the given user if there is one, runs the
 * body, writes its text and leaves by _exit. The parent reads the pipe to its end, then reaps the
 * child and sorts its status into exit code or signal.
 */
#include "ForkedChild.h"

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

std::optional<UnprivilegedUser> Nobody()
{
    const passwd* entry = ::getpwnam("nobody");
    if (::geteuid() != 0 || !entry)
        return std::nullopt;
    return UnprivilegedUser{entry->pw_uid, entry->pw_gid};
}

namespace {
void writeAll(int fd, const std::string& text)
{
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

bool become(const UnprivilegedUser& user)
{
    // The groups go before the uid: once root is given up, the process may no longer change them.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(user.gid, user.gid, user.gid) == 0 &&
           ::setresuid(user.uid, user.uid, user.uid) == 0;
}
} // namespace

ChildOutcome RunInChild(const std::function<std::string()>& body, std::optional<UnprivilegedUser> user)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {"no pipe", -1, 0};
    const pid_t pid = ::fork();
    if (pid < 0)
        return {"no fork", -1, 0};
    if (pid == 0) {
        ::close(pipeEnds[0]);
        if (user && !become(*user)) {
            writeAll(pipeEnds[1], "could not become the unprivileged user");
            ::_exit(2);
        }
        std::string report;
        // An exception let through here would unwind into the child's copy of the test runner.
        try {
            report = body();
        } catch (...) {
            writeAll(pipeEnds[1], "the body threw");
            ::_exit(3);
        }
        writeAll(pipeEnds[1], report);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    ChildOutcome outcome;
    char chunk[4096];
    // Read before waitpid: a report larger than the pipe holds blocks the child until it is
    // drained. The end is seen only because the parent closed its own write end.
    for (;;) {
        const ssize_t n = ::read(pipeEnds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        outcome.report.append(chunk, static_cast<size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        outcome.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        outcome.signal = WTERMSIG(status);
    return outcome;
}
