#ifndef IOTABLEROW_H
#define IOTABLEROW_H

#include <QMetaType>
#include <QQueue>
#include <QString>
#include <QVector>

// One wired signal of the input/output table: its terminal, its function under the current
// settings, its present state and its recent states, oldest first.
struct IOTableRow
{
    QString key;
    QString signalName;
    bool isOutput = false;
    bool state = false;
    QQueue<bool> history;

    bool operator==(const IOTableRow &other) const
    {
        return key == other.key && signalName == other.signalName && isOutput == other.isOutput
            && state == other.state && history == other.history;
    }
    bool operator!=(const IOTableRow &other) const { return !(*this == other); }
};

// The eighteen terminals in display order: the wire colour of each, where the sensor
// information carries its state (the n-th output or input flag, counted from 1) and its bit
// in the output or input word, which is also its index in the operating status's lists.
struct IOTableSignal
{
    const char *key;
    const char *colour;
    bool isOutput;
    int recordFlag;
    int bit;
};

const QVector<IOTableSignal> &ioTableSignals();
// The wire colour picture of a terminal key, or of the two warning outputs; empty otherwise.
QString ioTableColourPicture(const QString &key);

Q_DECLARE_METATYPE(QQueue<bool>)

#endif // IOTABLEROW_H
