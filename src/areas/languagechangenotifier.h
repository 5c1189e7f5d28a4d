#ifndef LANGUAGECHANGENOTIFIER_H
#define LANGUAGECHANGENOTIFIER_H

#include <QObject>

class QCoreApplication;

// Tells objects that are no widgets, and so get no LanguageChange event of their own (area
// previews, area tables), that the application's language changed. One watcher serves them
// all: every event of the program passes through it, so it must not be one per object.
class LanguageChangeNotifier : public QObject
{
    Q_OBJECT
public:
    // The notifier of the running application, made at the first call; null without an
    // application or off the application's thread.
    static LanguageChangeNotifier *instance();
    // Changes with every language change a notifier saw and with every new notifier: a text
    // translated under one value is still right while the value holds. Any thread may read it.
    static int generation();

Q_SIGNALS:
    void languageChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit LanguageChangeNotifier(QCoreApplication *application);
};

#endif // LANGUAGECHANGENOTIFIER_H
