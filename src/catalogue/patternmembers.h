/*
 * Lets code handle the numbers of an encoder pattern as data. A constant below pairs a getter with
 * its setter and converts to a PatternMember, so that a table can hold it and later hand it to
 * read, write or change together with a pattern. In those calls the value travels as qint64,
 * whatever type the pattern uses. The constants hold neither a pattern nor a value, and a further
 * number of a listed type needs just another constant here.
 */
#ifndef PATTERNMEMBERS_H
#define PATTERNMEMBERS_H

#include "settings/encoderpatternsetting.h"

#include <QtGlobal>

#include <variant>

// The getter and setter of a number of each encoder pattern, which take one type of value.
template<typename Value> struct PatternMemberOf
{
    // Both pointers must match Value exactly, since member function pointers do not convert
    // between value types: a long getter under PatternMemberOf<int> does not compile. A number of
    // another type needs its own alternative in the PatternMember variant.
    Value (EncoderPatternSetting::*get)() const;
    void (EncoderPatternSetting::*set)(Value);
};

// A number of each pattern: its use, a check flag, an area or a speed.
using PatternMember = std::variant<PatternMemberOf<UseType>, PatternMemberOf<bool>,
                                   PatternMemberOf<int>, PatternMemberOf<long>>;

// Every number of a pattern, named once (as its getter is): the ranges bound them, the editors
// show and edit them, each through the one reader and writer below.
namespace PatternMembers {
using Pattern = EncoderPatternSetting;

// The value; a flag reads as 0 or 1.
qint64 read(const PatternMember &member, const Pattern &pattern);
// Through the setter, which announces the numbers that have a signal.
void write(const PatternMember &member, Pattern &pattern, qint64 value);
// Writes where there is a pattern and the value differs from the one it holds; whether it
// wrote.
bool change(const PatternMember &member, Pattern *pattern, qint64 value);

// The one constant not named as its getter, which is type. It reads as the number of the
// enumerator, and write casts a number back without checking that such an enumerator exists.
inline constexpr PatternMemberOf<UseType> use { &Pattern::type, &Pattern::setType };
inline constexpr PatternMemberOf<int> staticArea { &Pattern::staticArea, &Pattern::setStaticArea };
// A flag turns true for any non-zero number written to it.
inline constexpr PatternMemberOf<bool> checkSpeed { &Pattern::checkSpeed, &Pattern::setCheckSpeed };
inline constexpr PatternMemberOf<bool> checkIndepend { &Pattern::checkIndepend,
                                                       &Pattern::setCheckIndepend };
inline constexpr PatternMemberOf<bool> checkAngularSpeed { &Pattern::checkAngularSpeed,
                                                           &Pattern::setCheckAngularSpeed };
// The compiler checks only the types of a pair. A From getter beside a To setter would build, and
// change would then compare one number and write another, so both pointers must name the same
// number.
inline constexpr PatternMemberOf<long> independ1_or_Static12_FromSpeed_2Input {
    &Pattern::independ1_or_Static12_FromSpeed_2Input,
    &Pattern::setIndepend1_or_Static12_FromSpeed_2Input
};
// From and To are written by separate calls and nothing here compares them; a caller that needs
// them in order must see to that itself.
inline constexpr PatternMemberOf<long> independ1_or_Static12_ToSpeed_2Input {
    &Pattern::independ1_or_Static12_ToSpeed_2Input,
    &Pattern::setIndepend1_or_Static12_ToSpeed_2Input
};
inline constexpr PatternMemberOf<long> independ2_FromSpeed_2Input {
    &Pattern::independ2_FromSpeed_2Input, &Pattern::setIndepend2_FromSpeed_2Input
};
inline constexpr PatternMemberOf<long> independ2_ToSpeed_2Input {
    &Pattern::independ2_ToSpeed_2Input, &Pattern::setIndepend2_ToSpeed_2Input
};
// A long has 32 bits on Windows and 64 on 64-bit Linux, so bound a value before writing it: the
// cast in write may cut off a larger one.
inline constexpr PatternMemberOf<long> static1234_FromSpeed_4Input {
    &Pattern::static1234_FromSpeed_4Input, &Pattern::setStatic1234_FromSpeed_4Input
};
inline constexpr PatternMemberOf<long> static1234_ToSpeed_4Input {
    &Pattern::static1234_ToSpeed_4Input, &Pattern::setStatic1234_ToSpeed_4Input
};
inline constexpr PatternMemberOf<long> independ1_FromSpeed_4Input {
    &Pattern::independ1_FromSpeed_4Input, &Pattern::setIndepend1_FromSpeed_4Input
};
inline constexpr PatternMemberOf<long> independ1_ToSpeed_4Input {
    &Pattern::independ1_ToSpeed_4Input, &Pattern::setIndepend1_ToSpeed_4Input
};
// The _2Input and _4Input forms have accessors of their own. Taking one for the other compiles, as
// both are long, so check the suffix when choosing a constant.
inline constexpr PatternMemberOf<long> independ2_FromSpeed_4Input {
    &Pattern::independ2_FromSpeed_4Input, &Pattern::setIndepend2_FromSpeed_4Input
};
inline constexpr PatternMemberOf<long> independ2_ToSpeed_4Input {
    &Pattern::independ2_ToSpeed_4Input, &Pattern::setIndepend2_ToSpeed_4Input
};
inline constexpr PatternMemberOf<long> independ3_FromSpeed_4Input {
    &Pattern::independ3_FromSpeed_4Input, &Pattern::setIndepend3_FromSpeed_4Input
};
inline constexpr PatternMemberOf<long> independ3_ToSpeed_4Input {
    &Pattern::independ3_ToSpeed_4Input, &Pattern::setIndepend3_ToSpeed_4Input
};
inline constexpr PatternMemberOf<long> independ4_FromSpeed_4Input {
    &Pattern::independ4_FromSpeed_4Input, &Pattern::setIndepend4_FromSpeed_4Input
};
inline constexpr PatternMemberOf<long> independ4_ToSpeed_4Input {
    &Pattern::independ4_ToSpeed_4Input, &Pattern::setIndepend4_ToSpeed_4Input
};
// This pair is int where the speeds above are long; the template argument follows the signatures
// in EncoderPatternSetting.
inline constexpr PatternMemberOf<int> staticAngularFromSpeed_4Input {
    &Pattern::staticAngularFromSpeed_4Input, &Pattern::setStaticAngularFromSpeed_4Input
};
inline constexpr PatternMemberOf<int> staticAngularToSpeed_4Input {
    &Pattern::staticAngularToSpeed_4Input, &Pattern::setStaticAngularToSpeed_4Input
};
// From here on the setters spell FSoE where the getters spell fsoe; the constants keep the
// getter's spelling.
inline constexpr PatternMemberOf<bool> fsoeVelocityMonitoringEncoderCheck {
    &Pattern::fsoeVelocityMonitoringEncoderCheck, &Pattern::setFSoEVelocityMonitoringEncoderCheck
};
inline constexpr PatternMemberOf<bool> fsoeVelocityMonitoringMainDeviceCheck {
    &Pattern::fsoeVelocityMonitoringMainDeviceCheck,
    &Pattern::setFSoEVelocityMonitoringMainDeviceCheck
};
inline constexpr PatternMemberOf<long> fsoeVelocityMonitoring_Encoder_From {
    &Pattern::fsoeVelocityMonitoring_Encoder_From, &Pattern::setFSoEVelocityMonitoring_Encoder_From
};
inline constexpr PatternMemberOf<long> fsoeVelocityMonitoring_Encoder_To {
    &Pattern::fsoeVelocityMonitoring_Encoder_To, &Pattern::setFSoEVelocityMonitoring_Encoder_To
};
inline constexpr PatternMemberOf<long> fsoeVelocityMonitoring_MainDevice_From {
    &Pattern::fsoeVelocityMonitoring_MainDevice_From,
    &Pattern::setFSoEVelocityMonitoring_MainDevice_From
};
inline constexpr PatternMemberOf<long> fsoeVelocityMonitoring_MainDevice_To {
    &Pattern::fsoeVelocityMonitoring_MainDevice_To,
    &Pattern::setFSoEVelocityMonitoring_MainDevice_To
};
// Writing this flag and writing the limits below are separate calls, as write goes through the one
// setter it is given.
inline constexpr PatternMemberOf<bool> fsoeIndependMonitoringCheck {
    &Pattern::fsoeIndependMonitoringCheck, &Pattern::setFSoEIndependMonitoringCheck
};
// The encoder number is part of the name, not an index. Code that loops over encoders 1 to 4 needs
// its own array of these constants.
inline constexpr PatternMemberOf<long> fsoeIndepend_Encoder1_From {
    &Pattern::fsoeIndepend_Encoder1_From, &Pattern::setFSoEIndepend_Encoder1_From
};
inline constexpr PatternMemberOf<long> fsoeIndepend_Encoder1_To {
    &Pattern::fsoeIndepend_Encoder1_To, &Pattern::setFSoEIndepend_Encoder1_To
};
inline constexpr PatternMemberOf<long> fsoeIndepend_Encoder2_From {
    &Pattern::fsoeIndepend_Encoder2_From, &Pattern::setFSoEIndepend_Encoder2_From
};
inline constexpr PatternMemberOf<long> fsoeIndepend_Encoder2_To {
    &Pattern::fsoeIndepend_Encoder2_To, &Pattern::setFSoEIndepend_Encoder2_To
};
inline constexpr PatternMemberOf<long> fsoeIndepend_Encoder3_From {
    &Pattern::fsoeIndepend_Encoder3_From, &Pattern::setFSoEIndepend_Encoder3_From
};
inline constexpr PatternMemberOf<long> fsoeIndepend_Encoder3_To {
    &Pattern::fsoeIndepend_Encoder3_To, &Pattern::setFSoEIndepend_Encoder3_To
};
inline constexpr PatternMemberOf<long> fsoeIndepend_Encoder4_From {
    &Pattern::fsoeIndepend_Encoder4_From, &Pattern::setFSoEIndepend_Encoder4_From
};
inline constexpr PatternMemberOf<long> fsoeIndepend_Encoder4_To {
    &Pattern::fsoeIndepend_Encoder4_To, &Pattern::setFSoEIndepend_Encoder4_To
};
// Differs from the flag fsoeVelocityMonitoringEncoderCheck only by the word Angular and has the
// same type, so a mix-up of the two compiles.
inline constexpr PatternMemberOf<bool> fsoeAngularVelocityMonitoringEncoderCheck {
    &Pattern::fsoeAngularVelocityMonitoringEncoderCheck,
    &Pattern::setFSoEAngularVelocityMonitoringEncoderCheck
};
inline constexpr PatternMemberOf<bool> fsoeAngularVelocityMonitoringMainDeviceCheck {
    &Pattern::fsoeAngularVelocityMonitoringMainDeviceCheck,
    &Pattern::setFSoEAngularVelocityMonitoringMainDeviceCheck
};
// These angular limits are long, unlike the int pair staticAngularFromSpeed_4Input and
// staticAngularToSpeed_4Input.
inline constexpr PatternMemberOf<long> fsoeAngularVelocityMonitoring_Encoder_From {
    &Pattern::fsoeAngularVelocityMonitoring_Encoder_From,
    &Pattern::setFSoEAngularVelocityMonitoring_Encoder_From
};
inline constexpr PatternMemberOf<long> fsoeAngularVelocityMonitoring_Encoder_To {
    &Pattern::fsoeAngularVelocityMonitoring_Encoder_To,
    &Pattern::setFSoEAngularVelocityMonitoring_Encoder_To
};
inline constexpr PatternMemberOf<long> fsoeAngularVelocityMonitoring_MainDevice_From {
    &Pattern::fsoeAngularVelocityMonitoring_MainDevice_From,
    &Pattern::setFSoEAngularVelocityMonitoring_MainDevice_From
};
inline constexpr PatternMemberOf<long> fsoeAngularVelocityMonitoring_MainDevice_To {
    &Pattern::fsoeAngularVelocityMonitoring_MainDevice_To,
    &Pattern::setFSoEAngularVelocityMonitoring_MainDevice_To
};
} // namespace PatternMembers

#endif // PATTERNMEMBERS_H
