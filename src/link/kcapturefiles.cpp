/*
 * Opens the three capture files as one set and flushes after each write, so that little is lost if
 * the program ends abruptly. Appending while no capture is open does nothing, so callers need not
 * ask first.
 */
#include "kcapturefiles.h"

#include "platform/privatefile.h"

bool KCaptureFiles::open(const QString &folder, const QDateTime &time)
{
    close();
    const QString stamp = time.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss-zzz"));
    m_sendName = folder + QStringLiteral("/usb_send_") + stamp + QStringLiteral(".txt");
    m_receiveName = folder + QStringLiteral("/usb_recieve_") + stamp + QStringLiteral(".txt");
    m_debugName = folder + QStringLiteral("/debug_message_") + stamp + QStringLiteral(".txt");
    // The link's bytes and traces are for the owner only.
    m_error.clear();
    // Evaluation stops at the first file that fails, so no later call can overwrite its text in
    // m_error; close() then shuts the files already opened. The three names stay set even after a
    // failure.
    const bool ok = PrivateFile::openForWriting(m_send, m_sendName, &m_error)
        && PrivateFile::openForWriting(m_receive, m_receiveName, &m_error)
        && PrivateFile::openForWriting(m_debug, m_debugName, &m_error);
    if (!ok)
        close();
    return ok;
}

void KCaptureFiles::close()
{
    m_send.close();
    m_receive.close();
    m_debug.close();
}

void KCaptureFiles::appendSent(const QByteArray &bytes)
{
    if (m_send.isOpen()) {
        m_send.write(bytes);
        m_send.flush();
    }
}

void KCaptureFiles::appendReceived(const QByteArray &bytes)
{
    if (m_receive.isOpen()) {
        m_receive.write(bytes);
        m_receive.flush();
    }
}

void KCaptureFiles::appendDebug(const QByteArray &line)
{
    if (m_debug.isOpen()) {
        m_debug.write(line + '\n');
        m_debug.flush();
    }
}
