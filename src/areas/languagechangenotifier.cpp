#include "languagechangenotifier.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

namespace {
QAtomicInt languageGeneration;
}

LanguageChangeNotifier::LanguageChangeNotifier(QCoreApplication *application) : QObject(application)
{
    // Changes before this notifier went unseen: what was translated then is stale now.
    languageGeneration.fetchAndAddOrdered(1);
    application->installEventFilter(this);
}

int LanguageChangeNotifier::generation()
{
    return languageGeneration.loadAcquire();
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
    if (event->type() == QEvent::LanguageChange && watched == parent()) {
        // Before the signal: its receivers translate again.
        languageGeneration.fetchAndAddOrdered(1);
        emit languageChanged();
    }
    return QObject::eventFilter(watched, event);
}
