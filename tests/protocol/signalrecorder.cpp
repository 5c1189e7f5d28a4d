/*
 * Attaches one spy to each signal found in the object's meta-object, then answers queries by
 * signal name from those spies. Names are resolved once, in the constructor, and the spies keep
 * collecting until clear() empties them.
 */
#include "signalrecorder.h"

#include <QMetaMethod>

SignalRecorder::SignalRecorder(QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    // Starts after QObject's own methods, so destroyed and objectNameChanged are not recorded.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // QSignalSpy expects the form the SIGNAL() macro produces, which puts a "2" before the
        // signature.
        const QByteArray signature = "2" + method.methodSignature();
        m_spies.append({ QString::fromLatin1(method.name()),
                         QSharedPointer<QSignalSpy>::create(object, signature.constData()) });
    }
}

void SignalRecorder::clear()
{
    for (const auto &spy : qAsConst(m_spies))
        spy.second->clear();
}

QStringList SignalRecorder::emitted() const
{
    QStringList names;
    for (const auto &spy : m_spies) {
        if (!spy.second->isEmpty())
            names.append(spy.first);
    }
    return names;
}

int SignalRecorder::count(const QString &name) const
{
    // Overloads share a name, so their emissions are added up.
    int total = 0;
    for (const auto &spy : m_spies) {
        if (spy.first == name)
            total += spy.second->count();
    }
    return total;
}

QList<QVariant> SignalRecorder::arguments(const QString &name, int index) const
{
    for (const auto &spy : m_spies) {
        if (spy.first == name && index < spy.second->count())
            return spy.second->at(index);
    }
    return QList<QVariant>();
}
