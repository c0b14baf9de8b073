#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace ProgressTest {

// Forks a child that runs `child` with the write end of a pipe (it never returns; it reports each
// saved state as a Report), kills it with SIGKILL after `delay` and returns the states it
// reported, in order. The caller closes its store first: no open database crosses the fork.
template <class Report>
std::vector<Report> RunAndKill(const std::function<void(int reportFd)>& child, std::chrono::microseconds delay)
{
    int report[2];
    EXPECT_EQ(::pipe2(report, O_CLOEXEC), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        child(report[1]);
        ::_exit(1);
    }
    ::close(report[1]);
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself: " << status;
    std::vector<Report> reported;
    Report state;
    while (::read(report[0], &state, sizeof state) == sizeof state)
        reported.push_back(state);
    ::close(report[0]);
    return reported;
}

}  // namespace ProgressTest
