#ifndef REPORTENCODERPATTERNS_H
#define REPORTENCODERPATTERNS_H

#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"

#include <QVector>

// The encoder of the benchmarks' reports: in use, with eight patterns, encoder and static input
// in turn, each on an area of its own (8 pattern pages in the report). With the encoder in use a
// project may hold 128 areas; pair inputs alone switch between 32.
inline void useReportEncoderPatterns(EncoderInputSetting *encoder)
{
    QVector<EncoderPatternSetting> patterns(8);
    for (int i = 0; i < patterns.size(); ++i) {
        patterns[i].setType(i % 2 ? EncoderInput : StaticInput);
        patterns[i].setStaticArea(i);
        patterns[i].setCheckSpeed(true);
    }
    encoder->setPatterns(patterns);
    encoder->setInputPattern(int(patterns.size()));
    encoder->setEnabled(true);
}

#endif // REPORTENCODERPATTERNS_H
