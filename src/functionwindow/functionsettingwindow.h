#ifndef FUNCTIONSETTINGWINDOW_H
#define FUNCTIONSETTINGWINDOW_H

#include "catalogue/firmwareprofile.h"
#include "functionsettingwindowpageenum.h"

#include <QDialog>
#include <QList>
#include <QSharedPointer>
#include <QVector>

class AreaObject;
class ISensorSettingWidget;
class PinAssignWidget;
class QButtonGroup;
class QJsonObject;
class QPushButton;
class QStackedWidget;
namespace SafetyData {
class SafetySensorSettings;
}

// The non-modal dialog in which the safety functions of one configuration are edited, one page
// per function, beside a preview of the pin assignment. Tabs report what a change affects; the
// window answers with a pin refresh, a save-and-reload cycle over all tabs, or a notice to its
// owner.
class FunctionSettingWindow : public QDialog
{
    Q_OBJECT
public:
    enum { PageCount = 7 };

    explicit FunctionSettingWindow(QWidget *parent = nullptr);
    ~FunctionSettingWindow() override;

    // The catalogue's definition of the pages for the firmware the window edits for.
    void applyDefinition(const QJsonObject &settingEditionModel, const FirmwareProfile &profile);
    // The firmware alone, for the tabs whose behaviour follows the model.
    void setFirmwareProfile(const FirmwareProfile &profile);
    // Shows the configuration; the caller keeps ownership.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void saveSettings(SafetyData::SafetySensorSettings *settings);
    void setProtectionCount(const int &count);
    void setAreaComments(const QStringList &comments);
    // page -1 shows the page on show (General when none is).
    void openPage(FunctionSettingWindowPageEnum page);
    void resetFunctionButtonColors();
    void notifyWindowClose();

    int protectionCount() const { return m_protectionCount; }
    ISensorSettingWidget *tab(FunctionSettingWindowPageEnum page) const;
    QPushButton *button(FunctionSettingWindowPageEnum page) const;
    int currentPage() const;
    PinAssignWidget *pinAssignWidget() const { return m_pinAssignWidget; }

signals:
    void changeDependenceAreaSettings();
    void changeFunctionSettingColor(FunctionSettingWindowPageEnum page, QString styleSheet);
    void windowCloseSignal();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void refreshPinAssign();
    void updateFunctionButton();
    void updateFunctionButtonIcon(QPushButton *btn, QString baseIconName, bool isFunctionEnable);
    void applyDependentSettings();
    void setAreaData(QVector<QSharedPointer<AreaObject>> areas);

private:
    void buildForm();
    void retranslate();
    void markPage(int page);
    void setButtonStyle(int page, const QString &styleSheet);
    void guardedPinRefresh();

    SafetyData::SafetySensorSettings *m_ownSettings = nullptr;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    QButtonGroup *m_buttonGroup = nullptr;
    const QString m_normalStyle;
    const QString m_attentionStyle;
    QStackedWidget *m_stackedWidget = nullptr;
    PinAssignWidget *m_pinAssignWidget = nullptr;
    QPushButton *m_buttons[PageCount] = {};
    ISensorSettingWidget *m_tabs[PageCount] = {};
    // Load, save and configure order; not the page order.
    QList<ISensorSettingWidget *> m_tabList;
    FirmwareProfile m_profile;
    int m_protectionCount = 0;
    bool m_loading = false;
};

#endif // FUNCTIONSETTINGWINDOW_H
