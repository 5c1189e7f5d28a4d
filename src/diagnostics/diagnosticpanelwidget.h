#ifndef DIAGNOSTICPANELWIDGET_H
#define DIAGNOSTICPANELWIDGET_H

#include <QWidget>

class AbstractDiagnosticPanelModel;
class QTabWidget;
namespace SafetyData {
class SafetySensorSettings;
class SafetyOperatingStatus;
}

// The monitor's Input/Output information panel: the diagnostic panel model of the firmware
// generations that have one, in a row of tabs fed with every scan. Without a panel model it
// shows nothing and ignores the scans.
class DiagnosticPanelWidget : public QWidget
{
    Q_OBJECT
public:
    enum PanelKind { NoPanel, RtvqPanel, VnqPanel };

    explicit DiagnosticPanelWidget(QWidget *parent = nullptr);
    ~DiagnosticPanelWidget() override;

    // The panel a (model, version) pair of the catalogue has.
    static PanelKind panelKind(int model, int version);

    // Replaces the panel model by the one of the pair (none until a pair is given).
    void createPanelModel(int model, int version);
    bool hasPanelModel() const { return m_model != nullptr; }
    AbstractDiagnosticPanelModel *panelModel() const { return m_model; }
    QTabWidget *tabWidget() const { return m_tabWidget; }

    void updateStatus(const SafetyData::SafetyOperatingStatus &status);
    // Not owned; the panel rebuilds its tabs for them.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void clear();

protected:
    void changeEvent(QEvent *event) override;

private:
    QTabWidget *m_tabWidget;
    AbstractDiagnosticPanelModel *m_model = nullptr;
};

#endif // DIAGNOSTICPANELWIDGET_H
