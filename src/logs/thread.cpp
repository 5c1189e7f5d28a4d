/*
 * Runs a plain function on a private QThread subclass whose atomic result carries the return value
 * to the thread that calls wait().
 */
#include "thread.h"

#include <QThread>

class ThreadWrapper : public QThread
{
public:
    ThreadWrapper(Thread::Callback callback, void *userData)
        : m_callback(callback), m_userData(userData)
    { }

    std::atomic<int> result { -1 };

protected:
    void run() override { result = m_callback(m_userData); }

private:
    Thread::Callback m_callback;
    void *m_userData;
};

Thread::Thread(Callback callback, void *userData) : m_wrapper(new ThreadWrapper(callback, userData))
{
    // The wrapper emits from the worker thread, so the signal is queued to this object's thread
    // and needs its event loop.
    connect(m_wrapper, &QThread::finished, this, &Thread::finished);
}

Thread::~Thread()
{
    wait();
    delete m_wrapper;
}

void Thread::start()
{
    m_stopRequested = false;
    m_wrapper->start(QThread::InheritPriority);
}

bool Thread::isRunning() const
{
    return m_wrapper->isRunning();
}

int Thread::wait()
{
    m_stopRequested = true;
    if (QThread::currentThread() != m_wrapper)
        m_wrapper->wait();
    return m_wrapper->result;
}
