/*
 * Builds the panels of the Sensing page once, registers them with the composite base class and
 * describes them to it as rows of key, title and panel. applyDefinition() first picks out the
 * display panel's title, which comes from the catalogue and not from tr(), then leaves the rest to
 * the base class.
 */
#include "sensingcommontabwidget.h"

#include "auxiliarysettingwidget.h"
#include "catalogue/currentlanguagecode.h"
#include "catalogue/jsonvalues.h"
#include "catalogue/localizedjsonstring.h"
#include "contamiwarningsettingwidget.h"
#include "displaysettingwidget.h"
#include "operationmodesettingwidget.h"
#include "sensingcommonsettingwidget.h"

SensingCommonTabWidget::SensingCommonTabWidget(QWidget *parent)
    : CompositeSettingTabWidget(parent, "sensingPage", "sensingTabWidget")
{
    setObjectName(QStringLiteral("SensingCommonTabWidget"));
    m_sensing = new SensingCommonSettingWidget(this);
    m_operationMode = new OperationModeSettingWidget(this);
    m_display = new DisplaySettingWidget(this);
    m_auxiliary = new AuxiliarySettingWidget(this);
    m_contamiWarning = new ContamiWarningSettingWidget(this);
    // The casts give the braced list one element type, without which the loop could not deduce it
    // from five different panel classes.
    for (ISensorSettingWidget *panel : { static_cast<ISensorSettingWidget *>(m_sensing),
                                         static_cast<ISensorSettingWidget *>(m_operationMode),
                                         static_cast<ISensorSettingWidget *>(m_display),
                                         static_cast<ISensorSettingWidget *>(m_auxiliary),
                                         static_cast<ISensorSettingWidget *>(m_contamiWarning) })
        addSubTab(panel, true);
}

void SensingCommonTabWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    const QJsonObject display = jsonObjectValue(
        jsonObjectValue(settingEditionModel, QStringLiteral("sensing"), QJsonObject()),
        QStringLiteral("nano_segment_display"), QJsonObject());
    // The title is kept only while the display is marked visible. A missing object or flag counts
    // as not visible and leaves the title empty.
    m_displayTitle = jsonBoolValue(display, QStringLiteral("visible"), false)
        ? jsonObjectValue(display, QStringLiteral("title"), QJsonObject())
        : QJsonObject();
    // Comes after the title is stored, so pageRows() already returns the new one if it is asked
    // during this call.
    CompositeSettingTabWidget::applyDefinition(settingEditionModel);
}

// Titles are looked up on each call, so the rows follow the language current at that moment.
QList<CompositeSettingTabWidget::PageRow> SensingCommonTabWidget::pageRows() const
{
    return {
        { "commonSensing", tr("Sensing"), m_sensing },
        { "operationMode", tr("Operation mode"), m_operationMode },
        { "sensorDisplay", localizedText(m_displayTitle, currentLanguageCode()), m_display },
        { "auxiliaryOutputs", tr("Auxiliary outputs"), m_auxiliary },
        { "contamiWarning", tr("Contamination warning"), m_contamiWarning },
    };
}
