/*
 * Starts a program with its standard output on a pipe and turns what it prints into a map of
 * numbers. The constructor spawns the child and keeps the read end; finish() drains the pipe,
 * reaps the child and fills the map that value() searches, so finish() has to come first. A failed
 * pipe, spawn or lookup ends the launcher with code 3.
 */
#include "ChildProcess.h"

#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "Monotonic.h"

extern char** environ;

ChildProcess::ChildProcess(std::vector<std::string> argv) : argv_(std::move(argv))
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(3);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    // The pointers lead into the strings of argv_, which stay in place through the spawn; the list
    // has to end with a null pointer.
    std::vector<char*> args;
    for (std::string& arg : argv_)
        args.push_back(arg.data());
    args.push_back(nullptr);
    startedAt_ = MonotonicNanoseconds();
    const int failed = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the launcher held its own copy of the write end, the read loop in finish() would not
    // see the end of the output.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
    if (failed != 0) {
        std::fprintf(stderr, "cannot start %s\n", args[0]);
        std::exit(3);
    }
}

ChildProcess::~ChildProcess()
{
    if (output_ >= 0)
        close(output_);
    if (pid_ > 0)
        waitpid(pid_, nullptr, 0);
}

bool ChildProcess::finish()
{
    std::string text;
    char buffer[4096];
    ssize_t got;
    // Reading comes before waiting, because a child blocked on a full pipe could not exit.
    while ((got = read(output_, buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(got));
    close(output_);
    output_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    // With both members back at -1, the destructor neither closes nor waits a second time.
    pid_ = -1;
    std::istringstream lines(text);
    std::string name;
    double number;
    // Parsing stops at the first pair without a number, and a repeated name keeps its last value.
    while (lines >> name >> number)
        report_[name] = number;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double ChildProcess::value(const std::string& name) const
{
    const auto found = report_.find(name);
    if (found == report_.end()) {
        std::fprintf(stderr, "%s reported no %s\n", argv_[0].c_str(), name.c_str());
        std::exit(3);
    }
    return found->second;
}

void ChildProcess::finishOrExit()
{
    if (!finish()) {
        std::fprintf(stderr, "%s failed\n", argv_.front().c_str());
        std::exit(3);
    }
}

std::string ExecutableFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    std::string folder(path, size_t(length));
    return folder.substr(0, folder.rfind('/'));
}
