#include "edition/functionpagefields.h"

#include "areaedit/areaeditionwidget.h"
#include "functionpages/functionselector.h"
#include "functionpages/generalsettingwidget.h"
#include "settings/safetysensorsettings.h"

#include <type_traits>

using SafetyData::SafetySensorSettings;

// Named: the unity build puts this file beside others with helpers of their own.
namespace FunctionPageRows {
using Settings = SafetySensorSettings;
using Page = EditionPageView;
// Interlock, muting and EDM entries the page shows; later entries keep their values.
constexpr int OutputEntries = 5;

// A setting of one group taken from a getter of the function page (or of one of its bases).
template<class G, class A, class V, class C>
FunctionPageField field(const QString &name, G *(Settings::*group)() const, void (G::*set)(A),
                        V (C::*get)() const, bool shownForRtv = true)
{
    return { name, shownForRtv, [group, set, get](const Page &page, Settings &s) {
                ((s.*group)()->*set)(static_cast<std::decay_t<A>>((page.functions->*get)()));
            } };
}

// A setting of one protection output's entry taken from the page's getter of that output.
template<class G, class A, class V, class C>
FunctionPageField entry(const QString &name, int index,
                        G *(Settings::*group)(const ProtectionType &) const, void (G::*set)(A),
                        V (C::*get)(ProtectionType) const, bool shownForRtv = true)
{
    return { name.arg(index), shownForRtv, [index, group, set, get](const Page &page, Settings &s) {
                if (G *setting = (s.*group)(index))
                    (setting->*set)(static_cast<std::decay_t<A>>((page.functions->*get)(index)));
            } };
}

// A row whose value needs more than one getter, or that the page computes.
FunctionPageField computed(const QString &name,
                           std::function<void(const Page &, Settings &)> collect,
                           bool shownForRtv = true)
{
    return { name, shownForRtv, std::move(collect) };
}

// Written only while the page uses the third and fourth encoder inputs.
template<class V, class C>
FunctionPageField fourInputField(const QString &name, void (EncoderInputSetting::*set)(int),
                                 V (C::*get)() const)
{
    return computed(name, [set, get](const Page &page, Settings &s) {
        if (page.functions->isEncoderInput34Checked())
            (s.encoderInputSetting()->*set)((page.functions->*get)());
    });
}

// The sensing, laser-off, auxiliary output and display rows.
QVector<FunctionPageField> sensingRows()
{
    using F = FunctionSelector;
    using SS = SensingSetting;
    return {
        field("minimum detection width", &Settings::sensingSetting, &SS::setMinimumDetectionWidth,
              &F::minDetectWidth),
        // The areas written are the area page's: the count follows them, as in the window.
        computed("active areas",
                 [](const Page &page, Settings &s) {
                     s.sensingSetting()->setActiveAreas(page.areas->areaCount());
                 }),
        field("area input delay", &Settings::sensingSetting, &SS::setAreaInputDelay,
              &F::areaInputDelayIndex),
        field("auxiliary output 1", &Settings::sensingSetting, &SS::setAuxOutput1,
              &F::auxiliaryOutput1),
        field("auxiliary output 2", &Settings::sensingSetting, &SS::setAuxOutput2,
              &F::auxiliaryOutput2),
        field("contamination warning", &Settings::sensingSetting, &SS::setContamiWarningValue,
              &F::contamiWarningIndex),
        field("input mode", &Settings::sensingSetting, &SS::setInputModeType, &F::inputModeType),
        field("interlock hardware inputs", &Settings::sensingSetting,
              &SS::setInterlockHardwareInputUsed, &F::interlockHWChecked),
        field("muting hardware inputs", &Settings::sensingSetting, &SS::setMutingHardwareInputUsed,
              &F::mutingHWChecked),
        field("laser off", &Settings::laserOffModeSetting, &LaserOffModeSetting::setEnabled,
              &F::isLaserOffChecked),
        // The area page's row of the laser-off area is one above its stored number.
        computed("laser off area",
                 [](const Page &page, Settings &s) {
                     LaserOffModeSetting *laserOff = s.laserOffModeSetting();
                     laserOff->setAreaNumber(
                         laserOff->enabled() ? qMax(0, page.areas->noLaserAreaNumber() - 1) : 0);
                 }),
        // Dual protection takes the outputs of both warnings.
        computed("dual protection",
                 [](const Page &page, Settings &s) {
                     AuxiliarySetting *auxiliary = s.auxiliarySetting();
                     const bool dual = page.functions->isDualProtectionChecked();
                     auxiliary->setDualProtectionEnabled(dual);
                     auxiliary->setWarning1Enabled(!dual);
                     auxiliary->setWarning2Enabled(!dual);
                 }),
        field("muting output", &Settings::auxiliarySetting, &AuxiliarySetting::setMutingEnabled,
              &F::isMutingChecked),
        field("upside-down display", &Settings::nanoSegDisplaySetting,
              &NanoSegDisplaySetting::setEnabled, &F::isUpsideDownChecked),
    };
}

// Each output's EDM and interlock entries, the reference monitor, each output's muting entry.
void addOutputRows(QVector<FunctionPageField> &rows)
{
    using F = FunctionSelector;
    for (int i = 0; i < OutputEntries; ++i) {
        rows << entry("EDM %1", i, &Settings::edmSetting, &EDMSetting::setEnabled, &F::isEDMChecked,
                      false)
             << entry("EDM %1 on delay", i, &Settings::edmSetting, &EDMSetting::setOnDelay,
                      &F::edmOnDelayIndex, false)
             << entry("EDM %1 off delay", i, &Settings::edmSetting, &EDMSetting::setOffDelay,
                      &F::edmOffDelayIndex, false);
    }
    for (int i = 0; i < OutputEntries; ++i) {
        using I = InterlockSetting;
        rows << computed(QStringLiteral("interlock %1").arg(i),
                         [i](const Page &page, Settings &s) {
                             if (I *interlock = s.interlockSetting(i))
                                 interlock->setEnabled(
                                     page.functions->isInterlockChecked()
                                     && page.functions->isInterlockProtectionChecked(i));
                         })
             << entry("interlock %1 restart mode", i, &Settings::interlockSetting,
                      &I::setStartRestartMode, &F::startRestartMode)
             << entry("interlock %1 delay", i, &Settings::interlockSetting, &I::setDelay,
                      &F::interlockDelayIndex)
             << entry("interlock %1 communication error", i, &Settings::interlockSetting,
                      &I::setCommunicationError, &F::isCommunicationErrorChecked)
             << entry("interlock %1 error restart mode", i, &Settings::interlockSetting,
                      &I::setCommErrRestartMode, &F::commErrRestartMode);
    }
    rows << field("reference monitor", &Settings::referenceMonitorSetting,
                  &ReferenceMonitorSetting::setEnabled, &F::isReferenceMonitorChecked)
         << field("reference tolerance", &Settings::referenceMonitorSetting,
                  &ReferenceMonitorSetting::setTolerance, &F::referenceMonitorTolerance)
         << field("reference response time", &Settings::referenceMonitorSetting,
                  &ReferenceMonitorSetting::setResponseTime, &F::referenceResponseTime);
    for (int i = 0; i < OutputEntries; ++i) {
        using M = MutingSetting;
        rows << computed(QStringLiteral("muting %1").arg(i),
                         [i](const Page &page, Settings &s) {
                             if (M *muting = s.mutingSetting(i))
                                 muting->setEnabled(page.functions->isMutingChecked()
                                                    && page.functions->isMutingFunctionChecked(i));
                         })
             << entry("muting %1 input sequence", i, &Settings::mutingSetting, &M::setInputSequence,
                      &F::mutingInputSequence)
             << entry("muting %1 input time difference", i, &Settings::mutingSetting,
                      &M::setInputTimeDifference, &F::mutingInputInterval)
             << entry("muting %1 maximum period", i, &Settings::mutingSetting,
                      &M::setMaximumMutingPeriod, &F::maximumMutingPeriod)
             << entry("muting %1 maximum override period", i, &Settings::mutingSetting,
                      &M::setMaximumOverridePeriod, &F::maximumOverridePeriod);
    }
}

// The area sequence, master/slave and encoder rows.
void addLaterRows(QVector<FunctionPageField> &rows)
{
    using F = FunctionSelector;
    using E = EncoderInputSetting;
    using MS = MasterSlaveSetting;
    rows << field("area sequence", &Settings::areaSequenceSetting, &AreaSequenceSetting::setEnabled,
                  &F::isAreaSequenceChecked)
         << field("area sequence destinations", &Settings::areaSequenceSetting,
                  &AreaSequenceSetting::setDestination, &F::areaSequenceSetting)
         << field("master/slave", &Settings::masterSlaveSetting, &MS::setEnabled,
                  &F::isMasterSlaveChecked, false)
         << field("current device", &Settings::masterSlaveSetting, &MS::setCurrentDevice,
                  &F::currentDevice, false)
         << field("slave count", &Settings::masterSlaveSetting, &MS::setSlaveCount, &F::slaveCount,
                  false)
         << field("slave outputs used", &Settings::masterSlaveSetting, &MS::setSlaveOutputsUsed,
                  &F::isUseOssdOutputs, false)
         << field("slave OSSD sent", &Settings::masterSlaveSetting, &MS::setSendSlaveOssd,
                  &F::isSendSlaveOssdChecked, false)
         << field("VN compatible mode", &Settings::masterSlaveSetting,
                  &MS::setVNCompatibleModeEnabled, &F::isVNCompatibleModeChecked, false)
         << field("encoder input", &Settings::encoderInputSetting, &E::setEnabled,
                  &F::isEncoderInputChecked)
         << computed("encoder pulses",
                     [](const Page &page, Settings &s) {
                         s.encoderInputSetting()->setEncoderPulse(page.functions->encoderPulses());
                     })
         << field("encoder error tolerance", &Settings::encoderInputSetting, &E::setErrorTolerance,
                  &F::errorTolerance)
         << field("encoder error tolerance 3/4", &Settings::encoderInputSetting,
                  &E::setErrorTolerance34, &F::errorTolerance34)
         << field("encoder hardware input", &Settings::encoderInputSetting,
                  &E::setHardwareInputUsed, &F::isEncoderHWInputChecked)
         << field("encoder input E", &Settings::encoderInputSetting, &E::setInputEEnabled,
                  &F::isInputEChecked)
         // Set only when changed: setting them anew resets what depends on them.
         << computed("encoder patterns",
                     [](const Page &page, Settings &s) {
                         const QVector<EncoderPatternSetting> patterns
                             = page.functions->encoderPatternSettings();
                         if (patterns != s.encoderInputSetting()->patterns())
                             s.encoderInputSetting()->setPatterns(patterns);
                     })
         << field("encoder inputs 3 and 4", &Settings::encoderInputSetting, &E::setEncoder34Use,
                  &F::isEncoderInput34Checked)
         << field("encoder pattern count", &Settings::encoderInputSetting, &E::setInputPattern,
                  &F::encoderPatternCount)
         << fourInputField("encoder right side", &E::setRightSide, &F::rightSideEncoder)
         << fourInputField("encoder input 3 terminal", &E::setEncoder3Tarminal,
                           &F::inputCombination3)
         << fourInputField("encoder input 4 terminal", &E::setEncoder4Tarminal,
                           &F::inputCombination4)
         << fourInputField("encoder base line", &E::setBaseLine, &F::baseLine);
}

QVector<FunctionPageField> buildRows()
{
    QVector<FunctionPageField> rows = sensingRows();
    addOutputRows(rows);
    addLaterRows(rows);
    return rows;
}
} // namespace FunctionPageRows

const QVector<FunctionPageField> &FunctionPageFields::rows()
{
    static const QVector<FunctionPageField> table = FunctionPageRows::buildRows();
    return table;
}

void FunctionPageFields::collect(const EditionPageView &pages,
                                 SensorTypeInformation::SensorModel model,
                                 SafetySensorSettings &settings)
{
    pages.general->collectSettings(settings);
    const bool rtv = model == SensorTypeInformation::RTV;
    for (const FunctionPageField &row : rows()) {
        if (row.shownForRtv || !rtv)
            row.collect(pages, settings);
    }
}
