#ifndef ENCODERPATTERNFIT_H
#define ENCODERPATTERNFIT_H

class EncoderPatternSetting;

// Cuts a pattern down to the first count areas, through its setters (each change announced):
// divided counts and band tables no longer than count, a band or static area beyond the count
// becomes area 0, a grid cell beyond it no area (255). The column count of the grid stays.
void fitPatternToAreaCount(EncoderPatternSetting &pattern, int count);

// Copies every field of source into target through the setters that announce a change, then the
// silent fields; the divided counts follow the band tables' lengths. The comment is announced in
// any case.
void takePatternFields(EncoderPatternSetting &target, const EncoderPatternSetting &source);

#endif // ENCODERPATTERNFIT_H
