#ifndef INTERLOCKCOMMONSETTINGWIDGET_H
#define INTERLOCKCOMMONSETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"

#include <QMap>

class InterlockSettingOnceWidget;
class QCheckBox;
class QTabWidget;

// The Interlock page: the interlock function on or off, with one page per protection the
// catalogue counts; the protections beyond the window's protection count are disabled. Only the
// configuration's eight entries are loaded and saved.
class InterlockCommonSettingWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    // Entries a configuration holds.
    enum { ConfigurationEntries = 8 };

    explicit InterlockCommonSettingWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;
    void setProtectionCount(const int &count);

    int protectionCount() const { return m_protectionCount; }
    InterlockSettingOnceWidget *protection(int index) const { return m_protections.value(index); }

public slots:
    void interlockEnableCheckBoxStateChanged(bool state);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshCheckBoxText();
    void rebuildTabs();
    void keepOneProtectionChecked(int changed);
    bool isUsable(int index) const;

    QCheckBox *m_checkBox = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    int m_functionCount = 0;
    int m_protectionCount = 0;
    bool m_inputCombination = false;
    QMap<int, InterlockSettingOnceWidget *> m_protections;
};

#endif // INTERLOCKCOMMONSETTINGWIDGET_H
