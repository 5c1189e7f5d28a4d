#ifndef SIGNALRECORDER_H
#define SIGNALRECORDER_H

#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QStringList>

// Records every signal of an object, by name, so that a test can ask which results a reply
// led to without naming each signal in advance.
class SignalRecorder
{
public:
    explicit SignalRecorder(QObject *object);

    void clear();
    // Names of the signals emitted since the last clear, each once, in declaration order.
    QStringList emitted() const;
    int count(const QString &name) const;
    // The arguments of the index-th emission of a signal.
    QList<QVariant> arguments(const QString &name, int index = 0) const;

private:
    QList<QPair<QString, QSharedPointer<QSignalSpy>>> m_spies;
};

#endif // SIGNALRECORDER_H
