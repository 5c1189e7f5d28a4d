/*
 * Works out the text shown for each terminal of the input/output table from the safety sensor
 * settings. The settings are first reduced to plain flags, then labels are written in stages into
 * one hash keyed by terminal: defaults, area inputs, EDM, reset, encoder, muting, master/slave and
 * last the RES_REQ outputs. Because a write replaces the one before it, the order of the stages
 * decides which function wins on a shared terminal.
 */
#include "diagnostics/iotablesignalnames.h"

#include "diagnostics/iotablerow.h"

#include "settings/safetysensorsettings.h"

#include <QCoreApplication>

namespace {

const char *const IOTableNotConnected = "NC";

// The settings flags the labels depend on; a part the settings lack reads as unused.
struct IOTableLabelFlags
{
    bool dual = false;
    // True when either muting entry is enabled, even the second one without dual protection, so it
    // can be set while muting1 and muting2 are both false. By itself it keeps pairs C and D out of
    // the fixed input mode and withholds the interlock's reset labels.
    bool mutingUsed = false;
    bool muting1 = false;
    bool muting2 = false;
    bool edm1 = false;
    bool edm2 = false;
    bool interlockUsed = false;
    bool reset1 = false;
    bool reset2 = false;
    int areas = 1;
};

template<typename Setting> bool ioTableProtectionEnabled(const Setting *setting)
{
    return setting && setting->enabled();
}

// Entry 0 of muting, EDM and interlock counts by itself, entry 1 only together with dual
// protection.
IOTableLabelFlags ioTableLabelFlags(const SafetyData::SafetySensorSettings &settings)
{
    IOTableLabelFlags flags;
    flags.dual
        = settings.auxiliarySetting() && settings.auxiliarySetting()->dualProtectionEnabled();
    const bool muting0 = ioTableProtectionEnabled(settings.mutingSetting(0));
    const bool mutingSecond = ioTableProtectionEnabled(settings.mutingSetting(1));
    flags.mutingUsed = muting0 || mutingSecond;
    flags.muting1 = flags.mutingUsed && muting0;
    flags.muting2 = flags.mutingUsed && flags.dual && mutingSecond;
    const bool edm0 = ioTableProtectionEnabled(settings.edmSetting(0));
    const bool edmSecond = ioTableProtectionEnabled(settings.edmSetting(1));
    flags.edm1 = (edm0 || edmSecond) && edm0;
    flags.edm2 = (edm0 || edmSecond) && flags.dual && edmSecond;
    const bool interlock0 = ioTableProtectionEnabled(settings.interlockSetting(0));
    const bool interlockSecond = ioTableProtectionEnabled(settings.interlockSetting(1));
    flags.interlockUsed = interlock0 || interlockSecond;
    flags.reset1 = flags.interlockUsed && interlock0;
    flags.reset2 = flags.interlockUsed && flags.dual && interlockSecond;
    // Without a sensing setting the count stays 1, which leaves area pair A unconnected.
    if (settings.sensingSetting())
        flags.areas = settings.sensingSetting()->activeAreas();
    return flags;
}

// Labels under construction: a later label replaces an earlier one.
class IOTableLabels
{
public:
    QHash<QString, QString> names;

    void set(const char *key, const QString &name) { names.insert(QLatin1String(key), name); }
    void set(const char *key, const char *name) { set(key, QString::fromLatin1(name)); }

    // The pair of an area input letter 'A' to 'E': the input and its inverted input.
    void assignPair(char letter)
    {
        // Each string serves twice: untranslated as the hash key, which must equal the terminal
        // key, and translated as the label.
        static const char *const inverted[] = {
            QT_TRANSLATE_NOOP("IOTable", "IN_A(Inv)"), QT_TRANSLATE_NOOP("IOTable", "IN_B(Inv)"),
            QT_TRANSLATE_NOOP("IOTable", "IN_C(Inv)"), QT_TRANSLATE_NOOP("IOTable", "IN_D(Inv)"),
            QT_TRANSLATE_NOOP("IOTable", "IN_E(Inv)"),
        };
        // The letter must lie in 'A' to 'E', as it indexes the five strings directly: 'C' gives 2
        // and so IN_C(Inv).
        const int index = letter - 'A';
        const QString plain = QStringLiteral("IN_") + QLatin1Char(letter);
        names.insert(plain, plain);
        names.insert(QLatin1String(inverted[index]),
                     QCoreApplication::translate("IOTable", inverted[index]));
    }
    void clearPair(char letter)
    {
        const QString plain = QStringLiteral("IN_") + QLatin1Char(letter);
        names.insert(plain, QLatin1String(IOTableNotConnected));
        names.insert(plain + QStringLiteral("(Inv)"), QLatin1String(IOTableNotConnected));
    }
};

void assignIOTableAreaInputs(IOTableLabels &labels, const IOTableLabelFlags &flags,
                             int inputModeType)
{
    // The caller has already labelled pair A; a single area leaves nothing to select, so it is
    // taken away again.
    if (flags.areas == 1)
        labels.clearPair('A');
    if (inputModeType == 0) {
        if (flags.areas == 1)
            return;
        const struct
        {
            int above;
            char pair;
        } pairAreas[] = { { 2, 'B' }, { 4, 'C' }, { 8, 'D' }, { 16, 'E' } };
        // Each further pair doubles the number of areas that can be told apart: 5 areas exceed 2
        // and 4, so B and C join A, and three pairs serve up to 8.
        for (const auto &entry : pairAreas) {
            if (flags.areas > entry.above)
                labels.assignPair(entry.pair);
        }
        return;
    }
    // The fixed input mode selects areas with as many pairs as the muting leaves free.
    static const int thresholds[] = { 2, 6, 20, 70, 128 };
    // Counts the pairs assigned after A and so picks the next threshold. Without muting, 10 areas
    // exceed 2 and 6 but not 20, which gives B and C. With muting but no dual protection C and D
    // are passed over, so the same 10 areas give B and E. With both, B is passed over too and E
    // comes in above 2 areas.
    int k = 0;
    if (!(flags.dual && flags.mutingUsed)) {
        if (flags.areas > 2) {
            labels.assignPair('B');
            k = 1;
        }
        if (!flags.mutingUsed) {
            for (char pair : { 'C', 'D' }) {
                // If C is not needed, k stays where it is, so D and E meet the same threshold and
                // are left out as well.
                if (flags.areas > thresholds[k]) {
                    labels.assignPair(pair);
                    ++k;
                }
            }
        }
    }
    if (flags.areas > thresholds[k])
        labels.assignPair('E');
}

void assignIOTableEdmInputs(IOTableLabels &labels, const IOTableLabelFlags &flags)
{
    if (flags.edm1)
        labels.set("IN_E", "EDM1");
    if (flags.edm2)
        labels.set("IN_E(Inv)", "EDM2");
}

void assignIOTableEncoderInputs(IOTableLabels &labels, const IOTableLabelFlags &flags,
                                const EncoderInputSetting &encoder)
{
    // Drops what the area and EDM stages wrote here; only the pairs needed for the pattern number
    // come back below.
    for (char pair : { 'A', 'B', 'E' })
        labels.clearPair(pair);
    labels.set("IN_C", "ENC1_A");
    labels.set("IN_C(Inv)", "ENC2_A");
    labels.set("IN_D", "ENC1_B");
    labels.set("IN_D(Inv)", "ENC2_B");
    int digits = 0;
    // Counts the binary digits of the highest pattern number: 5 patterns give 4, binary 100, so 3
    // digits and the pairs E, B and A. A count of 1 or less gives no digits and no pair.
    for (int rest = encoder.patternCount() - 1; rest > 0; rest >>= 1)
        ++digits;
    static const char *const pairsByDigits[] = { "", "A", "BA", "EBA" };
    // Keeps the index inside the table: from 9 patterns on there are 4 digits or more and no pair
    // is assigned.
    if (digits < 4) {
        for (const char *pair = pairsByDigits[digits]; *pair; ++pair)
            labels.assignPair(*pair);
    }
    // The EDM labels were cleared with pair E above, so they are written again here, over a
    // pattern label if there is one.
    if (!encoder.encoder34Use()) {
        assignIOTableEdmInputs(labels, flags);
        return;
    }
    const struct
    {
        int terminal;
        const char *a;
        const char *b;
    } extraEncoders[] = { { encoder.encoder3Tarminal(), "ENC3_A", "ENC3_B" },
                          { encoder.encoder4Tarminal(), "ENC4_A", "ENC4_B" } };
    static const char *const terminalKeys[][2]
        = { { "IN_B", "IN_B(Inv)" }, { "IN_E", "IN_E(Inv)" }, { "RESET1", "RESET2" } };
    for (const auto &extra : extraEncoders) {
        // A terminal number outside the table is skipped. If both encoders name the same one,
        // encoder 4 is written last and stays.
        if (extra.terminal < 0 || extra.terminal > 2)
            continue;
        labels.set(terminalKeys[extra.terminal][0], extra.a);
        labels.set(terminalKeys[extra.terminal][1], extra.b);
    }
}

} // namespace

QHash<QString, QString> ioTableSignalNames(const SafetyData::SafetySensorSettings &settings)
{
    IOTableLabels labels;
    // Gives each listed terminal an entry first, so one that no stage claims still reads as not
    // connected.
    for (const IOTableSignal &row : ioTableSignals())
        labels.set(row.key, IOTableNotConnected);
    labels.set("OSSD1", "OSSD1");
    labels.set("OSSD2", "OSSD2");
    labels.set("OSSD3", "WARNING1");
    labels.set("OSSD4", "WARNING2");
    labels.assignPair('A');

    const IOTableLabelFlags flags = ioTableLabelFlags(settings);
    const SensingSetting *sensing = settings.sensingSetting();
    assignIOTableAreaInputs(labels, flags, sensing ? int(sensing->inputModeType()) : 0);
    if (flags.dual) {
        labels.set("OSSD3", "OSSD3");
        labels.set("OSSD4", "OSSD4");
    }
    assignIOTableEdmInputs(labels, flags);
    if (!flags.mutingUsed) {
        if (flags.reset1)
            labels.set("RESET1", "RESET1");
        if (flags.reset2)
            labels.set("RESET2", "RESET2");
    }
    const EncoderInputSetting *encoder = settings.encoderInputSetting();
    const bool encoderUsed = encoder && encoder->enabled();
    // Has to follow the area, EDM and reset stages, because encoder signals can take terminals
    // from all three.
    if (encoderUsed)
        assignIOTableEncoderInputs(labels, flags, *encoder);
    // Muting overwrites area labels on B, C and D, which input mode 0 assigns without looking at
    // muting.
    if (!encoderUsed && !flags.interlockUsed) {
        if (flags.muting1) {
            labels.set("RESET1", "RESET1");
            labels.set("IN_D", "MUTING1");
            labels.set("IN_D(Inv)", "MUTING2");
            labels.set("IN_C", "OVERRIDE1");
        }
        if (flags.muting2) {
            labels.set("RESET2", "RESET2");
            labels.set("IN_B", "MUTING3");
            labels.set("IN_B(Inv)", "MUTING4");
            labels.set("IN_C(Inv)", "OVERRIDE2");
        }
    }
    const MasterSlaveSetting *chain = settings.masterSlaveSetting();
    if (chain && chain->enabled()) {
        if (!chain->slaveOutputsUsed()) {
            for (const char *key : { "OSSD1", "OSSD2", "OSSD3", "OSSD4" })
                labels.set(key, IOTableNotConnected);
        }
        // Coming after the encoder and muting stages, this drops their labels on pairs A to D too
        // and leaves pair E at most its EDM inputs. The RESET labels are not touched.
        if (chain->currentDevice() > 0) {
            for (char pair : { 'A', 'B', 'C', 'D' })
                labels.clearPair(pair);
            labels.set("IN_E", flags.edm1 ? "EDM1" : IOTableNotConnected);
            labels.set("IN_E(Inv)", flags.edm2 ? "EDM2" : IOTableNotConnected);
        }
    }
    const int aux1 = sensing ? sensing->auxOutput1() : 0;
    const int aux2 = sensing ? sensing->auxOutput2() : 0;
    labels.set("RES_REQ1", SensingSetting::auxOutputText(aux1, flags.reset1, flags.muting1, 1));
    labels.set("RES_REQ2", SensingSetting::auxOutputText(aux2, flags.reset2, flags.muting2, 2));
    return labels.names;
}
