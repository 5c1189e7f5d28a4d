#include "platform/linuxdevicewatcher.h"
#include "platform/nulldevicewatcher.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <pty.h>
#include <unistd.h>

class TestDeviceWatcher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void devicesComingAndGoingAreReported();
    void watchedPseudoTerminalIsReportedGone();
    void nullWatcherTakesEveryPortForPresent();
};

void TestDeviceWatcher::devicesComingAndGoingAreReported()
{
    QTemporaryDir dev;
    QVERIFY(dev.isValid());
    LinuxDeviceWatcher watcher(nullptr, dev.path());
    QSignalSpy changed(&watcher, &DeviceWatcher::devicesChanged);
    QVERIFY(!watcher.portExists(QStringLiteral("ttyUSB0")));

    QFile device(dev.filePath(QStringLiteral("ttyUSB0")));
    QVERIFY(device.open(QIODevice::WriteOnly));
    QVERIFY(changed.wait(HangGuardMs));
    QVERIFY(watcher.portExists(QStringLiteral("ttyUSB0")));
    QVERIFY(watcher.portExists(device.fileName())); // a path names itself

    changed.clear();
    QVERIFY(device.remove());
    QVERIFY(changed.wait(HangGuardMs));
    QVERIFY(!watcher.portExists(QStringLiteral("ttyUSB0")));
    QVERIFY(!watcher.portExists(QString()));
}

void TestDeviceWatcher::watchedPseudoTerminalIsReportedGone()
{
    int master = -1;
    int slave = -1;
    char name[256] = {};
    QVERIFY(::openpty(&master, &slave, name, nullptr, nullptr) == 0);
    ::close(slave);
    const QString path = QString::fromLocal8Bit(name);
    QTemporaryDir dev;
    LinuxDeviceWatcher watcher(nullptr, dev.path());
    watcher.watchPort(path);
    QVERIFY(watcher.portExists(path));
    QSignalSpy changed(&watcher, &DeviceWatcher::devicesChanged);
    // What the port was at each notice: another process may take the freed terminal number
    // at once, so the port may come back, but no state is ever told twice in a row.
    QList<bool> toldPresent;
    connect(&watcher, &DeviceWatcher::devicesChanged, this,
            [&] { toldPresent << watcher.portExists(path); });
    // Nothing changed in its folder: the port is not looked at.
    QCoreApplication::processEvents();
    QCOMPARE(watcher.lookCount(), 0);
    QCOMPARE(changed.count(), 0);

    ::close(master); // the terminal's device goes with its master
    QVERIFY(changed.wait(HangGuardMs));
    QVERIFY(watcher.lookCount() > 0);
    // Another terminal coming and going in the folder is looked at, and tells a state of the
    // watched port only where it changed.
    int otherMaster = -1;
    int otherSlave = -1;
    QVERIFY(::openpty(&otherMaster, &otherSlave, nullptr, nullptr, nullptr) == 0);
    ::close(otherSlave);
    ::close(otherMaster);
    const int looks = watcher.lookCount();
    QTRY_VERIFY_WITH_TIMEOUT(watcher.lookCount() > looks, HangGuardMs);
    QVERIFY(!toldPresent.isEmpty());
    QCOMPARE(toldPresent.first(), false); // the first notice is the port gone
    for (int i = 1; i < toldPresent.size(); ++i)
        QVERIFY2(toldPresent.at(i) != toldPresent.at(i - 1), "a state was told twice");

    watcher.watchPort(QString());
    QCOMPARE(watcher.watchedPort(), QString());
}

void TestDeviceWatcher::nullWatcherTakesEveryPortForPresent()
{
    NullDeviceWatcher watcher;
    QVERIFY(watcher.portExists(QStringLiteral("/dev/varolan-no-such-port")));
}

VAROLAN_TEST(TestDeviceWatcher)
#include "tst_devicewatcher.moc"
