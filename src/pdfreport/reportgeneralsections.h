#ifndef REPORTGENERALSECTIONS_H
#define REPORTGENERALSECTIONS_H

#include "reportsectionwriter.h"

// The report's first sections: the application, the product and sensor with their addresses,
// and the function settings (sensing, UDP output and which functions are used).
class ReportGeneralSections : public ReportSectionWriter
{
public:
    using ReportSectionWriter::ReportSectionWriter;

    // How the sensor is connected (1 serial, 2 Ethernet, else none); none for project data.
    static ReportRows applicationInformationRows(int connectionType, bool projectDataOnly);
    ReportRows generalSettingRows() const;
    ReportRows functionSettingRows() const;

private:
    void addProductInformationRows(ReportRows &rows) const;
    void addSensorInformationRows(ReportRows &rows) const;
    void addEthernetInformationRows(ReportRows &rows) const;
    void addSensingRows(ReportRows &rows) const;
    void addAuxiliaryOutputRows(ReportRows &rows) const;
    void addUdpSettingRows(ReportRows &rows) const;
};

#endif // REPORTGENERALSECTIONS_H
