/*
 * Builds the VN table from error code to translated text: a static list ties this model's code
 * ranges to texts, and each call fills a new hash from the shared entries and then from that list.
 */
#include "errordetail_vn.h"

#include "settings/sensortypeinformation.h"

ErrorDetail_VN::ErrorDetail_VN(QObject *parent) : AbstractErrorDetail(parent)
{ }

int ErrorDetail_VN::model() const
{
    return SensorTypeInformation::VN;
}

QHash<int, QString> ErrorDetail_VN::errorDetails() const
{
    using namespace ErrorTexts;
    // The wired model over the common entries.
    // clang-format off
    static const Entry entries[] = {
        {{{86, 86}}, InputAreaOutOfRange},
        {{{100, 100}}, MasterSlaveCommunication},
        {{{124, 124}}, OverCurrent},
        {{{125, 125}}, Slave1Error},
        {{{126, 126}}, Slave2Error},
        {{{127, 127}}, Slave3Error},
        {{{128, 128}}, MasterError},
        {{{132, 133}}, CloseRangeWired},
        {{{143, 143}}, SdCardDetection},
        {{{149, 149}, {151, 151}}, Ossd1Diagnostic},
        {{{150, 150}, {152, 152}}, Ossd2Diagnostic},
        {{{153, 153}}, Ossd3Diagnostic},
        {{{154, 154}}, Ossd4Diagnostic},
        {{{166, 166}}, Edm1Error},
        {{{167, 167}}, Edm2Error},
        {{{168, 168}, {172, 172}}, OssdsDiagnostic},
        {{{240, 240}}, SdCardInitialization},
        {{{241, 241}}, SdCardFileContent},
    };
    // clang-format on
    QHash<int, QString> table;
    addCommonEntries(table, &ErrorDetail_VN::tr);
    // One text can serve codes that are not adjacent: 149 and 151 both give Ossd1Diagnostic, while
    // 150 between them gives Ossd2Diagnostic, so merging such ranges into one would mislabel the
    // code in the middle.
    addEntries(table, entries, &ErrorDetail_VN::tr);
    return table;
}
