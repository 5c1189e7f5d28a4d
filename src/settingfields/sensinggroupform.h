#ifndef SENSINGGROUPFORM_H
#define SENSINGGROUPFORM_H

#include "settings/activearealimits.h"
#include "settings/sensingsetting.h"

#include <functional>
#include <QGroupBox>
#include <QPointer>

class PageFieldTable;
class QCheckBox;
class QComboBox;
class QJsonObject;
class QLabel;
class QRadioButton;
class QSpinBox;
class WidgetManager;

// The "Sensing settings" group: minimum detection width with the protection distance it gives,
// area input mode with the inputs it takes, active areas, area input delay and laser off mode.
// The function selector's sensing page and the function setting window's sensing tab both show
// it; what differs between them is one Host row. The active-area maximum follows from the
// functions that take area switching inputs, which the host hands in.
class SensingGroupForm : public QGroupBox
{
    Q_OBJECT
public:
    // What differs between the hosts: the object names their users know the controls by, the
    // laser off text and when a finished count is announced.
    struct Host
    {
        const char *groupName;
        const char *maxProtectDistName;
        const char *areaLabelName;
        const char *areaCountName;
        const char *warnActiveAreasName;
        const char *areaInputLabelName;
        // "Laser off mode (Enable)" in the window's words rather than the page's "(Enabled)".
        bool enableStateLaserText;
        // A hidden active-area row announces no finished count.
        bool finishedOnlyWhileAreasShown;
    };
    static const Host FunctionPageHost;
    static const Host SettingWindowHost;

    explicit SensingGroupForm(const Host &host, QWidget *parent = nullptr);

    // Adds the group's fields to a page's table. The rows of the input mode, the active areas
    // and the laser off mode show with the "sensing" items "InputFixedModeVisible",
    // "activeAreaVisible" and "laserOffMode"; hidden, they hold pair mode, one area and off.
    // Whether the active areas are written is asked at each collect.
    void addFields(PageFieldTable &table, std::function<bool()> areasWritten);
    // Takes the catalogue's "sensing" object: builds or refreshes the width editor and shows the
    // rows the model has. A hidden input mode row falls back to pair mode without a notice.
    void applyDefinition(const QJsonObject &sensing);

    // The functions that take area switching inputs; a change recomputes the maximum.
    const ActiveAreaLimits::InputUse &inputUse() const { return m_inputUse; }
    void setInputUse(const ActiveAreaLimits::InputUse &use);
    void setInputUsed(bool ActiveAreaLimits::InputUse::*function, bool used);

    // -1 while the catalogue built no width editor.
    int minDetectWidth() const;
    void setMinDetectWidth(int value);
    int definedArea() const;
    // With blockSignal the count notices stay as they were.
    void setDefinedArea(int value, bool blockSignal = false);
    int areaInputDelayIndex() const;
    void setInputDelay(int index);
    bool isLaserOffChecked() const;
    // Announces the state even when it did not change.
    void setLaserOffMode(bool state);
    SensingSetting::InputModeType inputModeType() const { return m_inputModeType; }
    // Announces the type and recomputes the maximum even when the button was already checked.
    void setInputModeType(SensingSetting::InputModeType type);

    void setAreaInputDelayEnabled(bool enabled);
    void setWarnActiveAreasActivated(bool activated);
    void setInputFixedModeEnabled(bool enabled);
    void setLanguage(const QString &language);
    // Bounds the active areas by the input mode and the functions in use, and announces the
    // count.
    void recomputeActiveAreaMaximum();

    // Hands the notices the hosts pass on to their users over as the host's own signals; a
    // host without a language notice of its own passes none.
    template<class H>
    void handOnNotices(H *host, void (H::*laserOff)(bool), void (H::*delay)(int),
                       void (H::*editing)(int), void (H::*finished)(int),
                       void (H::*language)(QString) = nullptr)
    {
        connect(this, &SensingGroupForm::laserOffToggled, host, laserOff);
        connect(this, &SensingGroupForm::areaInputDelayChanged, host, delay);
        connect(this, &SensingGroupForm::activeAreaCountEditing, host, editing);
        connect(this, &SensingGroupForm::activeAreaCountEditFinished, host, finished);
        if (language)
            connect(this, &SensingGroupForm::languageChanged, host, language);
    }

signals:
    void minDetectWidthChanged(int index);
    void areaInputDelayChanged(int index);
    void activeAreaCountEditing(int count);
    void activeAreaCountEditFinished(int count);
    void laserOffToggled(bool state);
    void inputModeTypeChanged(SensingSetting::InputModeType type);
    void languageChanged(QString language);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildWidthRows();
    void buildInputModeGroup();
    void buildAreaRows();
    void retranslate();
    void buildWidthEditor(const QJsonObject &definition);
    void takeInputModeType(SensingSetting::InputModeType type);
    void showWidthDistance(int index);
    void refreshLaserOffText();
    void takeAreaCount(int count);
    void announceFinishedCount();

    const Host m_host;
    ActiveAreaLimits::InputUse m_inputUse;
    SensingSetting::InputModeType m_inputModeType = SensingSetting::PairInputMode;
    int m_definedAreaCount = 1;

    QWidget *m_minWidthWidget = nullptr;
    QWidget *m_minDetectWidthRow = nullptr;
    QLabel *m_minDetectWidthLabel = nullptr;
    QLabel *m_maxProtectDist = nullptr;
    QPointer<WidgetManager> m_minWidthEditor;
    QGroupBox *m_inputModeGroup = nullptr;
    QRadioButton *m_inputPair = nullptr;
    QRadioButton *m_inputFixed = nullptr;
    QWidget *m_inputFixedDetail = nullptr;
    QLabel *m_inputCountText = nullptr;
    QLabel *m_inputCount = nullptr;
    QLabel *m_highCountText = nullptr;
    QLabel *m_highCount = nullptr;
    QWidget *m_activeAreaWidget = nullptr;
    QLabel *m_areaLabel = nullptr;
    QSpinBox *m_areaDefinedCount = nullptr;
    QLabel *m_warnActiveAreas = nullptr;
    QWidget *m_areaInputWidget = nullptr;
    QLabel *m_areaInputDelayLabel = nullptr;
    QComboBox *m_areaInputDelay = nullptr;
    QCheckBox *m_laserOff = nullptr;
};

#endif // SENSINGGROUPFORM_H
