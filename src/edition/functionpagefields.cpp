#include "edition/functionpagefields.h"

#include "areaedit/areaeditionwidget.h"
#include "functionpages/functionselector.h"
#include "functionpages/generalsettingwidget.h"
#include "settings/safetysensorsettings.h"

#include <type_traits>
#include <QSignalBlocker>

using SafetyData::SafetySensorSettings;

// Named: the unity build puts this file beside others with helpers of their own.
namespace FunctionPageRows {
using Settings = SafetySensorSettings;
using Page = EditionPageView;
using Shown = FunctionPageLoad;
using F = FunctionSelector;
// Interlock and muting entries the page shows; later entries keep their values.
constexpr int OutputEntries = 5;

// A setting of one group taken from a getter of the function page (or of one of its bases),
// shown on the page by another row.
template<class G, class SA, class PV, class PR>
FunctionPageField collectedField(const QString &name, G *(Settings::*group)() const,
                                 void (G::*write)(SA), PV (PR::*get)() const)
{
    FunctionPageField row { name, true, {}, {} };
    row.collect = [group, write, get](const Page &page, Settings &s) {
        ((s.*group)()->*write)(static_cast<std::decay_t<SA>>((page.functions->*get)()));
    };
    return row;
}

// A setting of one group bound to the function page's getter and setter.
template<class G, class SV, class SA, class PV, class PR, class PA, class PW>
FunctionPageField field(const QString &name, G *(Settings::*group)() const, SV (G::*read)() const,
                        void (G::*write)(SA), PV (PR::*get)() const, void (PW::*show)(PA),
                        bool shownForRtv = true)
{
    FunctionPageField row = collectedField(name, group, write, get);
    row.shownForRtv = shownForRtv;
    row.load = [group, read, show](const Shown &page, const Settings &s) {
        (page.functions->*show)(static_cast<std::decay_t<PA>>(((s.*group)()->*read)()));
    };
    return row;
}

// A setting of one protection output's entry bound to the page's getter and setter of that
// output; nothing happens for an entry the configuration does not have.
template<class G, class SV, class SA, class PV, class PR, class PA, class PW>
FunctionPageField entry(const QString &name, int index,
                        G *(Settings::*group)(const ProtectionType &) const, SV (G::*read)() const,
                        void (G::*write)(SA), PV (PR::*get)(ProtectionType) const,
                        void (PW::*show)(ProtectionType, PA), bool shownForRtv = true)
{
    FunctionPageField row { name.arg(index), shownForRtv, {}, {} };
    row.collect = [index, group, write, get](const Page &page, Settings &s) {
        if (G *setting = (s.*group)(index))
            (setting->*write)(static_cast<std::decay_t<SA>>((page.functions->*get)(index)));
    };
    row.load = [index, group, read, show](const Shown &page, const Settings &s) {
        if (const G *setting = (s.*group)(index))
            (page.functions->*show)(index, static_cast<std::decay_t<PA>>((setting->*read)()));
    };
    return row;
}

// A row whose value needs more than one getter or setter, or that the page computes; either
// direction may be empty.
FunctionPageField computed(const QString &name, FunctionPageField::Collect collect,
                           FunctionPageField::Load load, bool shownForRtv = true)
{
    return { name, shownForRtv, std::move(collect), std::move(load) };
}

// Written only while the page uses the third and fourth encoder inputs; shown with the whole
// encoder setting.
template<class V, class C>
FunctionPageField fourInputField(const QString &name, void (EncoderInputSetting::*set)(int),
                                 V (C::*get)() const)
{
    return computed(name,
                    [set, get](const Page &page, Settings &s) {
                        if (page.functions->isEncoderInput34Checked())
                            (s.encoderInputSetting()->*set)((page.functions->*get)());
                    },
                    {});
}

// The sensing, laser-off, dual protection and display rows, and the protection count that
// follows them.
QVector<FunctionPageField> sensingRows()
{
    using SS = SensingSetting;
    using LaserOff = LaserOffModeSetting;
    using Display = NanoSegDisplaySetting;
    return {
        field("minimum detection width", &Settings::sensingSetting, &SS::minimumDetectionWidth,
              &SS::setMinimumDetectionWidth, &F::minDetectWidth, &F::setMinDetectWidth),
        field("area input delay", &Settings::sensingSetting, &SS::areaInputDelay,
              &SS::setAreaInputDelay, &F::areaInputDelayIndex, &F::setAreaInputDelay),
        field("laser off", &Settings::laserOffModeSetting, &LaserOff::enabled,
              &LaserOff::setEnabled, &F::isLaserOffChecked, &F::setLaserOffMode),
        // The area page's row of the laser-off area is one above its stored number; the area
        // page shows it from the areas.
        computed("laser off area",
                 [](const Page &page, Settings &s) {
                     LaserOffModeSetting *laserOff = s.laserOffModeSetting();
                     laserOff->setAreaNumber(
                         laserOff->enabled() ? qMax(0, page.areas->noLaserAreaNumber() - 1) : 0);
                 },
                 {}),
        // Dual protection takes the outputs of both warnings.
        computed(
            "dual protection",
            [](const Page &page, Settings &s) {
                AuxiliarySetting *auxiliary = s.auxiliarySetting();
                const bool dual = page.functions->isDualProtectionChecked();
                auxiliary->setDualProtectionEnabled(dual);
                auxiliary->setWarning1Enabled(!dual);
                auxiliary->setWarning2Enabled(!dual);
            },
            [](const Shown &page, const Settings &s) {
                page.functions->resetDualProtect(s.auxiliarySetting()->dualProtectionEnabled());
            }),
        field("upside-down display", &Settings::nanoSegDisplaySetting, &Display::enabled,
              &Display::setEnabled, &F::isUpsideDownChecked, &F::setUpsideDownConfig),
        field("contamination warning", &Settings::sensingSetting, &SS::contamiWarning,
              &SS::setContamiWarningValue, &F::contamiWarningIndex, &F::setContamiWarningValue),
        // The entries of every output in use must be reachable before they are loaded; the
        // models but the RTV take their count from dual protection, now with its reactions.
        computed("protection outputs", {},
                 [](const Shown &page, const Settings &s) {
                     if (page.model != SensorTypeInformation::RTV)
                         page.functions->resetDualProtect(
                             s.auxiliarySetting()->dualProtectionEnabled());
                     page.functions->setProtectionCount(page.protectionCount);
                 }),
    };
}

// An output function (interlock, muting): its box, which with an entry's own switch turns the
// entry on; how the page shows an entry switched; its hardware inputs, one per output.
template<class G> struct OutputFunction
{
    using Entries = QList<G *> (Settings::*)() const;
    using Entry = G *(Settings::*)(const ProtectionType &) const;
    using Box = void (FunctionSettingsWriter::*)(bool, bool);
    using Checked = bool (FunctionSettingsReader::*)() const;
    using EntryChecked = bool (FunctionSettingsReader::*)(ProtectionType) const;
    using ShowEntry = void (*)(FunctionSelector &, int, bool);
    using InputsUsed = QList<bool> (SensingSetting::*)() const;
    using SetInputsUsed = void (SensingSetting::*)(QList<bool>);
    using InputsChecked = QList<bool> (FunctionSettingsReader::*)() const;
    using CheckInputs = void (FunctionSettingsWriter::*)(const QList<bool> &);

    OutputFunction(const QString &name, Entries entries, Entry entry, Box checkBox, Checked box,
                   EntryChecked entryOn, ShowEntry showEntry, InputsUsed inputsUsed,
                   SetInputsUsed setInputsUsed, InputsChecked inputsChecked,
                   CheckInputs checkInputs)
        : name(name),
          entries(entries),
          entry(entry),
          checkBox(checkBox),
          box(box),
          entryOn(entryOn),
          showEntry(showEntry),
          inputsUsed(inputsUsed),
          setInputsUsed(setInputsUsed),
          inputsChecked(inputsChecked),
          checkInputs(checkInputs)
    { }

    QString name;
    Entries entries;
    Entry entry;
    Box checkBox;
    Checked box;
    EntryChecked entryOn;
    ShowEntry showEntry;
    InputsUsed inputsUsed;
    SetInputsUsed setInputsUsed;
    InputsChecked inputsChecked;
    CheckInputs checkInputs;
};

// The rows of an output function: its box, ticked without its handler as the entries bring
// their own state; the entries, last output first, each output's switch and `fields`, then its
// auxiliary output choices renewed, as they follow the output's interlock and muting entries;
// then the function's hardware inputs.
template<class G>
void addEntries(QVector<FunctionPageField> &rows, const OutputFunction<G> &function,
                const std::function<QVector<FunctionPageField>(int)> &fields)
{
    rows << computed(function.name, {}, [function](const Shown &page, const Settings &s) {
        (page.functions->*function.checkBox)(
            FunctionPageFields::anyEntryEnabled((s.*function.entries)()), false);
    });
    for (int i = OutputEntries - 1; i >= 0; --i) {
        rows << computed(
            QStringLiteral("%1 %2").arg(function.name).arg(i),
            [i, function](const Page &page, Settings &s) {
                if (G *setting = (s.*function.entry)(i))
                    setting->setEnabled((page.functions->*function.box)()
                                        && (page.functions->*function.entryOn)(i));
            },
            [i, function](const Shown &page, const Settings &s) {
                if (const G *setting = (s.*function.entry)(i))
                    function.showEntry(*page.functions, i, setting->enabled());
            });
        rows << fields(i)
             << computed(QStringLiteral("%1 %2 auxiliary outputs").arg(function.name).arg(i), {},
                         [i, function](const Shown &page, const Settings &s) {
                             if ((s.*function.entry)(i))
                                 page.functions->updateAuxiliaryOutput(i);
                         });
    }
    rows << field(function.name + QStringLiteral(" hardware inputs"), &Settings::sensingSetting,
                  function.inputsUsed, function.setInputsUsed, function.inputsChecked,
                  function.checkInputs);
}

// The interlock rows.
void addInterlockRows(QVector<FunctionPageField> &rows)
{
    using I = InterlockSetting;
    using SS = SensingSetting;
    const OutputFunction<I> interlock(
        QStringLiteral("interlock"), &Settings::interlockSettings, &Settings::interlockSetting,
        &F::setInterlockChecked, &F::isInterlockChecked, &F::isInterlockProtectionChecked,
        [](FunctionSelector &page, int index, bool on) { page.changeInterlockEnabled(index, on); },
        &SS::interlockHardwareInputUsed, &SS::setInterlockHardwareInputUsed, &F::interlockHWChecked,
        &F::setInterlockHWChecked);
    addEntries(rows, interlock, [](int i) {
        return QVector<FunctionPageField> {
            entry("interlock %1 communication error", i, &Settings::interlockSetting,
                  &I::communicationError, &I::setCommunicationError,
                  &F::isCommunicationErrorChecked, &F::setCommunicationError),
            entry("interlock %1 restart mode", i, &Settings::interlockSetting, &I::startRestartMode,
                  &I::setStartRestartMode, &F::startRestartMode, &F::setStartRestartMode),
            entry("interlock %1 delay", i, &Settings::interlockSetting, &I::delay, &I::setDelay,
                  &F::interlockDelayIndex, &F::setInterlockDelay),
            entry("interlock %1 error restart mode", i, &Settings::interlockSetting,
                  &I::commErrRestartMode, &I::setCommErrRestartMode, &F::commErrRestartMode,
                  &F::setCommErrRestartMode),
        };
    });
}

// The reference monitor, the muting output and the muting rows.
void addReferenceAndMutingRows(QVector<FunctionPageField> &rows)
{
    using R = ReferenceMonitorSetting;
    using M = MutingSetting;
    FunctionPageField tolerance
        = field("reference tolerance", &Settings::referenceMonitorSetting, &R::tolerance,
                &R::setTolerance, &F::referenceMonitorTolerance, &F::setReferenceMonitorTolerance);
    // Through the largest tolerance first, so that a smaller one is always taken as a change.
    tolerance.load = [](const Shown &page, const Settings &s) {
        page.functions->setReferenceMonitorTolerance(100);
        page.functions->setReferenceMonitorTolerance(s.referenceMonitorSetting()->tolerance());
    };
    rows << field("reference monitor", &Settings::referenceMonitorSetting, &R::enabled,
                  &R::setEnabled, &F::isReferenceMonitorChecked, &F::setReferenceMonitorChecked)
         << tolerance
         << field("reference response time", &Settings::referenceMonitorSetting, &R::responseTime,
                  &R::setResponseTime, &F::referenceResponseTime, &F::setReferenceResponseTime);
    // The muting output follows the box, which the muting rows load.
    rows << computed("muting output",
                     [](const Page &page, Settings &s) {
                         s.auxiliarySetting()->setMutingEnabled(page.functions->isMutingChecked());
                     },
                     {});
    const auto showMuting = [](FunctionSelector &page, int index, bool on) {
        page.setEachMutingChecked(index, on);
        page.changeMutingEnabled(index, on);
    };
    const OutputFunction<M> muting(
        QStringLiteral("muting"), &Settings::mutingSettings, &Settings::mutingSetting,
        &F::setMutingChecked, &F::isMutingChecked, &F::isMutingFunctionChecked, showMuting,
        &SensingSetting::mutingHardwareInputUsed, &SensingSetting::setMutingHardwareInputUsed,
        &F::mutingHWChecked, &F::setMutingHWChecked);
    addEntries(rows, muting, [](int i) {
        return QVector<FunctionPageField> {
            entry("muting %1 input sequence", i, &Settings::mutingSetting, &M::inputSequence,
                  &M::setInputSequence, &F::mutingInputSequence, &F::setMutingInputSequence),
            entry("muting %1 input time difference", i, &Settings::mutingSetting,
                  &M::inputTimeDifference, &M::setInputTimeDifference, &F::mutingInputInterval,
                  &F::setMutingInputInterval),
            entry("muting %1 maximum period", i, &Settings::mutingSetting, &M::maximumMutingPeriod,
                  &M::setMaximumMutingPeriod, &F::maximumMutingPeriod, &F::setMaximumMutingPeriod),
            entry("muting %1 maximum override period", i, &Settings::mutingSetting,
                  &M::maximumOverridePeriod, &M::setMaximumOverridePeriod,
                  &F::maximumOverridePeriod, &F::setMaximumOverridePeriod),
        };
    });
}

// The EDM box and both entries: both switches before the delays, as the page enables the
// delays of the entries switched on.
void addEdmRows(QVector<FunctionPageField> &rows)
{
    using E = EDMSetting;
    rows << computed(
        "EDM", {},
        [](const Shown &page, const Settings &s) {
            const E *first = s.edmSetting(0);
            const E *second = s.edmSetting(1);
            if (first && second)
                page.functions->setEDMChecked(first->enabled() || second->enabled(), false);
        },
        false);
    for (int i = 0; i < SafetySensorSettings::EdmCount; ++i) {
        rows << computed(
            QStringLiteral("EDM %1").arg(i),
            [i](const Page &page, Settings &s) {
                if (E *edm = s.edmSetting(i))
                    edm->setEnabled(page.functions->isEDMChecked(i));
            },
            [i](const Shown &page, const Settings &s) {
                const E *edm = s.edmSetting(i);
                if (!edm)
                    return;
                if (i == 0)
                    page.functions->changeEDM1Enabled(edm->enabled());
                else
                    page.functions->changeEDM2Enabled(edm->enabled());
            },
            false);
    }
    for (int i = 0; i < SafetySensorSettings::EdmCount; ++i) {
        rows << entry("EDM %1 on delay", i, &Settings::edmSetting, &E::onDelay, &E::setOnDelay,
                      &F::edmOnDelayIndex, &F::setEDMOnDelay, false)
             << entry("EDM %1 off delay", i, &Settings::edmSetting, &E::offDelay, &E::setOffDelay,
                      &F::edmOffDelayIndex, &F::setEDMOffDelay, false);
    }
}

void addMasterSlaveRows(QVector<FunctionPageField> &rows)
{
    using MS = MasterSlaveSetting;
    rows << field("master/slave", &Settings::masterSlaveSetting, &MS::enabled, &MS::setEnabled,
                  &F::isMasterSlaveChecked, &F::setMasterSlaveChecked, false)
         << field("slave count", &Settings::masterSlaveSetting, &MS::slaveCount, &MS::setSlaveCount,
                  &F::slaveCount, &F::setSlaveCount, false)
         << field("current device", &Settings::masterSlaveSetting, &MS::currentDevice,
                  &MS::setCurrentDevice, &F::currentDevice, &F::setCurrentDevice, false)
         << field("slave outputs used", &Settings::masterSlaveSetting, &MS::slaveOutputsUsed,
                  &MS::setSlaveOutputsUsed, &F::isUseOssdOutputs, &F::setOwnOutputsUsed, false)
         << field("slave OSSD sent", &Settings::masterSlaveSetting, &MS::sendSlaveOssd,
                  &MS::setSendSlaveOssd, &F::isSendSlaveOssdChecked, &F::setSendSlaveOssdChecked,
                  false)
         << field("VN compatible mode", &Settings::masterSlaveSetting, &MS::vnCompatibleModeEnabled,
                  &MS::setVNCompatibleModeEnabled, &F::isVNCompatibleModeChecked,
                  &F::setVNCompatibleModeChecked, false);
}

// The encoder input with the input mode and the area count it depends on; the page shows the
// encoder setting whole, so only the first rows load.
void addEncoderRows(QVector<FunctionPageField> &rows)
{
    using E = EncoderInputSetting;
    const auto showEncoder = [](const Shown &page, const Settings &s) {
        page.functions->setEncoderInputSetting(s.encoderInputSetting());
    };
    rows << computed(
        "encoder input",
        [](const Page &page, Settings &s) {
            s.encoderInputSetting()->setEnabled(page.functions->isEncoderInputChecked());
        },
        showEncoder)
         << field("input mode", &Settings::sensingSetting, &SensingSetting::inputModeType,
                  &SensingSetting::setInputModeType, &F::inputModeType,
                  &F::setAreaSwitchingInputModeType)
         // The areas written are the area page's: the count follows them, as in the window.
         << computed(
                "active areas",
                [](const Page &page, Settings &s) {
                    s.sensingSetting()->setActiveAreas(page.areas->areaCount());
                },
                [](const Shown &page, const Settings &s) {
                    const int count = s.sensingSetting()->activeAreas();
                    page.functions->setDefinedArea(count, false);
                    page.functions->editFinishedAreaCountNotifi(count);
                })
         // Again after the area count: the encoder page fits its patterns to the count it is
         // given, and the patterns shown must be those loaded.
         << computed("encoder input after the area count", {},
                     [showEncoder](const Shown &page, const Settings &s) {
                         showEncoder(page, s);
                         page.functions->update4PatternSetting();
                     })
         << computed("encoder pulses",
                     [](const Page &page, Settings &s) {
                         s.encoderInputSetting()->setEncoderPulse(page.functions->encoderPulses());
                     },
                     {});
    // Collected only: shown with the whole encoder setting above.
    rows << collectedField("encoder error tolerance", &Settings::encoderInputSetting,
                           &E::setErrorTolerance, &F::errorTolerance)
         << collectedField("encoder error tolerance 3/4", &Settings::encoderInputSetting,
                           &E::setErrorTolerance34, &F::errorTolerance34)
         << collectedField("encoder hardware input", &Settings::encoderInputSetting,
                           &E::setHardwareInputUsed, &F::isEncoderHWInputChecked)
         << collectedField("encoder input E", &Settings::encoderInputSetting, &E::setInputEEnabled,
                           &F::isInputEChecked)
         // Set only when changed: setting them anew resets what depends on them.
         << computed("encoder patterns",
                     [](const Page &page, Settings &s) {
                         const QVector<EncoderPatternSetting> patterns
                             = page.functions->encoderPatternSettings();
                         if (patterns != s.encoderInputSetting()->patterns())
                             s.encoderInputSetting()->setPatterns(patterns);
                     },
                     {})
         << collectedField("encoder inputs 3 and 4", &Settings::encoderInputSetting,
                           &E::setEncoder34Use, &F::isEncoderInput34Checked)
         << collectedField("encoder pattern count", &Settings::encoderInputSetting,
                           &E::setInputPattern, &F::encoderPatternCount)
         << fourInputField("encoder right side", &E::setRightSide, &F::rightSideEncoder)
         << fourInputField("encoder input 3 terminal", &E::setEncoder3Tarminal,
                           &F::inputCombination3)
         << fourInputField("encoder input 4 terminal", &E::setEncoder4Tarminal,
                           &F::inputCombination4)
         << fourInputField("encoder base line", &E::setBaseLine, &F::baseLine);
}

// The area sequence, and the auxiliary outputs last: their choices follow every entry and
// function loaded before them.
void addLastRows(QVector<FunctionPageField> &rows)
{
    using A = AreaSequenceSetting;
    using SS = SensingSetting;
    rows << field("area sequence", &Settings::areaSequenceSetting, &A::isEnabled, &A::setEnabled,
                  &F::isAreaSequenceChecked, &F::setAreaSequenceChecked)
         << field("area sequence destinations", &Settings::areaSequenceSetting, &A::destination,
                  &A::setDestination, &F::areaSequenceSetting, &F::setAreaSequenceSetting)
         << field("auxiliary output 1", &Settings::sensingSetting, &SS::auxOutput1,
                  &SS::setAuxOutput1, &F::auxiliaryOutput1, &F::setAuxiliaryOutput1)
         << field("auxiliary output 2", &Settings::sensingSetting, &SS::auxOutput2,
                  &SS::setAuxOutput2, &F::auxiliaryOutput2, &F::setAuxiliaryOutput2);
}

QVector<FunctionPageField> buildRows()
{
    QVector<FunctionPageField> rows = sensingRows();
    addInterlockRows(rows);
    addReferenceAndMutingRows(rows);
    addEdmRows(rows);
    addMasterSlaveRows(rows);
    addEncoderRows(rows);
    addLastRows(rows);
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
        if (row.collect && (row.shownForRtv || !rtv))
            row.collect(pages, settings);
    }
}

void FunctionPageFields::load(const FunctionPageLoad &page, const SafetySensorSettings &settings)
{
    {
        // The page's own reactions between its editors run; its announcements stay inside.
        const QSignalBlocker quiet(page.functions);
        for (const FunctionPageField &row : rows()) {
            if (row.load)
                row.load(page, settings);
        }
    }
    // The wire table is the page's own: it follows what was loaded.
    page.functions->pinAssignTableChanged();
}
