/*
 * Tests the checks on IPv4 settings entered as text: address, subnet mask, gateway, and the UDP
 * target address. The address check rewrites its argument into plain decimal parts, so the
 * settings have to run it on copies and keep the text as it was set. isValid() combines the single
 * checks with a comparison of the subnets and refuses an address equal to the gateway. The rest
 * covers change signals, defaults and the retransmission time, which the two reset methods treat
 * differently.
 */
#include "settings/ipaddresssetting.h"
#include "settings/ipv4text.h"
#include "settings/subnetcheck.h"
#include "settings/udpcommunicationsetting.h"
#include "testregistry.h"

#include <QtTest>

class TestIpAddressSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checkIpAddress_data();
    void checkIpAddress();
    void checkSubnetMask_data();
    void checkSubnetMask();
    void isValid_data();
    void isValid();
    void sameSubnet();
    void constructorAndDefaults();
    void udpTargetAddress();
};

void TestIpAddressSetting::checkIpAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // What the argument holds after the call, for refused input too.
    QTest::addColumn<QString>("normalised");
    QTest::newRow("plain") << "192.168.0.10" << true << "192.168.0.10";
    // Outer blanks are trimmed and leading zeros dropped as decimal: 000 becomes 0 and 010 becomes
    // 10, not octal 8.
    QTest::newRow("zeros and blank") << " 192.168.000.010" << true << "192.168.0.10";
    // Empty parts are skipped before counting, so four parts remain here.
    QTest::newRow("empty part dropped") << "192..168.0.10" << true << "192.168.0.10";
    QTest::newRow("edges") << "0.0.0.1" << true << "0.0.0.1";
    QTest::newRow("broadcast") << "255.255.255.255" << true << "255.255.255.255";
    QTest::newRow("all zero") << "0.0.0.0" << false << "0.0.0.0";
    // Refused, yet still rewritten to plain zeros, whereas the malformed texts below keep their
    // wording.
    QTest::newRow("all zero padded") << "000.0.00.0" << false << "0.0.0.0";
    QTest::newRow("three parts") << "192.168.0" << false << "192.168.0";
    QTest::newRow("letters") << "192.168.0.1a" << false << "192.168.0.1a";
    QTest::newRow("five parts") << "192.168.0.10.5" << false << "192.168.0.10.5";
    QTest::newRow("above 255") << "192.168.0.256" << false << "192.168.0.256";
    // Too large for a 32-bit int, so it must fail as a number rather than wrap into range.
    QTest::newRow("huge") << "192.168.0.99999999999" << false << "192.168.0.99999999999";
    // QString's number conversion accepts signs and surrounding blanks, so these cases need a
    // check of their own beyond conversion and range.
    QTest::newRow("minus") << "192.168.-0.10" << false << "192.168.-0.10";
    QTest::newRow("plus") << "+192.168.0.10" << false << "+192.168.0.10";
    QTest::newRow("inner blank") << "192.16 8.0.10" << false << "192.16 8.0.10";
    QTest::newRow("blank part") << "192. .0.10" << false << "192. .0.10";
    QTest::newRow("empty") << "" << false << "";
}

void TestIpAddressSetting::checkIpAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, normalised);
    QString address = text;
    QCOMPARE(IPAddressSetting::checkIpAddress(address), valid);
    QCOMPARE(address, normalised);
    // The UDP check must agree on validity; what it does to its argument is not compared.
    QString udpAddress = text;
    QCOMPARE(checkIpv4Text(udpAddress), valid);
}

void TestIpAddressSetting::checkSubnetMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("valid");
    QTest::newRow("class c") << "255.255.255.0" << true;
    // 128 is binary 10000000, which makes 8 + 8 + 1 = 17 leading ones.
    QTest::newRow("17 bits") << "255.255.128.0" << true;
    QTest::newRow("none") << "0.0.0.0" << true;
    QTest::newRow("full") << "255.255.255.255" << true;
    QTest::newRow("gap") << "255.0.255.0" << false;
    QTest::newRow("odd byte") << "255.255.255.1" << false;
    // 254 ends in a zero bit, so the run of ones is over and later bytes have to be 0.
    QTest::newRow("after partial") << "255.254.1.0" << false;
    QTest::newRow("three parts") << "255.255.255" << false;
    QTest::newRow("five parts") << "255.255.255.0.0" << false;
    QTest::newRow("letters") << "255.255.x.0" << false;
}

void TestIpAddressSetting::checkSubnetMask()
{
    QFETCH(QString, mask);
    QFETCH(bool, valid);
    QCOMPARE(IPAddressSetting::checkSubnetMask(mask), valid);
}

void TestIpAddressSetting::isValid_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("valid");
    QTest::newRow("defaults") << "192.168.0.10"
                              << "255.255.255.0"
                              << "192.168.0.1" << true;
    QTest::newRow("padded texts") << "192.168.000.010"
                                  << "255.255.255.000"
                                  << "192.168.0.01" << true;
    QTest::newRow("same as gateway") << "192.168.0.1"
                                     << "255.255.255.0"
                                     << "192.168.0.1" << false;
    QTest::newRow("equal once normalised") << "192.168.0.01"
                                           << "255.255.255.0"
                                           << "192.168.0.1" << false;
    QTest::newRow("other subnet") << "192.168.0.10"
                                  << "255.255.255.0"
                                  << "192.168.1.1" << false;
    QTest::newRow("wider mask") << "192.168.0.10"
                                << "255.255.0.0"
                                << "192.168.1.1" << true;
    QTest::newRow("bad mask") << "192.168.0.10"
                              << "255.0.255.0"
                              << "192.168.0.1" << false;
    // A zero mask passes checkSubnetMask() and would put both in one subnet, but isValid() still
    // refuses the setting.
    QTest::newRow("zero mask") << "192.168.0.10"
                               << "0.0.0.0"
                               << "10.0.0.1" << false;
    QTest::newRow("address above 255") << "192.168.0.300"
                                       << "255.255.255.0"
                                       << "192.168.0.1" << false;
    QTest::newRow("five part gateway") << "192.168.0.10"
                                       << "255.255.255.0"
                                       << "192.168.0.1.7" << false;
}

void TestIpAddressSetting::isValid()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(bool, valid);
    IPAddressSetting setting(nullptr, address, mask, gateway);
    QCOMPARE(setting.isValid(), valid);
    // The check works on copies.
    QCOMPARE(setting.ipAddress(), address);
    QCOMPARE(setting.subnetMask(), mask);
    QCOMPARE(setting.defaultGateway(), gateway);
}

void TestIpAddressSetting::sameSubnet()
{
    QVERIFY(isSameSubnet("10.1.2.3", "255.0.0.0", "10.200.0.1"));
    QVERIFY(!isSameSubnet("10.1.2.3", "255.255.0.0", "10.200.0.1"));
    QVERIFY(isSameSubnet("10.1.2.3", "0.0.0.0", "172.16.0.1"));
    QVERIFY(!isSameSubnet("10.1.2", "255.0.0.0", "10.1.2.1"));
    // Invalid texts never count as one subnet.
    QVERIFY(!isSameSubnet("10.1.2.x", "255.255.255.0", "10.1.2.0"));
    QVERIFY(!isSameSubnet("10.1.2.3.4", "255.255.255.0", "10.1.2.1.9"));
    // 259 has the low byte 3, so cutting it to eight bits would let it pass as a neighbour of
    // 10.1.2.3.
    QVERIFY(!isSameSubnet("10.1.2.259", "255.255.255.0", "10.1.2.3"));
}

void TestIpAddressSetting::constructorAndDefaults()
{
    IPAddressSetting custom(nullptr, "10.0.0.5", "255.0.0.0", "10.0.0.1", 99);
    QCOMPARE(custom.defaultGateway(), QStringLiteral("10.0.0.1"));
    QCOMPARE(custom.tcpReTransmissionTime(), 99);
    QVERIFY(custom.isModified());

    QSignalSpy addressSpy(&custom, &IPAddressSetting::ipAddressChanged);
    QSignalSpy maskSpy(&custom, &IPAddressSetting::subnetMaskChanged);
    QSignalSpy gatewaySpy(&custom, &IPAddressSetting::defaultGatewayChanged);
    // The mask is reset by hand first, so restoreDefaults() finds it unchanged and the mask signal
    // still comes once.
    custom.setSubnetMask(IPAddressSetting::initialSubnetMask());
    custom.restoreDefaults();
    QCOMPARE(addressSpy.count(), 1);
    QCOMPARE(maskSpy.count(), 1);
    QCOMPARE(gatewaySpy.count(), 1);
    // restoreDefaults() leaves the retransmission time at 99, and isModified() ignores that value,
    // since it turns false all the same.
    QCOMPARE(custom.tcpReTransmissionTime(), 99);
    QVERIFY(!custom.isModified());
    QVERIFY(custom.isValid());

    IPAddressSetting fresh;
    QCOMPARE(fresh.tcpReTransmissionTime(), 200);
    fresh.setIpAddress(QStringLiteral("192.168.000.010"));
    QVERIFY(fresh.isModified());
    fresh.setTCPReTransmissonTime(5);
    // Unlike restoreDefaults(), init() also puts the time back, from 5 to 200.
    fresh.init();
    QCOMPARE(fresh.tcpReTransmissionTime(), 200);
    QCOMPARE(fresh.ipAddress(), IPAddressSetting::initialIpAddress());
}

void TestIpAddressSetting::udpTargetAddress()
{
    UdpCommunicationSetting udp;
    QVERIFY(udp.isValid());
    udp.setIpAddress(QStringLiteral("192.168.0.256"));
    QVERIFY(!udp.isValid());
    udp.setIpAddress(QStringLiteral("0.0.0.0"));
    QVERIFY(!udp.isValid());
    udp.setIpAddress(QStringLiteral("192.168.000.020"));
    QVERIFY(udp.isValid());
    // isValid() accepts the padded text without rewriting the stored one.
    QCOMPARE(udp.ipAddress(), QStringLiteral("192.168.000.020"));
    // The address is valid by now, so the refusal comes from the mode alone.
    udp.setCommunicationMode(UdpCommunicationSetting::CommunicationModeType(2));
    QVERIFY(!udp.isValid());
}

VAROLAN_TEST(TestIpAddressSetting)
#include "tst_ipaddresssetting.moc"
