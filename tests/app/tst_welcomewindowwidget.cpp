/*
 * Drives the welcome page on its own, with no main window and no sensor. A port lister set by the
 * test replaces the real one and takes effect with the next rescan, JSON fills the template menu
 * and the version selector, and signal spies record what the page would ask of its owner. Each
 * test builds a fresh page, but the settings store is common to them, so it is moved to a
 * temporary folder before the first page exists.
 */
#include "testregistry.h"
#include "welcomewindowwidget.h"

#include "link/serialconnectionwidget.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Only COM5 is expected to be offered. COM7 resembles it but differs in letter case and in its
// ending, so a loose match on the description would let it through.
SerialPortList welcomeFakePorts()
{
    return { { QStringLiteral("COM3"), QStringLiteral("Communications Port") },
             { QStringLiteral("COM5"), QStringLiteral("VGD Series USB Device Driver") },
             { QStringLiteral("COM7"), QStringLiteral("vgd series adapter") } };
}

QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The titles are uneven on purpose: the first template lacks an English one, which shows whether
// each title stays with its own entry.
QJsonArray welcomeTemplates()
{
    return QJsonDocument::fromJson(R"([
        { "title": { "de": "Leer A" }, "path": "a.kzx" },
        { "title": { "en": "Plain B", "de": "Leer B" }, "path": "b.kzx" }
    ])")
        .array();
}
} // namespace

class TestWelcomeWindowWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void offersOnlyTheSensorsOwnPorts();
    void connectNeedsAPort();
    void templateEntriesShowTheirOwnTitles();
    void emptyTemplateListRestoresPlainNew();
    void selectorsAreEmptyUntilDescribed();

private:
    // Holds the settings of all the tests, so it has to live as long as the test object.
    QTemporaryDir m_settings;
};

// QSettings::setPath() does not affect QSettings objects that already exist, so this has to run
// before a page is built.
void TestWelcomeWindowWidget::initTestCase()
{
    // The per-user store of this run stays in a folder of its own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QStandardPaths::setTestModeEnabled(true);
}

void TestWelcomeWindowWidget::offersOnlyTheSensorsOwnPorts()
{
    WelcomeWindowWidget page;
    page.setPortLister(&welcomeFakePorts);
    page.rescanPressed();
    const auto *devices = page.serialWidget()->findChild<QComboBox *>("device_combobox_");
    // Comparing the whole list also shows that no blank or placeholder entry is added.
    QCOMPARE(comboTexts(devices), QStringList { "COM5 [ZEB]" });
}

// Presses the button twice on one page, first without ports and then with the fake ones. The spies
// add up over both presses, so a serial count of 1 at the end belongs to the second.
void TestWelcomeWindowWidget::connectNeedsAPort()
{
    WelcomeWindowWidget page;
    page.setPortLister([] { return SerialPortList(); });
    page.rescanPressed();
    page.setCurrentDevice(true);
    QSignalSpy serial(&page, &WelcomeWindowWidget::connectToSerialSensor);
    QSignalSpy ethernet(&page, &WelcomeWindowWidget::connectToEthernetSensor);
    page.findChild<QPushButton *>(QStringLiteral("connectButton"))->click();
    QCOMPARE(serial.count(), 0);
    // A missing serial port must not make the page fall back to Ethernet.
    QCOMPARE(ethernet.count(), 0);

    page.setPortLister(&welcomeFakePorts);
    page.rescanPressed();
    page.findChild<QPushButton *>(QStringLiteral("connectButton"))->click();
    QCOMPARE(serial.count(), 1);
    // The signal carries the bare port name, not the "COM5 [ZEB]" shown in the list.
    QCOMPARE(serial.first().at(0).toString(), QStringLiteral("COM5"));
    QCOMPARE(ethernet.count(), 0);
    const QSettings store(QCoreApplication::organizationName(),
                          QCoreApplication::applicationName());
    QCOMPARE(store.value(QStringLiteral("ConnectionTypeOnWelcome")).toString(),
             QStringLiteral("Serial"));
}

void TestWelcomeWindowWidget::templateEntriesShowTheirOwnTitles()
{
    WelcomeWindowWidget page;
    page.updateTemplateComboBox(welcomeTemplates());
    QVERIFY(page.templateMenu());
    QCOMPARE(page.newButton()->menu(), page.templateMenu());
    const QList<QAction *> entries = page.templateMenu()->actions();
    QCOMPARE(entries.size(), 2);
    // The first template has only a German title, which it shows rather than an empty entry;
    // the second one's English title does not slide onto it.
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Leer A"));
    QCOMPARE(entries.at(1)->text(), QStringLiteral("Plain B"));
    QSignalSpy opened(&page, &WelcomeWindowWidget::templateFileOpened);
    entries.at(1)->trigger();
    QCOMPARE(opened.count(), 1);
    // The signal hands over the template's JSON object; its path shows that the second entry was
    // the one opened.
    QCOMPARE(opened.first().first().toJsonObject().value("path").toString(),
             QStringLiteral("b.kzx"));

    const QLocale previous;
    // sendEvent() returns only once the page has handled the event, so the default locale can be
    // restored right after it. The language code checked below must therefore have been stored by
    // the page.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    QLocale::setDefault(previous);
    QCOMPARE(page.languageCode(), QStringLiteral("de"));
    // The same action pointers are read again, so the page has to rename its entries in place;
    // rebuilding the menu would leave these pointers dangling.
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Leer A"));
    QCOMPARE(entries.at(1)->text(), QStringLiteral("Leer B"));
}

void TestWelcomeWindowWidget::emptyTemplateListRestoresPlainNew()
{
    WelcomeWindowWidget page;
    QSignalSpy plainNew(&page, &WelcomeWindowWidget::newButtonClicked);
    page.updateTemplateComboBox(welcomeTemplates());
    // The list is filled first, so that the empty one has a menu to take away. A push button that
    // has a menu opens it when pressed, so plain "new" needs the menu gone.
    page.updateTemplateComboBox(QJsonArray());
    QVERIFY(!page.templateMenu());
    QVERIFY(!page.newButton()->menu());
    page.newButton()->click();
    QCOMPARE(plainNew.count(), 1);
}

void TestWelcomeWindowWidget::selectorsAreEmptyUntilDescribed()
{
    WelcomeWindowWidget page;
    // -1 means no selection, as 0 is a valid version value.
    QCOMPARE(page.versionSelector()->versionSelection(), -1);
    QCOMPARE(page.modelSelector()->modelSelection(), -1);
    QCOMPARE(page.versionSelector()->currentText(), QString());
    QSignalSpy versions(&page, &WelcomeWindowWidget::versionTypeChanged);
    // Without a list there is no entry for 3, so nothing is selected or announced.
    page.setVersionType(3);
    QCOMPARE(versions.count(), 0);

    const QJsonObject list = QJsonDocument::fromJson(R"({
        "widget_type": "combobox", "default_version": 1,
        "versions": [ { "value": 0, "title": "0.x" }, { "value": 1, "title": "1.x" } ]
    })")
                                 .object();
    page.updateSensorVersionComboBox(list);
    QCOMPARE(page.versionSelector()->versionSelection(), 1);
    QCOMPARE(page.versionSelector()->currentText(), QStringLiteral("1.x"));
    // Applying the default version may already have been announced; clearing leaves only the
    // change from 1 to 0 to be counted.
    versions.clear();
    page.setVersionType(0);
    QCOMPARE(versions.count(), 1);
    QCOMPARE(versions.first().first().toInt(), 0);
}

VAROLAN_TEST(TestWelcomeWindowWidget)
#include "tst_welcomewindowwidget.moc"
