#ifndef THREAD_H
#define THREAD_H

#include <atomic>
#include <QObject>

class ThreadWrapper;

// A worker thread running one plain function with one argument. The function polls
// isStopRequested() and returns when it is set; wait() sets it and joins the thread.
class Thread : public QObject
{
    Q_OBJECT

public:
    using Callback = int (*)(void *userData);

    Thread(Callback callback, void *userData);
    // The owner stops the worker first; a worker still running is stopped and joined here.
    ~Thread() override;

    // Clears the stop request and starts the function; a running thread only loses the request.
    void start();
    bool isRunning() const;
    // Sets the stop request and waits for the function to return; returns its result (-1 until
    // it has returned once). Called by the worker itself it only sets the request.
    int wait();
    bool isStopRequested() const { return m_stopRequested; }

Q_SIGNALS:
    void finished();

private:
    std::atomic<bool> m_stopRequested { false };
    ThreadWrapper *m_wrapper;
};

#endif // THREAD_H
