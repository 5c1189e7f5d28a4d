#include "languagechangenotifier.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

LanguageChangeNotifier::LanguageChangeNotifier(QCoreApplication *application) : QObject(application)
{
    application->installEventFilter(this);
}

LanguageChangeNotifier *LanguageChangeNotifier::instance()
{
    static QPointer<LanguageChangeNotifier> notifier;
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return nullptr;
    // Made again for a new application object; the old one went with its application.
    if (!notifier || notifier->parent() != application)
        notifier = new LanguageChangeNotifier(application);
    return notifier;
}

bool LanguageChangeNotifier::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == parent())
        emit languageChanged();
    return QObject::eventFilter(watched, event);
}
