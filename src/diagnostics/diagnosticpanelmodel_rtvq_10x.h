#ifndef DIAGNOSTICPANELMODEL_RTVQ_10X_H
#define DIAGNOSTICPANELMODEL_RTVQ_10X_H

#include "diagnostics/abstractdiagnosticpanelmodel.h"

// The RTVQ 1.0 panel: the multi-purpose terminals as lamps with their history, the safety
// inputs and outputs as values and, with the encoder input enabled, the encoder values.
class DiagnosticPanelModel_RTVQ_10X : public AbstractDiagnosticPanelModel
{
    Q_OBJECT
public:
    enum Tab { HardwareTab = 0, SafetyInputTab = 1, SafetyOutputTab = 2, EncoderTab = 3 };

    explicit DiagnosticPanelModel_RTVQ_10X(QTabWidget *tabWidget, QObject *parent = nullptr);

public Q_SLOTS:
    void refreshRowLabels() override;
    void updateStatus(const SafetyData::SafetyOperatingStatus &status) override;
    void applyLanguage(const QString &language) override;
    QString tabName(int index) const override;
    void rebuild() override;

private:
    void buildTabs();
};

#endif // DIAGNOSTICPANELMODEL_RTVQ_10X_H
