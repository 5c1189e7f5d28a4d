#ifndef REPORTUDPWIDGET_H
#define REPORTUDPWIDGET_H

#include "singletablereportwidget.h"

// The UDP measurement output: its mode, and while it is on its target, cycle and data type.
class ReportUDPWidget : public SingleTableReportWidget
{
    Q_OBJECT
public:
    explicit ReportUDPWidget(QWidget *parent = nullptr);
    void setWidgetModel(const QJsonObject &model) override;

protected:
    QString sectionKey() const override;
    QString sectionTitle() const override;
    bool isSheetShown() const override { return m_isUdpSettingVisible; }
    ReportVariableTableRows rows() const override;

private:
    bool m_isUdpSettingVisible = false;
};

#endif // REPORTUDPWIDGET_H
