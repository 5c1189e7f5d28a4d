#ifndef FUNCTIONSETTINGWINDOWPAGEENUM_H
#define FUNCTIONSETTINGWINDOWPAGEENUM_H

#include <QMetaType>

// The pages of the function setting window, also the page callers ask it to open.
enum FunctionSettingWindowPageEnum : int {
    GeneralPage = 0,
    SensingPage = 1,
    InterlockPage = 2,
    MutingPage = 3,
    ReferencePage = 4,
    AreaSequencePage = 5,
    EncoderPage = 6
};

Q_DECLARE_METATYPE(FunctionSettingWindowPageEnum)

#endif // FUNCTIONSETTINGWINDOWPAGEENUM_H
