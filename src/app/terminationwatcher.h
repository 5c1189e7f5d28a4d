#ifndef TERMINATIONWATCHER_H
#define TERMINATIONWATCHER_H

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a signal on the GUI thread, so that the program ends through
// its event loop (windows closed, preferences saved) rather than being cut off. One per
// process.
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
