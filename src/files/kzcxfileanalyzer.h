#ifndef KZCXFILEANALYZER_H
#define KZCXFILEANALYZER_H

#include "abstractprojectfileanalyzer.h"

// Legacy project files carry no model or version: they were all made for VN version type 7.
// The file is not read; only one that is no regular file or too large is refused here.
class KzcxFileAnalyzer : public AbstractProjectFileAnalyzer
{
    Q_OBJECT

public:
    using AbstractProjectFileAnalyzer::AbstractProjectFileAnalyzer;

    QString suffix() const override { return QStringLiteral("kzcx"); }
    bool analyze(const QString &fileName) override;
    int fileType() const override { return ProjectFile; }
};

#endif // KZCXFILEANALYZER_H
