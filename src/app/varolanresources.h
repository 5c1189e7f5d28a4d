#ifndef VAROLANRESOURCES_H
#define VAROLANRESOURCES_H

// Registers the pictures, icons and catalogues of every .qrc file under src/resources/: the
// libraries are static, so nothing registers them by itself.
void initVarolanResources();

#endif // VAROLANRESOURCES_H
