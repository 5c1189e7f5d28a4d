#include "listingofturn.h"

#include <QCoreApplication>
#include <QThread>

ListingOfTurn::ListingOfTurn(std::function<SerialPortList()> list, QObject *parent)
    : QObject(parent), m_list(std::move(list))
{
}

SerialPortList ListingOfTurn::take()
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()
        || thread() != QThread::currentThread())
        return m_list();
    if (!m_valid) {
        m_taken = m_list();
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
