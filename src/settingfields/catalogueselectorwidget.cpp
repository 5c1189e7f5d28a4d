/*
 * Wraps a widget manager in a plain widget whose subclass names the description keys for the list
 * and the default. The first complete description creates the manager, later ones only refill it,
 * and its value changes reach the subclass through announce().
 */
#include "catalogueselectorwidget.h"

#include "catalogue/currentlanguagecode.h"
#include "widgetmanager.h"
#include "widgetmanagerfactory.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonArray>

CatalogueSelectorWidget::CatalogueSelectorWidget(const QString &listKey, const QString &defaultKey,
                                                 QWidget *parent)
    : QWidget(parent), m_listKey(listKey), m_defaultKey(defaultKey)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
}

void CatalogueSelectorWidget::setDescription(const QJsonObject &description)
{
    const QString widgetType = QStringLiteral("widget_type");
    if (!description.contains(widgetType) || !description.contains(m_listKey)
        || !description.contains(m_defaultKey))
        return;
    if (!m_manager) {
        // The type is passed on as written, without lower-casing, and is looked at only while
        // there is no manager: a later description with another type keeps the existing editor.
        m_manager = createWidgetManager(description.value(widgetType).toString(), this, nullptr);
        if (!m_manager)
            return; // no editor of that kind: the selector stays empty
        // Connected before the first initialize(), so a value announced during filling already
        // reaches the subclass.
        connect(m_manager, &WidgetManager::localValueChanged, this,
                [this](const QVariant &value) { announce(value.toInt()); });
        layout()->addWidget(m_manager->widget());
    }
    m_manager->initialize(description.value(m_listKey).toArray(),
                          description.value(m_defaultKey).toVariant());
}

int CatalogueSelectorWidget::selectedValue() const
{
    // -1 tells "no editor" apart from a selected value of 0.
    return m_manager ? m_manager->localValue().toInt() : -1;
}

QString CatalogueSelectorWidget::selectedText() const
{
    return m_manager ? m_manager->localValueText() : QString();
}

void CatalogueSelectorWidget::select(int value)
{
    if (m_manager)
        m_manager->setLocalValue(value);
}

void CatalogueSelectorWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_manager)
        m_manager->setLanguage(currentLanguageCode());
}

WidgetManager *CatalogueSelectorWidget::manager() const
{
    return m_manager;
}
