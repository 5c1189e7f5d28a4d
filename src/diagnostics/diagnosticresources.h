#ifndef DIAGNOSTICRESOURCES_H
#define DIAGNOSTICRESOURCES_H

// Registers the pictures the diagnostic panels draw (wire colours, lamps, the contamination
// sensor and its channel overlays) once; every panel calls it before its first picture.
void initDiagnosticResources();

#endif // DIAGNOSTICRESOURCES_H
