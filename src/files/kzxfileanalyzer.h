#ifndef KZXFILEANALYZER_H
#define KZXFILEANALYZER_H

#include "abstractprojectfileanalyzer.h"

// Project files of the current format: the "Sensor Model" and "Sensor Version" lines of the
// general section, or for files older than those lines, version 1 and the model the presence of
// the UDP section tells.
class KzxFileAnalyzer : public AbstractProjectFileAnalyzer
{
    Q_OBJECT

public:
    using AbstractProjectFileAnalyzer::AbstractProjectFileAnalyzer;

    QString suffix() const override { return QStringLiteral("kzx"); }
    bool analyze(const QString &fileName) override;
    int fileType() const override { return ProjectFile; }

protected:
    // The pair a file names elsewhere when its general section names none; false when it
    // names none there either. A project has no other place: the legacy rule decides.
    virtual bool readRecordedPair() { return false; }

private:
    void readGeneralKeys();
};

#endif // KZXFILEANALYZER_H
