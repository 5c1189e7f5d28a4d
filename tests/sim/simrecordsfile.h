#ifndef SIMRECORDSFILE_H
#define SIMRECORDSFILE_H

#include "simfixture.h"

#include <QString>

// A configuration given as the setting records a sensor holds, in a small text file:
//   # what it is
//   pair M:V      the model code (0 VN, 1 RTV, 2 VNQ, 3 RTVQ) and its firmware generation,
//                 counted from 1 in the order the catalogue lists the model's versions; for
//                 the VN line its version index, from 0 (VN 0.9) to 8 (VN 2.4 low-cost)
//   areas N       the active areas of an EtherCAT sensor (the wired ones keep their four)
//   SUB DATA      one setting record: its sub-header (two hexadecimal digits) and its data as
//                 the sensor answers it after "SR", the sub-header and the status
// The records not listed, and every zone, are those of the pair's complete configuration.
struct SimRecordsFile
{
    static bool load(const QString &path, SimFixture &fixture, QString *problem = nullptr);
};

#endif // SIMRECORDSFILE_H
