#ifndef REPORTPRODUCTINFORMATIONWIDGET_H
#define REPORTPRODUCTINFORMATIONWIDGET_H

#include "singletablereportwidget.h"

// Product identity, user, date, FSoE address and configuration IDs of the configuration.
class ReportProductInformationWidget : public SingleTableReportWidget
{
    Q_OBJECT
public:
    explicit ReportProductInformationWidget(QWidget *parent = nullptr);
    void setWidgetModel(const QJsonObject &model) override;

protected:
    QString sectionKey() const override;
    QString sectionTitle() const override;
    ReportVariableTableRows rows() const override;

private:
    bool m_isFSoESlaveAddressVisible = false;
};

#endif // REPORTPRODUCTINFORMATIONWIDGET_H
