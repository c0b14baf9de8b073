/*
 * Passes an https address to an external opener program and reports whether a process for it could
 * be created. OpenURL checks the address first, and Spawn then forks twice and waits only for the
 * short-lived middle process. The program's name lives in one function-local string, which
 * SetOpener overwrites and the next OpenURL reads.
 */
#include "Platform/Browser.h"

#include "Engine/Core/Log.h"
#include "Platform/HttpsUrl.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace Platform {
namespace {

std::string& Opener()
{
    static std::string program = "xdg-open";
    return program;
}

// Starts `program url` in a grandchild so that nothing is left to reap; only async-signal-safe
// calls happen between fork and exec.
bool Spawn(const std::string& program, const std::string& url)
{
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            // A session of its own keeps terminal signals meant for the game, such as Ctrl+C, from
            // reaching the opener.
            setsid();
            execvp(argv[0], argv);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    pid_t waited = 0;
    // A signal can interrupt the wait; without the retry the child would stay unreaped and a good
    // start would count as failed.
    while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    return waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool Browser::OpenURL(std::string_view url)
{
    if (!HttpsUrl::IsAbsoluteHttps(url)) {
        Engine::Log::Warning("Browser: refused to open a non-https address.");
        return false;
    }
    if (!Spawn(Opener(), std::string(url))) {
        Engine::Log::Warning("Browser: could not start " + Opener() + ".");
        return false;
    }
    return true;
}

void Browser::SetOpener(std::string program) { Opener() = std::move(program); }

const std::string& Browser::opener() { return Opener(); }

}  // namespace Platform
