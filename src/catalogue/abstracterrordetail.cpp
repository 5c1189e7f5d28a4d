/*
 * Builds the table from error code to translated text that a model's catalogue starts from.
 * addCommonEntries lays a default text under the whole code range and puts the more specific texts
 * over it; a derived catalogue can call addEntries on the same table to replace single codes. A
 * later entry wins, so the order of rows and of calls decides the result.
 */
#include "abstracterrordetail.h"

#include <QtGlobal>

AbstractErrorDetail::AbstractErrorDetail(QObject *parent) : QObject(parent)
{ }

int AbstractErrorDetail::model() const
{
    return -1;
}

int AbstractErrorDetail::versionType() const
{
    return -1;
}

void AbstractErrorDetail::addEntries(QHash<int, QString> &table, const Entry *entries,
                                     std::size_t count, Translate tr)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Entry &entry = entries[i];
        // Translated once per entry, so all its codes share one text; -1 tells tr that no plural
        // form is wanted.
        QString text = tr(entry.text.description, nullptr, -1);
        if (entry.text.remedy)
            text += QLatin1Char('\n') + tr(entry.text.remedy, nullptr, -1);
        // Unused ranges need no test: {0, 0} is clamped to run from 65 to 0, so the inner loop is
        // not entered.
        for (const CodeRange &range : entry.codes) {
            const int last = qMin(range.last, int(LastCode));
            for (int code = qMax(range.first, int(FirstCode)); code <= last; ++code)
                table.insert(code, text);
        }
    }
}

void AbstractErrorDetail::addCommonEntries(QHash<int, QString> &table, Translate tr)
{
    using namespace ErrorTexts;
    // Where one model differs (RTVQ at 69, 87 and 94; RTV at 116 and 169; the Q models at
    // 177-184), its catalogue replaces the entry.
    // clang-format off
    static const Entry entries[] = {
        {{{65, 255}}, InternalError},
        {{{69, 69}}, ConfigurationIncomplete},
        {{{87, 87}}, AreaInputMismatch},
        {{{89, 89}}, AreaSwitchingSequence},
        {{{91, 91}}, EncoderVelocityError},
        {{{92, 92}}, Encoder12Difference},
        {{{93, 93}}, EncoderVelocityLimit},
        {{{94, 94}}, PatternInvalid},
        {{{95, 95}}, EncoderMonitoringLimit},
        {{{96, 99}}, MotorUnstable},
        {{{112, 112}}, Interference},
        {{{114, 114}}, OperatingTemperature},
        {{{116, 116}}, PowerSupply},
        {{{134, 134}}, MutualInterference},
        {{{169, 169}}, ResetInputSignal},
        {{{170, 170}}, Misalignment},
        {{{177, 192}}, WindowContaminated},
        {{{193, 193}}, WindowRemoved},
        {{{206, 206}}, CalibrationIncomplete},
        {{{207, 207}}, FactoryDefault},
        {{{211, 230}}, DeviceConfiguration},
    };
    // clang-format on
    addEntries(table, entries, tr);
}
