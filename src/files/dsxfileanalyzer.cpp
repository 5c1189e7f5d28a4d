/*
 * Reads the model and version type from the log's header sections and records them as the finding
 * only if both are non-negative numbers and no problem is set.
 */
#include "dsxfileanalyzer.h"

bool DsxFileAnalyzer::readRecordedPair()
{
    const int model = headerNumber(QStringLiteral("[model]"));
    const int version = headerNumber(QStringLiteral("[versionType]"));
    if (model < 0 || version < 0 || !problem().isEmpty())
        return false;
    setFinding(model, version);
    return true;
}

int DsxFileAnalyzer::headerNumber(const QString &tag)
{
    if (!seekSection(tag))
        return -1;
    bool isNumber = false;
    const int number = readDecodedLine().trimmed().toInt(&isNumber);
    return isNumber ? number : -1;
}
