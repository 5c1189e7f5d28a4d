#ifndef SETTINGFIELDRANGES_H
#define SETTINGFIELDRANGES_H

#include "areasequenceranges.h"
#include "encoderpatternranges.h"
#include "fieldvaluetexts.h"
#include "heldarearecordranges.h"
#include "heldrecordranges.h"
#include "settingnumber.h"
#include "settings/fieldrange.h"

#include "areas/regionpoint.h"

#include <functional>
#include <optional>
#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class AreaObject;
class RegionObject;
class GeneralSetting;
namespace SafetyData {
class SafetySensorSettings;
}

// The values the catalogue of one (version, model) pair lets each bounded field of a
// configuration take: the codes its field descriptions list for a choice and the bounds of its
// spin boxes, the fixed bounds of FieldBounds for the editors it describes nowhere, the default
// alone for a field its definitions hide, and the widths of the general texts as the pages give
// them. A file or a sensor may hold anything; what is loaded is brought into these ranges so
// that no editor shows, and no write sends, a value the editors cannot show.
class SettingFieldRanges
{
    Q_DECLARE_TR_FUNCTIONS(SettingFieldRanges)

public:
    using Settings = SafetyData::SafetySensorSettings;

    // One value brought into range: the field, the value found and the value now, as shown.
    using Correction = FieldCorrection;
    // The values a field takes.
    using Range = FieldRange;

    // A bounded number of a configuration.
    struct NumberField
    {
        // A range that follows the fields before it in the list (brought into range already).
        struct Follows
        {
            // The switches of the field's part that put it in use, every one of them (none:
            // always in use); while one is off the field also takes `offValue`, which says
            // "none".
            QVector<PartSwitch> inUseWhile;
            int offValue = 0;
            // While a switch is off the write gives the field back from the record the sensor
            // held, whose range names a change of it: the field stays as found.
            bool keptAsHeldWhileOff = false;
            // The count whose values this field picks one of: 0 to that count less one (one
            // counted at least).
            std::optional<SettingNumber> countedBy;
            // Only the minimum while the master/slave coupling is on and the device a slave.
            bool minimumWhileSlave = false;
            // The largest value, where a rule of the functions sets it. It stays code: the rule
            // weighs the inputs several functions take at once, and the editors share it.
            std::function<int(const Settings &)> maximum;
        };

        const char *name; // a source text of this context; %1 the channel
        int channel; // 1 and up; 0 for a field of its own
        SettingNumber number;
        Range range;
        Follows follows;
        // The catalogue description the range comes from, as its keys from the edition model
        // joined by "/" (an item of a list by its "name"); empty: fixed bounds.
        QString description;
        // The number of areas, which the areas loaded with the configuration bound too.
        bool countsAreas = false;
        // How the pages show its values, which the warning after a load names them by.
        FieldValueTexts texts = {};

        QString title() const;
        // False: the configuration lacks the part.
        bool read(const Settings &settings, int *value) const;
        void write(Settings &settings, int value) const;
        Range rangeIn(const Settings &settings) const;
        // Whether the write gives the field back as the sensor held it now (left as found).
        bool keptAsHeld(const Settings &settings) const;
    };
    // A bounded number of each area; %1 of its name the area's number (0 the reference area).
    struct AreaField
    {
        const char *name; // a source text of this context
        int (AreaObject::*get)() const;
        void (AreaObject::*set)(int);
        Range range;
    };
    // A text of the general setting, cut to the width its page gives it.
    struct TextField
    {
        const char *name;
        QString (GeneralSetting::*get)() const;
        void (GeneralSetting::*set)(QString);
        int width;
    };

    // No pair: no field is bounded.
    SettingFieldRanges() = default;
    // The ranges of a pair from its setting definitions (the catalogue's "SettingEditionModel"),
    // the number of user areas the model holds (0: the area table's usual bound) and its model
    // code (-1: none in particular).
    explicit SettingFieldRanges(const QJsonObject &settingEditionModel, int modelAreas = 0,
                                int model = -1);

    // A value out of its field's range: the field's place in numberFields() and the value.
    struct Outside
    {
        int field;
        int value;
    };

    bool isEmpty() const { return m_numbers.isEmpty() && m_texts.isEmpty(); }
    // The numbers of a configuration that lie out of their ranges.
    QVector<Outside> valuesOutside(const Settings &settings) const;
    // Brings every bounded field to the nearest value in its range and every text to what a
    // sensor text can hold; the corrections made, in field order. A value `before` names (found
    // before other corrections ran) is named as found even where those corrections brought it
    // into range already.
    // With `areas`, the number of areas loaded with it (the reference area not counted), the
    // count of areas is no larger.
    QVector<Correction> bringIntoRange(Settings *settings, const QVector<Outside> &before = {},
                                       int areas = -1) const;
    // Cuts the tables of a configuration to the rows the model holds: the encoder patterns and
    // their speed tables, and the area sequence (whose rows and areas must be the model's);
    // the cuts made. Done first, a table a file makes long costs the checks no time.
    QVector<Correction> cutTables(Settings *settings) const;
    // Brings the numbers of every area and the detection width of every protection zone of the
    // areas (the reference area first) into their ranges, and the steps of every zone a write of
    // `configuration` (where given) carries within its reach; the corrections made.
    QVector<Correction> bringAreasIntoRange(const QVector<QSharedPointer<AreaObject>> &areas,
                                            const Settings *configuration = nullptr) const;
    // The count of areas a configuration holds once brought into range, loaded with `areas`
    // areas (the reference area not counted); `areas` where no field counts them. The fields
    // the count's range follows are taken as they are.
    int keptAreaCount(const Settings &settings, int areas) const;
    // The comments a sensor held for areas beyond the active ones pass the same text rule as
    // the areas' own.
    static QVector<Correction> bringHeldAreaCommentsIntoRange(GeneralSetting *general);
    // The line of the unsupported-settings warning that names a correction.
    static QString correctionText(const Correction &correction);

    const QVector<NumberField> &numberFields() const { return m_numbers; }
    const QVector<TextField> &textFields() const { return m_texts; }
    const QVector<AreaField> &areaFields() const { return m_areaFields; }
    const EncoderPatternRanges &patternRanges() const { return m_patterns; }
    const AreaSequenceRanges &sequenceRanges() const { return m_sequence; }
    const HeldRecordRanges &heldRecordRanges() const { return m_held; }
    const HeldAreaRecordRanges &heldAreaRecordRanges() const { return m_heldAreas; }
    // The per-area records the model keeps, their delays bounded as the zone parameter model
    // (the response-time table of the pair) offers them, their scan skip counts as the areas'.
    void boundHeldAreaRecords(const QJsonArray &zoneParameters, int model);
    // The user areas the model holds.
    int modelAreas() const { return m_sequence.modelAreas(); }
    // The widths protection zones take; an open range where the catalogue gives none.
    const Range &zoneWidths() const { return m_zoneWidths; }
    // How the area page shows those widths.
    const FieldValueTexts &zoneWidthTexts() const { return m_zoneWidthTexts; }
    // The catalogue descriptions the ranges come from, as NumberField::description gives them.
    QStringList describedPaths() const;

    // The largest error tolerance of encoders 1 and 2 that the catalogue's encoder input
    // definition gives; `fallback` where it gives none.
    static int encoderToleranceMaximum(const QJsonObject &encoderInput, int fallback);

private:
    void addChannelFields(const QJsonObject &settingEditionModel);
    void addFieldsOfTheirOwn(const QJsonObject &settingEditionModel);
    void addSensingFields(const QJsonObject &settingEditionModel, int modelAreas);
    void addFunctionFields(const QJsonObject &settingEditionModel, int model);
    void addEncoderFields(const QJsonObject &settingEditionModel);
    void addEncoderPulseFields();
    void addAreaFields(const QJsonObject &settingEditionModel);
    void addRightSideField(int model);
    void addPatternCountField(int model);
    QVector<Correction>
    bringZoneWidthsIntoRange(const QVector<QSharedPointer<AreaObject>> &areas) const;
    // Cuts the zones of each area to the model's most of each kind (a muting zone with its
    // protection zone).
    QVector<Correction>
    bringZoneCountsIntoRange(const QVector<QSharedPointer<AreaObject>> &areas) const;
    // Steps of zones about to be set, by zone: set once every rule has measured them, since a
    // muting zone follows its protection zone as soon as that is set.
    using CutSteps = QHash<const RegionObject *, QVector<RegionPoint>>;
    // Empties the steps before the first and after the last vertex mark of every zone a write
    // carries (all of them in a zone without a mark) into `emptied`: the area model holds none
    // there, and the write would send them empty.
    static QVector<Correction>
    bringZoneStepsWithinMarks(const QVector<QSharedPointer<AreaObject>> &areas,
                              const Settings *configuration, CutSteps *emptied);
    // Cuts the steps of every zone a write carries (as `emptied` holds them) to the zone's
    // reach: its maximum range, or where the protection zones follow the configuration's
    // detection width (sharedWidth not negative), the reach of that width; a protection zone
    // whose own width lies outside `zoneWidths`, the reach of the width it is brought to. Sets
    // every zone `emptied` holds.
    static QVector<Correction>
    bringZonesWithinReach(const QVector<QSharedPointer<AreaObject>> &areas,
                          const Settings *configuration, int sharedWidth, const Range &zoneWidths,
                          const CutSteps &emptied);
    // Brings the steps of the area's muting zones a write carries that lie beyond their
    // protection zone's to its range (its steps as cut, for a protection zone about to be cut
    // to its reach).
    static QVector<Correction> bringMutingZonesWithinProtection(const AreaObject &area, int number,
                                                                const Settings *configuration,
                                                                const CutSteps &cut);
    // A field whose range the catalogue describes at that path, last in numberFields(); none
    // (false) when it describes none.
    bool addDescribed(NumberField field, const QJsonObject &settingEditionModel,
                      const QString &path);

    QVector<NumberField> m_numbers;
    QVector<TextField> m_texts;
    QVector<AreaField> m_areaFields;
    EncoderPatternRanges m_patterns;
    AreaSequenceRanges m_sequence;
    HeldRecordRanges m_held;
    HeldAreaRecordRanges m_heldAreas;
    Range m_zoneWidths = Range::open();
    // The protection and warning zones an area of the model holds at most (0: not bounded).
    int m_mostProtectionZones = 0;
    int m_mostWarningZones = 0;
    QString m_zoneWidthsDescription;
    FieldValueTexts m_zoneWidthTexts;
    // The zones hold no width of their own: the configuration's detection width sets the
    // reach of every protection zone.
    bool m_zonesFollowSensingWidth = false;
};

#endif // SETTINGFIELDRANGES_H
