/*
 * Declares the interlock sheet as a set of overrides that give ProtectionBoxesReportWidget its
 * title, keys, zone count and rows.
 */
#ifndef REPORTINTERLOCKWIDGET_H
#define REPORTINTERLOCKWIDGET_H

#include "protectionboxesreportwidget.h"

// Start/restart interlock per protection zone.
class ReportInterlockWidget : public ProtectionBoxesReportWidget
{
    Q_OBJECT
public:
    explicit ReportInterlockWidget(QWidget *parent = nullptr);
    void setWidgetModel(const QJsonObject &model) override;

protected:
    QString sectionKey() const override;
    QString sectionTitle() const override;
    QString entryKey() const override;
    int entryCount() const override;
    ReportVariableTableRows entryRows(int index) const override;

private:
    // Both flags affect the first two zones only, and stay false until setWidgetModel() has run.
    bool m_isUseHWInput = false;
    bool m_isInterlockMsCommVisible = false;
};

#endif // REPORTINTERLOCKWIDGET_H
