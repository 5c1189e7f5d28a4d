/*
 * Builds one tab page out of several sub-pages and moves them between a visible tab widget and a
 * parking one. A derived class hands over its sub-pages with addSubTab(), and that order then
 * governs every load, save and definition. placePages() distributes them by the stored catalogue
 * object, both after a new definition and after a language change, because the titles come from
 * pageRows().
 */
#include "compositesettingtabwidget.h"

#include "catalogue/jsonvalues.h"

#include <QEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

CompositeSettingTabWidget::CompositeSettingTabWidget(QWidget *parent, const char *pageName,
                                                     const char *tabWidgetName)
    : ISensorSettingWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stackedWidget);
    m_shownPage = new QWidget(m_stackedWidget);
    m_shownPage->setObjectName(QLatin1String(pageName));
    auto *shownLayout = new QVBoxLayout(m_shownPage);
    shownLayout->setSpacing(5);
    shownLayout->setContentsMargins(0, 0, 0, 0);
    m_shownTabWidget = new QTabWidget(m_shownPage);
    m_shownTabWidget->setObjectName(QLatin1String(tabWidgetName));
    shownLayout->addWidget(m_shownTabWidget);
    // This page exists to hold the parked sub-tabs and is never made the current one.
    auto *nonePage = new QWidget(m_stackedWidget);
    nonePage->setObjectName(QStringLiteral("nonePage"));
    auto *noneLayout = new QVBoxLayout(nonePage);
    noneLayout->setSpacing(5);
    m_noneTabWidget = new QTabWidget(nonePage);
    m_noneTabWidget->setObjectName(QStringLiteral("noneTabWidget"));
    noneLayout->addWidget(m_noneTabWidget);
    // Pages are not placed in this constructor, since pageRows() is pure virtual here and the
    // derived part is not built yet.
    m_stackedWidget->addWidget(m_shownPage);
    m_stackedWidget->addWidget(nonePage);
}

void CompositeSettingTabWidget::addSubTab(ISensorSettingWidget *subTab, bool forwardForceChange)
{
    m_subTabs << subTab;
    connect(subTab, &ISensorSettingWidget::updatePinAssign, this,
            &ISensorSettingWidget::updatePinAssign);
    connect(subTab, &ISensorSettingWidget::changeDependenceSettings, this,
            &ISensorSettingWidget::changeDependenceSettings);
    connect(subTab, &ISensorSettingWidget::changeDependenceAreaSettings, this,
            &ISensorSettingWidget::changeDependenceAreaSettings);
    // Left to the caller per sub-tab: without this link a sub-tab's forced change stays unknown to
    // the window.
    if (forwardForceChange) {
        connect(subTab, &ISensorSettingWidget::forceChangeSettings, this,
                &ISensorSettingWidget::forceChangeSettings);
    }
    // Adding the page also gives it a Qt parent, so it is owned even before the first placement.
    // The title can stay empty because placePages() adds it again with the real one.
    m_noneTabWidget->addTab(subTab, QString());
}

void CompositeSettingTabWidget::load(SafetyData::SafetySensorSettings *settings)
{
    for (ISensorSettingWidget *subTab : qAsConst(m_subTabs))
        subTab->load(settings);
}

void CompositeSettingTabWidget::save(SafetyData::SafetySensorSettings *settings)
{
    for (ISensorSettingWidget *subTab : qAsConst(m_subTabs))
        subTab->save(settings);
}

void CompositeSettingTabWidget::setFirmwareProfile(const FirmwareProfile &profile)
{
    for (ISensorSettingWidget *subTab : qAsConst(m_subTabs))
        subTab->setFirmwareProfile(profile);
}

void CompositeSettingTabWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    for (ISensorSettingWidget *subTab : qAsConst(m_subTabs))
        subTab->applyDefinition(settingEditionModel);
    const QJsonObject window = jsonObjectValue(
        settingEditionModel, QStringLiteral("functionSettingWindow"), QJsonObject());
    m_createTab = jsonObjectValue(window, QStringLiteral("createTab"), QJsonObject());
    placePages();
}

void CompositeSettingTabWidget::placePages()
{
    // clear() takes the pages out without deleting them, so the same widgets can be added again
    // below.
    m_shownTabWidget->clear();
    m_noneTabWidget->clear();
    // With no catalogue object both tab widgets stay empty; the sub-tabs still load and save
    // through m_subTabs.
    if (m_createTab.isEmpty())
        return;
    for (const PageRow &row : pageRows()) {
        // A key that is missing counts as false and parks its page: with {"a": true}, row "a" is
        // shown and row "b" is parked.
        QTabWidget *target = jsonBoolValue(m_createTab, QLatin1String(row.key), false)
            ? m_shownTabWidget
            : m_noneTabWidget;
        target->addTab(row.widget, row.title);
    }
    m_stackedWidget->setCurrentWidget(m_shownPage);
}

void CompositeSettingTabWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        placePages();
    ISensorSettingWidget::changeEvent(event);
}
