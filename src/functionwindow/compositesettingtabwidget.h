#ifndef COMPOSITESETTINGTABWIDGET_H
#define COMPOSITESETTINGTABWIDGET_H

#include "settingfields/isensorsettingwidget.h"

#include <QJsonObject>
#include <QList>

class QStackedWidget;
class QTabWidget;

// A tab made of sub-tabs: loads, saves and configures them in a fixed order, passes their
// signals on as its own, and shows as pages the ones the catalogue's "createTab" object asks
// for. The others are parked in a tab widget that is never shown; they still load and save.
class CompositeSettingTabWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    // Forwards to every sub-tab, then reads "functionSettingWindow" / "createTab" and places
    // the pages.
    void applyDefinition(const QJsonObject &settingEditionModel) override;
    void setFirmwareProfile(const FirmwareProfile &profile) override;

    QTabWidget *tabWidget() const { return m_shownTabWidget; }

protected:
    struct PageRow
    {
        const char *key;
        QString title;
        ISensorSettingWidget *widget;
    };

    // pageName and tabWidgetName name the shown page and its tab widget.
    CompositeSettingTabWidget(QWidget *parent, const char *pageName, const char *tabWidgetName);
    // The sub-tabs in load, save and definition order; each is parked until the pages are placed.
    void addSubTab(ISensorSettingWidget *subTab, bool forwardForceChange);
    // The rows in page order, titles in the current language.
    virtual QList<PageRow> pageRows() const = 0;
    void placePages();
    void changeEvent(QEvent *event) override;

private:
    QStackedWidget *m_stackedWidget = nullptr;
    QWidget *m_shownPage = nullptr;
    QTabWidget *m_shownTabWidget = nullptr;
    QTabWidget *m_noneTabWidget = nullptr;
    QList<ISensorSettingWidget *> m_subTabs;
    QJsonObject m_createTab;
};

#endif // COMPOSITESETTINGTABWIDGET_H
