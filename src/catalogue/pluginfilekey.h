#ifndef PLUGINFILEKEY_H
#define PLUGINFILEKEY_H

#include <QtGlobal>

// Key of the enciphered catalogue files: the build setting VAROLAN_PLUGIN_KEY, overridden by
// the environment variable of the same name. Never log it.
quint64 pluginFileKey();

#endif // PLUGINFILEKEY_H
