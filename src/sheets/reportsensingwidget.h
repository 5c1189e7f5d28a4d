/*
 * Declares the sensing section, whose flags are filled from the catalogue model and read when the
 * rows are built. Until then they are false, which leaves the active areas and input delay rows.
 */
#ifndef REPORTSENSINGWIDGET_H
#define REPORTSENSINGWIDGET_H

#include "singletablereportwidget.h"

// Detection width, areas, input delay and the other sensing parameters.
class ReportSensingWidget : public SingleTableReportWidget
{
    Q_OBJECT
public:
    explicit ReportSensingWidget(QWidget *parent = nullptr);
    void setWidgetModel(const QJsonObject &model) override;

protected:
    QString sectionKey() const override;
    QString sectionTitle() const override;
    ReportVariableTableRows rows() const override;

private:
    bool m_isMinDetectionWidthVisible = false;
    bool m_isDisplayUpSideVisible = false;
    bool m_isOperationModeVisible = false;
    bool m_isLaserOffModeVisible = false;
    bool m_isAuxiliaryOutputVisible = false;
    // Has no row of its own; it narrows the auxiliary output texts.
    bool m_isUseHWInput = false;
    bool m_isContamiWarningVisible = false;
    bool m_isInputModeTypeVisible = false;
};

#endif // REPORTSENSINGWIDGET_H
