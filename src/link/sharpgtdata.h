#ifndef SHARPGTDATA_H
#define SHARPGTDATA_H

#include <QMetaType>
#include <QString>
#include <QStringList>

// One measurement block of the "#" protocol: two texts and two lists of 4-digit
// hexadecimal values.
class SharpGTData
{
public:
    SharpGTData() = default;
    virtual ~SharpGTData() = default;
    SharpGTData(const SharpGTData &) = default;
    SharpGTData &operator=(const SharpGTData &) = default;

    // The entry as a number; 0 outside the list or for text that is not a number.
    int firstListValueAt(int index) const { return valueAt(firstList, index); }
    int secondListValueAt(int index) const { return valueAt(secondList, index); }

    QString firstText;
    QString secondText;
    QStringList firstList;
    QStringList secondList;

private:
    static int valueAt(const QStringList &list, int index);
};

Q_DECLARE_METATYPE(SharpGTData)

#endif // SHARPGTDATA_H
