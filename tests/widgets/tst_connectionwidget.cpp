/*
 * Runs the connection controller and its serial and Ethernet forms against missing devices, a
 * pseudo-terminal and a local TCP server, and checks which signals come out and how often. A test
 * stores the retry count if it depends on one, builds a fresh Controller, offers it ports or an
 * address, and starts the link through a form or reconnect(). Serial connects are checked as soon
 * as the call returns; losses and Ethernet links arrive through the event loop, so those tests
 * wait. Where no reconnection may follow, the widget is left to settle before the counts are read.
 */
#include "simframing.h"
#include "simlink.h"
#include "simpty.h"
#include "simtcpserver.h"
#include "testregistry.h"
#include "waituntil.h"

#include "link/ethernetconnectionwidget.h"
#include "link/serialconnectionwidget.h"
#include "platform/linuxdevicewatcher.h"
#include "widgets/connectionwidget.h"
#include "widgets/operationprogress.h"

#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The combo box is found by its object name; if the form has none of that name the list is empty,
// and the caller's comparison fails instead of the test crashing.
QStringList comboTexts(SerialConnectionWidget &form)
{
    auto *combo = form.findChild<QComboBox *>(QStringLiteral("device_combobox_"));
    QStringList texts;
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// A device that never opens. The name is this run's own: the port's lock file is named after
// the device, and another run holding it would turn this run's attempts into lock failures.
QString missingPort()
{
    return QStringLiteral("/dev/varolan-missing-port-%1").arg(QCoreApplication::applicationPid());
}

// Every open attempt of the serial link on a missing device.
class OpenAttempts : public QObject
{
public:
    // Listens to the QSerialPort inside the widget's serial connection, so only attempts made
    // after this object exists are counted. Other errors the port reports leave the count alone.
    explicit OpenAttempts(ConnectionWidget &widget)
    {
        auto *port = widget.serialConnection()->findChild<QSerialPort *>();
        connect(port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
            if (e == QSerialPort::DeviceNotFoundError)
                ++count;
        });
    }
    int count = 0;
};

// The connection controller with its two forms, as the main window sets it up.
struct Controller
{
    Controller()
    {
        // A short pause keeps the tests with several attempts quick; cancelStopsTheRetries sets a
        // longer one.
        widget.setRetryPause(10);
        widget.setSerialWidget(&serialForm);
        widget.setEthernetWidget(&ethernetForm);
    }
    // Offers these devices as the sensor's own.
    void offer(const QStringList &paths)
    {
        // The lister keeps its own copy of the paths, as it can be called after offer() has
        // returned. The description is the one that rescanOffersOnlyTheSensorsPorts shows to be
        // accepted; with another the port would be left out of the form.
        widget.setPortLister([paths] {
            SerialPortList ports;
            for (const QString &path : paths)
                ports.append({ path, QStringLiteral("VGD Series USB Device Driver") });
            return ports;
        });
        widget.rescanPressed();
    }

    // The forms stand before the widget that is given their addresses: members are destroyed in
    // reverse order, so both forms outlive it.
    SerialConnectionWidget serialForm;
    EthernetConnectionWidget ethernetForm;
    ConnectionWidget widget;
};
} // namespace

// Each test builds its own Controller, so no link or form state carries over from one to the next.
// What they share is the settings file, which cleanup() rids of the retry count.
class TestConnectionWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void rescanOffersOnlyTheSensorsPorts();
    void serialOpenIsRetriedAsOftenAsThePreferencesSay_data();
    void serialOpenIsRetriedAsOftenAsThePreferencesSay();
    void cancelStopsTheRetries();
    void reconnectPressesTheFormsOwnButton();
    void serialLinkOverAPseudoTerminal();
    void lostSerialLinkIsReconnected();
    void unpluggedSerialDeviceIsNotReconnected();
    void ethernetLinkLostIsReconnectedOnlyWhenAsked_data();
    void ethernetLinkLostIsReconnectedOnlyWhenAsked();

private:
    // The retry count lives in the settings: a file of this run's own, not the one every other
    // run of this test on the machine reads and writes at the same time.
    QTemporaryDir m_settings;
};

void TestConnectionWidget::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    // setPath() affects only QSettings objects made after it, so this has to come before any test
    // touches the settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    // The tests use QSettings without arguments, which takes its file name from the organisation
    // and application names.
    QCoreApplication::setOrganizationName(QStringLiteral("VarolanTests"));
    QCoreApplication::setApplicationName(QStringLiteral("ConnectionWidget"));
}

// QtTest calls this after every test and every data row, failed ones included, so a stored retry
// count does not reach a test that sets none.
void TestConnectionWidget::cleanup()
{
    QSettings().remove(QStringLiteral("ConnectionRetries"));
}

void TestConnectionWidget::rescanOffersOnlyTheSensorsPorts()
{
    Controller c;
    // Only COM5 has the full driver description. COM3 is a plain USB port, and COM7 shows that a
    // shortened, lower-case form of the name is not enough.
    c.widget.setPortLister([] {
        return SerialPortList { { QStringLiteral("COM3"), QStringLiteral("USB Serial Device") },
                                { QStringLiteral("COM5"),
                                  QStringLiteral("VGD Series USB Device Driver") },
                                { QStringLiteral("COM7"), QStringLiteral("vgd series") } };
    });
    // Emitting the form's own signal, rather than calling rescanPressed(), also checks that
    // setEthernetWidget() and setSerialWidget() left the form wired to the controller.
    emit c.serialForm.rescanRequest();
    QCOMPARE(comboTexts(c.serialForm), QStringList { "COM5 [ZEB]" });
}

void TestConnectionWidget::serialOpenIsRetriedAsOftenAsThePreferencesSay_data()
{
    QTest::addColumn<int>("retries");
    QTest::addColumn<int>("attempts");
    // The setting counts all attempts, the first one included: 3 means three opens, not one and
    // three more. With 0 the device is not tried at all, yet the failure is still reported.
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("none: fails at once") << 0 << 0;
}

void TestConnectionWidget::serialOpenIsRetriedAsOftenAsThePreferencesSay()
{
    QFETCH(int, retries);
    QSettings().setValue(QStringLiteral("ConnectionRetries"), retries);
    Controller c;
    c.offer({ missingPort() });
    OpenAttempts attempts(c.widget);
    QSignalSpy failed(&c.widget, &ConnectionWidget::connexionError);
    QSignalSpy ready(&c.widget, &ConnectionWidget::connexionReady);
    c.serialForm.triggerConnect();
    // There is no wait here: triggerConnect() has to return only after the last attempt. Three
    // failed opens give one connexionError, not three.
    QCOMPARE(failed.count(), 1);
    QTEST(attempts.count, "attempts");
    QCOMPARE(ready.count(), 0);
    // After the failure nothing of the attempt may remain: no panel, no current connection, and
    // the Ethernet form free to use again.
    QVERIFY(!c.widget.progressPanel()->isVisible());
    QVERIFY(!c.widget.currentConnection());
    QVERIFY(c.ethernetForm.isEnabled());
}

void TestConnectionWidget::cancelStopsTheRetries()
{
    // Far more attempts than the test expects, so a cancel that did not work would show as a count
    // above 1.
    QSettings().setValue(QStringLiteral("ConnectionRetries"), 40);
    Controller c;
    c.widget.setRetryPause(30);
    c.offer({ missingPort() });
    OpenAttempts attempts(c.widget);
    QSignalSpy failed(&c.widget, &ConnectionWidget::connexionError);
    auto *cancel = c.widget.progressPanel()->findChild<QPushButton *>(QStringLiteral("CancelBtn"));
    // The panel is not on screen yet, so isVisible() would be false; isHidden() tells whether the
    // button itself was hidden, as it is on a panel that cannot be cancelled.
    QVERIFY(cancel && !cancel->isHidden());
    // Clicked while the first failed attempt is reported, so during the first pause.
    auto *port = c.widget.serialConnection()->findChild<QSerialPort *>();
    connect(port, &QSerialPort::errorOccurred, cancel, [cancel](QSerialPort::SerialPortError e) {
        if (e == QSerialPort::DeviceNotFoundError)
            cancel->click();
    });
    c.serialForm.triggerConnect();
    // One attempt out of 40 was made, and the cancelled connect still ends with a single
    // connexionError.
    QCOMPARE(attempts.count, 1);
    QCOMPARE(failed.count(), 1);
}

void TestConnectionWidget::reconnectPressesTheFormsOwnButton()
{
    QSettings().setValue(QStringLiteral("ConnectionRetries"), 1);
    QWidget toolBar; // disabled on the welcome page, whose connect requests come here too
    Controller c;
    c.serialForm.setParent(&toolBar);
    // The form is a member of the controller, so the tool bar must not keep it as a child that it
    // would delete. The guard also runs when a failed check returns early.
    const auto unparent = qScopeGuard([&c] { c.serialForm.setParent(nullptr); });
    toolBar.setEnabled(false);
    c.offer({ missingPort() });
    OpenAttempts attempts(c.widget);
    c.widget.reconnect(ConnectionWidget::SerialKind);
    // The form is disabled only through its parent, and the request must still get through.
    QCOMPARE(attempts.count, 1);
    QVERIFY(c.widget.isSerialConnection());

    // A form disabled for itself (the other link is up) takes no click.
    c.serialForm.setEnabled(false);
    c.widget.reconnect(ConnectionWidget::SerialKind);
    QCOMPARE(attempts.count, 1);
}

void TestConnectionWidget::serialLinkOverAPseudoTerminal()
{
    // Declared before the controller and so destroyed after it: the port is closed while its other
    // end still exists. The other link tests keep the same order.
    SimServer sim;
    QVERIFY(sim.openPty());
    Controller c;
    c.offer({ sim.ptyPath() });
    QSignalSpy ready(&c.widget, &ConnectionWidget::connexionReady);
    QSignalSpy lost(&c.widget, &ConnectionWidget::connexionLost);
    c.serialForm.triggerConnect();
    QCOMPARE(ready.count(), 1);
    // The signal carries the connection that became ready, which must be the serial one.
    QCOMPARE(ready.first().first().value<KConnection *>(), c.widget.serialConnection());
    QCOMPARE(c.widget.currentConnection(), c.widget.serialConnection());
    QCOMPARE(c.widget.serialConnection()->deviceName(), sim.ptyPath());
    QVERIFY(!c.ethernetForm.isEnabled());

    // The user's disconnect: the window is told, and closes the port itself.
    c.serialForm.triggerDisconnect();
    QCOMPARE(lost.count(), 1);
    QVERIFY(c.ethernetForm.isEnabled());
    // Closing the port after the disconnect was announced must not announce it again: lost stays
    // at 1.
    c.widget.setSerialConnected(false);
    QVERIFY(!c.widget.serialConnection()->isConnected());
    QCOMPARE(lost.count(), 1);
}

void TestConnectionWidget::lostSerialLinkIsReconnected()
{
    QSettings().setValue(QStringLiteral("ConnectionRetries"), 2);
    SimServer sim;
    QVERIFY(sim.openPty());
    Controller c;
    c.offer({ sim.ptyPath() });
    c.serialForm.triggerConnect();
    QVERIFY(c.widget.serialConnection()->isConnected());
    // The spies start once the link is up, so the first connect does not count among the requests.
    QSignalSpy lost(&c.widget, &ConnectionWidget::connexionLost);
    QSignalSpy requests(&c.widget, &ConnectionWidget::information);
    QSignalSpy failed(&c.widget, &ConnectionWidget::connexionError);
    sim.pty()->unplug();
    // The device is gone, but nobody watches devices: the link is reconnected as after a loss.
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, HangGuardMs);
    // The reconnection finds no device and fails. Waiting for that failure means the new attempt
    // is over before its requests are counted.
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, HangGuardMs);
    QCOMPARE(requests.count(), 1); // the new connect request
}

void TestConnectionWidget::unpluggedSerialDeviceIsNotReconnected()
{
    QSettings().setValue(QStringLiteral("ConnectionRetries"), 2);
    SimServer sim;
    QVERIFY(sim.openPty());
    Controller c;
    LinuxDeviceWatcher watcher;
    // The watcher is the difference from lostSerialLinkIsReconnected: with it, the same unplugging
    // counts as a removal, and neither a loss nor a new connect request may follow.
    c.widget.setDeviceWatcher(&watcher);
    c.offer({ sim.ptyPath() });
    c.serialForm.triggerConnect();
    QVERIFY(c.widget.serialConnection()->isConnected());
    QSignalSpy removed(&c.widget, &ConnectionWidget::serialDeviceRemoved);
    QSignalSpy lost(&c.widget, &ConnectionWidget::connexionLost);
    QSignalSpy requests(&c.widget, &ConnectionWidget::information);
    sim.pty()->unplug();
    QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, HangGuardMs);
    QCoreApplication::processEvents(); // a reconnection would have begun
    QTRY_VERIFY_WITH_TIMEOUT(socketsClosed(c.widget) && !c.widget.isReconnectingAfterLoss(),
                             HangGuardMs);
    // Read again after settling, since the wait above ended at the first removal and a second
    // report could have come later.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(lost.count(), 0);
    QCOMPARE(requests.count(), 0);
    QVERIFY(c.ethernetForm.isEnabled());
}

void TestConnectionWidget::ethernetLinkLostIsReconnectedOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("reconnect");
    QTest::newRow("reconnect on loss") << true;
    QTest::newRow("no reconnection") << false;
}

void TestConnectionWidget::ethernetLinkLostIsReconnectedOnlyWhenAsked()
{
    QFETCH(bool, reconnect);
    SimServer sim;
    // Port 0 lets the system choose a free port, so runs side by side do not collide; tcpPort()
    // then gives the number to the form.
    QVERIFY(sim.listenTcp(0));
    Controller c;
    c.widget.ethernetConnection()->setConfirmTime(5);
    c.widget.setReconnectOnLoss(reconnect);
    c.ethernetForm.setAddress(QStringLiteral("127.0.0.1"));
    c.ethernetForm.setPortNumber(sim.tcpPort());
    QSignalSpy ready(&c.widget, &ConnectionWidget::connexionReady);
    QSignalSpy lost(&c.widget, &ConnectionWidget::connexionLost);
    // Read at the loss itself: a reconnection may already have locked the form again by the
    // time the wait below returns.
    bool serialFormEnabledAtLoss = false;
    connect(&c.widget, &ConnectionWidget::connexionLost, &c.widget,
            [&] { serialFormEnabledAtLoss = c.serialForm.isEnabled(); });
    c.widget.reconnect(ConnectionWidget::EthernetKind);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, HangGuardMs);
    QCOMPARE(c.widget.currentConnection(), c.widget.ethernetConnection());
    QVERIFY(!c.serialForm.isEnabled());

    // The sensor closes the link instead of answering.
    sim.sensor()->addFault(simFault(QStringLiteral("drop")));
    // The request gives the simulated sensor something to drop the link on.
    c.widget.ethernetConnection()->send(SimFraming::build(SimFraming::Safety, "VR00"));
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, HangGuardMs);
    QVERIFY(serialFormEnabledAtLoss);
    if (reconnect) {
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, HangGuardMs);
        // The server accepted the first link and the reconnection, 1 + 1; without a reconnection
        // the count below stays at 1.
        QCOMPARE(sim.tcp()->acceptedCount(), 2);
    } else {
        QCoreApplication::processEvents(); // a reconnection would have begun
        QTRY_VERIFY_WITH_TIMEOUT(socketsClosed(c.widget) && !c.widget.isReconnectingAfterLoss(),
                                 HangGuardMs);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(sim.tcp()->acceptedCount(), 1);
    }
}

VAROLAN_TEST(TestConnectionWidget)
#include "tst_connectionwidget.moc"
