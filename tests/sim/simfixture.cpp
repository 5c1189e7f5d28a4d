/*
 * Builds the starting state of the simulated sensor from a JSON file. Loading begins with the
 * defaults, overlays the keys found in the file, and hands the result over only when everything
 * has been read. A window replacement setup can be laid in between: it depends on the product
 * already read, and the file's own records are applied after it and so win over the prepared ones.
 */
#include "simfixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// A missing key and a value that is not a string both give the fallback; an empty string in the
// file counts as a value and replaces the default.
QByteArray text(const QJsonObject &object, const char *key, const QByteArray &fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString().toLatin1() : fallback;
}
} // namespace

SimFixture SimFixture::withDefaults()
{
    return SimFixture();
}

// Works on a local result, so the caller's fixture stays unchanged when this returns false. The
// problem pointer may be null.
bool SimFixture::load(const QString &path, SimFixture &fixture, QString *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem)
            *problem = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        if (problem)
            *problem = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    SimFixture result = withDefaults();
    result.product = text(root, "product", result.product);
    result.firmware = text(root, "firmware", result.firmware);
    result.password = text(root, "password", result.password);
    result.sensorType = text(root, "sensorType", result.sensorType);
    result.serial = text(root, "serial", result.serial);
    result.versionExtra = text(root, "versionExtra", result.versionExtra);
    result.versionStatus = text(root, "versionStatus", result.versionStatus);
    result.fpgaVersion = text(root, "fpgaVersion", result.fpgaVersion);
    result.deviceState = text(root, "deviceState", result.deviceState);
    result.masterSlaveEnabled
        = root.value(QStringLiteral("masterSlaveEnabled")).toBool(result.masterSlaveEnabled);
    result.lockoutAfterRestart
        = root.value(QStringLiteral("lockoutAfterRestart")).toBool(result.lockoutAfterRestart);
    result.restartQuietMs
        = root.value(QLatin1String("restartQuietMs")).toInt(result.restartQuietMs);
    result.restartOfflineMs
        = root.value(QLatin1String("restartOfflineMs")).toInt(result.restartOfflineMs);
    result.gtPairs = root.value(QLatin1String("gtPairs")).toInt(result.gtPairs);
    // Must come after the product, which picks the curves, and before the records, which may
    // replace the prepared table. The prepared device state replaces one given in the file.
    if (root.value(QLatin1String("windowReplacement")).toBool())
        prepareWindowReplacement(result);
    result.answersAppVersion
        = root.value(QLatin1String("answersAppVersion")).toBool(result.answersAppVersion);
    const QJsonObject records = root.value(QLatin1String("records")).toObject();
    for (auto it = records.begin(); it != records.end(); ++it) {
        // Records are named by the request that reads them: "SR00", not "00".
        if (it.key().size() < 4) {
            if (problem)
                *problem
                    = QStringLiteral("%1: record \"%2\" is not a read request").arg(path, it.key());
            return false;
        }
        // A record whose value is not a string is stored as an empty text.
        result.records.insert(it.key().toLatin1(), it.value().toString().toLatin1());
    }
    if (root.contains(QLatin1String("values"))) {
        for (const QJsonValue &entry : root.value(QLatin1String("values")).toArray()) {
            const QJsonObject object = entry.toObject();
            // An entry without these keys gets type "H" and width 4, with an empty name and value.
            result.values.append({ text(object, "name", QByteArray()), text(object, "type", "H"),
                                   object.value(QLatin1String("width")).toInt(4),
                                   text(object, "value", QByteArray()) });
        }
    }
    if (root.contains(QLatin1String("scanScript")))
        result.scanScript
            = SimScanScript::fromJson(root.value(QLatin1String("scanScript")).toObject());
    for (const QJsonValue &reply : root.value(QLatin1String("informationScript")).toArray())
        result.informationScript.append(reply.toString().toLatin1());
    fixture = result;
    return true;
}

// Overwrites the curves, the saved table and the device state of the given fixture; its other
// records stay.
void SimFixture::prepareWindowReplacement(SimFixture &fixture)
{
    const QByteArray product = fixture.product.toUpper();
    // Chooses the curve shape, the record names and the table's second half; the default product
    // "ZEB-05VN" is not one of these.
    const bool quad = product.endsWith("VNQ") || product.endsWith("RTVQ");
    // Eight channels, each a little apart from the next.
    SimContamination::Curve curve;
    if (quad)
        curve = { { 0, 0 }, { 2000, 5 }, { 3000, 200 }, { 4095, 400 } };
    else
        curve = { { 0, 1200 }, { 3500, 0 } };
    // Starting empty keeps the count at eight when the fixture already holds curves.
    fixture.contamination.curves.clear();
    for (int c = 0; c < 8; ++c) {
        SimContamination::Curve moved;
        // Only the first coordinate moves: channel 7 lies 49 higher on a quad product, so 2000
        // becomes 2049, and 140 lower otherwise, so 3500 becomes 3360.
        for (const auto &point : curve)
            moved.append({ point.first + (quad ? 7 : -20) * c, point.second });
        fixture.contamination.curves.append(moved);
    }
    QByteArray table;
    // Sixteen values of four digits: eight times 03E8, then eight times 07D0 (quad) or 0834. These
    // 64 characters are then filled with '0' on the right to 4096.
    for (int i = 0; i < 16; ++i)
        table += QByteArray::number(i < 8 ? 1000 : (quad ? 2000 : 2100), 16)
                     .toUpper()
                     .rightJustified(4, '0');
    fixture.records.insert(quad ? "CR14" : "CR10", table.leftJustified(4096, '0'));
    if (quad)
        fixture.records.insert("CV00", product.endsWith("RTVQ") ? "0202" : "0101");
    fixture.deviceState = "3";
}
