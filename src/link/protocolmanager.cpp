/*
 * Gathers received bytes in one buffer and hands it, pass by pass, to whichever format has the
 * earliest footer; the CompleteCommand of that format is relayed as a signal of this object. The
 * loop ends once neither footer is found. Whatever changes the front of the buffer must also reset
 * m_footerFreeSize.
 */
#include "protocolmanager.h"

#include "kconnection.h"
#include "safetyprotocolformat.h"
#include "sharpprotocolformat.h"

ProtocolManager::ProtocolManager(QObject *parent)
    : QObject(parent)
{
    auto *safety = new SafetyProtocolFormat(nullptr);
    auto *sharp = new SharpProtocolFormat(nullptr);
    safety->setParent(this);
    sharp->setParent(this);
    // The order matters: on equal footer positions the strict comparison in ondataReceived keeps
    // the earlier entry.
    m_formats = {safety, sharp};
    connect(safety, &AbstractProtocolFormat::CompleteCommand, this,
            &ProtocolManager::onSafetyDataReceived);
    connect(sharp, &AbstractProtocolFormat::CompleteCommand, this,
            &ProtocolManager::onSharpDataReceived);
}

void ProtocolManager::setConnection(KConnection *connection)
{
    if (m_connection)
        disconnect(m_connection, nullptr, this, nullptr);
    m_connection = connection;
    m_buffer.clear();
    m_footerFreeSize = 0;
    if (connection)
        connect(connection, &KConnection::dataReceived, this, &ProtocolManager::ondataReceived,
                Qt::UniqueConnection);
}

void ProtocolManager::ondataReceived(const QByteArray &bytes)
{
    // A receiver may detach or delete its protocol while a frame is delivered.
    const QPointer<ProtocolManager> self(this);
    m_buffer.append(bytes);
    while (self) {
        AbstractProtocolFormat *first = nullptr;
        int firstAt = -1;
        for (AbstractProtocolFormat *format : qAsConst(m_formats)) {
            // Steps back so that a footer split across two deliveries is found: with 10 bytes
            // searched and a 2-byte footer, the search restarts at 9.
            const int from = qMax(0, m_footerFreeSize - format->footer().size() + 1);
            const int at
                = AbstractProtocolFormat::indexOfMarker(m_buffer, format->footer(), from);
            if (at >= 0 && (firstAt < 0 || at < firstAt)) {
                first = format;
                firstAt = at;
            }
        }
        if (!first) {
            m_footerFreeSize = m_buffer.size();
            break;
        }
        first->extractFrame(m_buffer, true);
        if (!self)
            return;
        m_footerFreeSize = 0;
    }
    if (self && m_buffer.size() > MaxBufferSize) {
        m_buffer.remove(0, m_buffer.size() - MaxBufferSize);
        // Dropping the oldest bytes shifts every index, so the search restarts at 0.
        m_footerFreeSize = 0;
    }
}
