/*
 * Checks the Ethernet and serial connection forms with no device and no real link. The tests drive
 * the widgets through their public methods, play the part of the link by calling setConnected(),
 * and read the outcome from signals and from child widgets found by object name. A request leaves
 * a form waiting with its connect and disconnect buttons disabled until setConnected() tells it
 * the result. The ini file is the state shared between forms, so it is deleted before every test.
 */
#include "link/ethernetconnectionwidget.h"
#include "link/serialconnectionwidget.h"
#include "platform/userinifile.h"
#include "testregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {
// Puts "<" and ">" around every text of the forms' own contexts, so a test sees which texts
// were translated again.
class MarkingTranslator : public QTranslator
{
public:
    // A translator with no file loaded counts as empty; installTranslator() would then return
    // false and send no LanguageChange event.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QByteArray name(context);
        // The null string means "no translation here", so texts of other contexts are left
        // unmarked.
        if (!name.startsWith("EthernetConnectionWidget")
            && !name.startsWith("SerialConnectionWidget"))
            return QString();
        return QLatin1Char('<') + QString::fromUtf8(sourceText) + QLatin1Char('>');
    }
};

// Both the type and the object name must match what the form sets up, as findChild() returns null
// otherwise.
template<typename T> T *child(QWidget &form, const char *name)
{
    return form.findChild<T *>(QLatin1String(name));
}

QStringList entries(SerialConnectionWidget &form)
{
    QComboBox *devices = child<QComboBox>(form, "device_combobox_");
    QStringList texts;
    for (int i = 0; i < devices->count(); ++i)
        texts << devices->itemText(i);
    return texts;
}
} // namespace

class TestConnectionForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void addressCheck_data();
    void addressCheck();
    void defaultPortHint_data();
    void defaultPortHint();
    void connectedAddressIsRemembered();
    void ethernetButtonCycle();
    void portOrder();
    void devicesKeepTheSelectedPort();
    void taggedDeviceForcesTheRate();
    void serialConnectRequests();
    void serialConnectedStates();
    void languageChange();
};

void TestConnectionForms::initTestCase()
{
    // Must come before the first use of a standard path, so that the tests work in Qt's test
    // locations and not in the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestConnectionForms::init()
{
    // Runs before each data row as well, so no row starts with an address stored by an earlier
    // one. Removing a file that does not exist does no harm.
    QFile::remove(UserIniFile::path());
}

void TestConnectionForms::addressCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent"); // empty: refused

    QTest::newRow("plain") << "192.168.0.10"
                           << "192.168.0.10";
    // Split at the dots this gives five parts, one of them empty; the four that remain make a
    // valid address.
    QTest::newRow("empty part dropped") << "192..168.0.10"
                                        << "192.168.0.10";
    // The request carries the parts as plain numbers, so "010" goes out as "10".
    QTest::newRow("leading zeros") << "010.0.0.1"
                                   << "10.0.0.1";
    QTest::newRow("255") << "255.255.255.255"
                         << "255.255.255.255";
    // One above the largest value a part can have.
    QTest::newRow("256") << "192.168.0.256" << QString();
    QTest::newRow("three parts") << "192.168.0" << QString();
    QTest::newRow("five parts") << "1.2.3.4.5" << QString();
    QTest::newRow("zero") << "0.0.0.0" << QString();
    QTest::newRow("zero written long") << "000.0.00.0" << QString();
    QTest::newRow("letters") << "a.b.c.d" << QString();
    // QString::toInt() would read "+1" as 1 and " 4" as 4, so this row and the next pass only if
    // the form is stricter than that conversion.
    QTest::newRow("sign") << "+1.2.3.4" << QString();
    QTest::newRow("blank") << "1.2.3. 4" << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestConnectionForms::addressCheck()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    EthernetConnectionWidget form;
    form.setAddress(typed);
    form.setPortNumber(5000);
    QSignalSpy requests(&form, &EthernetConnectionWidget::connectRequest);
    QSignalSpy errors(&form, &EthernetConnectionWidget::ipAddressError);
    QSignalSpy connectEnabled(&form, &EthernetConnectionWidget::connectButtonEnabled);
    form.triggerConnect();

    QToolButton *connectButton = child<QToolButton>(form, "connect_button_");
    // An empty expected address marks a row that must be refused: one error, no request, and a
    // connect button that stays enabled for another try.
    if (sent.isEmpty()) {
        QCOMPARE(errors.count(), 1);
        QCOMPARE(requests.count(), 0);
        QCOMPARE(connectEnabled.count(), 0);
        QVERIFY(connectButton->isEnabled());
    } else {
        QCOMPARE(errors.count(), 0);
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.at(0).at(0).toBool(), true);
        QCOMPARE(requests.at(0).at(1).toString(), sent);
        QCOMPARE(requests.at(0).at(2).value<ushort>(), ushort(5000));
        // The one signal belongs to the connect button being disabled while the request is open.
        QCOMPARE(connectEnabled.count(), 1);
        QVERIFY(!connectButton->isEnabled());
        // Neither button can be used until the result arrives through setConnected().
        QVERIFY(!child<QToolButton>(form, "disconnect_button_")->isEnabled());
    }
}

// The hint shows only when it is enabled and the port is not the one it names: port 5000 shows it,
// port 10940 does not, even with the hint enabled.
void TestConnectionForms::defaultPortHint_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("shown");

    QTest::newRow("disabled, other port") << false << 5000 << false;
    QTest::newRow("enabled, other port") << true << 5000 << true;
    QTest::newRow("enabled, default port") << true << 10940 << false;
}

void TestConnectionForms::defaultPortHint()
{
    QFETCH(bool, enabled);
    QFETCH(int, port);
    QFETCH(bool, shown);
    EthernetConnectionWidget form;
    QWidget *hint = child<QWidget>(form, "defaultPortNumberTextWidget");
    // The form is never shown, so isVisible() would be false in every row; isHidden() tells
    // whether the widget itself was hidden.
    QVERIFY(hint->isHidden());
    form.setDefaultPortHintEnabled(enabled);
    // Typed into the spin box, not set through the form.
    child<QSpinBox>(form, "port_spinbox_")->setValue(port);
    QCOMPARE(!hint->isHidden(), shown);
    QCOMPARE(child<QLabel>(form, "defaultPortNumberTextLabel")->text(),
             QStringLiteral("ZEB Port : 10940"));
}

void TestConnectionForms::connectedAddressIsRemembered()
{
    {
        // With no ini file yet, the form starts with its built-in address and port.
        EthernetConnectionWidget fresh;
        QCOMPARE(fresh.address(), QStringLiteral("192.168.0.10"));
        QCOMPARE(fresh.portNumber(), 10940);
    }
    {
        // A refused attempt stores nothing.
        EthernetConnectionWidget form;
        form.setAddress("10.0.0.9");
        form.triggerConnect();
        form.setConnected(false);
    }
    // The file must not exist at all, so neither the attempt nor its failure may write to it.
    QVERIFY(!QFile::exists(UserIniFile::path()));
    {
        EthernetConnectionWidget form;
        form.setAddress("010.0.0.5");
        form.setPortNumber(5000);
        form.triggerConnect();
        // The address is stored for a connection that came up, not for the request alone.
        form.setConnected(true);
    }
    // A new form reads the stored values when it is built.
    EthernetConnectionWidget next;
    QCOMPARE(next.address(), QStringLiteral("10.0.0.5"));
    QCOMPARE(next.portNumber(), 5000);
    // Read directly from the file, to pin the key names as well as the values; another spelling
    // here would find nothing.
    QSettings stored(UserIniFile::path(), QSettings::IniFormat);
    QCOMPARE(stored.value("LastSelectedIPAdress").toString(), QStringLiteral("10.0.0.5"));
    QCOMPARE(stored.value("LastSelectedEthernetPort").toInt(), 5000);
}

void TestConnectionForms::ethernetButtonCycle()
{
    EthernetConnectionWidget form;
    // The connected state needs no request from this form before it.
    form.setConnected(true);
    QVERIFY(!child<QToolButton>(form, "connect_button_")->isEnabled());
    QVERIFY(!child<QLineEdit>(form, "address_lineedit_")->isEnabled());
    QVERIFY(!child<QSpinBox>(form, "port_spinbox_")->isEnabled());
    QVERIFY(child<QToolButton>(form, "disconnect_button_")->isEnabled());

    QSignalSpy requests(&form, &EthernetConnectionWidget::connectRequest);
    form.triggerConnect(); // the connect button is disabled: nothing
    QCOMPARE(requests.count(), 0);
    form.triggerDisconnect();
    QCOMPARE(requests.count(), 1);
    // The first argument tells the two requests apart: true asks for a connection, false for its
    // end.
    QCOMPARE(requests.at(0).at(0).toBool(), false);
    // Disabled at once, so a second click cannot repeat the request while the first is pending.
    QVERIFY(!child<QToolButton>(form, "disconnect_button_")->isEnabled());

    QSignalSpy connectEnabled(&form, &EthernetConnectionWidget::connectButtonEnabled);
    form.setConnected(false);
    // value() gives a default where at() would assert, so a missing signal fails the comparison
    // instead of ending the program.
    QCOMPARE(connectEnabled.value(0).value(0).toBool(), true);
    QVERIFY(child<QToolButton>(form, "connect_button_")->isEnabled());
    QVERIFY(child<QLineEdit>(form, "address_lineedit_")->isEnabled());
}

void TestConnectionForms::portOrder()
{
    QStringList devices { "COM10",    "COM3 [ZEB]", "COM2", "COM10 [ZEB]",
                          "ttyUSB10", "ttyACM2",    "COM3", "ttyUSB2 [ZEB]" };
    std::sort(devices.begin(), devices.end(), &SerialConnectionWidget::portLessThan);
    // Tagged ports come first. Within each group the number decides, whatever the prefix, so
    // ttyUSB2 precedes COM3 and COM3 precedes COM10, which a plain text sort would reverse. Equal
    // numbers go by name: COM2 before ttyACM2.
    const QStringList expected { "ttyUSB2 [ZEB]", "COM3 [ZEB]", "COM10 [ZEB]", "COM2",
                                 "ttyACM2",       "COM3",       "COM10",       "ttyUSB10" };
    QCOMPARE(devices, expected);
    // std::sort needs a strict order, in which no item is less than itself; with any other its
    // behaviour is undefined.
    for (const QString &device : expected)
        QVERIFY2(!SerialConnectionWidget::portLessThan(device, device), qPrintable(device));
}

void TestConnectionForms::devicesKeepTheSelectedPort()
{
    SerialConnectionWidget form;
    // With no devices the list holds a placeholder as its only entry, and there is nothing to
    // connect to.
    QCOMPARE(entries(form), QStringList { "-- press rescan --" });
    QVERIFY(!child<QToolButton>(form, "connect_button_")->isEnabled());

    QSignalSpy connectEnabled(&form, &SerialConnectionWidget::connectButtonEnabled);
    // Handed over in the wrong order, as the form sorts the list itself.
    form.setDevices({ "COM10 [ZEB]", "COM3 [ZEB]" });
    QCOMPARE(entries(form), (QStringList { "COM3 [ZEB]", "COM10 [ZEB]" }));
    QCOMPARE(connectEnabled.value(0).value(0).toBool(), true);
    QVERIFY(child<QToolButton>(form, "connect_button_")->isEnabled());

    // The tag can be left out when selecting, and portName() returns the port without it.
    form.setCurrentDevice("COM10");
    QCOMPARE(form.portName(), QStringLiteral("COM10"));
    // COM10 moves from index 1 to index 2 here, so a form that kept the index would now select
    // COM5. The empty name must not become an entry.
    form.setDevices({ "COM3 [ZEB]", "COM5 [ZEB]", "", "COM10 [ZEB]" });
    QCOMPARE(entries(form), (QStringList { "COM3 [ZEB]", "COM5 [ZEB]", "COM10 [ZEB]" }));
    QCOMPARE(form.portName(), QStringLiteral("COM10"));

    form.setDevices({});
    QCOMPARE(entries(form), QStringList { "-- press rescan --" });
    QVERIFY(!child<QToolButton>(form, "connect_button_")->isEnabled());
    QVERIFY(!child<QComboBox>(form, "device_combobox_")->isEnabled());
}

void TestConnectionForms::taggedDeviceForcesTheRate()
{
    SerialConnectionWidget form;
    QComboBox *rates = child<QComboBox>(form, "baude_combobox_");
    // The rate list starts hidden, yet its current value of 115200 is already in force.
    QVERIFY(rates->isHidden());
    QCOMPARE(rates->count(), 4);
    QCOMPARE(rates->currentData().toInt(), 115200);
    form.setBaudRateVisible(true);
    QVERIFY(!rates->isHidden());
    // The form may grow wider while the rate is shown, and returns to 270 when it is hidden again.
    QCOMPARE(form.maximumWidth(), 420);

    form.setDevices({ "COM3 [ZEB]", "COM4" });
    // An untagged device leaves the rate to the user.
    form.setCurrentDevice("COM4");
    QVERIFY(rates->isEnabled());
    form.setBaudRate(921600);
    form.setBaudRate(12345); // no such entry: unchanged
    QCOMPARE(rates->currentData().toInt(), 921600);

    // Selecting a tagged device replaces the chosen 921600 with 115200 and locks the list; going
    // back to an untagged one unlocks it.
    form.setCurrentDevice("COM3 [ZEB]");
    QCOMPARE(rates->currentData().toInt(), 115200);
    QVERIFY(!rates->isEnabled());
    form.setCurrentDevice("COM4");
    QVERIFY(rates->isEnabled());

    // The untagged COM4 is still selected, so it is the connected state alone that locks the rate.
    form.setConnected(true);
    QVERIFY(!rates->isEnabled());
    form.setBaudRateVisible(false);
    QCOMPARE(form.maximumWidth(), 270);
}

void TestConnectionForms::serialConnectRequests()
{
    SerialConnectionWidget form;
    form.setDevices({ "COM7 [ZEB]" });
    // Both signals write to one list, because separate spies would count them but not show which
    // came first.
    QList<QString> order;
    connect(&form, &SerialConnectionWidget::connectClicked, [&] { order << "clicked"; });
    connect(&form, &SerialConnectionWidget::connectRequest,
            [&](bool connection, const QString &device, long baud) {
                // The bool is printed as 1 or 0, so a connect to the tagged COM7 at 115200 reads
                // "request 1 COM7 115200", with the tag gone.
                order << QStringLiteral("request %1 %2 %3").arg(connection).arg(device).arg(baud);
            });
    form.triggerConnect();
    QCOMPARE(order, (QList<QString> { "clicked", "request 1 COM7 115200" }));
    QVERIFY(!child<QToolButton>(form, "connect_button_")->isEnabled());
    QVERIFY(!child<QToolButton>(form, "disconnect_button_")->isEnabled());

    form.setConnected(true);
    QSignalSpy disconnects(&form, &SerialConnectionWidget::disconnectClicked);
    order.clear();
    form.triggerDisconnect();
    QCOMPARE(disconnects.count(), 1);
    // The request to disconnect repeats the port and rate, and brings no "clicked" with it.
    QCOMPARE(order, QList<QString> { "request 0 COM7 115200" });
}

void TestConnectionForms::serialConnectedStates()
{
    SerialConnectionWidget form;
    form.setDevices({ "COM7 [ZEB]" });
    QSignalSpy rescans(&form, &SerialConnectionWidget::rescanRequest);
    form.setConnected(true);
    // Coming up asks for no rescan; the count rises to 1 only when the link goes down below.
    QCOMPARE(rescans.count(), 0);
    QVERIFY(child<QToolButton>(form, "disconnect_button_")->isEnabled());
    QVERIFY(!child<QToolButton>(form, "rescan_button_")->isEnabled());
    QVERIFY(!child<QComboBox>(form, "device_combobox_")->isEnabled());
    // A rescan while connected leaves the buttons alone.
    form.setDevices({ "COM7 [ZEB]", "COM8 [ZEB]" });
    QVERIFY(child<QToolButton>(form, "disconnect_button_")->isEnabled());
    QVERIFY(!child<QToolButton>(form, "connect_button_")->isEnabled());

    form.setConnected(false);
    // The form asks for a fresh device list by itself after a disconnect.
    QCOMPARE(rescans.count(), 1);
    QVERIFY(child<QToolButton>(form, "connect_button_")->isEnabled());
    QVERIFY(child<QToolButton>(form, "rescan_button_")->isEnabled());
    // A real click on the button, so its wiring to the signal is tested too.
    child<QToolButton>(form, "rescan_button_")->click();
    QCOMPARE(rescans.count(), 2);
}

void TestConnectionForms::languageChange()
{
    // Both forms are built before the translator is installed, so a marked text can only come from
    // translating again.
    EthernetConnectionWidget ethernet;
    SerialConnectionWidget serial;
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // QApplication posts the LanguageChange event to its top-level widgets, so the queue has to be
    // emptied before the texts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Removal posts the event again, but no event loop runs before the checks, so the marked texts
    // stay in place.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(child<QToolButton>(ethernet, "connect_button_")->toolTip(),
             QStringLiteral("<Connect to device>"));
    QCOMPARE(child<QLabel>(ethernet, "defaultPortNumberTextLabel")->text(),
             QStringLiteral("<ZEB Port : 10940>"));
    QCOMPARE(ethernet.windowTitle(), QStringLiteral("<Ethernet Connection>"));
    QCOMPARE(child<QToolButton>(serial, "rescan_button_")->toolTip(), QStringLiteral("<Rescan>"));
    // The placeholder is an entry of the list and not a label, so it has to be replaced there.
    QCOMPARE(entries(serial), QStringList { "<-- press rescan -->" });
    // The forms' state survives: texts only.
    QVERIFY(child<QWidget>(ethernet, "defaultPortNumberTextWidget")->isHidden());
    QCOMPARE(ethernet.address(), QStringLiteral("192.168.0.10"));
}

VAROLAN_TEST(TestConnectionForms)
#include "tst_connectionforms.moc"
