/*
 * Gives scripts a log slot that ignores its text.
 */
#include "jsconsole.h"

JSConsole::JSConsole(QObject *parent) : QObject(parent)
{ }

void JSConsole::log(QString)
{ }
