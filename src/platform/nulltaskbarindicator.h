#ifndef NULLTASKBARINDICATOR_H
#define NULLTASKBARINDICATOR_H

#include "taskbarindicator.h"

// For systems whose taskbar takes no overlay: remembers the description only.
class NullTaskbarIndicator : public TaskbarIndicator
{
    Q_OBJECT
public:
    using TaskbarIndicator::TaskbarIndicator;

    void setOverlayIcon(const QPixmap &overlay, const QString &description) override
    {
        Q_UNUSED(overlay)
        m_description = description;
    }
    void clearOverlayIcon() override { m_description.clear(); }
    QString overlayDescription() const override { return m_description; }

private:
    QString m_description;
};

#endif // NULLTASKBARINDICATOR_H
