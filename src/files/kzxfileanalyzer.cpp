#include "kzxfileanalyzer.h"

#include "projectfileparsing.h"

bool KzxFileAnalyzer::analyze(const QString &fileName)
{
    if (!openFile(fileName))
        return false;
    // A file whose unscrambled lines hold neither section was saved plain.
    setPlainLines(false);
    if (!seekSection(generalHeader()) && !seekSection(udpHeader()))
        setPlainLines(true);
    if (seekSection(generalHeader()))
        readGeneralKeys();
    // A line over the bound ends the analysis: the file is damaged.
    if (!problem().isEmpty())
        return false;
    if (sensorModel() == -1 && versionType() == -1 && !readRecordedPair()) {
        // Written before the two keys existed: only the EtherCAT model had a UDP section.
        setVersionType(1);
        setSensorModel(seekSection(udpHeader()) ? 1 : 2);
    }
    closeFile();
    return problem().isEmpty();
}

void KzxFileAnalyzer::readGeneralKeys()
{
    while (file().isOpen() && !file().atEnd()) {
        const QString line = readDecodedLine();
        if (ProjectFileParsing::endsSectionBody(line))
            break;
        QString key, value;
        if (!ProjectFileParsing::splitKeyValue(line, &key, &value))
            continue;
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        if (!isNumber)
            continue;
        if (key == QLatin1String("Sensor Model"))
            setSensorModel(number);
        else if (key == QLatin1String("Sensor Version"))
            setVersionType(number);
    }
}
