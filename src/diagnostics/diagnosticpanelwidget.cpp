/*
 * Holds a tab widget and at most one panel model that fills it. createPanelModel() has to come
 * first, then setSensorSettings(): the settings are only passed on, not kept, so without a model
 * they are lost, and a new model needs them again. Statuses, clearing and language changes go
 * straight to the model and do nothing without one.
 */
#include "diagnostics/diagnosticpanelwidget.h"

#include "diagnostics/diagnosticpanelmodel_rtvq_10x.h"
#include "diagnostics/diagnosticpanelmodel_vnq_13x.h"

#include <QEvent>
#include <QLocale>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Model codes of the catalogue and the version codes that have a panel.
constexpr int PanelModelVnq = 2;
constexpr int PanelModelRtvq = 3;
constexpr int PanelVersionRtvq10 = 1;
constexpr int PanelVersionVnq13 = 4;
} // namespace

DiagnosticPanelWidget::DiagnosticPanelWidget(QWidget *parent)
    : QWidget(parent), m_tabWidget(new QTabWidget(this))
{
    setObjectName(QStringLiteral("DiagnosticPanelWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(370, 639);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_tabWidget);
}

DiagnosticPanelWidget::~DiagnosticPanelWidget()
{
    // The model was created without a parent, so it is deleted by hand, here while the tab widget
    // it was given still exists; child widgets go later, in QWidget's destructor.
    delete m_model;
}

// (3, 1) gives RtvqPanel, (2, 4) and (3, 4) give VnqPanel; (2, 1) and other pairs give NoPanel.
DiagnosticPanelWidget::PanelKind DiagnosticPanelWidget::panelKind(int model, int version)
{
    if (model == PanelModelRtvq && version == PanelVersionRtvq10)
        return RtvqPanel;
    if ((model == PanelModelVnq || model == PanelModelRtvq) && version == PanelVersionVnq13)
        return VnqPanel;
    return NoPanel;
}

void DiagnosticPanelWidget::createPanelModel(int model, int version)
{
    m_tabWidget->clear();
    delete m_model;
    // Reset at once, since the NoPanel case assigns nothing and would leave a dangling pointer.
    m_model = nullptr;
    switch (panelKind(model, version)) {
    case RtvqPanel:
        m_model = new DiagnosticPanelModel_RTVQ_10X(m_tabWidget);
        break;
    case VnqPanel:
        m_model = new DiagnosticPanelModel_VNQ_13X(m_tabWidget);
        break;
    case NoPanel:
        break;
    }
}

void DiagnosticPanelWidget::updateStatus(const SafetyData::SafetyOperatingStatus &status)
{
    if (m_model)
        m_model->updateStatus(status);
}

void DiagnosticPanelWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (!m_model)
        return;
    m_model->setSettings(settings);
    m_model->rebuild();
}

void DiagnosticPanelWidget::clear()
{
    if (m_model)
        m_model->clearValues();
}

void DiagnosticPanelWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_model) {
        const QString name = QLocale().name();
        // "de_DE" is cut at 2 to "de"; a name with no underscore, such as "C", goes on whole.
        const int cut = name.lastIndexOf(QLatin1Char('_'));
        m_model->applyLanguage(cut < 0 ? name : name.left(cut));
    }
    QWidget::changeEvent(event);
}
