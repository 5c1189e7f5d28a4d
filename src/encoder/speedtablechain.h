#ifndef SPEEDTABLECHAIN_H
#define SPEEDTABLECHAIN_H

class EncoderSpeedTable;

// Keeps an upward band table inside a new lower limit: the first band starts at the limit (or
// above it while the outer bounds may be edited), each later band starts past the one before,
// and no band ends below its own start.
void chainSpeedTableFromMinimum(EncoderSpeedTable *table, int minimum, bool outerBoundsEditable);
// Caps each band's bounds so that every later band keeps one unit of room below the new upper
// limit; the last band ends at the limit unless the outer bounds may be edited.
void capSpeedTableToMaximum(EncoderSpeedTable *table, int maximum, bool outerBoundsEditable);

#endif // SPEEDTABLECHAIN_H
