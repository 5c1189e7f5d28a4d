#ifndef REPORTENCODERSECTIONS_H
#define REPORTENCODERSECTIONS_H

#include "reportsectionwriter.h"

#include <QList>

class EncoderPatternSetting;

// The encoder input section: the encoders' settings, the pattern list and a page of tables per
// pattern, static-input or encoder-input, in the form of the builder's generation.
class ReportEncoderSections : public ReportSectionWriter
{
public:
    using ReportSectionWriter::ReportSectionWriter;

    ReportRows encoderInputRows() const;
    ReportRows patternListRows() const;
    // The tables of pattern p's page; none for a pattern that is not used.
    QList<ReportTable> patternTables(int pattern) const;
    // The number of pattern pages: the pattern count, bounded by the patterns the setting holds.
    int usedPatternCount() const;

private:
    ReportRows wiredEncoderRows() const;
    ReportRows zebAndFsoeEncoderRows() const;
    ReportTable encoderSpeedTable(const EncoderPatternSetting &pattern) const;
    ReportTable angularSpeedTable(const EncoderPatternSetting &pattern) const;
    ReportTable staticVelocityTable(const EncoderPatternSetting &pattern) const;
    ReportTable independentVelocityTable(const EncoderPatternSetting &pattern) const;
    ReportTable zebAndFsoeVelocityTable(const EncoderPatternSetting &pattern) const;
    QList<ReportTable> staticPatternTables(int pattern, const EncoderPatternSetting &setting) const;
    QList<ReportTable> encoderPatternTables(int pattern,
                                            const EncoderPatternSetting &setting) const;
};

#endif // REPORTENCODERSECTIONS_H
