#ifndef WIRESWATCHRESOURCES_H
#define WIRESWATCHRESOURCES_H

// Registers the wire colour swatches drawn at build time (":/PinAssignWidget/<key>" and
// ":/WireConnectionDialog/<key>"): they live in a static library, so the first user asks.
void initWireSwatches();

#endif // WIRESWATCHRESOURCES_H
