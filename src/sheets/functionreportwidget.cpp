/*
 * Stacks the group boxes of its sheets in a scroll area and refills them when the settings, the
 * catalogue model, the sensor model or the language change. Those changes go through
 * updateSheets(), which marks the page stale and refills at once unless the page waits to be
 * shown. A waiting page catches up in showEvent() or sheets(), both through refillIfStale().
 */
#include "functionreportwidget.h"

#include "reportareasequencewidget.h"
#include "reportedmwidget.h"
#include "reportencoderrtvq10xwidget.h"
#include "reportencoderwidget.h"
#include "reportinterlockwidget.h"
#include "reportmasterslavewidget.h"
#include "reportmutingwidget.h"
#include "reportreferencewidget.h"
#include "reportsensingwidget.h"

#include <QEvent>
#include <QGroupBox>
#include <QJsonObject>
#include <QShowEvent>
#include <QVBoxLayout>

FunctionReportWidget::FunctionReportWidget(QWidget *parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    m_sheets << new ReportSensingWidget(content) << new ReportEDMWidget(content)
             << new ReportInterlockWidget(content) << new ReportReferenceWidget(content)
             << new ReportMutingWidget(content) << new ReportAreaSequenceWidget(content)
             << new ReportMasterSlaveWidget(content) << new ReportEncoderWidget(content)
             << new ReportEncoderRTVQ10XWidget(content);
    for (AbstractReportSettingWidget *sheet : m_sheets.alive()) {
        // The sheet widget itself stays hidden; the page displays its group box, which goes into
        // the layout.
        sheet->hide();
        layout->addWidget(sheet->groupBox(content));
    }
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setWidget(content);
}

FunctionReportWidget::~FunctionReportWidget()
{
    // Runs before the base destructor deletes the content widget, which is the sheets' parent.
    m_sheets.deleteAll();
}

QList<AbstractReportSettingWidget *> FunctionReportWidget::sheets() const
{
    refillIfStale();
    return m_sheets.alive();
}

void FunctionReportWidget::setWidgetModel(const QJsonObject &model)
{
    m_sheets.setWidgetModel(model);
    updateSheets();
}

void FunctionReportWidget::setVersionType(int version, SensorTypeInformation::SensorModel model)
{
    Q_UNUSED(version)
    for (AbstractReportSettingWidget *sheet : m_sheets.alive())
        sheet->setModelCode(model);
    updateSheets();
}

void FunctionReportWidget::updateSheets()
{
    m_stale = true;
    if (!m_fillWhenShown || isVisible())
        refillIfStale();
}

void FunctionReportWidget::refillIfStale() const
{
    if (!m_stale)
        return;
    // Cleared before the refill, so that a call to sheets() during it returns the list and does
    // not start a second one.
    m_stale = false;
    m_sheets.setSensorSettings(m_settings);
}

void FunctionReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // A postponed refill uses this pointer later, so the settings must live until then or be
    // replaced.
    m_settings = settings;
    updateSheets();
}

void FunctionReportWidget::setProtectionCount(int count)
{
    for (AbstractReportSettingWidget *sheet : m_sheets.alive())
        sheet->setProtectionCount(count);
}

void FunctionReportWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        updateSheets();
        // Sent even when the refill was put off; a listener that calls sheets() brings it about.
        emit languageChanged();
    }
    QScrollArea::changeEvent(event);
}

void FunctionReportWidget::showEvent(QShowEvent *event)
{
    // Before the scroll area lays out what it shows.
    refillIfStale();
    QScrollArea::showEvent(event);
}
