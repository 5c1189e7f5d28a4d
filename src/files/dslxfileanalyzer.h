#ifndef DSLXFILEANALYZER_H
#define DSLXFILEANALYZER_H

#include "kzcxfileanalyzer.h"

// Legacy scan logs: the project they carry is a legacy one.
class DslxFileAnalyzer : public KzcxFileAnalyzer
{
    Q_OBJECT

public:
    using KzcxFileAnalyzer::KzcxFileAnalyzer;

    QString suffix() const override { return QStringLiteral("dslx"); }
    int fileType() const override { return MeasurementFile; }
};

#endif // DSLXFILEANALYZER_H
