/*
 * Keeps the first enumeration of an event-loop turn and hands it to later callers until a queued
 * call drops it.
 */
#include "listingofturn.h"

#include <QCoreApplication>
#include <QThread>

ListingOfTurn::ListingOfTurn(SerialPortEnumerator enumerate, QObject *parent)
    : QObject(parent), m_enumerate(std::move(enumerate))
{ }

QList<SerialDeviceInfo> ListingOfTurn::take()
{
    const QCoreApplication *application = QCoreApplication::instance();
    // The kept list has no lock, so it is used only when the caller, the application and this
    // object share one thread.
    if (!application || QThread::currentThread() != application->thread()
        || thread() != QThread::currentThread())
        return m_enumerate();
    if (!m_valid) {
        m_taken = m_enumerate();
        m_valid = true;
        // Queued: runs when the event loop next turns, after whatever this turn still does.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_valid = false;
                m_taken.clear();
            },
            Qt::QueuedConnection);
    }
    return m_taken;
}
