#ifndef REPORTREFERENCEWIDGET_H
#define REPORTREFERENCEWIDGET_H

#include "singletablereportwidget.h"

// The reference monitor: its tolerance and response time, unless the areas hold them.
class ReportReferenceWidget : public SingleTableReportWidget
{
    Q_OBJECT
public:
    explicit ReportReferenceWidget(QWidget *parent = nullptr);
    void setWidgetModel(const QJsonObject &model) override;

protected:
    QString sectionKey() const override;
    QString sectionTitle() const override;
    ReportVariableTableRows rows() const override;

private:
    bool m_isReferenceSettingReadToArea = false;
    bool m_isReferenceResponseVisible = false;
};

#endif // REPORTREFERENCEWIDGET_H
