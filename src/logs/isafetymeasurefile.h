#ifndef ISAFETYMEASUREFILE_H
#define ISAFETYMEASUREFILE_H

#include "files/isafetyprojectfile.h"
#include "measurementfileheader.h"
#include "measurementrecord.h"

// A scan log: a project section, a header and one record per scan. Reading counts the
// records in a background job and then moves through them by index.
class ISafetyMeasureFile : public ISafetyProjectFile
{
    Q_OBJECT

public:
    explicit ISafetyMeasureFile(QObject *parent = nullptr);

Q_SIGNALS:
    void onTotalRecordsCountReady(qlonglong count);
    void onStartPositionChanged(qlonglong position);
    void initProgress(int progress, qlonglong left);

public Q_SLOTS:
    virtual void startCount() = 0;
    // Ends a running count early; it then reports the records found so far.
    virtual void abortCount() = 0;
    // Blocks until no count job runs any more.
    virtual void waitForCount() = 0;
    virtual void seek(qint64 index) = 0;
    virtual void writeHeader(const MeasurementFileHeader &header) = 0;
    virtual void writeRecord(const MeasurementRecord &record) = 0;
    virtual MeasurementFileHeader header() = 0;
    virtual MeasurementRecord nextRecord() = 0;
    virtual void setAreaModel(AreaTableModel *model) = 0;
    virtual void setDetectAreaOnly(bool detectAreaOnly) = 0;
    virtual void setAreaFilter(const QVector<int> &areaNumbers) = 0;
};

#endif // ISAFETYMEASUREFILE_H
