#ifndef MONITORRESOURCES_H
#define MONITORRESOURCES_H

// Registers the pictures the monitor and diagnostic panels share (lamps, contamination, tool
// icons) once; the panels call it before their first picture, so that they find them in any
// executable.
void initMonitorResources();

#endif // MONITORRESOURCES_H
