#include "sensortextrule.h"

#include "settings/sensortext.h"

namespace {
// A text longer than this is shown shortened in a correction.
constexpr int ShownSensorTextLength = 24;
} // namespace

bool SensorTextRule::bringIntoRange(QString *text, int width, const QString &field,
                                    QVector<FieldCorrection> *corrections)
{
    const QString kept = sensorText(*text, width);
    if (kept == *text)
        return false;
    corrections->append({ field, shown(*text), shown(kept) });
    *text = kept;
    return true;
}

QString SensorTextRule::shown(const QString &text)
{
    const QString shortened = text.size() > ShownSensorTextLength
        ? text.left(ShownSensorTextLength) + QStringLiteral("...")
        : text;
    QString visible;
    for (const QChar c : shortened)
        visible += c.isPrint() ? c : QChar(0xFFFD);
    //: The length of a text named in a correction.
    return QStringLiteral("\"%1\" (%2)").arg(visible, tr("%1 characters").arg(text.size()));
}
