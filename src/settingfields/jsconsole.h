#ifndef JSCONSOLE_H
#define JSCONSOLE_H

#include <QObject>

// The "console" of the catalogue's scripts: logging is accepted and discarded.
class JSConsole : public QObject
{
    Q_OBJECT

public:
    explicit JSConsole(QObject *parent = nullptr);

public slots:
    void log(QString msg);
};

#endif // JSCONSOLE_H
