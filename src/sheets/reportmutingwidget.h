/*
 * Declares the muting sheet as overrides that give ProtectionBoxesReportWidget its title, keys,
 * zone count and rows.
 */
#ifndef REPORTMUTINGWIDGET_H
#define REPORTMUTINGWIDGET_H

#include "protectionboxesreportwidget.h"

// Muting per protection zone.
class ReportMutingWidget : public ProtectionBoxesReportWidget
{
    Q_OBJECT
public:
    explicit ReportMutingWidget(QWidget *parent = nullptr);
    void setWidgetModel(const QJsonObject &model) override;

protected:
    QString sectionKey() const override;
    QString sectionTitle() const override;
    QString entryKey() const override;
    int entryCount() const override;
    ReportVariableTableRows entryRows(int index) const override;

private:
    // Adds the override signal row and also selects the input pair named in the sequence row.
    bool m_isUseHWInput = false;
};

#endif // REPORTMUTINGWIDGET_H
