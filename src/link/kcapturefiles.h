#ifndef KCAPTUREFILES_H
#define KCAPTUREFILES_H

#include <QDateTime>
#include <QFile>
#include <QString>

// The optional capture of a serial link: bytes sent, bytes received and trace lines, each in
// its own file named with the time of the open, readable by its owner only. Callers pass
// masked bytes only.
class KCaptureFiles
{
public:
    // False when a file cannot be written privately (errorString names it); none stays open.
    bool open(const QString &folder, const QDateTime &time);
    void close();
    bool isOpen() const { return m_send.isOpen(); }

    void appendSent(const QByteArray &bytes);
    void appendReceived(const QByteArray &bytes);
    void appendDebug(const QByteArray &line);

    QString sendFileName() const { return m_sendName; }
    QString receiveFileName() const { return m_receiveName; }
    QString debugFileName() const { return m_debugName; }
    QString errorString() const { return m_error; }

private:
    QString m_sendName;
    QString m_receiveName;
    QString m_debugName;
    QString m_error;
    QFile m_send;
    QFile m_receive;
    QFile m_debug;
};

#endif // KCAPTUREFILES_H
