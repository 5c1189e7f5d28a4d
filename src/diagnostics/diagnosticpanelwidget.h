#ifndef DIAGNOSTICPANELWIDGET_H
#define DIAGNOSTICPANELWIDGET_H

#include <QWidget>

class QTabWidget;
namespace SafetyData {
class SafetySensorSettings;
class SafetyOperatingStatus;
}

// The monitor's Input/Output information panel: terminal, input and output tables of the
// firmware generations that have a panel model. Without a panel model it shows nothing and
// ignores the scans.
class DiagnosticPanelWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DiagnosticPanelWidget(QWidget *parent = nullptr);

    // Replaces the panel model by the one of the catalogue's current model and version; no
    // generation has one yet.
    void createPanelModel();
    bool hasPanelModel() const { return false; }
    void updateStatus(const SafetyData::SafetyOperatingStatus &status);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void clear();

private:
    QTabWidget *m_tabs;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
};

#endif // DIAGNOSTICPANELWIDGET_H
