#include "diagnostics/diagnosticpanelwidget.h"

#include <QTabWidget>
#include <QVBoxLayout>

DiagnosticPanelWidget::DiagnosticPanelWidget(QWidget *parent)
    : QWidget(parent), m_tabs(new QTabWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
}

void DiagnosticPanelWidget::createPanelModel()
{
    m_tabs->clear();
}

void DiagnosticPanelWidget::updateStatus(const SafetyData::SafetyOperatingStatus &status)
{
    Q_UNUSED(status)
}

void DiagnosticPanelWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

void DiagnosticPanelWidget::clear() { }
