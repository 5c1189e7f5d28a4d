/*
 * Checks how device records become the port names and descriptions offered to the user, and where
 * the maker ids and extra device paths come from. The devices are made up and handed over through
 * an enumerator function, so no hardware is needed. The configuration tests set environment
 * variables and settings and remove them before comparing. The last test follows a listing that is
 * kept for one turn of the event loop and for one thread.
 */
#include "platform/listingofturn.h"
#include "platform/serialportlisting.h"
#include "testregistry.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The ids are in upper-case hexadecimal, the form a device builds from its numbers: vendor 0xABCD
// and product 0x0102 match the first one.
const SerialMakerIds Ids { QStringLiteral("VID_ABCD&PID_0102"),
                           QStringLiteral("VID_ABCD&PID_0A0B") };

SerialDeviceInfo usbPort(const QString &name, const QString &description, quint16 vendor,
                         quint16 product)
{
    SerialDeviceInfo device;
    device.portName = name;
    device.description = description;
    device.hasUsbIds = true;
    device.vendorId = vendor;
    device.productId = product;
    return device;
}

// The USB fields are left unset, so such a port has no hardware id and keeps its own description.
SerialDeviceInfo plainPort(const QString &name, const QString &description)
{
    SerialDeviceInfo device;
    device.portName = name;
    device.description = description;
    return device;
}

// The list is captured by value, so the function can outlive the temporary lists passed in.
SerialPortEnumerator enumerating(const QList<SerialDeviceInfo> &devices)
{
    return [devices] { return devices; };
}
} // namespace

class TestSerialPortListing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void makerIdsGiveFixedDescriptions();
    void noPortsGiveAnEmptyList();
    void hardwareIdIsUpperCase();
    void makerIdsAreComparedCaseSensitively();
    void configuredIdsComeFromTheEnvironment();
    void sensorDevicePathsAreOfferedAsTheSensorsOwn();
    void sensorDevicePathsComeFromEnvironmentAndSettings();
    void oneListingServesATurnOfTheEventLoop();
};

void TestSerialPortListing::sensorDevicePathsAreOfferedAsTheSensorsOwn()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString present = folder.filePath(QStringLiteral("pts3"));
    // Opening for writing creates the empty file; the temporary QFile closes it at the end of the
    // statement.
    QFile(present).open(QIODevice::WriteOnly);
    const QString blank = folder.filePath(QStringLiteral("pts 4"));
    QFile(blank).open(QIODevice::WriteOnly);
    const QList<SerialDeviceInfo> devices { plainPort("ttyS0", "Communications Port") };
    // Of these five paths only the first adds a row, after the enumerated ports: "gone" does not
    // exist, "pts 4" has a blank in its name, the second present is a duplicate, and ttyS0 is
    // already listed.
    const QStringList paths { present, folder.filePath(QStringLiteral("gone")), blank, present,
                              QStringLiteral("ttyS0") };
    const SerialPortList expected {
        { "ttyS0", "Communications Port" },
        { present, "VGD Series USB Device Driver" },
    };
    QCOMPARE(listSerialPorts(enumerating(devices), Ids, paths), expected);
}

void TestSerialPortListing::sensorDevicePathsComeFromEnvironmentAndSettings()
{
    QStandardPaths::setTestModeEnabled(true);
    // A QSettings made without arguments takes its store from these two names, so they are set
    // before the first use.
    QCoreApplication::setOrganizationName(QStringLiteral("VarolanTests"));
    QCoreApplication::setApplicationName(QStringLiteral("SerialPortListing"));
    // The double colon makes an empty entry, which must be dropped. /dev/pts/9 is in both sources
    // and is expected once, at its place in the environment's list, which comes before the
    // settings.
    qputenv("VAROLAN_SENSOR_DEVICES", "/dev/pts/7::/dev/pts/9");
    QSettings().setValue(QStringLiteral("SensorDevices"),
                         QStringList { "/dev/pts/9", "/dev/ttySIM" });
    const QStringList paths = configuredSensorDevicePaths();
    // Cleaning up comes before the comparison, because a failing QCOMPARE returns at once and
    // would leave both values set.
    qunsetenv("VAROLAN_SENSOR_DEVICES");
    QSettings().remove(QStringLiteral("SensorDevices"));
    QCOMPARE(paths, QStringList({ "/dev/pts/7", "/dev/pts/9", "/dev/ttySIM" }));
    QVERIFY(configuredSensorDevicePaths().isEmpty());
}

void TestSerialPortListing::makerIdsGiveFixedDescriptions()
{
    const QList<SerialDeviceInfo> devices {
        usbPort("ttyACM0", "Sensor", 0xABCD, 0x0102),
        plainPort("ttyS0", "Communications Port"),
        usbPort("ttyUSB3", "USB serial", 0xABCD, 0x0A0B),
        usbPort("ttyUSB4", "Other maker", 0x1234, 0x0102),
        plainPort(QString(), "No name"),
    };
    // Five devices give four rows in the same order: the one without a port name is left out.
    // ttyUSB4 has a known product number but another vendor, so it keeps its own description.
    const SerialPortList expected {
        { "ttyACM0", "VGD Series USB Device Driver" },
        { "ttyS0", "Communications Port" },
        { "ttyUSB3", "VDR USB Device Driver" },
        { "ttyUSB4", "Other maker" },
    };
    QCOMPARE(listSerialPorts(enumerating(devices), Ids), expected);
}

void TestSerialPortListing::noPortsGiveAnEmptyList()
{
    QVERIFY(listSerialPorts(enumerating({}), Ids).isEmpty());
    QVERIFY(listSerialPorts(SerialPortEnumerator(), Ids).isEmpty());
    // Empty IDs recognise nothing rather than everything.
    const SerialPortList ports
        = listSerialPorts(enumerating({ usbPort("ttyUSB0", "Adapter", 0xABCD, 0x0102) }), {});
    // value(0) gives an empty pair for an empty list, so a missing row fails the comparison
    // instead of reading past the end.
    QCOMPARE(ports.value(0).second, QStringLiteral("Adapter"));
}

void TestSerialPortListing::hardwareIdIsUpperCase()
{
    // Each number is padded to four digits: 0x00c2 becomes 00C2.
    QCOMPARE(usbPort("ttyUSB0", "", 0x0a1b, 0x00c2).hardwareId(),
             QStringLiteral("USB\\VID_0A1B&PID_00C2"));
    QVERIFY(plainPort("ttyS0", "").hardwareId().isEmpty());
}

void TestSerialPortListing::makerIdsAreComparedCaseSensitively()
{
    // Hardware ids are built in upper case, so an id configured in lower case matches no device.
    const SerialMakerIds lowerCase { QStringLiteral("vid_abcd&pid_0102"), QString() };
    const SerialPortList ports
        = listSerialPorts(enumerating({ usbPort("ttyACM0", "Sensor", 0xABCD, 0x0102) }), lowerCase);
    QCOMPARE(ports.value(0).second, QStringLiteral("Sensor"));
}

void TestSerialPortListing::configuredIdsComeFromTheEnvironment()
{
    const SerialMakerIds builtIn = SerialMakerIds::configured();
    QVERIFY(builtIn.sensorFamilyId.startsWith(QLatin1String("VID_")));
    QVERIFY(builtIn.sensorFamilyId.contains(QLatin1String("&PID_")));
    QVERIFY(builtIn.sensorFamilyId != builtIn.secondFamilyId);

    // Only the first id is overridden, so the second must still equal the built-in one.
    qputenv("VAROLAN_SENSOR_USB_ID", "VID_1111&PID_2222");
    const SerialMakerIds overridden = SerialMakerIds::configured();
    qunsetenv("VAROLAN_SENSOR_USB_ID");
    QCOMPARE(overridden.sensorFamilyId, QStringLiteral("VID_1111&PID_2222"));
    QCOMPARE(overridden.secondFamilyId, builtIn.secondFamilyId);
}

// Whoever asks within one turn shares a listing; the next turn (a Rescan after a device was
// plugged in) lists anew, and a pool thread never gets the GUI thread's listing.
void TestSerialPortListing::oneListingServesATurnOfTheEventLoop()
{
    int listed = 0;
    QStringList present { QStringLiteral("ttyUSB0") };
    // present is captured by reference, so later changes to it stand for devices plugged in or
    // out, and listed counts the real enumerations.
    ListingOfTurn listing([&] {
        ++listed;
        QList<SerialDeviceInfo> devices;
        for (const QString &port : qAsConst(present))
            devices.append(plainPort(port, QStringLiteral("Sensor")));
        return devices;
    });
    QCOMPARE(listing.take().size(), 1);
    present << QStringLiteral("ttyUSB1");
    QCOMPARE(listing.take().size(), 1);
    QCOMPARE(listed, 1);

    // Running the event loop ends the turn, so the next take enumerates again and sees both ports.
    QCoreApplication::processEvents();
    QCOMPARE(listing.take().size(), 2);
    QCOMPARE(listed, 2);

    // The listing held for this thread has two ports. One result on the other thread, with the
    // count at 3, shows that it enumerated for itself.
    present.removeFirst();
    int onThread = 0;
    QThread *thread = QThread::create([&] { onThread = listing.take().size(); });
    thread->start();
    QVERIFY(thread->wait());
    delete thread;
    QCOMPARE(onThread, 1);
    QCOMPARE(listed, 3);
}

VAROLAN_TEST(TestSerialPortListing)
#include "tst_serialportlisting.moc"
