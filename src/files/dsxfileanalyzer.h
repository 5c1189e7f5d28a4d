#ifndef DSXFILEANALYZER_H
#define DSXFILEANALYZER_H

#include "kzxfileanalyzer.h"

// Scan logs of the current format: the project they carry is read like a kzx file.
class DsxFileAnalyzer : public KzxFileAnalyzer
{
    Q_OBJECT

public:
    using KzxFileAnalyzer::KzxFileAnalyzer;

    QString suffix() const override { return QStringLiteral("dsx"); }
    int fileType() const override { return MeasurementFile; }
};

#endif // DSXFILEANALYZER_H
