/*
 * Checks the area page's labels under installed translations: one test measures the region tabs
 * against the width of their full text, the other compares zone labels before, during and after a
 * translation. A TranslatedInterface object sets the language for its own scope. Both tests read
 * the model chosen in the PluginsManager singleton, which the first one changes for each row.
 */
#include "areaedit/areaeditionwidget.h"
#include "areaedit/areaview.h"
#include "areaedit/ktoolbox.h"
#include "areaedit/ktoolboxbutton.h"
#include "areas/areatableview.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "translatedinterface.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

// The area page in each interface language, laid out as narrow as it goes: the region column
// shows its tab labels whole.
class TestAreaEditionLanguages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The manager outlives this class, so the model picked by the last row would otherwise stay
    // selected.
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, 0); }
    void regionTabsShowTheirWholeLabels_data();
    void regionTabsShowTheirWholeLabels();
    void zoneLabelsFollowTheLanguage_data();
    void zoneLabelsFollowTheLanguage();

private:
    ScriptedPrompter m_prompter;
};

void TestAreaEditionLanguages::regionTabsShowTheirWholeLabels_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    // Four languages with two models each make eight rows, since the tabs depend on both.
    for (const char *language : { "en", "ja", "zh", "de" }) {
        QTest::addRow("VN 2.4, %s", language) << QString::fromLatin1(language) << 0 << 7;
        QTest::addRow("RTVQ, %s", language) << QString::fromLatin1(language) << 3 << 1;
    }
}

void TestAreaEditionLanguages::regionTabsShowTheirWholeLabels()
{
    QFETCH(QString, language);
    QFETCH(int, model);
    QFETCH(int, version);
    // Made before the page, so the page's texts are built in the language, and destroyed after it,
    // as locals go in reverse order.
    const TranslatedInterface translated(language);
    QVERIFY(translated.isLoaded());
    PluginsManager::instance()->setModelAndVersion(model, version);
    // Laid out for the sensor the catalogue describes, as a new project's page is.
    SafetySensor sensor;
    sensor.information()->fill(QString(), PluginsManager::instance()->productInformation());
    AreaEditionWidget page(PluginsManager::instance()->currentProfile());
    page.applySettingsModel(
        page.profile().settingEditionModel().value(QStringLiteral("area_edition")).toObject());
    // The page is handed a pointer to a local sensor, which is declared before the page so that it
    // is destroyed after it.
    page.setSensor(&sensor);
    // Muting on for the first protection zone: its page has a muting tab beside its own.
    page.setMutingEnabled(true);
    page.setMutingItemEnabled(0, true);
    page.setActiveArea(2);
    page.areaTable()->setCurrentSelectedIndex(1);
    // The hint is read only after the muting tab and the area are set, so that it can take account
    // of them.
    page.resize(page.minimumSizeHint().width(), 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Layout changes wait in the event queue as posted requests; delivering them now settles the
    // widths before they are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    KToolBox *box = page.areaView()->toolBox();
    QVERIFY(box->count() > 0);
    // Without a visible muting tab the loop below would skip it and pass without having measured
    // the crowded case.
    QVERIFY(box->isMutingButtonVisible(0));
    for (int i = 0; i < box->count(); ++i) {
        for (KToolBoxButton *tab : { box->tabButton(i), box->mutingButton(i) }) {
            // A hidden tab need not have been given its width by the layout, so its size says
            // nothing.
            if (!tab->isVisible())
                continue;
            // A tab 80 pixels wide whose label needs 95 fails here and is reported with its text
            // as "80 of 95 pixels"; equal widths pass.
            QVERIFY2(tab->width() >= tab->wholeLabelWidth(),
                     qPrintable(QStringLiteral("%1: %2 of %3 pixels")
                                    .arg(tab->text())
                                    .arg(tab->width())
                                    .arg(tab->wholeLabelWidth())));
        }
    }
    // Within the column, not beyond it behind a scroll bar.
    const auto *scroll = page.areaView()->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
}

void TestAreaEditionLanguages::zoneLabelsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // English is left out because the test requires the translated word to differ from the English
    // one.
    for (const char *language : { "ja", "zh", "de" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestAreaEditionLanguages::zoneLabelsFollowTheLanguage()
{
    QFETCH(QString, language);
    const FirmwareProfile profile = PluginsManager::instance()->currentProfile();
    // Builds a fresh zone on each call, so its label comes from the language in force at that
    // moment. The number shown is one above the id: id 2 gives "Protection 3".
    const auto labelled = [&profile](RegionType::RegionTypeEnum type, int id) {
        RegionObject zone(nullptr, profile);
        zone.setId(id);
        zone.setZoneType(type);
        return zone.label();
    };
    // Lives through the whole test, unlike the zones made by the lambda, to show that an existing
    // zone can change its label both ways.
    RegionObject before(nullptr, profile);
    before.setId(1);
    before.setZoneType(RegionType::WarningRegionType);
    QCOMPARE(before.label(), QStringLiteral("Warning 2"));
    QCOMPARE(labelled(RegionType::ReferenceRegionType, 0), QStringLiteral("Reference area"));
    {
        const TranslatedInterface translated(language);
        QVERIFY(translated.isLoaded());
        const QString protection = QCoreApplication::translate("RegionObject", "Protection");
        const QString warning = QCoreApplication::translate("RegionObject", "Warning");
        // translate() returns the source text when it finds no translation, so without this check
        // the comparisons below could pass in plain English.
        QVERIFY(protection != QLatin1String("Protection"));
        // A zone made in the language, and one made before it that is labelled again.
        QCOMPARE(labelled(RegionType::ProtectionRegionType, 2), protection + QStringLiteral(" 3"));
        // The type is the one the zone already has; the call is repeated to have the label made
        // anew.
        before.setZoneLabel(RegionType::WarningRegionType);
        QCOMPARE(before.label(), warning + QStringLiteral(" 2"));
        QCOMPARE(labelled(RegionType::ReferenceRegionType, 0),
                 QCoreApplication::translate("RegionObject", "Reference area"));
    }
    // Back in English once the catalogue goes.
    QCOMPARE(labelled(RegionType::ProtectionRegionType, 2), QStringLiteral("Protection 3"));
    // Labelled again here as well, now that the inner scope has ended and taken the translation
    // with it.
    before.setZoneLabel(RegionType::WarningRegionType);
    QCOMPARE(before.label(), QStringLiteral("Warning 2"));
}

VAROLAN_TEST(TestAreaEditionLanguages)
#include "tst_areaeditionlanguages.moc"
