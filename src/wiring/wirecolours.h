#ifndef WIRECOLOURS_H
#define WIRECOLOURS_H

// The wire colours of the sensor cables, by the keys that the catalogue and the pin tables use.
// Plain data without Qt: the build-time swatch generator draws its pictures from this table.
namespace WireColours {

struct Rgb
{
    unsigned char red, green, blue;
};

// A two-colour wire shows its first colour over `upperRows` rows and the second below.
struct Colour
{
    const char *key;
    Rgb upper;
    Rgb lower;
    int upperRows;
};

constexpr int SwatchWidth = 68;
constexpr int SwatchHeight = 25;
constexpr int Count = 22;

inline constexpr Colour Table[Count] = {
    { "brown", { 128, 0, 0 }, { 128, 0, 0 }, SwatchHeight },
    { "blue", { 0, 0, 255 }, { 0, 0, 255 }, SwatchHeight },
    { "red", { 255, 0, 0 }, { 255, 0, 0 }, SwatchHeight },
    { "yellow", { 255, 255, 0 }, { 255, 255, 0 }, SwatchHeight },
    { "purple", { 128, 0, 128 }, { 128, 0, 128 }, SwatchHeight },
    { "gray", { 192, 192, 192 }, { 192, 192, 192 }, SwatchHeight },
    { "white", { 255, 255, 255 }, { 255, 255, 255 }, SwatchHeight },
    { "pink", { 255, 0, 255 }, { 255, 0, 255 }, SwatchHeight },
    { "purpleBlack", { 128, 0, 128 }, { 0, 0, 0 }, 16 },
    { "grayBlack", { 128, 128, 128 }, { 0, 0, 0 }, 16 },
    { "whiteBlack", { 255, 255, 255 }, { 0, 0, 0 }, 16 },
    { "pinkBlack", { 255, 0, 255 }, { 0, 0, 0 }, 16 },
    { "green", { 0, 128, 0 }, { 0, 128, 0 }, SwatchHeight },
    { "redBlack", { 255, 0, 0 }, { 0, 0, 0 }, 16 },
    { "yellowBlack", { 255, 255, 0 }, { 0, 0, 0 }, 16 },
    { "orange", { 255, 128, 0 }, { 255, 128, 0 }, SwatchHeight },
    { "whiteBlue", { 255, 255, 255 }, { 0, 0, 255 }, 16 },
    { "whiteRed", { 255, 255, 255 }, { 255, 0, 0 }, 16 },
    { "yellowBlue", { 255, 255, 0 }, { 0, 0, 255 }, 16 },
    { "yellowGreen", { 255, 255, 0 }, { 0, 128, 0 }, 16 },
    { "greenBlack", { 0, 128, 0 }, { 0, 0, 0 }, 16 },
    { "orangeBlack", { 255, 128, 0 }, { 0, 0, 0 }, 15 },
};

} // namespace WireColours

#endif // WIRECOLOURS_H
