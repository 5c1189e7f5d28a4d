#ifndef REPORTETHERNETWIDGET_H
#define REPORTETHERNETWIDGET_H

#include "singletablereportwidget.h"

// Address, mask, gateway and, where the firmware has it, the TCP retransmission time.
class ReportEthernetWidget : public SingleTableReportWidget
{
    Q_OBJECT
public:
    explicit ReportEthernetWidget(QWidget *parent = nullptr);
    void setWidgetModel(const QJsonObject &model) override;

protected:
    QString sectionKey() const override;
    QString sectionTitle() const override;
    bool isSheetShown() const override { return m_isEthernetInformationVisible; }
    ReportVariableTableRows rows() const override;

private:
    bool m_isEthernetInformationVisible = false;
    bool m_isTCPRetransmissonTimeVisible = false;
};

#endif // REPORTETHERNETWIDGET_H
