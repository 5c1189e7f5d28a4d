#ifndef MUTINGCOMMONSETTINGWIDGET_H
#define MUTINGCOMMONSETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"

#include <QMap>

class MutingSettingOnceWidget;
class QCheckBox;
class QTabWidget;

// The Muting page: the muting function on or off, with one page per muting function the
// catalogue counts; the functions beyond the window's protection count are disabled. Only the
// configuration's eight entries are loaded and saved.
class MutingCommonSettingWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    enum { ConfigurationEntries = 8 };

    explicit MutingCommonSettingWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;
    void setProtectionCount(const int &count);

    int protectionCount() const { return m_protectionCount; }
    MutingSettingOnceWidget *function(int index) const { return m_functions.value(index); }

public slots:
    void mutingEnableCheckBoxStateChanged(bool state);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshCheckBoxText();
    void rebuildPages();
    void keepOneFunctionEnabled(int changed);
    bool isUsable(int index) const;

    QCheckBox *m_checkBox = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    int m_functionCount = 0;
    int m_protectionCount = 0;
    QMap<int, MutingSettingOnceWidget *> m_functions;
};

#endif // MUTINGCOMMONSETTINGWIDGET_H
