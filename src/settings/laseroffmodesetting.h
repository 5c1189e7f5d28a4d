#ifndef LASEROFFMODESETTING_H
#define LASEROFFMODESETTING_H

#include <QObject>

// The laser-off mode and the area (index from 0) assigned to it.
class LaserOffModeSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int areaNumber READ areaNumber WRITE setAreaNumber NOTIFY areaNumberChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    // A new object has no area (-1) until init() assigns area 0.
    explicit LaserOffModeSetting(QObject *parent = nullptr, bool enabled = false,
                                 int areaNumber = -1, bool visible = false);

    bool enabled() const { return m_enabled; }
    int areaNumber() const { return m_areaNumber; }
    bool visible() const { return m_visible; }

    // Copies the values only: parent, name and connections stay; emits nothing.
    LaserOffModeSetting &operator=(const LaserOffModeSetting &other);

signals:
    void enabledChanged(bool enabled);
    void areaNumberChanged(int areaNumber);
    void visibleChanged(bool visible);

public slots:
    void init();
    void setEnabled(bool enabled);
    void setAreaNumber(int areaNumber);
    void setVisible(bool visible);

private:
    bool m_enabled;
    int m_areaNumber;
    bool m_visible;
};

#endif // LASEROFFMODESETTING_H
