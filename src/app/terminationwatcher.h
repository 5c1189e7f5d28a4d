#ifndef TERMINATIONWATCHER_H
#define TERMINATIONWATCHER_H

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (the end of the user's session, kill, Ctrl+C) into a signal
// on the GUI thread, delivered by whichever event loop runs (the main loop or a message box's),
// so that the program ends through its event loop (preferences saved, the sensor's link
// closed) rather than being cut off. One per process.
class TerminationWatcher : public QObject
{
    Q_OBJECT
public:
    explicit TerminationWatcher(QObject *parent = nullptr);
    ~TerminationWatcher() override;

    bool isActive() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void terminationRequested();

private:
    static void handleSignal(int number);
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};

#endif // TERMINATIONWATCHER_H
