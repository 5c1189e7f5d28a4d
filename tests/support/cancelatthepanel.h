#ifndef CANCELATTHEPANEL_H
#define CANCELATTHEPANEL_H

#include "widgets/operationprogress.h"

#include <QApplication>
#include <QPushButton>
#include <QRect>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>

// A user who cancels a read behind its progress panel. The global pool's one worker is held
// back, so that a read on a background job waits; once a panel with a Cancel button has been
// seen on `turns` turns of the event loop (the window's events served meanwhile), its Cancel
// is clicked and the pool let go. How the panel stood when cancelled stays for the test.
class CancelAtThePanel
{
public:
    explicit CancelAtThePanel(int turns = 1)
        : m_turns(turns), m_pool(QThreadPool::globalInstance()), m_threads(m_pool->maxThreadCount())
    {
        m_pool->setMaxThreadCount(1);
        m_pool->start([this] { m_held.acquire(); });
        m_watch.setInterval(0);
        QObject::connect(&m_watch, &QTimer::timeout, &m_watch, [this] { look(); });
        m_watch.start();
    }
    ~CancelAtThePanel()
    {
        m_watch.stop();
        if (!cancelled)
            m_held.release();
        m_pool->waitForDone();
        m_pool->setMaxThreadCount(m_threads);
    }

    bool cancelled = false;
    int turnsSeen = 0;
    QRect panelGeometry;
    QString panelTitle;

private:
    void look()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *panel = qobject_cast<OperationProgress *>(widget);
            auto *cancel
                = panel ? panel->findChild<QPushButton *>(QStringLiteral("CancelBtn")) : nullptr;
            if (!panel || !panel->isVisible() || !cancel || !cancel->isVisible())
                continue;
            if (++turnsSeen < m_turns)
                return;
            m_watch.stop();
            panelGeometry = panel->frameGeometry();
            panelTitle = panel->title();
            cancelled = true;
            cancel->click();
            m_held.release();
            return;
        }
    }

    const int m_turns;
    QThreadPool *m_pool;
    const int m_threads;
    QSemaphore m_held;
    QTimer m_watch;
};

#endif // CANCELATTHEPANEL_H
