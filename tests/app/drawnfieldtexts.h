#ifndef DRAWNFIELDTEXTS_H
#define DRAWNFIELDTEXTS_H

#include "simdrawnfield.h"

#include <QRegularExpression>
#include <QStringList>

// Drawn fields written as a walk prints them, without their names: "SR02@136=00" puts "00" into
// the record that SR02 reads from character 136 on.
inline SimDrawnFields drawnFieldsFrom(const QStringList &texts)
{
    SimDrawnFields drawn;
    for (const QString &text : texts) {
        const QStringList parts = text.split(QRegularExpression(QStringLiteral("[@=]")));
        drawn.push_back(
            { parts.at(0).toLatin1(), parts.at(1).toInt(), parts.at(2).toLatin1(), QString(), {} });
    }
    return drawn;
}

#endif // DRAWNFIELDTEXTS_H
