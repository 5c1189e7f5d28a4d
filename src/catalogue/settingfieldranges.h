#ifndef SETTINGFIELDRANGES_H
#define SETTINGFIELDRANGES_H

#include <functional>
#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QVector>

class GeneralSetting;
namespace SafetyData {
class SafetySensorSettings;
}

// The values the catalogue of one (version, model) pair lets each bounded field of a
// configuration take: the codes its field descriptions list for a choice, the bounds of the
// editors where it describes none, the default alone for a field its definitions hide, and the
// width of the sensor's text fields. A file or a sensor may hold anything; what is loaded is
// brought into these ranges so that no editor shows, and no write sends, a value the sensor
// cannot take.
class SettingFieldRanges
{
    Q_DECLARE_TR_FUNCTIONS(SettingFieldRanges)

public:
    using Settings = SafetyData::SafetySensorSettings;

    // One value brought into range: the field, the value found and the value now, as shown.
    struct Correction
    {
        QString field;
        QString found;
        QString now;
        bool operator==(const Correction &other) const
        {
            return field == other.field && found == other.found && now == other.now;
        }
    };

    // The width of the project and user texts in every sensor's records.
    enum { SensorTextWidth = 128 };

    // No pair: no field is bounded.
    SettingFieldRanges() = default;
    // The ranges of a pair from its setting definitions (the catalogue's "SettingEditionModel").
    explicit SettingFieldRanges(const QJsonObject &settingEditionModel);

    bool isEmpty() const { return m_numbers.isEmpty() && m_texts.isEmpty(); }
    // Brings every bounded field to the nearest value in its range and every text to what a
    // sensor text can hold; the corrections made, in field order.
    QVector<Correction> bringIntoRange(Settings *settings) const;
    // The line of the unsupported-settings warning that names a correction.
    static QString correctionText(const Correction &correction);

    // A text as a sensor keeps it: control characters dropped, cut to the field width.
    static QString sensorText(const QString &text, int width = SensorTextWidth);

private:
    struct NumberField
    {
        const char *name; // a source text of this context; %1 the channel
        int channel; // 1 and up; 0 for a field of its own
        std::function<bool(const Settings &, int *)> read; // false: the part is absent
        std::function<void(Settings &, int)> write;
        int minimum;
        int maximum;
    };
    // A text of the general setting.
    struct TextField
    {
        const char *name;
        QString (GeneralSetting::*get)() const;
        void (GeneralSetting::*set)(QString);
    };

    void addChannelFields(const QJsonObject &settingEditionModel);
    void addFieldsOfTheirOwn(const QJsonObject &settingEditionModel);
    static QString fieldName(const char *name, int channel);

    QVector<NumberField> m_numbers;
    QVector<TextField> m_texts;
};

#endif // SETTINGFIELDRANGES_H
