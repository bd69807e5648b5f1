#pragma once

// File rights do not bind root. As root, a step runs in a child process as
// an ordinary user, for whom they do; its result comes back as the child's
// exit code. As any other user the step runs in place.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

inline constexpr uid_t GewoneGebruiker = 65534;

inline bool AlsGewoneGebruiker(const std::function<bool()>& stap)
{
    if (geteuid() != 0) {
        return stap();
    }
    const pid_t kind = fork();
    if (kind == 0) {
        const bool gelukt =
            setgroups(0, nullptr) == 0 && setgid(GewoneGebruiker) == 0 && setuid(GewoneGebruiker) == 0 && stap();
        _exit(gelukt ? 0 : 1);
    }
    int status = 0;
    return kind > 0 && waitpid(kind, &status, 0) == kind && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
