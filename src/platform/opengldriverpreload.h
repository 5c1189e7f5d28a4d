#ifndef OPENGLDRIVERPRELOAD_H
#define OPENGLDRIVERPRELOAD_H

// The OpenGL driver of the X11 platform is a large library that the GLX client library loads
// when the first surface asks for a configuration; loading and relocating it takes a few
// hundred milliseconds of the calling thread. Loaded once beforehand on another thread, the
// later load on the GUI thread only finds it there.
class OpenGLDriverPreload
{
public:
    // Loads the X11 platform's GLX part and the GLX vendor library, then the driver the GLX
    // library would load first on this machine, where it can be found
    // (the drivers folder named by LIBGL_DRIVERS_PATH, or the "dri" folder beside the loaded
    // OpenGL library); false when there is none, which costs nothing later either. Blocks the
    // calling thread for as long as the load takes: call it on a thread of its own.
    static bool load();
};

#endif // OPENGLDRIVERPRELOAD_H
