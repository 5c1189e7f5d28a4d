/*
 * Fills a GeneralReportWidget page, and one ReportUDPWidget by itself, from sensor settings and
 * compares the cell texts with fixed expectations. Data reaches the page by three setters:
 * setSensorSettings for the values, setWidgetModel for the JSON flags that decide which boxes and
 * rows appear, and setVersionInfo for the sensor's identity. Tests then find a box by its object
 * name and read its table back. Changes made to a settings object after it was handed over are
 * read from the tables only after updateSheets or a language change.
 */
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "settings/udpcommunicationsetting.h"
#include "sheets/generalreportwidget.h"
#include "sheets/reportudpwidget.h"
#include "sheettesting.h"
#include "testregistry.h"

#include <QGroupBox>
#include <QJsonObject>
#include <QtTest>

using namespace SheetTesting;

namespace {

// The table of the page's box with this section key.
ReportVariableTableView *sheetTable(const GeneralReportWidget &page, const QString &key)
{
    // The section key is the box's object name, which findChild matches case-sensitively:
    // "productInformation" but "sensorinformation". An unknown key gives null.
    auto *box = page.findChild<QGroupBox *>(key);
    return box ? box->findChild<ReportVariableTableView *>() : nullptr;
}

bool boxHidden(const GeneralReportWidget &page, const QString &key)
{
    // isHidden reads the box's own flag, so it works on a page that is not shown; isVisible would
    // be false for every box there.
    return page.findChild<QGroupBox *>(key)->isHidden();
}

} // namespace

// Q_OBJECT stands in a source file here, so the moc output has to be included at its end.
class TestGeneralReportWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs these slots in the order of declaration, but each builds its own objects, so
    // none relies on an earlier one.
    void sheetRowsAndGroupBox();
    void boxesFollowTheModel();
    void udpRowsFollowTheMode();
    void productInformationWithFSoEAddress();
    void sensorInformationComesFromVersionInfo();
    void languageChangeRefillsBeforeItIsAnnounced();
};

void TestGeneralReportWidget::sheetRowsAndGroupBox()
{
    ReportUDPWidget sheet;
    // makeRow puts one space before both texts, so "X" becomes " X" and an empty value becomes a
    // single space. The expected texts throughout these tests carry that space.
    const ReportVariableTableRow row = sheet.makeRow(QStringLiteral("X"), QStringLiteral("Y"));
    QCOMPARE(row.size(), 2);
    QCOMPARE(row.at(0).text(), QStringLiteral(" X"));
    QCOMPARE(row.at(0).backgroundColor(), QColor(QStringLiteral("#eeeeee")));
    QCOMPARE(row.at(1).text(), QStringLiteral(" Y"));
    QCOMPARE(row.at(1).backgroundColor(), QColor(QStringLiteral("#ffffff")));
    QCOMPARE(row.at(0).alignment(), 0x81);
    QCOMPARE(row.at(1).alignment(), 0x81);
    QCOMPARE(sheet.makeRow(QStringLiteral("X"), QString()).at(1).text(), QStringLiteral(" "));
    // Zone numbers count from 0 in the code and from 1 in the text, so 4 gives "Protection5".
    QCOMPARE(AbstractReportSettingWidget::protectionText(0), QStringLiteral("Protection1"));
    QCOMPARE(AbstractReportSettingWidget::protectionText(4), QStringLiteral("Protection5"));
    QCOMPARE(millimetreText(120), QStringLiteral("120 [mm]"));

    // Refilling before the box exists builds nothing; a second call returns the same box.
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    sheet.setSensorSettings(&settings);
    QWidget first;
    QWidget second;
    QGroupBox *box = sheet.groupBox(&first);
    QCOMPARE(box->parentWidget(), &first);
    QCOMPARE(box->objectName(), QStringLiteral("udp"));
    QCOMPARE(sheet.groupBox(&second), box);
}

void TestGeneralReportWidget::boxesFollowTheModel()
{
    // Declared before the page, so it is destroyed after the page that was given its address.
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    GeneralReportWidget page;
    page.setSensorSettings(&settings);
    QVERIFY(boxHidden(page, QStringLiteral("ethernet")));
    QVERIFY(boxHidden(page, QStringLiteral("udp")));
    QVERIFY(!boxHidden(page, QStringLiteral("productInformation")));

    // Even an empty object reveals the ethernet box, while the udp box stays hidden because a
    // missing flag counts as off.
    page.setWidgetModel(QJsonObject());
    QVERIFY(!boxHidden(page, QStringLiteral("ethernet")));
    QVERIFY(boxHidden(page, QStringLiteral("udp")));
    const QList<QStringList> ethernet = tableTexts(sheetTable(page, QStringLiteral("ethernet")));
    QCOMPARE(ethernet.size(), 3);
    QCOMPARE(ethernet.at(0).at(0), QStringLiteral(" IP address"));
    // The address is taken from the settings, so the test does not depend on which default they
    // hold.
    QCOMPARE(ethernet.at(0).at(1), QStringLiteral(" ") + settings.ipAddressSetting()->ipAddress());

    // The flag adds its row at the end, 3 rows becoming 4, and setWidgetModel refills the table
    // without a call to updateSheets.
    page.setWidgetModel({ { QStringLiteral("isTCPRetransmissonTimeVisible"), true } });
    const QList<QStringList> withTime = tableTexts(sheetTable(page, QStringLiteral("ethernet")));
    QCOMPARE(withTime.size(), 4);
    QCOMPARE(withTime.last().at(0), QStringLiteral(" TCP Retransmission time out"));
}

void TestGeneralReportWidget::udpRowsFollowTheMode()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    UdpCommunicationSetting *udp = settings.udpCommunicationSetting();
    GeneralReportWidget page;
    // The flags come before the settings here, the reverse of boxesFollowTheModel; both orders
    // have to end with filled tables.
    page.setWidgetModel({ { QStringLiteral("isUdpSettingVisible"), true } });
    page.setSensorSettings(&settings);
    QVERIFY(!boxHidden(page, QStringLiteral("udp")));
    QCOMPARE(tableTexts(sheetTable(page, QStringLiteral("udp"))),
             QList<QStringList>(
                 { { QStringLiteral(" Communication mode"), QStringLiteral(" Deactivate") } }));

    udp->setEnabled(true);
    udp->setCommunicationMode(UdpCommunicationSetting::OnRequestMode);
    udp->setInterval(7);
    page.updateSheets();
    QList<QStringList> rows = tableTexts(sheetTable(page, QStringLiteral("udp")));
    // Once enabled, the single mode row grows to three: mode, cycle and data type.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).at(1), QStringLiteral(" On request"));
    QCOMPARE(rows.at(1), QStringList({ QStringLiteral(" Cycle"), QStringLiteral(" 7") }));
    QCOMPARE(rows.at(2).at(0), QStringLiteral(" Data type"));

    udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
    udp->setPortNumber(10941);
    page.updateSheets();
    rows = tableTexts(sheetTable(page, QStringLiteral("udp")));
    // In target mode the address and port follow the mode directly, so index 1 no longer holds the
    // cycle. Rows 3 and 4 are counted but their texts are not compared.
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(1).at(0), QStringLiteral(" IP address"));
    QCOMPARE(rows.at(2), QStringList({ QStringLiteral(" Port number"), QStringLiteral(" 10941") }));
}

void TestGeneralReportWidget::productInformationWithFSoEAddress()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.generalSetting()->setSlaveAddress(255);
    settings.generalSetting()->setProductID(QStringLiteral("Line 4"));
    GeneralReportWidget page;
    page.setSensorSettings(&settings);
    QList<QStringList> rows = tableTexts(sheetTable(page, QStringLiteral("productInformation")));
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(0),
             QStringList({ QStringLiteral(" Product identity"), QStringLiteral(" Line 4") }));

    page.setWidgetModel({ { QStringLiteral("isFSoESlaveAddressVisible"), true } });
    rows = tableTexts(sheetTable(page, QStringLiteral("productInformation")));
    QCOMPARE(rows.size(), 6);
    // 255 is FF in hexadecimal, padded to four digits. The row is inserted at index 3 rather than
    // appended, which leaves the configuration ID last, at index 5.
    QCOMPARE(rows.at(3),
             QStringList({ QStringLiteral(" FSoE address"), QStringLiteral(" 0x00FF") }));
    QCOMPARE(rows.at(5).at(0),
             QStringLiteral(" Configuration ID (Without IP configuration and Date)"));
}

void TestGeneralReportWidget::sensorInformationComesFromVersionInfo()
{
    // This page gets no sensor settings at all; the sensor box must still have its rows, with "--"
    // as the value.
    GeneralReportWidget page;
    QCOMPARE(page.sensorModel(), QStringLiteral("--"));
    QCOMPARE(page.firmwareVersion(), QStringLiteral("--"));
    QCOMPARE(tableTexts(sheetTable(page, QStringLiteral("sensorinformation"))).at(0).at(1),
             QStringLiteral(" --"));

    GeneralSetting info;
    info.setSensorModel(QStringLiteral("ZEB-05VN"));
    info.setFirmwareVersion(QStringLiteral("02.04.05"));
    info.setSerialNumber(QStringLiteral("S123"));
    page.setVersionInfo(info);
    QCOMPARE(page.sensorModel(), QStringLiteral("ZEB-05VN"));
    QCOMPARE(page.serialNumber(), QStringLiteral("S123"));
    QCOMPARE(
        tableTexts(sheetTable(page, QStringLiteral("sensorinformation"))),
        QList<QStringList>({ { QStringLiteral(" Product name"), QStringLiteral(" ZEB-05VN") },
                             { QStringLiteral(" Firmware version"), QStringLiteral(" 02.04.05") },
                             { QStringLiteral(" Serial number"), QStringLiteral(" S123") } }));
}

void TestGeneralReportWidget::languageChangeRefillsBeforeItIsAnnounced()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    GeneralReportWidget page;
    page.setSensorSettings(&settings);
    // Changed after the page was filled, so the new name can show that a refill has taken place.
    settings.generalSetting()->setUserName(QStringLiteral("changed"));
    QString seen;
    connect(&page, &GeneralReportWidget::languageChanged, this, [&] {
        // Read inside the slot, while the signal is being emitted. Reading after sendEvent would
        // not tell whether the refill came before the signal or after it.
        seen = tableTexts(sheetTable(page, QStringLiteral("productInformation"))).at(1).at(1);
    });
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the slot has run when it returns. Without the signal, seen
    // would stay empty and the comparison would fail.
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(seen, QStringLiteral(" changed"));
}

VAROLAN_TEST(TestGeneralReportWidget)
#include "tst_generalreportwidget.moc"
