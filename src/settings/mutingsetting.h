/*
 * Declares a muting setting that works both as a live QObject with change signals and as a value
 * that a QVariant can hold. The getters return codes as stored; static functions turn such codes
 * into text. Copying is written by hand because QObject forbids it, and the metatype declaration
 * at the end relies on it.
 */
#ifndef MUTINGSETTING_H
#define MUTINGSETTING_H

#include <QObject>
#include <QString>

// Muting of one protection.
class MutingSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(
        int inputSequence READ inputSequence WRITE setInputSequence NOTIFY inputSequenceChanged)
    Q_PROPERTY(int inputTimeDifference READ inputTimeDifference WRITE setInputTimeDifference NOTIFY
                   inputTimeDifferenceChanged)
    Q_PROPERTY(int maximumMutingPeriod READ maximumMutingPeriod WRITE setMaximumMutingPeriod NOTIFY
                   maximumMutingPeriodChanged)
    Q_PROPERTY(int maximumOverridePeriod READ maximumOverridePeriod WRITE setMaximumOverridePeriod
                   NOTIFY maximumOverridePeriodChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    explicit MutingSetting(QObject *parent = nullptr, bool enabled = false, int inputSequence = 0,
                           int inputTimeDifference = 0, int maximumMutingPeriod = 0,
                           int maximumOverridePeriod = 0, bool visible = false);
    // Makes an object without a parent, whatever parent the source has.
    MutingSetting(const MutingSetting &other);

    bool enabled() const { return m_enabled; }
    // Order code of an input pair: 1 puts the higher-numbered input first. The text function
    // chosen decides which pair is named.
    int inputSequence() const { return m_inputSequence; }
    // A code: 0 to 3 for 1, 3, 5 or 10 seconds.
    int inputTimeDifference() const { return m_inputTimeDifference; }
    // A code: 0 to 2 for 1, 6 or 12 minutes, 3 for unlimited.
    int maximumMutingPeriod() const { return m_maximumMutingPeriod; }
    // The same codes for 1, 6 and 12 minutes, but without an unlimited one.
    int maximumOverridePeriod() const { return m_maximumOverridePeriod; }
    bool visible() const { return m_visible; }

    // Words a flag that this class does not store.
    static QString inputSourceText(bool hardwareInput);
    static QString inputSequence12Text(int code);
    static QString inputSequence34Text(int code);
    static QString inputTimeDifferenceText(int code);
    static QString maximumMutingPeriodText(int code);
    static QString maximumOverridePeriodText(int code);

    // Row labels and titles shared by the setting sheets and the printed report.
    static QString sectionLabel();
    static QString inputSequenceLabel();
    static QString inputIntervalLabel();
    static QString maxMutingPeriodLabel();
    static QString maxOverridePeriodLabel();
    static QString overrideSignalLabel();

    // Copies the values only: parent, name and connections stay; emits nothing.
    MutingSetting &operator=(const MutingSetting &other);

signals:
    void enabledChanged(bool enabled);
    void inputSequenceChanged(int inputSequence);
    void inputTimeDifferenceChanged(int inputTimeDifference);
    void maximumMutingPeriodChanged(int maximumMutingPeriod);
    void maximumOverridePeriodChanged(int maximumOverridePeriod);
    void visibleChanged(bool visible);

public slots:
    // Sets every value to false or 0 without emitting a signal.
    void init();
    void setEnabled(bool enabled);
    void setInputSequence(int inputSequence);
    void setInputTimeDifference(int inputTimeDifference);
    void setMaximumMutingPeriod(int maximumMutingPeriod);
    void setMaximumOverridePeriod(int maximumOverridePeriod);
    void setVisible(bool visible);

private:
    bool m_enabled;
    int m_inputSequence;
    // This and the two periods below hold codes, so they cannot be used directly in time
    // arithmetic.
    int m_inputTimeDifference;
    int m_maximumMutingPeriod;
    int m_maximumOverridePeriod;
    bool m_visible;
};

// Must follow the complete class, since the metatype needs its size and copy constructor.
Q_DECLARE_METATYPE(MutingSetting)

#endif // MUTINGSETTING_H
