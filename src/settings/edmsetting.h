/*
 * Declares the monitoring values as Qt properties with change signals, plus static texts that need
 * no object. The delays travel through properties and signals as codes, and delayText() is the
 * step that makes them readable.
 */
#ifndef EDMSETTING_H
#define EDMSETTING_H

#include <QObject>
#include <QString>

// External device monitoring of one protection.
class EDMSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int onDelay READ onDelay WRITE setOnDelay NOTIFY onDelayChanged)
    Q_PROPERTY(int offDelay READ offDelay WRITE setOffDelay NOTIFY offDelayChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    // These are delay codes, not times. Through delayText(), on code 2 reads as 300 ms and off
    // code 0 also as 300 ms.
    enum EDM_DEFAULT_VALUE { DEFAULT_EDM_RESPONSETIME_ON = 2, DEFAULT_EDM_RESPONSETIME_OFF = 0 };

    explicit EDMSetting(QObject *parent = nullptr, bool enabled = false,
                        int onDelay = DEFAULT_EDM_RESPONSETIME_ON,
                        int offDelay = DEFAULT_EDM_RESPONSETIME_OFF, bool visible = false);

    bool enabled() const { return m_enabled; }
    int onDelay() const { return m_onDelay; }
    int offDelay() const { return m_offDelay; }
    bool visible() const { return m_visible; }

    // The flag picks the table: true for on delays, false for off delays. The same code means
    // different times, for example code 0 is 90 ms on and 300 ms off.
    static QString delayText(int code, bool onDelay);
    static QString onDelayText();
    static QString offDelayText();

    // Row labels and titles shared by the setting sheets and the printed report.
    static QString sectionLabel();

    // Copies the values only: parent, name and connections stay; emits nothing.
    EDMSetting &operator=(const EDMSetting &other);

signals:
    void enabledChanged(bool enabled);
    void onDelayChanged(int onDelay);
    void offDelayChanged(int offDelay);
    void visibleChanged(bool visible);

public slots:
    // Emits no signals, unlike the setters below, so a bound view is not told about the reset.
    void init();
    void setEnabled(bool enabled);
    void setOnDelay(int onDelay);
    void setOffDelay(int offDelay);
    void setVisible(bool visible);

private:
    bool m_enabled;
    int m_onDelay;
    int m_offDelay;
    bool m_visible;
};

#endif // EDMSETTING_H
