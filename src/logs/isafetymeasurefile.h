#ifndef ISAFETYMEASUREFILE_H
#define ISAFETYMEASUREFILE_H

#include "files/isafetyprojectfile.h"
#include "measurementfileheader.h"
#include "measurementrecord.h"

// A scan log: a project section, a header and one record per scan. Reading goes once over the
// file in a background job (the count) and then moves through the records by index.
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
    // Ends a running count early; it then reports -1.
    virtual void abortCount() = 0;
    // Blocks until no count job runs any more.
    virtual void waitForCount() = 0;
    // After the count: the number of records, -1 when the file was refused or the count
    // aborted.
    virtual qint64 recordCount() const = 0;
    // Why the file was refused, naming it, where the file itself is the reason: at the open (no
    // regular file, too large) or by the count (too many records, a project part over the
    // bound); empty otherwise.
    virtual QString problem() const = 0;
    virtual void seek(qint64 index) = 0;
    // After the count: whether the last record ends as a record ends (the file may have been
    // cut short within it: a recording stopped by a crash or a full disk). Moves the reading
    // position; true for a log without records.
    virtual bool lastRecordComplete() = 0;
    virtual void writeHeader(const MeasurementFileHeader &header) = 0;
    virtual void writeRecord(const MeasurementRecord &record) = 0;
    virtual MeasurementFileHeader header() = 0;
    virtual MeasurementRecord nextRecord() = 0;
    virtual void setAreaModel(AreaTableModel *model) = 0;
    virtual void setDetectAreaOnly(bool detectAreaOnly) = 0;
    virtual void setAreaFilter(const QVector<int> &areaNumbers) = 0;
};

#endif // ISAFETYMEASUREFILE_H
