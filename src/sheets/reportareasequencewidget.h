#ifndef REPORTAREASEQUENCEWIDGET_H
#define REPORTAREASEQUENCEWIDGET_H

#include "singletablereportwidget.h"

// The area sequence: the areas each area may switch to.
class ReportAreaSequenceWidget : public SingleTableReportWidget
{
    Q_OBJECT
public:
    explicit ReportAreaSequenceWidget(QWidget *parent = nullptr);
    void setWidgetModel(const QJsonObject &model) override;

protected:
    QString sectionKey() const override;
    QString sectionTitle() const override;
    ReportVariableTableRows rows() const override;
};

#endif // REPORTAREASEQUENCEWIDGET_H
