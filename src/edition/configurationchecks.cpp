/*
 * Decides whether a configuration may go on to the next step or be saved, and words the warning
 * when it may not. A check takes its verdict from the configuration it is given or, without one,
 * from the pages handed to the constructor; on a failure it gathers the places to correct, shows
 * one warning and returns true. The encoder check walks a table whose rows pair a test on the
 * configuration with a test on the function page and the text both share. The one value that
 * changes between calls is the last resolution level, which keeps the resolution warning from
 * repeating.
 */
#include "configurationchecks.h"

#include "areaedit/areaeditionwidget.h"
#include "functionpages/functionselector.h"
#include "functionpages/generalsettingwidget.h"
#include "platform/prompts.h"
#include "settings/areasequencedestination.h"
#include "settings/encoderpatternsetting.h"
#include "settings/safetysensorsettings.h"
#include "widgets/qresizemessagebox.h"

#include <QList>
#include <QStringList>

using SafetyData::SafetySensorSettings;

namespace {
// Starts a hint on an indented line of its own. It is plain ASCII and holds no words, so it is
// joined between the translated hints without being translated itself.
constexpr char HintLineStart[] = "\n  - ";

// One of the encoder checks: when it fails on the configuration or on the function page, the
// detail line says what to correct. They run in this order and the first failure ends them.
struct EncoderCheckRow
{
    // Used when a configuration is given; true means the check fails. Being a plain function
    // pointer, it takes a named function or a lambda without captures, so a test must get what it
    // needs from its argument.
    bool (*failsOnSettings)(const SafetySensorSettings &settings);
    // Used instead when no configuration is given, on what the function page holds at that moment.
    bool (*failsOnPage)(const FunctionSelector &page);
    // Source text, not a translation: QT_TRANSLATE_NOOP marks it for the translation files and
    // tr() looks it up when the warning is built. The table outlives a language change, so a
    // translated string kept here would go stale.
    const char *detail;
    // Where in the configuration the check fails, in the words of the encoder page; none
    // where the detail says it.
    QString (*where)(const SafetySensorSettings &settings) = nullptr;
};

// The first encoder-input pattern of the four-input form whose grid assigns no area.
QString patternWithoutAreaText(const SafetySensorSettings &settings)
{
    const EncoderInputSetting *encoder = settings.encoderInputSetting();
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    for (int index = 0; index < patterns.size(); ++index) {
        // Patterns of another type are passed over, so an empty four-input list counts against
        // this form alone. The index starts at 0 and the text at 1: a hit at index 2 reads
        // "Encoder pattern 3".
        if (patterns.at(index).type() == EncoderInput
            && patterns.at(index).usedAreas4Input().isEmpty())
            return ConfigurationChecks::tr("Encoder pattern %1 assigns no area.").arg(index + 1);
    }
    // Empty when no pattern can be named; the caller then leaves the line out and the detail
    // stands alone.
    return QString();
}

// One call finds both numbers: the return value is the pattern, negative when there is none, and
// the area comes back through the pointer. Both count from 0, so pattern 0 with area 4 is shown as
// pattern 1 and area 5.
QString areaSelectedTwiceText(const SafetySensorSettings &settings)
{
    int area = -1;
    const int pattern = settings.encoderInputSetting()->patternSelectingAreaTwice(&area);
    if (pattern < 0)
        return QString();
    return ConfigurationChecks::tr("Encoder pattern %1 selects area %2 more than once.")
        .arg(pattern + 1)
        .arg(area + 1);
}

// True when encoders 3 and 4 are in use and share one input terminal. Two encoders both set to the
// not-used value are equal as well but occupy no terminal, so the last comparison lets them pass.
bool encoderTerminalsShared(const SafetySensorSettings &settings)
{
    const EncoderInputSetting *encoder = settings.encoderInputSetting();
    const MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
    // A slave takes its encoder inputs from its master.
    if (masterSlave->enabled() && masterSlave->currentDevice() != 0)
        return false;
    return encoder->encoder34Use() && encoder->encoder3Tarminal() == encoder->encoder4Tarminal()
        && encoder->encoder3Tarminal() != EncoderInputSetting::ENCODER_INPUT_TERMINAL_NOT_USED;
}

// The velocity check's flags: 2 a limit in the wider dead band, 1 in the narrower one.
constexpr int WideDeadBandFlag = 2;
// The flags are separate bits, so a result of 3 carries both. The row for the wider band stands
// first in the table, so such a result is reported with that row's text.
constexpr int NarrowDeadBandFlag = 1;

// The first pattern with a speed in the dead band that flag marks, each pattern checked as the
// configuration checks it (with its encoders and model).
QString patternInDeadBandText(const SafetySensorSettings &settings, int flag)
{
    const EncoderInputSetting *encoder = settings.encoderInputSetting();
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // checkSpeedRanges() answers for the whole pattern list and does not tell which pattern raised
    // a flag. A local copy keeps the other encoder settings while the loop gives it one pattern at
    // a time.
    EncoderInputSetting alone(*encoder);
    for (int index = 0; index < patterns.size(); ++index) {
        // Replaces the list rather than adding to it, so the result speaks for this pattern alone.
        // If the second of three patterns is at fault, index 1 is the first to raise the flag and
        // the text names pattern 2.
        alone.setPatterns({ patterns.at(index) });
        if ((alone.checkSpeedRanges() & flag) != 0)
            return ConfigurationChecks::tr("Encoder pattern %1 holds a speed in this range.")
                .arg(index + 1);
    }
    return QString();
}

// Fixes the flag, because the table's where pointer has no parameter for it.
QString patternInWideDeadBandText(const SafetySensorSettings &settings)
{
    return patternInDeadBandText(settings, WideDeadBandFlag);
}

QString patternInNarrowDeadBandText(const SafetySensorSettings &settings)
{
    return patternInDeadBandText(settings, NarrowDeadBandFlag);
}

// The order decides what the user is told first: a missing pattern comes ahead of the area checks,
// and the wider dead band ahead of the narrower. A new row needs both tests, since the caller uses
// either one without a null check; where may be left out, as in the first and fourth rows.
const EncoderCheckRow encoderCheckRows[] = {
    { [](const SafetySensorSettings &s) { return !s.encoderInputSetting()->hasEncoderPattern(); },
      [](const FunctionSelector &p) { return !p.hasEncoderPattern(); },
      QT_TRANSLATE_NOOP("ConfigurationChecks",
                        "Encoder input must be configured with at least one encoder input "
                        "pattern.") },
    { [](const SafetySensorSettings &s) {
         // The two tests of this row ask opposite questions: the configuration reports a pattern
         // that lacks an area, the page reports that areas are assigned, so the page's answer is
         // negated.
         return s.encoderInputSetting()->hasPatternWithoutArea();
     },
      [](const FunctionSelector &p) { return !p.hasAssignedEncoderArea(); },
      QT_TRANSLATE_NOOP("ConfigurationChecks",
                        "At least one area must be assigned to encoder input settings."),
      patternWithoutAreaText },
    { [](const SafetySensorSettings &s) {
         return s.encoderInputSetting()->hasDuplicateAreaAssignment();
     },
      [](const FunctionSelector &p) { return p.hasDuplicateEncoderArea(); },
      QT_TRANSLATE_NOOP("ConfigurationChecks",
                        "Please assign area so that no area is used more than once."),
      areaSelectedTwiceText },
    { encoderTerminalsShared, [](const FunctionSelector &p) { return p.isEncoder34InputSame(); },
      QT_TRANSLATE_NOOP("ConfigurationChecks",
                        "Encoders 3 and 4 must be assigned different inputs.") },
    { [](const SafetySensorSettings &s) {
         // Masks out the other bit, so a speed that hits just the narrower band passes here and is
         // left to the last row.
         return (s.encoderInputSetting()->checkSpeedRanges() & WideDeadBandFlag) != 0;
     },
      [](const FunctionSelector &p) { return (p.encoderSpeedDeadBand() & WideDeadBandFlag) != 0; },
      QT_TRANSLATE_NOOP("ConfigurationChecks",
                        "Select velocity value outside of range from -10 to 9 [cm/sec]."),
      patternInWideDeadBandText },
    { [](const SafetySensorSettings &s) {
         return (s.encoderInputSetting()->checkSpeedRanges() & NarrowDeadBandFlag) != 0;
     },
      [](const FunctionSelector &p) {
          return (p.encoderSpeedDeadBand() & NarrowDeadBandFlag) != 0;
      },
      QT_TRANSLATE_NOOP("ConfigurationChecks",
                        "Select velocity value outside of range from -9 to 9 [cm/sec]."),
      patternInNarrowDeadBandText },
};
} // namespace

// The page pointers are kept as given and used without a null check, so the pages must exist
// whenever a check reads them.
ConfigurationChecks::ConfigurationChecks(QWidget *boxParent, GeneralSettingWidget *generalPage,
                                         FunctionSelector *functionPage,
                                         AreaEditionWidget *areaPage)
    : m_boxParent(boxParent),
      m_generalPage(generalPage),
      m_functionPage(functionPage),
      m_areaPage(areaPage)
{ }

void ConfigurationChecks::warn(const QString &text) const
{
    Prompts::warning(m_boxParent, QCoreApplication::applicationName(), text);
}

bool ConfigurationChecks::isEthernetSettingInvalid(const SafetySensorSettings *settings) const
{
    // A given configuration takes precedence over the page. Either way the answer is a plain yes
    // or no, so the warning lists the rules as hints and cannot say which one was broken.
    const bool valid
        = settings ? settings->ipAddressSetting()->isValid() : m_generalPage->validateAddresses();
    if (valid)
        return false;
    warn(tr("Ethernet information is invalid.") + QLatin1Char('\n')
         + tr("Ethernet information should be properly configured before proceeding to next "
              "step.")
         + QLatin1Char('\n') + tr("Hints:") + QLatin1String(HintLineStart)
         + tr("Each field should not contain \"0.0.0.0\".") + QLatin1String(HintLineStart)
         + tr("Subnet mask has to be contiguous.") + QLatin1String(HintLineStart)
         + tr("IP address and default gateway should be distinct.") + QLatin1String(HintLineStart)
         + tr("IP address and default gateway should be in the same local network."));
    return true;
}

bool ConfigurationChecks::isUdpSettingInvalid(const SafetySensorSettings *settings) const
{
    // The pages hold no UDP setting: only a configuration can be checked.
    if (!settings || settings->udpCommunicationSetting()->isValid())
        return false;
    warn(tr("UDP setting is invalid.") + QLatin1Char('\n')
         + tr("UDP setting should be properly configured before proceeding to next step.")
         + QLatin1Char('\n') + tr("Hints:") + QLatin1String(HintLineStart)
         + tr("Each field should not contain \"0.0.0.0\"."));
    return true;
}

bool ConfigurationChecks::isAreaSequenceIncomplete(const SafetySensorSettings *settings) const
{
    // A sequence that is switched off counts as complete whatever its rows hold, in the
    // configuration as on the page.
    const bool incomplete = settings
        ? settings->areaSequenceSetting()->isEnabled()
            && !settings->areaSequenceSetting()->isAllDestinationsSet()
        : m_functionPage->isAreaSequenceChecked() && !m_functionPage->isAllAreaSequenceAssigned();
    if (!incomplete)
        return false;
    // The rows to correct, as the area sequence page labels them.
    QStringList rows;
    // Rows can be named from a configuration alone; when the page decides, the list stays empty
    // and the warning goes out without that line.
    if (settings) {
        const QVector<AreaSequenceDestination> records
            = settings->areaSequenceSetting()->destination();
        for (int row = 0; row < records.size(); ++row) {
            // An empty destination list is accepted when allAssigned() is set, so both must be
            // missing before a row is listed. Rows at index 0 and 4 give "No area may follow these
            // areas: 1, 5."
            if (records.at(row).destination().isEmpty() && !records.at(row).allAssigned())
                rows << QString::number(row + 1);
        }
    }
    warn(tr("Area sequence setting is incomplete.") + QLatin1Char('\n')
         + tr("Area sequence must be configured with at least one checkmark in each row.")
         + (rows.isEmpty() ? QString()
                           : QLatin1Char('\n')
                    + tr("No area may follow these areas: %1.").arg(rows.join(QLatin1String(", "))))
         + QLatin1Char('\n') + tr("Please check the configuration."));
    return true;
}

bool ConfigurationChecks::isEncoderInputIncomplete(const SafetySensorSettings *settings,
                                                   const SafetySensorSettings *described) const
{
    const bool enabled = settings ? settings->encoderInputSetting()->enabled()
                                  : m_functionPage->isEncoderInputChecked();
    // With encoder input switched off the table is not run, so leftover patterns or terminals
    // cannot hold the user back.
    if (!enabled)
        return false;
    for (const EncoderCheckRow &row : encoderCheckRows) {
        const bool fails
            = settings ? row.failsOnSettings(*settings) : row.failsOnPage(*m_functionPage);
        if (!fails)
            continue;
        // The described configuration helps with the wording and has no part in the verdict. If it
        // does not show the fault the page has, the lookup returns an empty string and the line is
        // dropped.
        const SafetySensorSettings *named = settings ? settings : described;
        const QString where = named && row.where ? row.where(*named) : QString();
        warn(tr("Encoder input setting is incomplete.") + QLatin1Char('\n') + tr(row.detail)
             + (where.isEmpty() ? QString() : QLatin1Char('\n') + where) + QLatin1Char('\n')
             + tr("Please check the configuration."));
        // One warning at a time: a second fault shows up at the next attempt, once this one is
        // corrected.
        return true;
    }
    return false;
}

bool ConfigurationChecks::isAreaConfigurationIncomplete() const
{
    QList<QStringList> messages;
    // Fills one message list per position, and the position is the label: 0 is the reference and n
    // is area n. Empty lists are therefore skipped, not removed. Messages at positions 0 and 3
    // give the headings "Reference" and "Area 3".
    if (m_areaPage->validateAreas(&messages))
        return false;
    QString details;
    for (int index = 0; index < messages.size(); ++index) {
        if (messages.at(index).isEmpty())
            continue;
        details += (index == 0 ? tr("Reference") : tr("Area %1").arg(index)) + QLatin1Char('\n');
        for (const QString &message : messages.at(index))
            details += QStringLiteral(" - %1").arg(message) + QLatin1Char('\n');
    }
    QResizeMessageBox box(m_boxParent);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setText(tr("Area configuration is incomplete.") + QLatin1Char('\n')
                + tr("All areas should be properly configured before proceeding to next step."));
    box.setDetailedText(details);
    // The box lives on this function's stack, so the pointer must not be used after the function
    // returns.
    Prompts::messageBox(&box);
    return true;
}

void ConfigurationChecks::warnResolutionChange(int type)
{
    // Back at full resolution the level is cleared without a message, so lowering the resolution
    // later warns again.
    if (type == 0) {
        m_lastResolutionType = 0;
        return;
    }
    // An unchanged level stays silent, so repeated calls do no harm. The sequence 0, 1, 1, 2, 0, 1
    // warns at the first 1, at the 2 and at the last 1.
    if (type == m_lastResolutionType)
        return;
    const int areaCount = type == 1 ? 33 : 65;
    Prompts::instance()->message(
        IPrompter::Information, m_boxParent, QCoreApplication::applicationName(),
        tr("Selecting the area count to %1 or more will decrease the drawing resolution of all "
           "areas.")
                .arg(areaCount)
            + QLatin1Char('\n')
            + tr("Contour of the area will appear blocky and the area shape may be different "
                 "than the intended area.")
            + QLatin1Char('\n') + tr("Verify areas carefully before writing to the sensor."),
        QMessageBox::Ok, QMessageBox::Ok);
    m_lastResolutionType = type;
}
