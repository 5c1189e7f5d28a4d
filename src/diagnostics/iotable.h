#ifndef IOTABLE_H
#define IOTABLE_H

#include "diagnostics/iotablerow.h"

#include <QPointer>
#include <QTableView>

class DisplayRatePacer;
class IOTableDelegate;
class IOTableModel;
class SensorInformationData;

namespace SafetyData {
class SafetyOperatingStatus;
class SafetySensorSettings;
}

// The sensor's eighteen wired signals: wire colour, function under the current settings, type,
// state lamp and a graph of the last states. Fed with sensor-information records or with the
// operating status of each scan; the labels follow the settings handed over. Every record
// goes into the rows; the view is given them at most once a display frame.
class IOTable : public QTableView
{
    Q_OBJECT
public:
    explicit IOTable(QWidget *parent = nullptr);

    // Not owned; the labels are recomputed at once and reach the view with the next update.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setSensorInformation(const SensorInformationData &information);
    // Items missing from the status's output or input list read as off.
    void setOperatingStatus(const SafetyData::SafetyOperatingStatus &status);
    // Leaves the table without rows for good.
    void clearRows();
    void updateSignalNames();
    void setSignalName(const QString &key, const QString &name);

    const QVector<IOTableRow> &rows() const { return m_rows; }
    IOTableModel *tableModel() const { return m_model; }
    IOTableDelegate *tableDelegate() const { return m_delegate; }
    DisplayRatePacer *pacer() const { return m_pacer; }
    int historyLength() const { return m_historyLength; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateStates(const SensorInformationData &information);
    void fitColumns();

    IOTableModel *m_model;
    IOTableDelegate *m_delegate;
    DisplayRatePacer *m_pacer;
    QVector<IOTableRow> m_rows;
    // Not owned: a configuration deleted by its page reads as none.
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    int m_historyLength = 100;
};

#endif // IOTABLE_H
