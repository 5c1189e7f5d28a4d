#ifndef ABSTRACTCHECKUNSUPPORTSETTINGS_H
#define ABSTRACTCHECKUNSUPPORTSETTINGS_H

#include "settingfieldranges.h"
#include "untoldcorrections.h"

#include <array>
#include <cstddef>
#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class AreaObject;
namespace SafetyData {
class SafetySensorSettings;
}

using UnSupportAreaList = QVector<QSharedPointer<AreaObject>>;

// Corrects a configuration in place to what one firmware generation of one model can take and
// reports each kind of correction as a flag bit. Which rules apply, and in which variant, is the
// firmware's table in unsupportruletables.h; this class applies none of them, so it also serves
// a model without rules.
class AbstractCheckUnSupportSettings : public QObject
{
    Q_OBJECT

public:
    enum UnSupportFlag {
        ScanSkipDisabled = 0x1,
        LaserOffModeDisabled = 0x2,
        UpsideDownDisabled = 0x4,
        ReferenceResponseTimeModified = 0x8,
        MinDetectionWidth70 = 0x10,
        MinDetectionWidth150 = 0x20,
        ErrorToleranceModified = 0x40,
        EncoderVelocityReset = 0x80,
        DualProtectionWithMasterSlaveDisabled = 0x100,
        InputEDisabled = 0x200,
        EthernetReset = 0x400,
        EncoderInputDisabled = 0x800,
        AuxiliaryOutputDisabled = 0x1000,
        CommunicationErrorDisabled = 0x2000,
        IndependentCheckDisabled = 0x4000,
        DualProtectionWithEncoderDisabled = 0x8000,
        Encoder34Disabled = 0x10000,
        RainFilterDisabled = 0x20000,
        EdmDisabled = 0x40000,
        VNCompatibleModeDisabled = 0x80000,
        FixedInputModeDisabled = 0x100000,
        TcpRetransmissionTimeReset = 0x200000,
        SendSlaveOssdDisabled = 0x400000,
        MasterSlaveDisabled = 0x800000,
        // Values outside the ranges of the catalogue were brought into them; the lines of
        // messages() name each.
        ValuesBroughtIntoRange = 0x1000000,
        // A correction the user is not told of (a value no editor offers). check() reports it
        // through its `corrected` argument only, never among the flags it returns.
        SilentCorrection = 0x40000000
    };

    // One per check, in the order in which the checks run: the common width of the areas is
    // settled before the width limit applies, and the pattern count before the static areas of
    // the patterns are checked.
    enum Rule {
        DualProtectionWithMasterSlaveRule,
        LaserOffModeRule,
        NanoSegDisplayRule,
        CommonMinDetectionWidthRule,
        MinimumDetectionWidthRule,
        EncoderErrorToleranceRule,
        EncoderSpeedRangeRule,
        ReferenceResponseTimeRule,
        AuxiliaryOutputsRule,
        InterlockCommunicationErrorRule,
        IndependentCheckRule,
        DualProtectionWithEncoderRule,
        EthernetRule,
        ScanSkipRule,
        Encoder34Rule,
        RainFilterRule,
        ContaminationWarningRule,
        EdmWithSlaveEncoderRule,
        AreaResolutionRule,
        SendSlaveOssdRule,
        VNCompatibleModeRule,
        FixedInputModeRule,
        TcpRetransmissionTimeRule,
        SlaveAuxiliaryOutputsRule,
        EncoderPatternCountRule,
        MasterSlaveRule,
        EdmRule,
        StaticAreaRule,
        RuleCount
    };
    // Lifted: the rule changes nothing. A rule with one form only uses VariantA.
    enum Variant { Lifted, VariantA, VariantB, VariantC, VariantD, VariantE };

    using RuleTable = std::array<Variant, RuleCount>;

    // A row of a firmware's rule table: where its rule differs from the parent firmware's.
    struct RuleRow
    {
        Rule rule;
        Variant variant;
    };
    // The parent's table with the rows applied. It stops the compilation (a call of the
    // function below in a constant expression) where a row restates its parent's variant or
    // the rows are not in rule order, so that every row of a table is a real difference.
    template<std::size_t N>
    static constexpr RuleTable withRows(const RuleTable &parent, const RuleRow (&rows)[N])
    {
        RuleTable table = parent;
        for (std::size_t i = 0; i < N; ++i) {
            if ((i > 0 && rows[i].rule <= rows[i - 1].rule)
                || parent[rows[i].rule] == rows[i].variant)
                ruleRowRestatesParentOrIsOutOfOrder();
            table[rows[i].rule] = rows[i].variant;
        }
        return table;
    }
    static void ruleRowRestatesParentOrIsOutOfOrder() { }

    // A checker of no firmware: applies no rule.
    explicit AbstractCheckUnSupportSettings(QObject *parent = nullptr, int model = -1,
                                            int versionType = -1);

    // Runs every check in the order that lets later checks see earlier corrections, then
    // brings the fields into the ranges of the catalogue (the areas beyond a count it brings
    // down let go from `areas`); returns the flags of the corrections to tell the user of.
    // `corrected`, when given, says whether the settings or the areas were changed at all, told or
    // not. The rules of `passed` are not applied: what they would change is known to be as a
    // sensor held it.
    int check(SafetyData::SafetySensorSettings *settings, UnSupportAreaList &areas,
              bool *corrected = nullptr, const QVector<Rule> &passed = {});
    // The rules alone, as check() applies them (tables longer than the model holds cut
    // first), for a caller that brings the fields into range in an order of its own after
    // them; it passes what was out of range before to checkRanges.
    int checkRules(SafetyData::SafetySensorSettings *settings, UnSupportAreaList &areas,
                   const QVector<Rule> &passed = {})
    {
        return applyRules(settings, areas, passed) & ~SilentCorrection;
    }
    // The ranges alone: what a sensor holds suits its firmware, but not every value of a field
    // is one the catalogue offers. `outside` names values found out of range before the rules
    // ran.
    int checkRanges(SafetyData::SafetySensorSettings *settings,
                    const QVector<SettingFieldRanges::Outside> &outside = {});
    // The same for the areas read with `settings` (where given), as many as it counted: the
    // areas beyond the count it keeps once in range are let go from the list (their comments
    // held by `settings`), and the zones of the others that its write carries brought within
    // reach.
    int checkAreaRanges(UnSupportAreaList &areas,
                        SafetyData::SafetySensorSettings *settings = nullptr);
    // The ranges of the pair's catalogue; a checker without them leaves every value.
    void setFieldRanges(const SettingFieldRanges &ranges) { m_ranges = ranges; }
    const SettingFieldRanges &fieldRanges() const { return m_ranges; }
    // With both width bits set, only the stricter 70 mm line is kept.
    static int normalizeFlags(int &flags);
    const RuleTable &rules() const { return m_rules; }

    // The lines of the warning: one per kind of correction, and with ValuesBroughtIntoRange
    // one per value brought into range since the last such lines were given (a value found
    // again by a later check is named once).
    QStringList messages(int flags) const;
    // Keeps what a load changed or passed by outside the rules (lines of a file it could not
    // take) for the next warning, as a value brought into range; the flag when there was any.
    int tellCorrections(const QVector<SettingFieldRanges::Correction> &corrections);
    int versionType() const { return m_versionType; }
    int model() const { return m_model; }

protected:
    // A firmware class names its own pair and its rule table.
    void setRules(int model, int versionType, const RuleTable &rules)
    {
        m_model = model;
        m_versionType = versionType;
        m_rules = rules;
    }

private:
    // The flags of check() up to the ranges, the silent corrections among them.
    int applyRules(SafetyData::SafetySensorSettings *settings, UnSupportAreaList &areas,
                   const QVector<Rule> &passed);
    // Cuts `areas` to the reference row and `kept` areas; the comments of the areas cut join
    // those `settings` holds for the areas it does not use. The one place a cut decides which
    // comments are held, for a read and for a load alike; those comments pass the text rule
    // (the changes returned).
    static QVector<FieldCorrection> letGoAreasBeyond(UnSupportAreaList &areas, int kept,
                                                     SafetyData::SafetySensorSettings *settings);

    int m_model;
    int m_versionType;
    RuleTable m_rules;
    SettingFieldRanges m_ranges;
    // Told by the next warning that lists them.
    mutable UntoldCorrections m_untoldCorrections;
};

#endif // ABSTRACTCHECKUNSUPPORTSETTINGS_H
