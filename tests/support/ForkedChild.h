#pragma once
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

// An account to become in a child, so that permissions fail as they do for a player.
struct UnprivilegedUser {
    uid_t uid;
    gid_t gid;
};
// "nobody", when this process is root and may become it.
std::optional<UnprivilegedUser> Nobody();

// How a forked child ended and what its body answered.
struct ChildOutcome {
    std::string report;
    int exitCode = -1;
    int signal = 0; // the signal that ended it, else 0
    bool finished() const { return signal == 0 && exitCode == 0; }
};

// Runs `body` in a forked copy of this process, as `user` when one is given, and
// answers its report. The copy ends without destructors, and a signal that would
// kill it is seen here instead of ending the test program. The body must not use
// the test's assertions: it answers text for the parent to check.
ChildOutcome RunInChild(const std::function<std::string()>& body,
                        std::optional<UnprivilegedUser> user = std::nullopt);
