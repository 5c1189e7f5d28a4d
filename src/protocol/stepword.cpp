/*
 * Decodes the hexadecimal text of a scan step into a word and splits that word into the range and
 * vertex flag of a RegionPoint.
 */
#include "stepword.h"

#include "areas/regionpoint.h"

namespace {
constexpr unsigned VertexBit = 0x8000;
constexpr unsigned RangeBits = 0x7FFF;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}
} // namespace

bool isMarkOnEmptyStep(unsigned word)
{
    return (word & VertexBit) != 0 && (word & RangeBits) == 0;
}

void applyStepWord(RegionPoint &step, unsigned word)
{
    // 0x83E8 gives range 1000 with the vertex flag; 0x8000 gives range 0 without it.
    const int range = int(word & RangeBits);
    step.setRange(range);
    step.isVertex = (word & VertexBit) != 0 && range != 0;
}

unsigned hexWordAt(const char *text)
{
    unsigned word = 0;
    for (int i = 0; i < StepWordDigits; ++i) {
        const int digit = hexDigit(text[i]);
        // One bad character voids the whole word: "12G4" gives 0, not 0x1204. A terminating null
        // ends the loop the same way.
        if (digit < 0)
            return 0;
        word = word << 4 | unsigned(digit);
    }
    return word;
}
