/*
 * Declares the EDM sheet, whose overrides are called by the base class during a refill.
 */
#ifndef REPORTEDMWIDGET_H
#define REPORTEDMWIDGET_H

#include "protectionboxesreportwidget.h"

// External device monitoring: one box per EDM setting of the configuration.
class ReportEDMWidget : public ProtectionBoxesReportWidget
{
    Q_OBJECT
public:
    explicit ReportEDMWidget(QWidget *parent = nullptr);
    void setWidgetModel(const QJsonObject &model) override;

protected:
    QString sectionKey() const override;
    QString sectionTitle() const override;
    QString entryKey() const override;
    bool isSheetShown() const override { return m_isEdmSettingVisible; }
    // This and entryRows() use the sensor settings unchecked; updateValues() makes sure they are
    // set before calling either.
    int entryCount() const override;
    ReportVariableTableRows entryRows(int index) const override;

private:
    bool m_isEdmSettingVisible = false;
};

#endif // REPORTEDMWIDGET_H
