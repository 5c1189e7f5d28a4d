#ifndef SETTINGSIMAGEKEY_H
#define SETTINGSIMAGEKEY_H

#include <QtGlobal>

// The byte that scrambles settings images for SD cards and EtherCAT file transfer, shared by
// the image writers and the dump reader: the build setting VAROLAN_IMAGE_KEY, overridden by
// the environment variable of the same name.
quint8 settingsImageKey();

#endif // SETTINGSIMAGEKEY_H
