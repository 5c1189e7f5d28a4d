#ifndef LINUXTASKBARINDICATOR_H
#define LINUXTASKBARINDICATOR_H

#include "taskbarindicator.h"

#include <QIcon>
#include <QPointer>

// Desktop taskbars on Linux show the window icon: the overlay is drawn into its lower right
// quarter, and the window's own icon comes back when the overlay is cleared.
class LinuxTaskbarIndicator : public TaskbarIndicator
{
    Q_OBJECT
public:
    explicit LinuxTaskbarIndicator(QWidget *window);

    void setOverlayIcon(const QPixmap &overlay, const QString &description) override;
    void clearOverlayIcon() override;
    QString overlayDescription() const override { return m_description; }

    // The icon with the overlay in its lower right quarter, at the usual icon sizes.
    static QIcon composite(const QIcon &base, const QPixmap &overlay);

private:
    // The window's own icon, unless the icon shown is one of ours.
    void takeBaseIcon();

    QPointer<QWidget> m_window;
    QIcon m_base;
    qint64 m_shownKey = 0;
    bool m_overlaid = false;
    QString m_description;
};

#endif // LINUXTASKBARINDICATOR_H
