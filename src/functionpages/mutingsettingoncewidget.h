#ifndef MUTINGSETTINGONCEWIDGET_H
#define MUTINGSETTINGONCEWIDGET_H

#include <QJsonObject>
#include <QWidget>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class WidgetManager;

// The editor of one muting function: a checkable group with five rows whose editors the
// catalogue describes. It holds no setting record; the owner loads and reads the values.
// Both the function selector's muting page and the function setting window's muting tab use it.
class MutingSettingOnceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MutingSettingOnceWidget(QWidget *parent = nullptr);

    bool isChecked() const;
    int inputSequence() const;
    int inputInterval() const;
    int mutingPeriod() const;
    int overridePeriod() const;
    bool isHWInputChecked() const;

    // Builds or refreshes the fields from the function's own definition over the common
    // defaults; the signal-input row only when useSignalInput and the defaults describe it.
    void applyDefinition(const int &index, const QJsonObject &defaults,
                         const QJsonObject &definition, bool useSignalInput);

signals:
    void languageChanged(QString language);
    void mutingEnabled(bool checked);
    void inputSequenceChanged(int index);
    void inputIntervalChanged(int index);
    void mutingPeriodChanged(int index);
    void overridePeriodChanged(int index);
    void hardwareInputChanged(bool checked);

public slots:
    void setCheckable(bool value);
    void setChecked(bool checked);
    void setInputSequence(int index);
    void setInputInterval(int index);
    void setMutingPeriod(int index);
    void setOverridePeriod(int index);
    void setHWInputCheck(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The four choice fields, in the order they are defined and reset.
    enum ChoiceField { InputSequence, TimeInterval, MutingPeriod, OverridePeriod, ChoiceCount };

    void updateTitle();
    void resetFieldsToDefaults();
    void retranslate();
    void groupToggled(bool checked);
    void applySignalInputDefinition(const QJsonObject &definition);
    void applyChoiceDefinition(ChoiceField field, const QJsonObject &definition);
    void emitChoiceValue(ChoiceField field, int value);
    int choiceValue(ChoiceField field) const;
    void setChoiceValue(ChoiceField field, int value);

    int m_index = 0;
    QGroupBox *m_group = nullptr;
    QWidget *m_signalWidget = nullptr;
    QLabel *m_signalLabel = nullptr;
    QHBoxLayout *m_signalLayout = nullptr;
    QLabel *m_choiceLabels[ChoiceCount] = {};
    QHBoxLayout *m_choiceLayouts[ChoiceCount] = {};
    WidgetManager *m_choiceManagers[ChoiceCount] = {};
    WidgetManager *m_signalManager = nullptr;
};

#endif // MUTINGSETTINGONCEWIDGET_H
