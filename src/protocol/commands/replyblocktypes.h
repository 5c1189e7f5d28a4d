#ifndef REPLYBLOCKTYPES_H
#define REPLYBLOCKTYPES_H

// The number of the first area of the block of 32 areas a reply covers: 0, 32, 64, ...
typedef int FromAreaType;
// Which encoder table an encoder reply carries; the values depend on the generation.
typedef int EncoderParameterType;

#endif // REPLYBLOCKTYPES_H
