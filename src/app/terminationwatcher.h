#ifndef TERMINATIONWATCHER_H
#define TERMINATIONWATCHER_H

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (the end of the user's session) into a signal on the GUI
// thread, so that the program ends through its event loop (windows closed, preferences saved)
// rather than being cut off. One per process.
class TerminationWatcher : public QObject
{
    Q_OBJECT
public:
    explicit TerminationWatcher(QObject *parent = nullptr);
    ~TerminationWatcher() override;

    bool isActive() const { return m_notifier != nullptr; }
    // A request was handled. One handled inside a loop that ran before the main loop (a message
    // box at start) ended that loop only: the main loop must then not start.
    bool wasRequested() const { return m_requested; }

Q_SIGNALS:
    void terminationRequested();

private:
    static void handleSignal(int number);
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    bool m_requested = false;
};

#endif // TERMINATIONWATCHER_H
