/*
 * Declares the single-table sheet for the chain; the model flags decide whether it is shown and
 * which optional rows it has.
 */
#ifndef REPORTMASTERSLAVEWIDGET_H
#define REPORTMASTERSLAVEWIDGET_H

#include "singletablereportwidget.h"

// The master/slave chain, seen from this device.
class ReportMasterSlaveWidget : public SingleTableReportWidget
{
    Q_OBJECT
public:
    explicit ReportMasterSlaveWidget(QWidget *parent = nullptr);
    void setWidgetModel(const QJsonObject &model) override;

protected:
    QString sectionKey() const override;
    QString sectionTitle() const override;
    bool isSheetShown() const override { return m_isMasterSlaveSettingVisible; }
    ReportVariableTableRows rows() const override;

private:
    bool m_isVNCompatibleModeVisible = false;
    // Starts as true to match the default in setWidgetModel(), so the sheet counts as shown before
    // a model is set.
    bool m_isMasterSlaveSettingVisible = true;
    bool m_isSendSlaveOssdVisible = false;
};

#endif // REPORTMASTERSLAVEWIDGET_H
