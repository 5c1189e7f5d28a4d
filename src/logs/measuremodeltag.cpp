/*
 * Describes one tagged entry of a scan's status by key, kind, value count and pointers to the
 * status methods that get and set it. The factory functions fill in only the pointers their kind
 * uses, and appendValueLines() and applyValues() switch on the kind to write the values as text
 * lines or put read ones back. A tag therefore has to come from a factory, so that kind and
 * pointers match.
 */
#include "measuremodeltag.h"

#include "measurelines.h"

MeasureModelTag MeasureModelTag::boolList(const QString &key, int count,
                                          QList<bool> (Status::*get)() const,
                                          void (Status::*set)(const QList<bool> &))
{
    MeasureModelTag tag;
    tag.key = key;
    tag.kind = BoolList;
    // The number of lines written, whatever the length of the status's own list.
    tag.count = count;
    tag.getBoolList = get;
    tag.setBoolList = set;
    return tag;
}

MeasureModelTag MeasureModelTag::intList(const QString &key, int count,
                                         QList<int> (Status::*get)() const,
                                         void (Status::*set)(const QList<int> &))
{
    MeasureModelTag tag;
    tag.key = key;
    tag.kind = IntList;
    tag.count = count;
    tag.getIntList = get;
    tag.setIntList = set;
    return tag;
}

MeasureModelTag MeasureModelTag::intValues(const QString &key, QVector<int (Status::*)() const> get,
                                           QVector<void (Status::*)(int)> set)
{
    MeasureModelTag tag;
    tag.key = key;
    tag.kind = IntValues;
    // Taken from the getters alone. Getters and setters have to be given in the same order and
    // number, since the value written by getter i is put back by setter i.
    tag.count = get.size();
    tag.ints = get;
    tag.setInts = set;
    return tag;
}

MeasureModelTag MeasureModelTag::boolValue(const QString &key, bool (Status::*get)() const,
                                           void (Status::*set)(bool))
{
    MeasureModelTag tag;
    tag.key = key;
    tag.kind = BoolValue;
    tag.count = 1;
    tag.getBoolValue = get;
    tag.setBoolValue = set;
    return tag;
}

MeasureModelTag MeasureModelTag::encoderDirection()
{
    using S = Status;
    // The order of the encoders here is the order of their lines in the log, so changing it would
    // assign the values of existing logs to other encoders.
    return intValues(QStringLiteral("EncoderDirectionHardwareInput"),
                     { &S::encoder1DirectionHardwareInput, &S::encoder2DirectionHardwareInput,
                       &S::encoder3DirectionHardwareInput, &S::encoder4DirectionHardwareInput },
                     { &S::setEncoder1DirectionHardwareInput, &S::setEncoder2DirectionHardwareInput,
                       &S::setEncoder3DirectionHardwareInput,
                       &S::setEncoder4DirectionHardwareInput });
}

MeasureModelTag MeasureModelTag::encoderPulseCount()
{
    using S = Status;
    return intValues(
        QStringLiteral("EncoderPulsecountHardwareInput"),
        { &S::encoder1PulseCountHardwareInput, &S::encoder2PulseCountHardwareInput,
          &S::encoder3PulseCountHardwareInput, &S::encoder4PulseCountHardwareInput },
        { &S::setEncoder1PulseCountHardwareInput, &S::setEncoder2PulseCountHardwareInput,
          &S::setEncoder3PulseCountHardwareInput, &S::setEncoder4PulseCountHardwareInput });
}

void MeasureModelTag::appendValueLines(const Status &status, QStringList &lines) const
{
    switch (kind) {
    case BoolList: {
        const QList<bool> items = (status.*getBoolList)();
        // Always gives count lines: a shorter list is filled up with false flags and a longer one
        // is cut, so the number of lines does not depend on the status.
        for (int i = 0; i < count; ++i)
            lines.append(MeasureLines::flagText(i < items.size() && items.at(i)));
        break;
    }
    case IntList: {
        const QList<int> items = (status.*getIntList)();
        for (int i = 0; i < count; ++i)
            lines.append(QString::number(i < items.size() ? items.at(i) : 0));
        break;
    }
    case IntValues:
        for (const auto get : ints)
            lines.append(QString::number((status.*get)()));
        break;
    case BoolValue:
        lines.append(MeasureLines::flagText((status.*getBoolValue)()));
        break;
    }
}

void MeasureModelTag::applyValues(const QList<int> &values, Status *status) const
{
    switch (kind) {
    case BoolList: {
        QList<bool> items;
        // Only 1 means true: the values 1, 0 and 2 become true, false and false.
        for (int value : values)
            items.append(value == 1);
        (status->*setBoolList)(items);
        break;
    }
    // Passed on as read, without filling up or cutting to count.
    case IntList:
        (status->*setIntList)(values);
        break;
    case IntValues:
        // at() does not allow an index past the end, so the caller has to pass at least one value
        // per setter, four for the encoder tags.
        for (int i = 0; i < setInts.size(); ++i)
            (status->*setInts.at(i))(values.at(i));
        break;
    // value(0) gives 0 for an empty list, so a missing value sets the flag to false.
    case BoolValue:
        (status->*setBoolValue)(values.value(0) == 1);
        break;
    }
}
