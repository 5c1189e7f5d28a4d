/*
 * Checks the general tab and its three inner pages by driving the real widgets and comparing what
 * they show and what they write back. A test usually applies a JSON definition, loads a settings
 * object, perhaps acts as the user would, then saves into a second, fresh settings object, so that
 * a value found there must have passed through the widget. The definition comes before the load
 * because it decides which controls exist and what limits they have. Two tests take definitions
 * from the shared plugin catalogue instead, and select its model before use and put it back at the
 * end.
 */
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "edition/usereditwatch.h"
#include "functionwindow/ethernetinformationwidget.h"
#include "functionwindow/generalcommontabwidget.h"
#include "functionwindow/productinformationwidget.h"
#include "functionwindow/udpsettingwidget.h"
#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "settingfields/addresslineedit.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {
// Text that does not parse gives an empty object, with no error raised here. A typing slip in one
// of the literals therefore acts like a definition that offers nothing, and shows up only as
// missing tabs or controls.
QJsonObject generalModel(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The default of 300 is deliberately distinct from the 200 that a tab without any definition
// saves, so a test can tell which of the two a saved value came from. The limits sit in separate
// objects of the values array.
const char reTransmitDefinition[] =
    R"({"EtherReTransmitTime": {"widget_type": "SpinBox", "values": [{"max": 1000}, {"min": 10}],
        "default_value": "300"}})";

// Turns on all three tabs and every optional section used here. The key spelled
// "erhernetInformation" is data that has to match as it stands, like the tab title compared below.
// The udp values skip 2, so an entry's value is not the same as its position in the list: value 3
// stands at index 2.
const char fullDefinition[] = R"({
    "functionSettingWindow": {"createTab": {"productInformation": true,
                                            "erhernetInformation": true, "udp": true}},
    "general": {"FSoeInformation": true},
    "EthernetInformation": true,
    "EtherReTransmitTime": {"widget_type": "SpinBox", "values": [{"max": 1000}, {"min": 10}],
                            "default_value": "200"},
    "udp": {"widget_type": "ComboBox", "default_value": 0,
            "values": [{"value": 0, "title": "Status"}, {"value": 1, "title": "Distance"},
                       {"value": 3, "title": "Full"}]}
})";

// Titles come back in tab order, so comparing the list checks the order and the number of tabs as
// well as their names.
QStringList tabTitles(const QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data is run first and supplies the
// rows for the slot of the same name. Widgets and settings are local to each test, so only the
// plugin catalogue carries state from one to the next.
class TestGeneralCommonTab : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tabsFollowTheCatalogue_data();
    void tabsFollowTheCatalogue();
    void hiddenSectionsSaveTheirFixedValues();
    void reTransmitControlFallsBackToItsDefault();
    void reTransmitWarningBelowOneSecond();
    void shippedReTransmitOffersPassTheFirmwareRules_data();
    void shippedReTransmitOffersPassTheFirmwareRules();
    void shippedTabsOfferTheAddressesAWriteCarries_data();
    void shippedTabsOfferTheAddressesAWriteCarries();
    void productIdentityAndFsoeAddress();
    void forbiddenCharacterLeavesTextAndCursor();
    void uncheckingUdpReturnsToOnRequest();
    void loadedTargetModeIsNoEditOfTheNextCommand();
    void addressValidator_data();
    void addressValidator();
    void roundTripKeepsEveryField();
};

void TestGeneralCommonTab::tabsFollowTheCatalogue_data()
{
    // Column names and types must agree with the QFETCH calls in the test body; a mismatch is
    // found only when the test runs.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("no createTab") << QByteArray("{}") << QStringList();
    QTest::newRow("empty createTab")
        << QByteArray(R"({"functionSettingWindow": {"createTab": {}}})") << QStringList();
    QTest::newRow("udp only") << QByteArray(
        R"({"functionSettingWindow": {"createTab": {"udp": true}}})")
                              << QStringList { QStringLiteral("UDP") };
    // This row applies the full definition twice in a row, so it also shows that applying it again
    // does not add a second set of tabs.
    QTest::newRow("all") << QByteArray(fullDefinition)
                         << QStringList { QStringLiteral("Product information"),
                                          QStringLiteral("Erhernet information"),
                                          QStringLiteral("UDP") };
}

void TestGeneralCommonTab::tabsFollowTheCatalogue()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, titles);
    GeneralCommonTabWidget tab;
    // A richer definition first: the later one must take its tabs away again.
    tab.applyDefinition(generalModel(fullDefinition));
    tab.applyDefinition(generalModel(json.constData()));
    QCOMPARE(tabTitles(tab.tabWidget()), titles);
}

// With an empty definition the user can see none of these fields, so save must write fixed values
// and not whatever was loaded. Every loaded value differs from the expected one, for example 50
// against 200 for the retransmission time and 77 against 1 for the slave address, so a leak of any
// of them fails the test.
void TestGeneralCommonTab::hiddenSectionsSaveTheirFixedValues()
{
    GeneralCommonTabWidget tab;
    tab.applyDefinition(QJsonObject());
    SafetySensorSettings loaded(nullptr, SensorTypeInformation::VN);
    loaded.ipAddressSetting()->setIpAddress(QStringLiteral("10.0.0.5"));
    loaded.ipAddressSetting()->setSubnetMask(QStringLiteral("255.0.0.0"));
    loaded.ipAddressSetting()->setDefaultGateway(QStringLiteral("10.0.0.1"));
    loaded.ipAddressSetting()->setTCPReTransmissonTime(50);
    loaded.generalSetting()->setSlaveAddress(77);
    tab.load(&loaded);
    // Applied once more after the load, as the hidden fields must end up at their fixed values
    // even when a configuration has been loaded in between.
    tab.applyDefinition(QJsonObject());

    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    tab.save(&saved);
    QCOMPARE(saved.ipAddressSetting()->ipAddress(), QStringLiteral("192.168.0.10"));
    QCOMPARE(saved.ipAddressSetting()->subnetMask(), QStringLiteral("255.255.255.0"));
    QCOMPARE(saved.ipAddressSetting()->defaultGateway(), QStringLiteral("192.168.0.1"));
    QCOMPARE(saved.ipAddressSetting()->tcpReTransmissionTime(), 200);
    QCOMPARE(saved.generalSetting()->slaveAddress(), 1);
    // The tab is never shown, so isVisible() would be false for any child. isHidden() tells
    // whether the group itself has been hidden.
    QVERIFY(tab.findChild<QGroupBox *>(QStringLiteral("addressGroupBox"))->isHidden());
}

// While the control is offered, the loaded 500 lies within 10 to 1000 and comes back unchanged.
// Once the definition no longer offers it, save writes 300: the default of the definition applied
// before, neither the user's 500 nor the 200 of a tab that never had a default.
void TestGeneralCommonTab::reTransmitControlFallsBackToItsDefault()
{
    EthernetInformationWidget widget;
    widget.applyDefinition(generalModel(reTransmitDefinition));
    SafetySensorSettings loaded(nullptr, SensorTypeInformation::VN);
    loaded.ipAddressSetting()->setTCPReTransmissonTime(500);
    widget.load(&loaded);
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    widget.save(&saved);
    QCOMPARE(saved.ipAddressSetting()->tcpReTransmissionTime(), 500);

    widget.applyDefinition(QJsonObject());
    // The same settings object is saved into again. It still holds 500 from the first save, so
    // reading 300 proves that the hidden control is written and not skipped.
    widget.save(&saved);
    QCOMPARE(saved.ipAddressSetting()->tcpReTransmissionTime(), 300);
    QVERIFY(widget.findChild<QWidget *>(QStringLiteral("tcpReTransmitTimeParent"))->isHidden());
}

// The limit lies between 99 and 100 in the stored number: 99 shows the warning and 100 does not.
void TestGeneralCommonTab::reTransmitWarningBelowOneSecond()
{
    EthernetInformationWidget widget;
    auto *warning = widget.findChild<QLabel *>(QStringLiteral("tcpReTransmitTimeWarningLabel"));
    QVERIFY(warning->isHidden());
    widget.applyDefinition(generalModel(reTransmitDefinition));
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // The order matters: the warning has to appear, go away and appear again, so both directions
    // of the switch are covered on one widget. The last value, 10, is also the lowest the
    // definition allows.
    for (const auto &[value, shown] : { std::pair { 99, true }, { 100, false }, { 10, true } }) {
        settings.ipAddressSetting()->setTCPReTransmissonTime(value);
        widget.load(&settings);
        QCOMPARE(warning->isHidden(), !shown);
    }
}

// The model numbers are those the catalogue and the settings constructor take. Every row expects
// the control to stay hidden, so for these rows the body checks the one value 200. A row with true
// would check both ends of the spin box range instead.
void TestGeneralCommonTab::shippedReTransmitOffersPassTheFirmwareRules_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("offered");
    for (int version = 0; version <= 8; ++version)
        QTest::addRow("VN %d", version) << 0 << version << false;
    for (int version = 1; version <= 5; ++version)
        QTest::addRow("VNQ %d", version) << 2 << version << false;
    QTest::newRow("RTV") << 1 << 1 << false;
    QTest::newRow("RTVQ") << 3 << 1 << false;
}

// Every time the shipped tab offers must survive the firmware's rules: a value they reset would
// be dropped behind the user's back.
void TestGeneralCommonTab::shippedReTransmitOffersPassTheFirmwareRules()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, offered);
    PluginsManager *catalogue = PluginsManager::instance();
    catalogue->setModelAndVersion(model, version);
    // Confirms that the catalogue really took the requested version; otherwise the rest of the row
    // would be testing the definition of another one.
    QCOMPARE(catalogue->currentVersion(), version);
    EthernetInformationWidget widget;
    widget.applyDefinition(catalogue->settingEditionModel());
    auto *parent = widget.findChild<QWidget *>(QStringLiteral("tcpReTransmitTimeParent"));
    // isVisibleTo() answers whether the control would be seen if the widget were shown, so no
    // window has to be opened for each row.
    QCOMPARE(parent->isVisibleTo(&widget), offered);
    // A hidden control still saves a value, and that value must pass the firmware's rules too. 200
    // is the one expected when no definition has offered the control.
    QList<int> offers { 200 };
    if (offered) {
        auto *box = parent->findChild<QSpinBox *>();
        QVERIFY(box);
        // The two ends of the range stand for all the values between them.
        offers = { box->minimum(), box->maximum() };
    }
    for (const int offer : offers) {
        SafetySensorSettings settings(nullptr, model);
        settings.ipAddressSetting()->setTCPReTransmissonTime(offer);
        widget.load(&settings);
        widget.save(&settings);
        // First comparison: the widget alone must not clamp or replace the value on its way
        // through load and save.
        QCOMPARE(settings.ipAddressSetting()->tcpReTransmissionTime(), offer);
        UnSupportAreaList areas;
        const int flags = catalogue->unSupportChecker()->check(&settings, areas);
        QVERIFY2(flags == 0, qPrintable(catalogue->unSupportChecker()->messages(flags).join('\n')));
        // Compared a second time because the checker receives the settings by pointer and may
        // change them. Zero flags alone would not show that the value survived.
        QCOMPARE(settings.ipAddressSetting()->tcpReTransmissionTime(), offer);
    }
    // The catalogue is a single shared instance, so the selection made here would otherwise carry
    // over into whichever test uses it next.
    catalogue->setModelAndVersion(0, -1);
}

void TestGeneralCommonTab::shippedTabsOfferTheAddressesAWriteCarries_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("RTV") << 1;
    QTest::newRow("RTVQ") << 3;
}

// An address the tab lets the user edit must reach the sensor: the tab offers the Ethernet and
// the UDP addresses exactly when the records a write sends change with them.
void TestGeneralCommonTab::shippedTabsOfferTheAddressesAWriteCarries()
{
    QFETCH(int, model);
    PluginsManager *catalogue = PluginsManager::instance();
    catalogue->setModelAndVersion(model, 1);
    GeneralCommonTabWidget tab;
    tab.applyDefinition(catalogue->settingEditionModel());
    const QStringList offered = tabTitles(tab.tabWidget());
    SafetySensor sensor;
    // Version comes first here and model second, the reverse of setModelAndVersion() above. Both
    // must name the same pair, or the tabs of one sensor would be compared with the records of
    // another.
    sensor.setVersionType(1, SensorTypeInformation::SensorModel(model));
    SafetySensorSettings settings(nullptr, model);
    // The CRC stands in for the records of a write. The settings are captured by reference and the
    // CRC is computed anew on each call, so changing one address and calling again tells whether
    // that address is part of what is sent.
    const auto written = [&] { return sensor.calculateConfigurationCrc(&settings, {}).first; };
    const QString defaults = written();
    // An empty result would equal itself on every later call and make both addresses look as if
    // they were not carried.
    QVERIFY(!defaults.isEmpty());
    settings.ipAddressSetting()->setIpAddress(QStringLiteral("10.20.30.40"));
    const bool ethernetCarried = written() != defaults;
    // Puts the Ethernet section back before the UDP address is touched, so that a difference found
    // next can be put down to the UDP address alone.
    settings.ipAddressSetting()->init();
    settings.udpCommunicationSetting()->setIpAddress(QStringLiteral("10.20.30.41"));
    const bool udpCarried = written() != defaults;
    QCOMPARE(offered.contains(QStringLiteral("Erhernet information")), ethernetCarried);
    QCOMPARE(offered.contains(QStringLiteral("UDP")), udpCarried);
    catalogue->setModelAndVersion(0, -1);
}

void TestGeneralCommonTab::productIdentityAndFsoeAddress()
{
    ProductInformationWidget widget;
    widget.applyDefinition(generalModel(R"({"general": {"FSoeInformation": true}})"));
    widget.show();
    auto *productId = widget.findChild<QLineEdit *>(QStringLiteral("productId"));
    auto *fsoe = widget.findChild<QSpinBox *>(QStringLiteral("fsoeSpinBox"));
    // 255 is shown as 0x00FF: the label pads to four hexadecimal digits.
    fsoe->setValue(255);
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("fsoeHex"))->text(),
             QStringLiteral("Hexadecimal: 0x00FF"));

    QSignalSpy shown(&widget, &ProductInformationWidget::actualProductIdChanged);
    productId->setFocus();
    productId->clear();
    // The signal is emitted by hand, which ends the edit without depending on a key press or on
    // window focus.
    productId->editingFinished();
    // Left empty, with "Undefined" as its placeholder.
    QCOMPARE(productId->text(), QString());
    QCOMPARE(productId->placeholderText(), QStringLiteral("Undefined"));
    // The spy holds one argument list per emission, and last().first() is the text of the latest
    // one. The field stays empty, yet listeners are told "Undefined".
    QCOMPARE(shown.last().first().toString(), QStringLiteral("Undefined"));

    // No editingFinished follows this time: save itself has to turn an empty field into
    // "Undefined", since the user may save while still in the field.
    productId->clear();
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    widget.save(&saved);
    QCOMPARE(saved.generalSetting()->productID(), QStringLiteral("Undefined"));
    QCOMPARE(saved.generalSetting()->slaveAddress(), 255);
}

void TestGeneralCommonTab::forbiddenCharacterLeavesTextAndCursor()
{
    ProductInformationWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *userName = widget.findChild<QLineEdit *>(QStringLiteral("userName"));
    userName->setText(QStringLiteral("abcd"));
    userName->setFocus();
    // The cursor is placed in the middle on purpose. Code that undid the colon by setting the old
    // text again would leave the text right but move the cursor to the end.
    userName->setCursorPosition(2);
    // A colon is refused by every character mode.
    QTest::keyClicks(userName, QStringLiteral(":"));
    QCOMPARE(userName->text(), QStringLiteral("abcd"));
    QCOMPARE(userName->cursorPosition(), 2);
    // The X lands at position 2 and gives "abXcd"; with a cursor that had jumped to the end it
    // would give "abcdX".
    QTest::keyClicks(userName, QStringLiteral("X"));
    QCOMPARE(userName->text(), QStringLiteral("abXcd"));
}

// Loads a target mode in which each field has a value other than the expected one, then switches
// UDP off. Save must return the mode, address, port and data selection to their defaults, while
// the interval keeps its loaded 7.
void TestGeneralCommonTab::uncheckingUdpReturnsToOnRequest()
{
    UDPSettingWidget widget;
    widget.applyDefinition(generalModel(fullDefinition));
    SafetySensorSettings loaded(nullptr, SensorTypeInformation::VN);
    UdpCommunicationSetting *udp = loaded.udpCommunicationSetting();
    udp->setEnabled(true);
    udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
    udp->setCommunicationData(UdpCommunicationSetting::StatusDistanceFull_AR07);
    udp->setIpAddress(QStringLiteral("10.1.2.3"));
    udp->setPortNumber(2000);
    udp->setInterval(7);
    widget.load(&loaded);
    // The state machine switches on its next event.
    QTRY_VERIFY_WITH_TIMEOUT(widget.findChild<QWidget *>(QStringLiteral("ipWidget"))->isEnabled(),
                             HangGuardMs);

    // Done only after the wait above: unchecking before the target mode is active would not
    // exercise the way back from it.
    widget.findChild<QGroupBox *>(QStringLiteral("udpGroupBox"))->setChecked(false);
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    // Preset to the opposite of what is expected, so the disabled state checked below must have
    // been written by save.
    saved.udpCommunicationSetting()->setEnabled(true);
    widget.save(&saved);
    const UdpCommunicationSetting *result = saved.udpCommunicationSetting();
    QVERIFY(!result->enabled());
    QCOMPARE(result->communicationMode(), UdpCommunicationSetting::OnRequestMode);
    QCOMPARE(result->ipAddress(), QStringLiteral("192.168.0.10"));
    QCOMPARE(result->portNumber(), 10940);
    QCOMPARE(result->communicationData(), UdpCommunicationSetting::StatusOnly_XR00);
    QCOMPARE(result->interval(), 7);
}

// A target mode read from a sensor is shown once the widget's state machine starts, on the
// next event. When that event is the user's first click on a command (a page's button), the
// mode shown must not pass for a change the user made there.
void TestGeneralCommonTab::loadedTargetModeIsNoEditOfTheNextCommand()
{
    QWidget root;
    auto *layout = new QVBoxLayout(&root);
    auto *command = new QPushButton(QStringLiteral("page"), &root);
    layout->addWidget(command);
    UserEditWatch watch;
    // The watch is attached before the UDP widget exists, so it also has to cover children added
    // to the root later. The final click is counted only if it does.
    watch.watch(&root);
    QSignalSpy edited(&watch, &UserEditWatch::userEdited);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));

    SafetySensorSettings loaded(nullptr, SensorTypeInformation::RTVQ);
    UdpCommunicationSetting *udp = loaded.udpCommunicationSetting();
    udp->setEnabled(true);
    udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
    udp->setIpAddress(QStringLiteral("10.1.2.3"));
    // A fresh widget, as a window built for the configuration holds it: its machine has not
    // started yet.
    auto *fresh = new UDPSettingWidget(&root);
    layout->addWidget(fresh);
    fresh->applyDefinition(generalModel(fullDefinition));
    fresh->load(&loaded);
    // No event loop runs between the load and this click, which makes the click the event the
    // comment above speaks of. A wait placed earlier would let the machine start first and the
    // case would be lost.
    QTest::mouseClick(command, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(fresh->findChild<QWidget *>(QStringLiteral("ipWidget"))->isEnabled(),
                             HangGuardMs);
    // Lets events still queued after the mode switch run, so that a late report of an edit is
    // counted before the comparison with zero.
    QCoreApplication::processEvents();
    QCOMPARE(edited.count(), 0);

    // The mode the user does choose is still an edit.
    QTest::mouseClick(fresh->findChild<QRadioButton *>(QStringLiteral("onrequest")),
                      Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(edited.count(), 1, HangGuardMs);
    QVERIFY(!fresh->findChild<QWidget *>(QStringLiteral("ipWidget"))->isEnabled());
    SafetySensorSettings saved(nullptr, SensorTypeInformation::RTVQ);
    fresh->save(&saved);
    QCOMPARE(saved.udpCommunicationSetting()->communicationMode(),
             UdpCommunicationSetting::OnRequestMode);
}

void TestGeneralCommonTab::addressValidator_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("255 accepted") << QString("192.168.0.25") << QString("5")
                                  << QString("192.168.0.255");
    QTest::newRow("256 refused") << QString("192.168.0.25") << QString("6")
                                 << QString("192.168.0.25");
    QTest::newRow("fifth octet refused")
        << QString("1.2.3.4") << QString(".") << QString("1.2.3.4");
    QTest::newRow("letter refused") << QString("1.2.3.") << QString("a") << QString("1.2.3.");
}

void TestGeneralCommonTab::addressValidator()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    AddressLineEdit edit;
    edit.setText(before);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Typing has to happen at the end of the text for the rows to mean what they say, such as the
    // dot after the fourth octet.
    edit.setCursorPosition(before.size());
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), after);
    // Only this row is also checked for being a complete address; the others are about the refused
    // key alone.
    if (after == QStringLiteral("192.168.0.255"))
        QVERIFY(edit.hasAcceptableInput());
}

// Uses the whole tab with every section offered, so nothing may fall back to a fixed value. The
// numbers must lie within the limits of the definition: 450, for instance, is inside 10 to 1000.
void TestGeneralCommonTab::roundTripKeepsEveryField()
{
    GeneralCommonTabWidget tab;
    tab.applyDefinition(generalModel(fullDefinition));
    SafetySensorSettings loaded(nullptr, SensorTypeInformation::VN);
    GeneralSetting *general = loaded.generalSetting();
    general->setDate(QStringLiteral("2026/12/13"));
    general->setProductID(QStringLiteral("Line 4 press"));
    general->setUserName(QStringLiteral("A. Engineer"));
    // 4660 does not fit in one byte, so a slave address cut down to eight bits anywhere on the way
    // would be noticed.
    general->setSlaveAddress(4660);
    IPAddressSetting *address = loaded.ipAddressSetting();
    address->setIpAddress(QStringLiteral("172.16.3.4"));
    address->setSubnetMask(QStringLiteral("255.255.0.0"));
    address->setDefaultGateway(QStringLiteral("172.16.0.1"));
    address->setTCPReTransmissonTime(450);
    UdpCommunicationSetting *udp = loaded.udpCommunicationSetting();
    udp->setEnabled(true);
    udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
    udp->setCommunicationData(UdpCommunicationSetting::StatusDistance_AR02);
    udp->setIpAddress(QStringLiteral("172.16.9.9"));
    udp->setPortNumber(5000);
    udp->setInterval(12);
    tab.load(&loaded);

    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    tab.save(&saved);
    QCOMPARE(saved.generalSetting()->date(), general->date());
    QCOMPARE(saved.generalSetting()->productID(), general->productID());
    QCOMPARE(saved.generalSetting()->userName(), general->userName());
    QCOMPARE(saved.generalSetting()->slaveAddress(), 4660);
    QCOMPARE(saved.ipAddressSetting()->ipAddress(), address->ipAddress());
    QCOMPARE(saved.ipAddressSetting()->subnetMask(), address->subnetMask());
    QCOMPARE(saved.ipAddressSetting()->defaultGateway(), address->defaultGateway());
    QCOMPARE(saved.ipAddressSetting()->tcpReTransmissionTime(), 450);
    const UdpCommunicationSetting *result = saved.udpCommunicationSetting();
    QCOMPARE(result->enabled(), true);
    QCOMPARE(result->communicationMode(), UdpCommunicationSetting::TargetMode);
    QCOMPARE(result->communicationData(), UdpCommunicationSetting::StatusDistance_AR02);
    QCOMPARE(result->ipAddress(), udp->ipAddress());
    QCOMPARE(result->portNumber(), 5000);
    QCOMPARE(result->interval(), 12);
}

// The class carries Q_OBJECT inside a source file, so its generated moc code has to be included
// here, after the class.
VAROLAN_TEST(TestGeneralCommonTab)
#include "tst_generalcommontab.moc"
