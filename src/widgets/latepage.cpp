#include "latepage.h"

#include <QVBoxLayout>

LatePage::LatePage(Maker maker, QWidget *parent) : QWidget(parent), m_maker(std::move(maker))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QWidget *LatePage::page()
{
    if (m_page)
        return m_page;
    m_page = m_maker(this);
    layout()->addWidget(m_page);
    // A place already shown shows its page at once, not at the next turn of the event loop.
    if (isVisible())
        m_page->show();
    emit made(m_page);
    return m_page;
}

void LatePage::showEvent(QShowEvent *event)
{
    page();
    QWidget::showEvent(event);
}
