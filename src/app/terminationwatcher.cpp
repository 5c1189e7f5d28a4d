/*
 * Carries a termination signal from the signal handler to the event loop through a socket pair.
 * The handler does no more than write one byte, because few functions may be called there; the
 * notifier on the other end wakes the loop, and readSignal emits the Qt signal in ordinary
 * context.
 */
#include "terminationwatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The write end is all a signal handler may touch.
int terminationPipe[2] = { -1, -1 };
} // namespace

TerminationWatcher::TerminationWatcher(QObject *parent) : QObject(parent)
{
    // A second watcher, or a failed socketpair, leaves m_notifier null: isActive is then false and
    // the destructor touches nothing.
    if (terminationPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) != 0)
        return;
    ::fcntl(terminationPipe[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationWatcher::readSignal);
    struct sigaction action = {};
    action.sa_handler = &TerminationWatcher::handleSignal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where the system allows it, rather than
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

// The default handlers come back before the descriptors are closed, so no later signal writes to a
// closed one.
TerminationWatcher::~TerminationWatcher()
{
    if (!m_notifier)
        return;
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGHUP, SIG_DFL);
    ::close(terminationPipe[0]);
    ::close(terminationPipe[1]);
    terminationPipe[0] = terminationPipe[1] = -1;
}

void TerminationWatcher::handleSignal(int number)
{
    const char byte = char(number);
    const ssize_t written = ::write(terminationPipe[1], &byte, 1);
    (void)written; // a full pipe already holds a request
}

void TerminationWatcher::readSignal()
{
    char byte = 0;
    // One byte is taken per activation; if more are waiting, the notifier fires again.
    if (::read(terminationPipe[0], &byte, 1) != 1)
        return;
    emit terminationRequested();
}
