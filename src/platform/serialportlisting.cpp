/*
 * Turns the system's serial devices into pairs of port name and description. An enumerator
 * supplies the raw devices, one overload gives those with a matching hardware ID a fixed
 * description, the next appends device paths, and the one without arguments feeds them from the
 * system and the settings.
 */
#include "serialportlisting.h"

#include "listingofturn.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSettings>

namespace {
const QString SensorFamilyDescription = QStringLiteral("VGD Series USB Device Driver");
} // namespace

QString SerialDeviceInfo::hardwareId() const
{
    // Without this check a port that has no IDs would read as VID_0000&PID_0000.
    if (!hasUsbIds)
        return QString();
    // Padded to four digits: vendor 0x1ab and product 0x2 give USB\VID_01AB&PID_0002. The hex
    // letters come out in lower case, and the maker IDs are matched case-sensitively, hence
    // toUpper().
    return QStringLiteral("USB\\VID_%1&PID_%2")
        .arg(vendorId, 4, 16, QLatin1Char('0'))
        .arg(productId, 4, 16, QLatin1Char('0'))
        .toUpper();
}

SerialPortList listSerialPorts()
{
    // Made on first use, on the application's thread; ends with the program. The configured
    // device paths are looked at every time: they are cheap, and a terminal may come at once.
    static ListingOfTurn *const listing = new ListingOfTurn(systemSerialPortEnumerator());
    return listSerialPorts([] { return listing->take(); }, SerialMakerIds::configured(),
                           configuredSensorDevicePaths());
}

SerialPortList listSerialPorts(const SerialPortEnumerator &enumerator, const SerialMakerIds &ids,
                               const QStringList &sensorDevicePaths)
{
    SerialPortList ports = listSerialPorts(enumerator, ids);
    for (const QString &path : sensorDevicePaths) {
        // Looks through the list as it grows, so a path given twice is appended once.
        const bool listed = std::any_of(ports.cbegin(), ports.cend(),
                                        [&path](const auto &port) { return port.first == path; });
        if (path.isEmpty() || path.contains(QLatin1Char(' ')) || listed || !QFileInfo::exists(path))
            continue;
        ports.append({ path, SensorFamilyDescription });
    }
    return ports;
}

QStringList configuredSensorDevicePaths()
{
    QStringList paths = QString::fromLocal8Bit(qgetenv("VAROLAN_SENSOR_DEVICES"))
                            .split(QDir::listSeparator(), Qt::SkipEmptyParts);
    paths += QSettings().value(QStringLiteral("SensorDevices")).toStringList();
    // Keeps the first of equal paths, so those from the environment stay ahead of the stored ones.
    paths.removeDuplicates();
    return paths;
}

SerialPortList listSerialPorts(const SerialPortEnumerator &enumerator, const SerialMakerIds &ids)
{
    SerialPortList ports;
    // Calling an empty std::function would throw; no enumerator gives an empty list instead.
    if (!enumerator)
        return ports;
    for (const SerialDeviceInfo &device : enumerator()) {
        if (device.portName.isEmpty())
            continue;
        const QString hardwareId = device.hardwareId();
        QString description = device.description;
        // An empty configured ID would match every device.
        if (!ids.sensorFamilyId.isEmpty() && hardwareId.contains(ids.sensorFamilyId))
            description = SensorFamilyDescription;
        // Tested last, so this description wins when a hardware ID holds both maker IDs.
        if (!ids.secondFamilyId.isEmpty() && hardwareId.contains(ids.secondFamilyId))
            description = QStringLiteral("VDR USB Device Driver");
        ports.append({ device.portName, description });
    }
    return ports;
}

SerialPortEnumerator systemSerialPortEnumerator()
{
    return [] {
        QList<SerialDeviceInfo> devices;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
            SerialDeviceInfo device;
            device.portName = info.portName();
            device.description = info.description();
            // Both IDs are required, as hardwareId() builds its text from the pair.
            device.hasUsbIds = info.hasVendorIdentifier() && info.hasProductIdentifier();
            device.vendorId = info.vendorIdentifier();
            device.productId = info.productIdentifier();
            devices.append(device);
        }
        return devices;
    };
}
