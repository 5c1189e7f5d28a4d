/*
 * Tests the checks a configuration page makes before it enters a step, and how it corrects
 * settings the chosen firmware does not keep. Each test creates a ScriptedPrompter, which records
 * the warnings, and then a CheckedPage, which selects a VN model in the shared PluginsManager;
 * settings built afterwards take their profile from there. The main test is driven by a table: a
 * Fault tells what to put wrong, in a settings object, in the drawn areas or on the pages
 * themselves. The step is then tried, and the warning, its details and the step bar are compared.
 * The remaining tests cover the resolution warning, corrections and their report, and what the
 * page keeps or collects.
 */
#include "../sheets/areasheettesting.h"
#include "scriptedprompter.h"
#include "testregistry.h"

#include "areaedit/areaeditionwidget.h"
#include "areaedit/areaview.h"
#include "areaedit/regionview.h"
#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "edition/sensoreditionwidget.h"
#include "functionpages/functionselector.h"
#include "functionpages/generalsettingwidget.h"
#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QStackedWidget>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {
// The warnings are compared character by character, line breaks included, so any change of wording
// on the page has to be repeated in these texts.
const QString ethernetText = QStringLiteral(
    "Ethernet information is invalid.\n"
    "Ethernet information should be properly configured before proceeding to next step.\n"
    "Hints:\n  - Each field should not contain \"0.0.0.0\".\n"
    "  - Subnet mask has to be contiguous.\n"
    "  - IP address and default gateway should be distinct.\n"
    "  - IP address and default gateway should be in the same local network.");
const QString udpText
    = QStringLiteral("UDP setting is invalid.\n"
                     "UDP setting should be properly configured before proceeding to next step.\n"
                     "Hints:\n  - Each field should not contain \"0.0.0.0\".");
// The area sequence warning, naming the rows (as the page labels them) to correct.
QString sequenceText(const char *rows)
{
    return QStringLiteral("Area sequence setting is incomplete.\n"
                          "Area sequence must be configured with at least one checkmark in each "
                          "row.\nNo area may follow these areas: %1.\nPlease check the "
                          "configuration.")
        .arg(QLatin1String(rows));
}
const QString areaText
    = QStringLiteral("Area configuration is incomplete.\n"
                     "All areas should be properly configured before proceeding to next step.");

// `where` adds a line that names the pattern at fault; null leaves that line out altogether. Both
// parts go in with a single arg() call, so a percent sign in the first is not taken for a
// placeholder.
QString encoderText(const char *detail, const char *where = nullptr)
{
    return QStringLiteral("Encoder input setting is incomplete.\n%1\n%2Please check the "
                          "configuration.")
        .arg(QLatin1String(detail), where ? QLatin1String(where) + QLatin1Char('\n') : QString());
}

// Bars as the test reads them: the checked step and which later steps are open.
QString barState(const SensorEditionWidget &page)
{
    // Gives for example "Area | confirm". A checked Detailed or Transmit step is not asked for and
    // would read as "none".
    const ArrowProcessWidget *bar = page.stepBar();
    QString checked = QStringLiteral("none");
    if (bar->isGeneralChecked())
        checked = QStringLiteral("General");
    else if (bar->isFunctionChecked())
        checked = QStringLiteral("Function");
    else if (bar->isAreaChecked())
        checked = QStringLiteral("Area");
    else if (bar->isConfirmChecked())
        checked = QStringLiteral("Confirm");
    QStringList open;
    for (const char *name : { "detailedButton", "confirmButton", "transmitButton" }) {
        // A button that is not found counts as closed.
        const auto *button = bar->findChild<QAbstractButton *>(QLatin1String(name));
        if (button && button->isEnabled())
            open << QString::fromLatin1(name).remove(QStringLiteral("Button"));
    }
    // With no later step open the text ends in a space, as in "General | ", and the expected
    // strings are written the same way.
    return checked + QStringLiteral(" | ") + open.join(QLatin1Char(' '));
}

// The index changes when another step's page is shown, so comparing it before and after an attempt
// tells whether the step was entered.
int stackPage(const SensorEditionWidget &page)
{
    return page.findChild<QStackedWidget *>(QStringLiteral("stackedDisplay"))->currentIndex();
}

EncoderSpeedArgs band(long from, long to, int area)
{
    return EncoderSpeedArgs(from, to, area);
}

EncoderPatternSetting staticPattern(int area)
{
    // The limits of -2000 and 2000 lie well outside the speed ranges the warnings name, so this
    // pattern raises no speed warning unless a row moves a limit.
    EncoderPatternSetting pattern;
    pattern.setType(StaticInput);
    pattern.setStaticArea(area);
    pattern.setIndepend1_or_Static12_FromSpeed_2Input(-2000);
    pattern.setIndepend1_or_Static12_ToSpeed_2Input(2000);
    return pattern;
}

// A pattern switching areas by speed bands (two inputs).
EncoderPatternSetting bandPattern(const QList<int> &areas,
                                  const QVector<EncoderSpeedArgs> &speeds = {})
{
    EncoderPatternSetting pattern;
    pattern.setType(EncoderInput);
    // Without speeds the pattern keeps the bands it was constructed with, which the rows on
    // duplicate areas and on the static limit rely on.
    if (!speeds.isEmpty())
        pattern.setSpeeds(speeds);
    pattern.setSelectAreas(areas);
    return pattern;
}

// A pattern switching areas over the grid of four inputs.
EncoderPatternSetting gridPattern(const QVector<QVector<EncoderSpeedArgs>> &grid,
                                  const QVector<EncoderSpeedArgs> &speeds = {})
{
    EncoderPatternSetting pattern;
    pattern.setType(EncoderInput);
    // The grid is read when encoders 3 and 4 are in use, so the faults that use this pattern also
    // call setEncoder34Use(true).
    pattern.setSelectAreas4InputList(grid);
    if (!speeds.isEmpty())
        pattern.setSpeeds4Input(speeds);
    return pattern;
}

// A zone whose outline runs far beyond what the sensor can watch.
void drawBeyondReach(AreaObject &area, RegionType::RegionTypeEnum type)
{
    area.setRegionsCount(type, 1);
    // Index 0 is the zone just made by the count of 1. A failed QVERIFY returns from this helper
    // alone, and the calling test is still marked as failed.
    auto *zone = dynamic_cast<RegionObject *>(area.sharedRegionAt(0).data());
    QVERIFY(zone);
    const QVector<QPointF> points { QPointF(-30000, 30000), QPointF(0, 40000),
                                    QPointF(30000, 30000) };
    // Places the three points on steps 100, 200 and 300. These are the numbers that come back in
    // the expected details as "[100 - 100]", "[200 - 200]" and "[300 - 300]".
    for (int k = 0; k < points.size(); ++k) {
        RegionPoint &step = zone->pointRef(100 * (k + 1));
        step.setPoint(points.at(k));
        step.setVertex(true);
    }
    // The vertex marks were set through references to the points, so the zone's list of vertex
    // indexes is renewed once all three are in place.
    zone->updateVertexIndexes();
}

// What each row puts wrong.
enum Fault {
    // The two faults ending in OnPages are entered through the widgets by the test itself, and the
    // two about reference areas are drawn. The others are put into the settings by
    // breakConfiguration().
    EthernetOnPages,
    SequenceOnPages,
    Udp,
    Sequence,
    NoEncoderPattern,
    PatternWithoutArea,
    DuplicateArea,
    SharedEncoderInputs,
    // Not a failure: this fault and SequenceAllAssignedAlone must let the step through without a
    // warning.
    SharedInputsOfSlave,
    WideDeadBand,
    NarrowDeadBand,
    BothDeadBands,
    StaticLimitInDeadBand,
    ReferenceAreaOnly,
    ReferenceAndSecondArea,
    EthernetGiven,
    SequenceAllAssignedAlone
};

// Changes just the settings object and leaves the page alone, which suits the steps tried through
// refuseStep(), as that is given these settings.
void breakConfiguration(SafetySensorSettings &s, Fault fault)
{
    EncoderInputSetting *encoder = s.encoderInputSetting();
    switch (fault) {
    case Udp:
        s.udpCommunicationSetting()->setIpAddress(QStringLiteral("0.0.0.0"));
        break;
    case Sequence: {
        s.areaSequenceSetting()->setEnabled(true);
        // The row made with 2 gets no destination while the sequence is enabled, so the warning
        // names row 2.
        s.areaSequenceSetting()->setDestination(
            { AreaSequenceDestination(nullptr, 1, { 2 }), AreaSequenceDestination(nullptr, 2) });
        break;
    }
    case EthernetGiven:
        // Address and gateway become equal, which breaks the rule that they should be distinct.
        s.ipAddressSetting()->setDefaultGateway(s.ipAddressSetting()->ipAddress());
        break;
    case SequenceAllAssignedAlone:
        // A row "all assigned" with no other area to list: any area may follow, none is left
        // out.
        s.areaSequenceSetting()->setEnabled(true);
        s.areaSequenceSetting()->setDestination({ AreaSequenceDestination(nullptr, 0, {}, true) });
        break;
    case NoEncoderPattern:
        encoder->setEnabled(true);
        // A static pattern does not count as an encoder input pattern, so the list is not empty
        // and the check still fails.
        encoder->setPatterns({ staticPattern(1) });
        break;
    case PatternWithoutArea:
        encoder->setEnabled(true);
        encoder->setEncoder34Use(true);
        // One grid cell that names no area: the pattern exists, but nothing is assigned.
        encoder->setPatterns({ gridPattern({ { band(0, 0, EncoderPatternSetting::NoArea) } }) });
        break;
    case DuplicateArea:
        encoder->setEnabled(true);
        // The value 1 occurs twice. Areas are numbered from 0 here and from 1 in the warning,
        // which therefore speaks of area 2.
        encoder->setPatterns({ bandPattern({ 1, 2, 1 }) });
        break;
    // Takes on the shared inputs of the next case, then expects no warning: device 1 is a slave,
    // for which the same input on encoders 3 and 4 is accepted.
    case SharedInputsOfSlave:
        s.masterSlaveSetting()->setEnabled(true);
        s.masterSlaveSetting()->setCurrentDevice(1);
        Q_FALLTHROUGH();
    case SharedEncoderInputs:
        encoder->setEnabled(true);
        encoder->setEncoder34Use(true);
        encoder->setEncoder3Tarminal(EncoderInputSetting::USE_INPUT_E);
        encoder->setEncoder4Tarminal(EncoderInputSetting::USE_INPUT_E);
        encoder->setPatterns({ gridPattern({ { band(0, 0, 1) } }) });
        break;
    case WideDeadBand:
        encoder->setEnabled(true);
        // The limits 5 and 6, where the two bands meet, lie in the range from -10 to 9 that
        // applies to two inputs.
        encoder->setPatterns({ bandPattern({ 1, 2 }, { band(-2000, 5, 1), band(6, 2000, 2) }) });
        break;
    case NarrowDeadBand:
        encoder->setEnabled(true);
        encoder->setEncoder34Use(true);
        // With encoders 3 and 4 in use the range named is -9 to 9. Of the limits 100, 20, 19 and
        // -5 just the last falls into it.
        encoder->setPatterns(
            { gridPattern({ { band(0, 0, 1) } }, { band(100, 20, 1), band(19, -5, 2) }) });
        break;
    case BothDeadBands:
        encoder->setEnabled(true);
        // Differs from WideDeadBand in starting at 0 instead of -2000. The test first asserts that
        // checkSpeedRanges() gives 3 here, then expects the text of the wider range alone.
        encoder->setPatterns({ bandPattern({ 1, 2 }, { band(0, 5, 1), band(6, 2000, 2) }) });
        break;
    case StaticLimitInDeadBand: {
        // The second pattern's lower limit lies in the band, the first pattern is clear of it.
        EncoderPatternSetting slow = staticPattern(3);
        // Moves the lower limit from -2000 to 5, inside -10 to 9. As this pattern is second in the
        // list, the warning has to name pattern 2.
        slow.setIndepend1_or_Static12_FromSpeed_2Input(5);
        encoder->setEnabled(true);
        encoder->setPatterns({ bandPattern({ 1, 2 }), slow });
        break;
    }
    // The remaining faults are set on the pages or drawn into the areas by the test.
    default:
        break;
    }
    // Keeps the stored pattern count in step with the list, whichever case ran: 2 for
    // StaticLimitInDeadBand, 1 for the other encoder faults.
    encoder->setInputPattern(encoder->patterns().size());
}

// The configuration page of a VN line product on the general and function pages, its areas
// drawn so that every check but the one a row breaks passes.
struct CheckedPage
{
    CheckedPage()
    {
        // Has to come first, since currentProfile() on the next line answers for the model and
        // version selected here.
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VN, 7);
        const FirmwareProfile profile = PluginsManager::instance()->currentProfile();
        page.setSensor(&sensor);
        page.setProfile(profile);
        page.setVersionType(7, SensorTypeInformation::VN);
        page.updateSensorSettingsModel(profile.settingEditionModel());
        page.areaPage()->setActiveArea(2, false);
    }
    // Declared before the page, so it is destroyed after the page that was given its address.
    SafetySensor sensor;
    SensorEditionWidget page;
};
} // namespace

// Lets QtTest store a Fault in a data column. The macro specialises a Qt template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Fault)

// The checks before a step: each failure warns with its own text, the step is not entered and
// the step bar is put back where the user must correct the configuration.
class TestConfigurationChecks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before every data row, so numbers formatted with the default locale do not depend on
    // the machine. cleanup() goes back to the C locale.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    // The manager is shared by the whole program, so the model selected by these tests would
    // otherwise stay in force after them.
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void failedCheckRefusesTheStep_data();
    void failedCheckRefusesTheStep();
    void resolutionWarnedOncePerLevel();
    void unsupportedSettingsCorrectedAndReportedOnce();
    void checkWithoutCorrectionKeepsTheAreaPage();
    void hiddenValueIsCollectedAsThePageHoldsIt();
};

void TestConfigurationChecks::failedCheckRefusesTheStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<Fault>("fault");
    // An empty text means that the step must be accepted and nothing asked.
    QTest::addColumn<QString>("text");
    // Empty details or an empty bar leave that comparison out, so such a row makes no claim about
    // it.
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("bar");
    using W = SensorEditionWidget;
    const QString toGeneral = QStringLiteral("General | ");
    const QString toFunction = QStringLiteral("Function | ");
    // Confirm is open here because the bar opens it when the Area step is checked.
    const QString toArea = QStringLiteral("Area | confirm");

    QTest::newRow("Function: Ethernet on the pages")
        << int(W::Function) << EthernetOnPages << ethernetText << QString() << toGeneral;
    QTest::newRow("Area: Ethernet on the pages")
        << int(W::EditArea) << EthernetOnPages << ethernetText << QString() << toGeneral;
    QTest::newRow("Area: area sequence on the pages")
        << int(W::EditArea) << SequenceOnPages << sequenceText("1") << QString() << toFunction;
    // Same warning as for the pages above, but found in the collected settings handed to
    // refuseStep().
    QTest::newRow("Confirm: Ethernet")
        << int(W::Confirm) << EthernetGiven << ethernetText << QString() << toGeneral;
    QTest::newRow("Confirm: UDP") << int(W::Confirm) << Udp << udpText << QString() << toFunction;
    QTest::newRow("Confirm: area sequence")
        << int(W::Confirm) << Sequence << sequenceText("2") << QString() << toFunction;
    QTest::newRow("Confirm: no encoder pattern")
        << int(W::Confirm) << NoEncoderPattern
        << encoderText("Encoder input must be configured with at least one encoder input "
                       "pattern.")
        << QString() << toFunction;
    QTest::newRow("Confirm: encoder pattern without area")
        << int(W::Confirm) << PatternWithoutArea
        << encoderText("At least one area must be assigned to encoder input settings.",
                       "Encoder pattern 1 assigns no area.")
        << QString() << toFunction;
    QTest::newRow("Confirm: area used twice")
        << int(W::Confirm) << DuplicateArea
        << encoderText("Please assign area so that no area is used more than once.",
                       "Encoder pattern 1 selects area 2 more than once.")
        << QString() << toFunction;
    QTest::newRow("Confirm: encoders 3 and 4 on one input")
        << int(W::Confirm) << SharedEncoderInputs
        << encoderText("Encoders 3 and 4 must be assigned different inputs.") << QString()
        << toFunction;
    QTest::newRow("Confirm: area sequence row all assigned alone")
        << int(W::Confirm) << SequenceAllAssignedAlone << QString() << QString() << QString();
    QTest::newRow("Confirm: a slave shares its master's inputs")
        << int(W::Confirm) << SharedInputsOfSlave << QString() << QString() << QString();
    QTest::newRow("Confirm: speed in the wide dead band")
        << int(W::Confirm) << WideDeadBand
        << encoderText("Select velocity value outside of range from -10 to 9 [cm/sec].",
                       "Encoder pattern 1 holds a speed in this range.")
        << QString() << toFunction;
    QTest::newRow("Confirm: speed in the narrow dead band")
        << int(W::Confirm) << NarrowDeadBand
        << encoderText("Select velocity value outside of range from -9 to 9 [cm/sec].",
                       "Encoder pattern 1 holds a speed in this range.")
        << QString() << toFunction;
    QTest::newRow("Confirm: speed in both dead bands")
        << int(W::Confirm) << BothDeadBands
        << encoderText("Select velocity value outside of range from -10 to 9 [cm/sec].",
                       "Encoder pattern 1 holds a speed in this range.")
        << QString() << toFunction;
    QTest::newRow("Confirm: a static limit of the second pattern in the dead band")
        << int(W::Confirm) << StaticLimitInDeadBand
        << encoderText("Select velocity value outside of range from -10 to 9 [cm/sec].",
                       "Encoder pattern 2 holds a speed in this range.")
        << QString() << toFunction;
    // Shared by both rows below, since each of them draws the reference area beyond reach.
    const QString referenceLines = QStringLiteral(
        "Reference\n - Reference area should have at least 1 section with 0.75deg or 2 sections "
        "with 0.25deg each.\n");
    QTest::newRow("Confirm: only the reference area")
        << int(W::Confirm) << ReferenceAreaOnly << areaText << referenceLines << toArea;
    // Details are grouped by area, and each of the three lone steps drawn in area 2 gets a line of
    // its own.
    QTest::newRow("Detailed: reference and second area")
        << int(W::Detailed) << ReferenceAndSecondArea << areaText
        << referenceLines
            + QStringLiteral("Area 2\n"
                             " - Protection1 : [100 - 100] Steps should cover at least 2deg.\n"
                             " - Protection1 : [200 - 200] Steps should cover at least 2deg.\n"
                             " - Protection1 : [300 - 300] Steps should cover at least 2deg.\n")
        << toArea;
}

void TestConfigurationChecks::failedCheckRefusesTheStep()
{
    QFETCH(int, step);
    QFETCH(Fault, fault);
    QFETCH(QString, text);
    QFETCH(QString, details);
    QFETCH(QString, bar);
    ScriptedPrompter prompter;
    CheckedPage checked;
    SensorEditionWidget &page = checked.page;
    // Built after CheckedPage, because the profile comes from the model which that constructor
    // selects.
    SafetySensorSettings settings(nullptr, PluginsManager::instance()->currentProfile());
    breakConfiguration(settings, fault);
    // Makes sure the row really breaks both ranges; otherwise it would merely repeat the wide
    // range row.
    if (fault == BothDeadBands)
        QCOMPARE(settings.encoderInputSetting()->checkSpeedRanges(), 3);
    // The areas are valid as they come, unless the row draws some beyond reach.
    const QVector<QSharedPointer<AreaObject>> areas = page.allAreas();
    // Index 0 holds the reference area, so index 2 below is the one the details call "Area 2".
    if (fault == ReferenceAreaOnly || fault == ReferenceAndSecondArea)
        drawBeyondReach(*areas.at(0), RegionType::ReferenceRegionType);
    if (fault == ReferenceAndSecondArea)
        drawBeyondReach(*areas.at(2), RegionType::ProtectionRegionType);

    ArrowProcessWidget *stepBar = page.stepBar();
    bool refused = false;
    switch (fault) {
    case EthernetOnPages:
        // Function is entered before the address is changed, because that step checks the Ethernet
        // values too and would already refuse.
        if (step == SensorEditionWidget::EditArea)
            stepBar->setFunctionChecked(true, false);
        page.findChild<GeneralSettingWidget *>()->setIpAddress(QStringLiteral("192.168.0.1"));
        break;
    case SequenceOnPages:
        // Area 1 of the two active areas has no destination (the list names no row for it);
        // the list's empty row of area 3, beyond the active count, makes no row of the page.
        stepBar->setFunctionChecked(true, false);
        page.functionSelector()->setDefinedArea(2, false);
        page.functionSelector()->setAreaSequenceChecked(true);
        page.functionSelector()->setAreaSequenceSetting(
            { AreaSequenceDestination(nullptr, 1, { 2 }), AreaSequenceDestination(nullptr, 2) });
        break;
    default:
        break;
    }
    // Taken after the preparation above, which may itself have moved the page to Function.
    const int pageBefore = stackPage(page);
    if (step == SensorEditionWidget::Function) {
        // Function and Area are tried through the bar, with signals on, as a user would do. An
        // unchanged stack index means the step was refused.
        stepBar->setFunctionChecked(true, false);
        refused = stackPage(page) == pageBefore;
    } else if (step == SensorEditionWidget::EditArea) {
        stepBar->setAreaChecked(true, false);
        refused = stackPage(page) == pageBefore;
    } else {
        // The other steps are checked directly against the broken settings, and the result is true
        // when the step must not be entered.
        refused = page.refuseStep(SensorEditionWidget::ConfigurationType(step), &settings);
    }
    // Compares the complete list, so a second warning for the same fault fails the row as well.
    QCOMPARE(prompter.askedTexts(), text.isEmpty() ? QStringList() : QStringList { text });
    QCOMPARE(refused, !text.isEmpty());
    if (!details.isEmpty())
        QCOMPARE(prompter.asked().first().details, details);
    if (!bar.isEmpty())
        QCOMPARE(barState(page), bar);
}

void TestConfigurationChecks::resolutionWarnedOncePerLevel()
{
    ScriptedPrompter prompter;
    CheckedPage checked;
    const auto warning = [](int areas) {
        return QStringLiteral("Selecting the area count to %1 or more will decrease the drawing "
                              "resolution of all areas.\n"
                              "Contour of the area will appear blocky and the area shape may be "
                              "different than the intended area.\n"
                              "Verify areas carefully before writing to the sensor.")
            .arg(areas);
    };
    // The repeated 1 stays silent, 2 warns about 65 areas, and going down to 0 says nothing. The
    // last 1 warns again because the level rises anew, which makes three warnings out of five
    // signals.
    for (int type : { 1, 1, 2, 0, 1 })
        emit checked.page.areaPage()->resolutionChanged(type);
    QCOMPARE(prompter.askedTexts(), QStringList({ warning(33), warning(65), warning(33) }));
    QCOMPARE(prompter.asked().first().kind, IPrompter::Information);
}

void TestConfigurationChecks::unsupportedSettingsCorrectedAndReportedOnce()
{
    ScriptedPrompter prompter;
    CheckedPage checked;
    SensorEditionWidget &page = checked.page;
    // The VN firmware before 2.0 keeps no laser-off area.
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VN, 1);
    // The page works with the profile it was handed, so selecting another version in the manager
    // is not enough.
    page.setProfile(PluginsManager::instance()->currentProfile());
    page.setVersionType(1, SensorTypeInformation::VN);
    page.functionSelector()->setLaserOffMode(true);
    // Corrects the page without asking anything. What was changed is held back until
    // checkUnsupportedSettings() reports it.
    page.adjustUnsupportedSettings();
    QVERIFY(prompter.asked().isEmpty());
    QVERIFY(!page.functionSelector()->isLaserOffChecked());

    // Leaves General first, so that finding it active again below proves the report led the page
    // back there.
    page.stepBar()->setFunctionChecked(true, false);
    page.checkUnsupportedSettings();
    const QStringList lines = PluginsManager::instance()->unSupportChecker()->messages(
        AbstractCheckUnSupportSettings::LaserOffModeDisabled);
    // The expected lines come from the checker itself, so an empty list has to be ruled out before
    // the comparison means anything.
    QVERIFY(!lines.isEmpty());
    QCOMPARE(prompter.askedTexts(),
             QStringList { QStringLiteral("The connected sensor does not support the current "
                                          "setting.\n")
                           + lines.join(QLatin1Char('\n')) });
    QVERIFY(page.isGeneralEditionActive());
    QCOMPARE(stackPage(page), 0);
    // Reported once: nothing is pending any more.
    page.checkUnsupportedSettings();
    QCOMPARE(prompter.asked().size(), 1);
}

// Configuration mode entered again checks the configuration against the firmware rules: where
// they change nothing, the Area step keeps the editors it built and the undo history.
void TestConfigurationChecks::checkWithoutCorrectionKeepsTheAreaPage()
{
    ScriptedPrompter prompter;
    CheckedPage checked;
    SensorEditionWidget &page = checked.page;
    // Two areas, each with a protection and two warning zones, as a file or a read loads them.
    const AreaSheetTesting::SheetAreas areas(3, SensorTypeInformation::VN, 1, 2);
    page.setAllAreas(areas.areas());
    page.resize(1200, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Goes through the steps in turn, so that the Area page builds its editors before one is
    // picked up below.
    page.stepBar()->setFunctionChecked(true, false);
    page.stepBar()->setAreaChecked(true, false);
    QVERIFY(page.isAreaEditionPage());
    AreaView *view = page.areaPage()->areaView();
    // A QPointer becomes null when its widget is destroyed. A plain pointer could not tell the old
    // editor from a new one built at the same address.
    const QPointer<RegionView> editor = view->regionView(0);
    QVERIFY(editor);
    // An edit that can be undone: a rebuilt page would lose this entry from its history.
    view->area()->setComment(QStringLiteral("entrance"));
    QVERIFY(page.areaPage()->undoAction()->isEnabled());

    page.checkUnsupportedSettings(true);

    QVERIFY(prompter.asked().isEmpty());
    // Shows that the editor still lives; the next comparison shows that the view still uses it for
    // zone 0.
    QVERIFY(editor);
    QCOMPARE(view->regionView(0), editor.data());
    QCOMPARE(view->area()->comment(), QStringLiteral("entrance"));
    QVERIFY(page.areaPage()->undoAction()->isEnabled());
}

// A value the page cannot show is what its collection holds, before any check: the VN keeps no
// contamination warning level, and its pages hold the lowest; the silent rule then finds
// nothing to change and nothing to tell.
void TestConfigurationChecks::hiddenValueIsCollectedAsThePageHoldsIt()
{
    ScriptedPrompter prompter;
    CheckedPage checked;
    SensorEditionWidget &page = checked.page;
    SafetySensorSettings loaded(nullptr, PluginsManager::instance()->currentProfile());
    // Level 1 is a value the VN does not keep, so the page has to collect 0 in its place.
    loaded.sensingSetting()->setContamiWarningValue(1);
    page.loadSettings(&loaded);
    // Compared before the check runs, so the 0 is shown to come from loading and collecting and
    // not from a correction.
    QCOMPARE(page.collectSettings()->sensingSetting()->contamiWarning(), 0);

    page.checkUnsupportedSettings(true);

    QVERIFY(prompter.asked().isEmpty());
    QCOMPARE(page.collectSettings()->sensingSetting()->contamiWarning(), 0);
}

VAROLAN_TEST(TestConfigurationChecks)
#include "tst_configurationchecks.moc"
