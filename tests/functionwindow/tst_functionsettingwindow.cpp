/*
 * Tests FunctionSettingWindow as a whole: which page buttons are open, their lamps and change
 * marks, and what a change on one page does to the settings. The tests load a SafetySensorSettings
 * object, or emit a tab's signal by hand in place of a user's edit, and then check the buttons,
 * the live settings or the copy behind the pin table. Where the shipped catalogue matters, a
 * ShippedCatalogueModel is created before the window and outlives it. The default locale is shared
 * by the process and is therefore set and put back around each test.
 */
#include "catalogue/pluginsmanager.h"
#include "functionwindow/functionsettingwindow.h"
#include "functionwindow/productinformationwidget.h"
#include "settingfields/isensorsettingwidget.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"
#include "wiring/pinassignwidget.h"

#include <functional>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using SafetyData::SafetySensorSettings;
using Setup = std::function<void(SafetySensorSettings &)>;
// Lets a std::function be stored in a QVariant, which the setup column of the data table needs.
// The macro must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

namespace {
// Builds the expected button picture from two resources, with the lamp drawn second so that it
// lies on top. The result is compared pixel by pixel with buttonIcon(), so both must keep to 32 x
// 32.
QImage composedIcon(const QString &base, const QString &lamp)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawPixmap(QRect(0, 0, 32, 32), QPixmap(QStringLiteral(":/icons/") + base));
    painter.drawPixmap(QRect(0, 0, 32, 32), QPixmap(QStringLiteral(":/icons/") + lamp));
    painter.end();
    return pixmap.toImage();
}

// Takes the picture for the state the button is in. Qt greys the normal pixmap of a disabled
// button unless the icon has one of its own for that mode, so a match with composedIcon() also
// shows that the window supplies it.
QImage buttonIcon(const QPushButton *button)
{
    const QIcon::Mode mode = button->isEnabled() ? QIcon::Normal : QIcon::Disabled;
    return button->icon().pixmap(QSize(32, 32), mode).toImage();
}

// Switches to the shipped catalogue's model for the lifetime of the object.
class ShippedCatalogueModel
{
public:
    explicit ShippedCatalogueModel(int model)
        : m_plugins(PluginsManager::instance()), m_folder(m_plugins->pluginsFolder())
    {
        m_plugins->setPluginsFolder(qEnvironmentVariable("VAROLAN_PLUGINS_DIR"));
        select(model);
    }
    // Puts back the folder that the constructor remembered before replacing it, so later tests
    // find their own catalogue. The model is not set here.
    ~ShippedCatalogueModel() { m_plugins->setPluginsFolder(m_folder); }
    // The call fills in both a default model and a version; just the version is used, together
    // with the model asked for.
    void select(int model)
    {
        int defaultModel = 0;
        int version = 0;
        m_plugins->defaultModelAndVersion(defaultModel, version);
        m_plugins->setModelAndVersion(model, version);
    }

private:
    // Must stay ahead of m_folder: members are initialised in the order of declaration, and
    // m_folder is read through this pointer.
    PluginsManager *m_plugins;
    QString m_folder;
};

// Enabled buttons in page order: interlock, muting, area sequence, encoder.
using ButtonStates = QVector<bool>;
// Lamps in the same order: "E" in use, "N" not in use, "D" disabled.
using Lamps = QString;
} // namespace

class TestFunctionSettingWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The catalogue's texts are picked by the default locale's language.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    // The default locale reaches beyond this class, so it is set to the C locale again after each
    // test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void buttonRulesAndLamps_data();
    void buttonRulesAndLamps();
    void marksFollowThePageOnShow();
    void openPageOfAFreshWindow();
    void signalsDuringLoadingStartNothing();
    void cycleKeepsActiveAreasOfEtherCatModels_data();
    void cycleKeepsActiveAreasOfEtherCatModels();
    void pinRefreshUsesAScratchCopy();
    void shippedEtherCatCataloguesUseTheWindow();
    void pinTableKeepsItsWidthAfterTheEncoderPage();
};

void TestFunctionSettingWindow::buttonRulesAndLamps_data()
{
    // The setup is a function rather than a finished object, so that each row is applied to fresh
    // settings in the test body.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<ButtonStates>("enabled");
    QTest::addColumn<Lamps>("lamps");
    QTest::newRow("interlock 3 on")
        << Setup([](SafetySensorSettings &s) { s.interlockSetting(2)->setEnabled(true); })
        << ButtonStates { true, false, false, true } << Lamps("EDDN");
    // Functions that exclude each other, held on together: each is shown and opens as held,
    // what is not held stays closed to them.
    QTest::newRow("encoder on with a muting entry on") << Setup([](SafetySensorSettings &s) {
        // Each of the two would close the other's button if it were on alone, as the muting row
        // and the last row show. Interlock and area sequence are off and so stay closed.
        s.encoderInputSetting()->setEnabled(true);
        s.mutingSetting(0)->setEnabled(true);
    }) << ButtonStates { false, true, false, true } << Lamps("DEDE");
    QTest::newRow("interlock 1 with muting 2 on") << Setup([](SafetySensorSettings &s) {
        s.interlockSetting(0)->setEnabled(true);
        s.mutingSetting(1)->setEnabled(true);
    }) << ButtonStates { true, true, false, false }
                                                  << Lamps("EEDD");
    QTest::newRow("muting only") << Setup(
        [](SafetySensorSettings &s) { s.mutingSetting(1)->setEnabled(true); })
                                 << ButtonStates { false, true, false, false } << Lamps("DEDD");
    // The area sequence is closed with a single active area, while the next row has two and finds
    // it open.
    QTest::newRow("one active area")
        << Setup([](SafetySensorSettings &s) { s.sensingSetting()->setActiveAreas(1); })
        << ButtonStates { true, true, false, true } << Lamps("NNDN");
    QTest::newRow("two active areas, area sequence on") << Setup([](SafetySensorSettings &s) {
        s.sensingSetting()->setActiveAreas(2);
        s.areaSequenceSetting()->setEnabled(true);
    }) << ButtonStates { true, true, true, true } << Lamps("NNEN");
    QTest::newRow("encoder on with used areas 1 and 3") << Setup([](SafetySensorSettings &s) {
        // Patterns are cut to the active areas when the encoder page loads them.
        s.sensingSetting()->setActiveAreas(4);
        s.encoderInputSetting()->setEnabled(true);
        QVector<EncoderPatternSetting> patterns(2);
        for (int i = 0; i < 2; ++i) {
            patterns[i].setType(StaticInput);
            // Areas count from 0, so 2 * i gives 0 and 2, the areas 1 and 3 of the row's name.
            // With four active areas neither is cut.
            patterns[i].setStaticArea(2 * i);
        }
        s.encoderInputSetting()->setPatterns(patterns);
        s.encoderInputSetting()->setInputPattern(2);
    }) << ButtonStates { true, false, true, true } << Lamps("NDNE");
}

void TestFunctionSettingWindow::buttonRulesAndLamps()
{
    QFETCH(Setup, setup);
    QFETCH(ButtonStates, enabled);
    QFETCH(Lamps, lamps);
    FunctionSettingWindow window;
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    setup(settings);
    window.setSensorSettings(&settings);

    // The pages stand in the order of ButtonStates and Lamps, because the loop uses one index for
    // all three.
    const struct
    {
        FunctionSettingWindowPageEnum page;
        const char *icon;
    } checked[] = { { InterlockPage, "interlockIcon" },
                    { MutingPage, "mutingIcon" },
                    { AreaSequencePage, "areaSequenceIcon" },
                    { EncoderPage, "encoderIcon" } };
    for (int i = 0; i < 4; ++i) {
        const QPushButton *button = window.button(checked[i].page);
        QCOMPARE(button->isEnabled(), enabled.at(i));
        // Just 'E' and 'N' are told apart here; another letter in a row is taken as disabled, so a
        // typing mistake reads as 'D'.
        const QString lamp = lamps.at(i) == QLatin1Char('E') ? QStringLiteral("FunctionLampEnable")
            : lamps.at(i) == QLatin1Char('N')                ? QStringLiteral("FunctionLampNone")
                                              : QStringLiteral("FunctionLampDisable");
        QVERIFY2(buttonIcon(button) == composedIcon(QLatin1String(checked[i].icon), lamp),
                 checked[i].icon);
    }
    // These three pages must stay open in each row, and the reference button keeps its "not in
    // use" lamp whatever is loaded.
    for (FunctionSettingWindowPageEnum page : { GeneralPage, SensingPage, ReferencePage })
        QVERIFY(window.button(page)->isEnabled());
    QVERIFY(buttonIcon(window.button(ReferencePage))
            == composedIcon(QStringLiteral("referenceIcon"), QStringLiteral("FunctionLampNone")));
}

void TestFunctionSettingWindow::marksFollowThePageOnShow()
{
    FunctionSettingWindow window;
    QSignalSpy colors(&window, &FunctionSettingWindow::changeFunctionSettingColor);
    // Sensing is put on show and the signals of that step are dropped, so the counts below belong
    // to the changes emitted next.
    window.openPage(SensingPage);
    colors.clear();

    emit window.tab(SensingPage)->forceChangeSettings();
    QCOMPARE(colors.count(), 0);
    QCOMPARE(window.button(SensingPage)->styleSheet(), QStringLiteral("background-color: none;"));

    emit window.tab(InterlockPage)->forceChangeSettings();
    QCOMPARE(window.button(InterlockPage)->styleSheet(),
             QStringLiteral("background-color: yellow;"));
    QCOMPARE(colors.count(), 1);
    QCOMPARE(colors.last().at(0).value<FunctionSettingWindowPageEnum>(), InterlockPage);
    QCOMPARE(colors.last().at(1).toString(), QStringLiteral("background-color: yellow;"));

    window.button(InterlockPage)->click();
    QCOMPARE(window.currentPage(), int(InterlockPage));
    QCOMPARE(window.button(InterlockPage)->styleSheet(), QStringLiteral("background-color: none;"));
    QCOMPARE(colors.last().at(1).toString(), QStringLiteral("background-color: none;"));

    emit window.tab(MutingPage)->forceChangeSettings();
    colors.clear();
    // One signal comes for each of the seven pages, marked or not; at this point Muting is the one
    // that has a mark.
    window.resetFunctionButtonColors();
    QCOMPARE(colors.count(), 7);
    QCOMPARE(window.button(MutingPage)->styleSheet(), QStringLiteral("background-color: none;"));
}

void TestFunctionSettingWindow::openPageOfAFreshWindow()
{
    FunctionSettingWindow window;
    QSignalSpy colors(&window, &FunctionSettingWindow::changeFunctionSettingColor);
    // -1 is no page, so the window stays where it is, on General when new, and announces no change
    // of colour.
    window.openPage(FunctionSettingWindowPageEnum(-1));
    QCOMPARE(window.currentPage(), int(GeneralPage));
    QCOMPARE(colors.count(), 0);

    // After a close the page on show is kept.
    window.openPage(EncoderPage);
    window.show();
    QSignalSpy closing(&window, &FunctionSettingWindow::windowCloseSignal);
    window.close();
    QCOMPARE(closing.count(), 1);
    window.openPage(FunctionSettingWindowPageEnum(-1));
    QCOMPARE(window.currentPage(), int(EncoderPage));
}

void TestFunctionSettingWindow::signalsDuringLoadingStartNothing()
{
    FunctionSettingWindow window;
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.sensingSetting()->setActiveAreas(3);
    // Tabs that report changes from inside their load.
    auto *product = window.findChild<ProductInformationWidget *>();
    QVERIFY(product);
    // The sensing tab is the context object, so the connection ends with it. The load itself makes
    // the product id change, and the lambda then sends three change signals in the middle of
    // setSensorSettings(), when none of them may start a cycle.
    connect(product, &ProductInformationWidget::actualProductIdChanged, window.tab(SensingPage),
            [&window] {
                ISensorSettingWidget *tab = window.tab(SensingPage);
                emit tab->changeDependenceSettings();
                emit tab->updatePinAssign();
                emit tab->changeDependenceAreaSettings();
            });
    QSignalSpy areaNotices(&window, &FunctionSettingWindow::changeDependenceAreaSettings);
    window.setSensorSettings(&settings);
    // Kept for its address alone: the second load replaces this copy, so the pointer is compared
    // afterwards and not followed.
    SafetySensorSettings *preview = window.pinAssignWidget()->sensorSettings();

    window.setSensorSettings(&settings);
    // A cycle would have reset the live settings to one area; only the load's own refresh ran.
    QCOMPARE(settings.sensingSetting()->activeAreas(), 3);
    QCOMPARE(areaNotices.count(), 0);
    QVERIFY(window.pinAssignWidget()->sensorSettings() != preview);

    // Outside loading the same signal reaches the owner.
    emit window.tab(SensingPage)->changeDependenceAreaSettings();
    QCOMPARE(areaNotices.count(), 1);
}

void TestFunctionSettingWindow::cycleKeepsActiveAreasOfEtherCatModels_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("areasAfterCycle");
    // The settings hold 4 areas and the page shows 6, so the result tells which side won: VN takes
    // the 6 from the page, the other two keep their 4.
    QTest::newRow("VN") << 0 << 6;
    QTest::newRow("RTV") << 1 << 4;
    QTest::newRow("RTVQ") << 3 << 4;
}

void TestFunctionSettingWindow::cycleKeepsActiveAreasOfEtherCatModels()
{
    QFETCH(int, model);
    QFETCH(int, areasAfterCycle);
    ShippedCatalogueModel catalogue(model);
    QCOMPARE(PluginsManager::instance()->currentModel(), model);

    FunctionSettingWindow window;
    window.setFirmwareProfile(PluginsManager::instance()->currentProfile());
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.sensingSetting()->setActiveAreas(4);
    settings.generalSetting()->setProductID(QStringLiteral("kept"));
    window.setSensorSettings(&settings);
    // The sensing page shows another count; only the hard-wired models take it.
    window.tab(SensingPage)
        ->findChild<QSpinBox *>(QStringLiteral("areaDefinedCountSpinBox"))
        ->setValue(6);
    // Starts a save and reload of the settings by hand. The settings object is built as VN in each
    // row, so the different results come from the catalogue's model and its profile.
    emit window.tab(SensingPage)->changeDependenceSettings();
    QCOMPARE(settings.sensingSetting()->activeAreas(), areasAfterCycle);
    QCOMPARE(settings.generalSetting()->productID(), QStringLiteral("kept"));
}

void TestFunctionSettingWindow::pinRefreshUsesAScratchCopy()
{
    FunctionSettingWindow window;
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.generalSetting()->setUserName(QStringLiteral("operator"));
    window.setSensorSettings(&settings);
    // A QPointer turns null when its object is deleted, which lets the test see that a refresh
    // frees the copy it replaces.
    QPointer<SafetySensorSettings> first = window.pinAssignWidget()->sensorSettings();
    QVERIFY(first && first != &settings);

    // Written past the window, so the pages still hold "operator". The new copy is filled from the
    // pages and must show that name, while the live settings keep the changed one; a refresh that
    // saved into them would overwrite it.
    settings.generalSetting()->setUserName(QStringLiteral("changed behind the window"));
    emit window.tab(GeneralPage)->updatePinAssign();
    SafetySensorSettings *second = window.pinAssignWidget()->sensorSettings();
    QVERIFY(second != &settings);
    QVERIFY(first.isNull());
    QCOMPARE(second->generalSetting()->userName(), QStringLiteral("operator"));
    QCOMPARE(settings.generalSetting()->userName(), QStringLiteral("changed behind the window"));
}

void TestFunctionSettingWindow::shippedEtherCatCataloguesUseTheWindow()
{
    ShippedCatalogueModel catalogue(1);
    for (int model : { 1, 3 }) {
        catalogue.select(model);
        const QJsonObject definition = PluginsManager::instance()->settingEditionModel();
        QVERIFY(definition.value(QStringLiteral("m_isUseFunctionSettingWindow")).toBool());
        FunctionSettingWindow window;
        window.applyDefinition(definition, PluginsManager::instance()->currentProfile());
        auto *general
            = window.tab(GeneralPage)->findChild<QTabWidget *>(QStringLiteral("generalTabWidget"));
        // Product information and UDP: the sensor keeps no Ethernet settings.
        QCOMPARE(general->count(), 2);
        SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
        settings.ipAddressSetting()->setTCPReTransmissonTime(150);
        settings.udpCommunicationSetting()->setCommunicationData(
            UdpCommunicationSetting::StatusDistance_AR02);
        settings.referenceMonitorSetting()->setResponseTime(
            ReferenceMonitorSetting::ActiveResponseTime);
        window.setSensorSettings(&settings);
        // The save goes to a second object, so the communication data and response time found
        // there have passed through the pages. In the loaded object they would be present in any
        // case.
        SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
        window.saveSettings(&saved);
        // Neither window offers a retransmission time: the default is saved.
        QCOMPARE(saved.ipAddressSetting()->tcpReTransmissionTime(), 200);
        QCOMPARE(saved.udpCommunicationSetting()->communicationData(),
                 UdpCommunicationSetting::StatusDistance_AR02);
        QCOMPARE(saved.referenceMonitorSetting()->responseTime(),
                 ReferenceMonitorSetting::ActiveResponseTime);
    }
}

// An RTV's pin table, shown beside the pages: a visit to the Encoder page that refreshes it
// (as ticking its check box does) leaves the pin column over the table's whole width, so
// "+24V DC" stays on one line.
void TestFunctionSettingWindow::pinTableKeepsItsWidthAfterTheEncoderPage()
{
    ShippedCatalogueModel catalogue(1);
    FunctionSettingWindow window;
    window.applyDefinition(PluginsManager::instance()->settingEditionModel(),
                           PluginsManager::instance()->currentProfile());
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    window.setSensorSettings(&settings);
    // The window needs a fixed size and must really be exposed, because column widths are not
    // settled until the layout has run.
    window.resize(1100, 640);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *pins = window.pinAssignWidget()->findChild<QTableWidget *>("pinInformationTable");
    QVERIFY(pins && pins->isVisible());
    QCOMPARE(pins->item(0, 1)->text().trimmed(), QStringLiteral("+24V DC"));
    // Measures afresh on each call. The viewport is the room left for cells, without frame and
    // scroll bars, and the two columns must fill it to the pixel.
    const auto wholeWidth = [pins] {
        return pins->columnWidth(0) + pins->columnWidth(1) == pins->viewport()->width();
    };
    QVERIFY(wholeWidth());
    // Kept because the sum alone could still be right after width had moved from one column to the
    // other. A changed row height would point to text that has wrapped.
    const int pinColumn = pins->columnWidth(1);
    const int rowHeight = pins->rowHeight(0);

    window.openPage(EncoderPage);
    emit window.tab(EncoderPage)->updatePinAssign();
    window.openPage(GeneralPage);
    // Lets waiting layout and resize events run, so that the final widths are measured.
    QCoreApplication::processEvents();
    QVERIFY(wholeWidth());
    QCOMPARE(pins->columnWidth(1), pinColumn);
    QCOMPARE(pins->rowHeight(0), rowHeight);
}

VAROLAN_TEST(TestFunctionSettingWindow)
#include "tst_functionsettingwindow.moc"
