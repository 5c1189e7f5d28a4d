#ifndef STEPWORD_H
#define STEPWORD_H

class RegionPoint;

// One scan step of an area reply: four hexadecimal digits, bit 15 the vertex flag, bits 0 to
// 14 the range in millimetres.
constexpr int StepWordDigits = 4;

// Sets a step's range keeping its angle; the vertex flag only holds on a step with range.
void applyStepWord(RegionPoint &step, unsigned word);
// The unsigned word of the four hexadecimal digits at text; other characters read as 0.
unsigned hexWordAt(const char *text);
// A vertex flag on a step without range, which applyStepWord leaves out.
bool isMarkOnEmptyStep(unsigned word);

#endif // STEPWORD_H
