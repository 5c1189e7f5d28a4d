#ifndef DIAGNOSTICPANELMODEL_VNQ_13X_H
#define DIAGNOSTICPANELMODEL_VNQ_13X_H

#include "diagnostics/abstractdiagnosticpanelmodel.h"

#include <QPointer>

class IOTable;

// The VNQ 1.3 panel: the sensor's wired inputs and outputs in an I/O table fed with every
// scan and, with the encoder input enabled, the encoder values.
class DiagnosticPanelModel_VNQ_13X : public AbstractDiagnosticPanelModel
{
    Q_OBJECT
public:
    enum Tab { HardwareTab = 0, EncoderTab = 1 };

    explicit DiagnosticPanelModel_VNQ_13X(QTabWidget *tabWidget, QObject *parent = nullptr);

    IOTable *ioTable() const;

public Q_SLOTS:
    void clearValues() override;
    void refreshRowLabels() override;
    void updateStatus(const SafetyData::SafetyOperatingStatus &status) override;
    void applyLanguage(const QString &language) override;
    QString tabName(int index) const override;
    void rebuild() override;

private:
    void buildTabs();

    QPointer<IOTable> m_ioTable;
};

#endif // DIAGNOSTICPANELMODEL_VNQ_13X_H
