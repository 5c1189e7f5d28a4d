/*
 * Chooses the decoder of a foe file by the model found in it: analyzeFile() stores the finding and
 * createDecoder() reads it back, so the analysis must come first.
 */
#include "foeprojectmanager.h"

#include "foecardfileanalyzer.h"

QString FoEProjectManager::extension() const
{
    return QStringLiteral("foe");
}

void FoEProjectManager::analyzeFile(const QString &fileName)
{
    FoECardFileAnalyzer analyzer;
    analyzer.analyze(fileName);
    setFileFinding(analyzer.sensorModel(), analyzer.versionType());
}

void FoEProjectManager::createDecoder()
{
    // A negative model means none was found and gives the unknown decoder; any other model except
    // RTV is decoded as RTVQ.
    if (fileModel() < 0)
        setDecoder(-1, SensorTypeInformation::UnknownModel);
    else if (fileModel() == SensorTypeInformation::RTV)
        setDecoder(1, SensorTypeInformation::RTV);
    else
        setDecoder(1, SensorTypeInformation::RTVQ);
}
