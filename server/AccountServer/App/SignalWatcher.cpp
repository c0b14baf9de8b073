/*
 * Receives SIGTERM and SIGINT through a descriptor, so the callback runs as ordinary code on a
 * thread instead of inside a signal handler. The thread made by Start sleeps in poll on two
 * descriptors, one for the signals and one that Close writes to, and ends after either becomes
 * readable.
 */
#include "AccountServer/App/SignalWatcher.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

sigset_t StopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

}  // namespace

SignalWatcher::SignalWatcher()
{
    const sigset_t signals = StopSignals();
    // Without the block, the signals would take their default action and end the process instead
    // of reaching the signalfd.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    signalFd_ = signalfd(-1, &signals, SFD_CLOEXEC);
    wakeFd_ = eventfd(0, EFD_CLOEXEC);
    if (signalFd_ < 0 || wakeFd_ < 0)
        throw std::runtime_error("cannot watch for SIGTERM and SIGINT");
}

SignalWatcher::~SignalWatcher()
{
    // The thread polls and reads both descriptors, so it must have ended before they are closed.
    Close();
    close(signalFd_);
    close(wakeFd_);
}

void SignalWatcher::Start(std::function<void(int signal)> onSignal)
{
    thread_ = std::thread([this, onSignal = std::move(onSignal)] {
        pollfd watched[2] = {{signalFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        int ready = 0;
        do {
            ready = poll(watched, 2, -1);
        } while (ready < 0 && errno == EINTR);
        // If a signal and the wake-up are both ready, the signal wins: the callback still runs,
        // and Close waits for it.
        if (ready <= 0 || !(watched[0].revents & POLLIN))
            return;
        signalfd_siginfo info{};
        if (read(signalFd_, &info, sizeof(info)) == static_cast<ssize_t>(sizeof(info)))
            onSignal(static_cast<int>(info.ssi_signo));
    });
}

// Must not be called from onSignal, because a thread cannot join itself. Before Start, or a second
// time, it does nothing.
void SignalWatcher::Close()
{
    if (!thread_.joinable())
        return;
    const std::uint64_t one = 1;
    // An eventfd write fails only on counter overflow, which one write cannot cause.
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof(one));
    thread_.join();
}

}  // namespace Korvel::AccountServer
