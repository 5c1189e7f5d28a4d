#ifndef ABSTRACTCHECKUNSUPPORTSETTINGS_H
#define ABSTRACTCHECKUNSUPPORTSETTINGS_H

#include <array>
#include <cstddef>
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
// reports each kind of correction as a flag bit. Which rules apply, and in which variant, is a
// table of one row per rule that each firmware class states whole (its base class only names
// the family); this class applies none of them, so it also serves a model without rules.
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
        MasterSlaveDisabled = 0x800000
    };

    // One per check, in the order of the check operations.
    enum Rule {
        MinimumDetectionWidthRule,
        DualProtectionWithMasterSlaveRule,
        LaserOffModeRule,
        NanoSegDisplayRule,
        EncoderErrorToleranceRule,
        EncoderSpeedRangeRule,
        ReferenceResponseTimeRule,
        AuxiliaryOutputsRule,
        InterlockCommunicationErrorRule,
        IndependentCheckRule,
        DualProtectionWithEncoderRule,
        EthernetRule,
        Encoder34Rule,
        ScanSkipRule,
        RainFilterRule,
        ContaminationWarningRule,
        CommonMinDetectionWidthRule,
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

    // One row of a firmware's rule table. Each firmware class holds one row per rule, in the
    // order of Rule, so that a rule is changed for one firmware by changing one row.
    struct RuleRow
    {
        Rule rule;
        Variant variant;
    };
    template<std::size_t N> static constexpr bool isRuleTable(const RuleRow (&rows)[N])
    {
        if (N != std::size_t(RuleCount))
            return false;
        for (std::size_t i = 0; i < N; ++i) {
            if (rows[i].rule != Rule(i))
                return false;
        }
        return true;
    }

    // A checker of no firmware: applies no rule.
    explicit AbstractCheckUnSupportSettings(QObject *parent = nullptr, int model = -1,
                                            int versionType = -1);

    // Runs every check in the order that lets later checks see earlier corrections.
    int check(SafetyData::SafetySensorSettings *settings, UnSupportAreaList &areas);
    // With both width bits set, only the stricter 70 mm line is kept.
    static int normalizeFlags(int &flags);
    const RuleTable &rules() const { return m_rules; }

    virtual QStringList messages(int flags) const;
    virtual int versionType() const { return m_versionType; }
    virtual int model() const { return m_model; }

    virtual int checkMinimumDetectionWidth(SafetyData::SafetySensorSettings *settings,
                                           UnSupportAreaList &areas);
    virtual int checkDualProtectionWithMasterSlave(SafetyData::SafetySensorSettings *settings,
                                                   UnSupportAreaList &areas);
    virtual int checkLaserOffMode(SafetyData::SafetySensorSettings *settings,
                                  UnSupportAreaList &areas);
    virtual int checkNanoSegDisplay(SafetyData::SafetySensorSettings *settings,
                                    UnSupportAreaList &areas);
    virtual int checkEncoderErrorTolerance(SafetyData::SafetySensorSettings *settings,
                                           UnSupportAreaList &areas);
    virtual int checkEncoderSpeedRange(SafetyData::SafetySensorSettings *settings,
                                       UnSupportAreaList &areas);
    virtual int checkReferenceResponseTime(SafetyData::SafetySensorSettings *settings,
                                           UnSupportAreaList &areas);
    virtual int checkAuxiliaryOutputs(SafetyData::SafetySensorSettings *settings,
                                      UnSupportAreaList &areas);
    virtual int checkInterlockCommunicationError(SafetyData::SafetySensorSettings *settings,
                                                 UnSupportAreaList &areas);
    virtual int checkIndependentCheck(SafetyData::SafetySensorSettings *settings,
                                      UnSupportAreaList &areas);
    virtual int checkDualProtectionWithEncoder(SafetyData::SafetySensorSettings *settings,
                                               UnSupportAreaList &areas);
    virtual int checkEthernet(SafetyData::SafetySensorSettings *settings, UnSupportAreaList &areas);
    virtual int checkEncoder34(SafetyData::SafetySensorSettings *settings,
                               UnSupportAreaList &areas);
    virtual int checkScanSkip(SafetyData::SafetySensorSettings *settings, UnSupportAreaList &areas);
    virtual int checkRainFilter(SafetyData::SafetySensorSettings *settings,
                                UnSupportAreaList &areas);
    virtual int checkContaminationWarning(SafetyData::SafetySensorSettings *settings,
                                          UnSupportAreaList &areas);
    virtual int checkCommonMinDetectionWidth(SafetyData::SafetySensorSettings *settings,
                                             UnSupportAreaList &areas);
    virtual int checkEdmWithSlaveEncoder(SafetyData::SafetySensorSettings *settings,
                                         UnSupportAreaList &areas);
    virtual int checkAreaResolution(SafetyData::SafetySensorSettings *settings,
                                    UnSupportAreaList &areas);
    virtual int checkSendSlaveOssd(SafetyData::SafetySensorSettings *settings,
                                   UnSupportAreaList &areas);
    virtual int checkVNCompatibleMode(SafetyData::SafetySensorSettings *settings,
                                      UnSupportAreaList &areas);
    virtual int checkFixedInputMode(SafetyData::SafetySensorSettings *settings,
                                    UnSupportAreaList &areas);
    virtual int checkTcpRetransmissionTime(SafetyData::SafetySensorSettings *settings,
                                           UnSupportAreaList &areas);
    virtual int checkSlaveAuxiliaryOutputs(SafetyData::SafetySensorSettings *settings,
                                           UnSupportAreaList &areas);
    virtual int checkEncoderPatternCount(SafetyData::SafetySensorSettings *settings,
                                         UnSupportAreaList &areas);
    virtual int checkMasterSlave(SafetyData::SafetySensorSettings *settings,
                                 UnSupportAreaList &areas);
    virtual int checkEdm(SafetyData::SafetySensorSettings *settings, UnSupportAreaList &areas);
    virtual int checkStaticArea(SafetyData::SafetySensorSettings *settings,
                                UnSupportAreaList &areas);

protected:
    // A firmware class names its own pair and its whole rule table.
    template<std::size_t N> void setRules(int model, int versionType, const RuleRow (&rows)[N])
    {
        static_assert(N == std::size_t(RuleCount), "one row per rule");
        m_model = model;
        m_versionType = versionType;
        for (const RuleRow &row : rows)
            m_rules[row.rule] = row.variant;
    }

private:
    int applyRule(Rule rule, SafetyData::SafetySensorSettings *settings, UnSupportAreaList &areas);

    int m_model;
    int m_versionType;
    RuleTable m_rules;
};

#endif // ABSTRACTCHECKUNSUPPORTSETTINGS_H
