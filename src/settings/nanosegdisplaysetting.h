#ifndef NANOSEGDISPLAYSETTING_H
#define NANOSEGDISPLAYSETTING_H

#include <QObject>

// Orientation of the segment display: enabled shows the digits upside down.
class NanoSegDisplaySetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    explicit NanoSegDisplaySetting(QObject *parent = nullptr, bool enabled = false,
                                   bool visible = false);

    bool enabled() const { return m_enabled; }
    bool visible() const { return m_visible; }

    // Copies the values only: parent, name and connections stay; emits nothing.
    NanoSegDisplaySetting &operator=(const NanoSegDisplaySetting &other);

signals:
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);

public slots:
    void init();
    void setEnabled(bool enabled);
    void setVisible(bool visible);

private:
    bool m_enabled;
    bool m_visible;
};

#endif // NANOSEGDISPLAYSETTING_H
