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

protected:
    // A log's own header names the model and version type of the sensor it was recorded
    // from: that pair, rather than a guess for old projects, where the project it carries
    // names none.
    bool readRecordedPair() override;

private:
    // The number on the line after the header tag; -1 without the tag or a number there.
    int headerNumber(const QString &tag);
};

#endif // DSXFILEANALYZER_H
