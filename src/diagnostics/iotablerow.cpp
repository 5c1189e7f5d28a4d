/*
 * Holds the fixed list of wired signals and derives from it the path of the wire picture for each
 * key.
 */
#include "diagnostics/iotablerow.h"

#include <QHash>

const QVector<IOTableSignal> &ioTableSignals()
{
    // The order matters: IOTable builds its rows from it and later matches them by position. The
    // two numbers run in opposite directions, adding up to 6 for each output and 12 for each
    // input, as with RESET1: 1 and 11.
    static const QVector<IOTableSignal> table = {
        { "OSSD1", "red", true, 1, 5 },
        { "OSSD2", "yellow", true, 2, 4 },
        { "OSSD3", "redBlack", true, 3, 3 },
        { "OSSD4", "yellowBlack", true, 4, 2 },
        { "RES_REQ1", "orange", true, 5, 1 },
        { "RES_REQ2", "orangeBlack", true, 6, 0 },
        { "IN_A", "purple", false, 3, 9 },
        { "IN_B", "gray", false, 4, 8 },
        { "IN_C", "white", false, 5, 7 },
        { "IN_D", "pink", false, 6, 6 },
        { "IN_E", "green", false, 7, 5 },
        { "IN_A(Inv)", "purpleBlack", false, 8, 4 },
        { "IN_B(Inv)", "grayBlack", false, 9, 3 },
        { "IN_C(Inv)", "whiteBlack", false, 10, 2 },
        { "IN_D(Inv)", "pinkBlack", false, 11, 1 },
        { "IN_E(Inv)", "greenBlack", false, 12, 0 },
        { "RESET1", "yellowGreen", false, 1, 11 },
        { "RESET2", "yellowBlue", false, 2, 10 },
    };
    return table;
}

QString ioTableColourPicture(const QString &key)
{
    static const QHash<QString, QString> pictures = [] {
        const QString prefix = QStringLiteral(":/WireConnectionDialog/");
        QHash<QString, QString> byKey;
        for (const IOTableSignal &row : ioTableSignals())
            byKey.insert(QLatin1String(row.key), prefix + QLatin1String(row.colour));
        // These two keys are not signals of the table; they share the wire pictures of OSSD3 and
        // OSSD4.
        byKey.insert(QStringLiteral("WARNING1"), prefix + QStringLiteral("redBlack"));
        byKey.insert(QStringLiteral("WARNING2"), prefix + QStringLiteral("yellowBlack"));
        return byKey;
    }();
    // An unknown key gives a null string, which the delegate takes as no picture.
    return pictures.value(key);
}
