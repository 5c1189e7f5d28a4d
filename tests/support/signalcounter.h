/*
 * Connects one argument-free slot to the signals of a source object, so that count rises with each
 * emission.
 */
#ifndef SIGNALCOUNTER_H
#define SIGNALCOUNTER_H

#include <QMetaMethod>
#include <QObject>

// Counts every signal that one object emits, whatever its signature.
class SignalCounter : public QObject
{
    Q_OBJECT
public:
    explicit SignalCounter(QObject *source)
    {
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("hit()"));
        const QMetaObject *meta = source->metaObject();
        // Starting at methodOffset() leaves out signals inherited from base classes, such as
        // QObject's destroyed().
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                connect(source, meta->method(i), this, slot);
        }
    }
    int count = 0;

public slots:
    void hit() { ++count; }
};

#endif // SIGNALCOUNTER_H
