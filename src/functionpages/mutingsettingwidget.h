#ifndef MUTINGSETTINGWIDGET_H
#define MUTINGSETTINGWIDGET_H

#include <QHash>
#include <QPointer>
#include <QWidget>

class MutingSettingOnceWidget;
class QJsonObject;
class QVBoxLayout;

// Index of a per-protection function, 0 for protection 1 (as in the settings model).
using ProtectionType = int;

// The muting page of the function selector: one muting function editor per function the
// catalogue declares, as many shown as the protection count allows, and at least one kept
// enabled while more than one protection is in use.
class MutingSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MutingSettingWidget(QWidget *parent = nullptr);

    bool isChecked(const ProtectionType &type) const;
    int inputSequence(const ProtectionType &type) const;
    int inputInterval(const ProtectionType &type) const;
    int mutingPeriod(const ProtectionType &type) const;
    int overridePeriod(const ProtectionType &type) const;
    bool isHWInputChecked(const ProtectionType &type) const;
    int protectionCount() const { return m_protectionCount; }
    // Takes the catalogue's "muting" object.
    void applyDefinition(const QJsonObject &muting);

signals:
    void mutingEnabled(ProtectionType type, bool checked);
    void inputSequenceChanged(ProtectionType type, int index);
    void inputIntervalChanged(ProtectionType type, int index);
    void mutingPeriodChanged(ProtectionType type, int index);
    void overridePeriodChanged(ProtectionType type, int index);
    void hardwareInputChanged(ProtectionType type, bool checked);

public slots:
    void setCheckable(const ProtectionType &type, bool value);
    void setHWInputCheck(const ProtectionType &type, bool checked);
    void setChecked(bool checked);
    void setChecked(const ProtectionType &type, bool checked);
    void setInputSequence(const ProtectionType &type, int index);
    void setInputInterval(const ProtectionType &type, int index);
    void setMutingPeriod(const ProtectionType &type, int index);
    void setOverridePeriod(const ProtectionType &type, int index);
    void setProtectionCount(int count);

private:
    MutingSettingOnceWidget *function(int type) const;
    void applyProtectionCount();
    bool isOtherMutingChecked(int type) const;
    void connectFunctionWidget(int type, MutingSettingOnceWidget *widget);
    void functionEnabled(int type, bool checked);

    QHash<int, QPointer<MutingSettingOnceWidget>> m_functions;
    QVBoxLayout *m_functionLayout = nullptr;
    int m_protectionCount = 1;
};

#endif // MUTINGSETTINGWIDGET_H
