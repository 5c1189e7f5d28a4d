#ifndef KZCXFILEANALYZER_H
#define KZCXFILEANALYZER_H

#include "abstractprojectfileanalyzer.h"

// Legacy project files carry no model or version: they were all made for VN version type 7.
// The file is not read.
class KzcxFileAnalyzer : public AbstractProjectFileAnalyzer
{
    Q_OBJECT

public:
    using AbstractProjectFileAnalyzer::AbstractProjectFileAnalyzer;

    QString suffix() const override { return QStringLiteral("kzcx"); }
    bool analyze(const QString &) override
    {
        setFinding(0, 7);
        return true;
    }
    int fileType() const override { return ProjectFile; }
};

#endif // KZCXFILEANALYZER_H
