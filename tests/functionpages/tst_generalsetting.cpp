/*
 * Drives a GeneralSettingWidget through its setters, through child editors found by object name
 * and through events sent straight to them, then compares the getters, signals and visibility that
 * result. Two cases are table-driven: the slot ending in _data supplies rows, and Qt Test runs the
 * slot of the same name once per row. Each case builds its own page, so no widget state passes
 * between them. What they share is process-wide: the PluginsManager instance, reset after the last
 * case, and the installed translator, which the user name case removes again.
 */
#include "catalogue/pluginsmanager.h"
#include "functionpages/generalsettingwidget.h"
#include "testregistry.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

namespace {
// Malformed JSON, or JSON that is not an object, gives an empty object without an error, and an
// empty definition is what makes the page hide its groups.
QJsonObject generalDefinition(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The limits 10 to 6000 contain every time set below (50, 90, 99, 100), so those cases meet the
// warning and not the clamping. The default 200 is what the page must read before anyone sets a
// time.
const char fullGeneral[] = R"({"EthernetInformation": true, "FSoeInformation": true,
    "EtherReTransmitTime": {"widget_type": "SpinBox", "default_value": "200",
                            "values": [{"max": 6000}, {"min": 10}, {"step": 10}]}})";

// The search is recursive and by object name, and gives null when no QLineEdit matches, so the
// names passed here must follow those in the page.
QLineEdit *generalEdit(GeneralSettingWidget &page, const char *name)
{
    return page.findChild<QLineEdit *>(QLatin1String(name));
}
} // namespace

class TestGeneralSettingWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void addresses_data();
    void addresses();
    void typingKeepsWhatTheCommentModeAllows_data();
    void typingKeepsWhatTheCommentModeAllows();
    void emptiedUserNameBecomesUndefined();
    void fsoeAddressAndRetransmission();
    void definitionHidesWhatTheModelLacks();
};

void TestGeneralSettingWidget::addresses_data()
{
    // Each row must stream its values in this column order and with these types.
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("shownIp");
    // Parts are read as decimal: 010 becomes 10, not octal 8.
    QTest::newRow("leading zeros") << "192.168.000.010"
                                   << "255.255.255.0"
                                   << "192.168.0.1" << true << "192.168.0.10";
    // The two texts differ, yet 000 becomes 0 and 001 becomes 1, so the comparison has to use the
    // rewritten form.
    QTest::newRow("gateway equals address once rewritten")
        << "192.168.0.1"
        << "255.255.255.0"
        << "192.168.000.001" << false << "192.168.0.1";
    QTest::newRow("mask hole") << "192.168.0.10"
                               << "255.0.255.0"
                               << "192.168.0.1" << false << "192.168.0.10";
    QTest::newRow("mask low bit") << "192.168.0.10"
                                  << "255.255.255.1"
                                  << "192.168.0.1" << false << "192.168.0.10";
    // A zero mask puts every address in one subnet, so the subnet comparison alone would accept
    // this row.
    QTest::newRow("mask zero") << "192.168.0.10"
                               << "0.0.0.0"
                               << "192.168.0.1" << false << "192.168.0.10";
    QTest::newRow("mask full") << "192.168.0.10"
                               << "255.255.255.255"
                               << "192.168.0.1" << false << "192.168.0.10";
    QTest::newRow("other subnet /24") << "192.168.1.10"
                                      << "255.255.255.0"
                                      << "192.168.0.1" << false << "192.168.1.10";
    QTest::newRow("same subnet /16") << "192.168.1.10"
                                     << "255.255.0.0"
                                     << "192.168.0.1" << true << "192.168.1.10";
    // An address that cannot be parsed stays as it was typed, as in the next row.
    QTest::newRow("part above 255") << "300.1.1.1"
                                    << "255.0.0.0"
                                    << "300.1.1.2" << false << "300.1.1.1";
    QTest::newRow("fifth part") << "192.168.0.10.5"
                                << "255.255.255.0"
                                << "192.168.0.1" << false << "192.168.0.10.5";
}

void TestGeneralSettingWidget::addresses()
{
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(bool, valid);
    QFETCH(QString, shownIp);
    GeneralSettingWidget page;
    page.setIpAddress(ip);
    page.setSubnetMask(mask);
    page.setDefaultGateway(gateway);
    QCOMPARE(page.validateAddresses(), valid);
    // Checked for rejected rows too: a bad mask or gateway does not stop the address from being
    // rewritten.
    QCOMPARE(page.ipAddress(), shownIp);
}

void TestGeneralSettingWidget::typingKeepsWhatTheCommentModeAllows_data()
{
    QTest::addColumn<int>("version"); // of the VN: 7 takes comment mode 1, 1 takes mode 0
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursor");
    QTest::newRow("mode 1 keeps a blank") << 7 << " x"
                                          << "ab x" << 4;
    QTest::newRow("mode 1 drops # : =") << 7 << "#:="
                                        << "ab" << 2;
    QTest::newRow("mode 0 drops a blank") << 1 << " "
                                          << "ab" << 2;
    QTest::newRow("mode 0 drops an accent") << 1 << QStringLiteral("\u00e9") << "ab" << 2;
}

void TestGeneralSettingWidget::typingKeepsWhatTheCommentModeAllows()
{
    QFETCH(int, version);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, cursor);
    GeneralSettingWidget page;
    page.setCommentMode(PluginsManager::instance()->profile(version, 0).extendComment());
    QLineEdit *productId = generalEdit(page, "productId");
    page.setProductId(QStringLiteral("ab"));
    // Typed characters go in at the cursor, so position 2 puts them behind "ab".
    productId->setCursorPosition(2);
    // Created after setProductId, so it records only what the typing causes.
    QSignalSpy announced(&page, &GeneralSettingWidget::actualProductIdChanged);
    for (const QChar character : typed) {
        // Key events that carry their text: keyClicks knows no accented keys.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        // Delivered synchronously and straight to the edit, so the page needs neither focus nor to
        // be shown.
        QCoreApplication::sendEvent(productId, &press);
    }
    QCOMPARE(productId->text(), shown);
    QCOMPARE(productId->cursorPosition(), cursor);
    // last() needs at least one emission, so the page must announce the text even when every typed
    // character was dropped.
    QCOMPARE(announced.last().first().toString(), shown);
}

// "Undefined" is what the sensor and the files keep for an identity nobody gave; the page shows
// it as the empty edit's placeholder, in the interface language.
void TestGeneralSettingWidget::emptiedUserNameBecomesUndefined()
{
    GeneralSettingWidget page;
    QLineEdit *userName = generalEdit(page, "userName");
    QCOMPARE(page.userName(), QStringLiteral("Undefined"));
    QCOMPARE(userName->text(), QString());
    QCOMPARE(userName->placeholderText(), QStringLiteral("Undefined"));
    QVERIFY(!page.isEdited());
    page.setUserName(QStringLiteral("Ann"));
    QCOMPARE(userName->text(), QStringLiteral("Ann"));
    userName->clear();
    QCOMPARE(page.userName(), QStringLiteral("Undefined")); // the getter already
    QSignalSpy announced(&page, &GeneralSettingWidget::actualUserNameChanged);
    // clear() does not emit editingFinished, which normally follows Return or loss of focus, so it
    // is raised by name to make the page commit the empty text.
    QMetaObject::invokeMethod(userName, "editingFinished");
    QCOMPARE(userName->text(), QString());
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().toString(), QStringLiteral("Undefined"));
    QVERIFY(page.isEdited());
    // Lowers the edited state even though the edit was to the user name.
    page.setFsoeAddressChanged(false);
    QVERIFY(!page.isEdited());

    // In German the placeholder is German; what the page hands on stays "Undefined".
    Q_INIT_RESOURCE(translations);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("de"), QStringLiteral(":/translations")));
    QCoreApplication::installTranslator(&german);
    // Installing a translator posts LanguageChange to the widgets; with no event loop running, the
    // events must be flushed before the placeholder is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(userName->placeholderText(), QStringLiteral("Nicht definiert"));
    QCOMPARE(generalEdit(page, "productId")->placeholderText(), QStringLiteral("Nicht definiert"));
    QCOMPARE(page.userName(), QStringLiteral("Undefined"));
    page.setProductId(QStringLiteral("Undefined"));
    QCOMPARE(page.productId(), QStringLiteral("Undefined"));
    QCOMPARE(generalEdit(page, "productId")->text(), QString());
    // Later cases compare English texts, so the translator must be gone before they run.
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(userName->placeholderText(), QStringLiteral("Undefined"));
}

void TestGeneralSettingWidget::fsoeAddressAndRetransmission()
{
    GeneralSettingWidget page;
    // isVisible() is true only when the ancestors are shown too, so the warning checks need a
    // shown page.
    page.show();
    page.applySettingsModel(generalDefinition(fullGeneral));
    QSignalSpy addresses(&page, &GeneralSettingWidget::fsoeAddressChanged);
    // 70000 is clamped to the upper limit 65535, which is 0xFFFF, and the signal carries the
    // clamped value.
    page.setFsoeAddress(70000);
    QCOMPARE(page.fsoeAddress(), 65535);
    QCOMPARE(addresses.last().first().toInt(), 65535);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("fsoeHex"))->text(),
             QStringLiteral("Hexadecimal: 0xFFFF"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("fsoeExplanation"))->text(),
             QStringLiteral("(1 - 65535)"));

    auto *warning = page.findChild<QLabel *>(QStringLiteral("tcpReTransmitTimeWarningLabel"));
    QCOMPARE(page.tcpReTransmitTime(), 200);
    QVERIFY(!warning->isVisible());
    // The warning's boundary: 99 raises it, 100 does not.
    page.setTcpReTransmitTime(99);
    QVERIFY(warning->isVisible());
    page.setTcpReTransmitTime(100);
    QVERIFY(!warning->isVisible());
    // The user's spin box edit refreshes the warning as well.
    page.findChild<QWidget *>(QStringLiteral("tcpReTransmitTimeWidget"))
        ->findChild<QSpinBox *>()
        ->setValue(50);
    QVERIFY(warning->isVisible());

    // A language change keeps the value and translates the hexadecimal text again.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(page.tcpReTransmitTime(), 50);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("fsoeHex"))->text(),
             QStringLiteral("Hexadecimal: 0xFFFF"));
}

void TestGeneralSettingWidget::definitionHidesWhatTheModelLacks()
{
    GeneralSettingWidget page;
    page.show();
    page.applySettingsModel(generalDefinition(fullGeneral));
    // These three values differ from the defaults, so the comparisons below prove a reset.
    page.setTcpReTransmitTime(90);
    page.setIpAddress(QStringLiteral("10.0.0.5"));
    page.setFsoeAddress(12);
    page.applySettingsModel(QJsonObject());
    // isHidden() reports the widget's own state, so a hidden parent alone would not satisfy it.
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("addressGroupBox"))->isHidden());
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("fsoeWidget"))->isHidden());
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("tcpReTransmitTimeParent"))->isHidden());
    QCOMPARE(page.ipAddress(), QStringLiteral("192.168.0.10"));
    QCOMPARE(page.fsoeAddress(), 1);
    QCOMPARE(page.tcpReTransmitTime(), 200); // back to its default

    // Without any editor the time reads 200, the setter does nothing, no warning shows.
    GeneralSettingWidget bare;
    // Shown so that the warning's absence is not merely due to an unshown page; 50 raises it when
    // the editor exists.
    bare.show();
    bare.setTcpReTransmitTime(50);
    QCOMPARE(bare.tcpReTransmitTime(), 200);
    QVERIFY(
        !bare.findChild<QLabel *>(QStringLiteral("tcpReTransmitTimeWarningLabel"))->isVisible());
}

VAROLAN_TEST(TestGeneralSettingWidget)
#include "tst_generalsetting.moc"
