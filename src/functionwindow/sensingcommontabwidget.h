/*
 * Declares a composite tab widget that holds five setting panels and offers each through a getter,
 * so that other code can connect to or query a single panel. The base class works from the rows
 * pageRows() returns.
 */
#ifndef SENSINGCOMMONTABWIDGET_H
#define SENSINGCOMMONTABWIDGET_H

#include "compositesettingtabwidget.h"

class AuxiliarySettingWidget;
class ContamiWarningSettingWidget;
class DisplaySettingWidget;
class OperationModeSettingWidget;
class SensingCommonSettingWidget;

// The Sensing page: sensing settings, operation mode, display, auxiliary outputs and
// contamination warning, each shown as a page when the catalogue asks for it.
class SensingCommonTabWidget : public CompositeSettingTabWidget
{
    Q_OBJECT
public:
    explicit SensingCommonTabWidget(QWidget *parent = nullptr);

    void applyDefinition(const QJsonObject &settingEditionModel) override;

    // The panels are created in the constructor with this widget as parent and are not replaced
    // later; callers must not delete them.
    SensingCommonSettingWidget *sensingPanel() const { return m_sensing; }
    OperationModeSettingWidget *operationModePanel() const { return m_operationMode; }
    DisplaySettingWidget *displayPanel() const { return m_display; }
    AuxiliarySettingWidget *auxiliaryPanel() const { return m_auxiliary; }
    ContamiWarningSettingWidget *contamiWarningPanel() const { return m_contamiWarning; }

protected:
    QList<PageRow> pageRows() const override;

private:
    SensingCommonSettingWidget *m_sensing = nullptr;
    OperationModeSettingWidget *m_operationMode = nullptr;
    DisplaySettingWidget *m_display = nullptr;
    AuxiliarySettingWidget *m_auxiliary = nullptr;
    ContamiWarningSettingWidget *m_contamiWarning = nullptr;
    // Empty unless the last applied definition marks the display visible; pageRows() turns it into
    // text.
    QJsonObject m_displayTitle;
};

#endif // SENSINGCOMMONTABWIDGET_H
