/*
 * Turns list entries into numbers, read as hexadecimal: "00FF" gives 255.
 */
#include "sharpgtdata.h"

int SharpGTData::valueAt(const QStringList &list, int index)
{
    if (index < 0 || index >= list.size())
        return 0;
    bool ok = false;
    const int value = list.at(index).toInt(&ok, 16);
    return ok ? value : 0;
}
