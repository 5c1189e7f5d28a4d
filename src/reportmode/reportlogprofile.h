#ifndef REPORTLOGPROFILE_H
#define REPORTLOGPROFILE_H

#include <QJsonArray>
#include <QJsonObject>

// What the report profile of a firmware version says about the report page: whether the logs
// may be cleared over an Ethernet link, whether the detection log shows the slave's inputs,
// and the objects of the three setting sheets. Entries are matched by "widget_name", trimmed
// and in any case; an entry without a name, or a flag that is not a JSON bool, counts as absent.
class ReportLogProfile
{
public:
    // How one log tab looks once it comes to the front.
    struct TabState
    {
        bool read = false; // the log is read from the sensor
        bool messageVisible = false; // "not available via Ethernet" is shown
        bool clearEnabled = false;
        bool refreshEnabled = false;

        bool operator==(const TabState &other) const
        {
            return read == other.read && messageVisible == other.messageVisible
                && clearEnabled == other.clearEnabled && refreshEnabled == other.refreshEnabled;
        }
    };

    static ReportLogProfile fromReportModel(const QJsonArray &model);
    // connectionType: 1 serial, 2 TCP, anything else no link (no sensor, no connection or not
    // connected), where nothing is read and both buttons stay disabled.
    static TabState tabState(int connectionType, bool clearOverEthernet);

    bool errorClearOverEthernet = false;
    bool detectionClearOverEthernet = false;
    bool slaveIOVisible = false;
    QJsonObject generalModel;
    QJsonObject functionModel;
    QJsonObject areaModel;
};

#endif // REPORTLOGPROFILE_H
