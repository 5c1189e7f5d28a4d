// Draws the wire colour swatches as 24-bit bitmaps and writes the resource file that serves
// each of them under both prefixes the wiring views use.
#include "wiring/wirecolours.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Appends the lowest byte first, whatever the host's byte order: 2835 (0x0B13) in 4 bytes becomes
// 13 0B 00 00.
void putLittleEndian(std::vector<unsigned char> &out, unsigned value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xff));
}

// Builds a complete uncompressed BMP in memory: a 14-byte file header, a 40-byte info header, then
// the pixel rows. The fields have no names in the format, so their order and byte widths here must
// stay exactly as they are.
std::vector<unsigned char> bitmap(const WireColours::Colour &colour)
{
    const int width = WireColours::SwatchWidth;
    const int height = WireColours::SwatchHeight;
    // BMP rows are padded to a multiple of 4 bytes. A width of 5 needs 15 bytes, and (15 + 3) / 4
    // * 4 gives 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    const unsigned pixelBytes = static_cast<unsigned>(stride * height);
    std::vector<unsigned char> out;
    out.push_back('B');
    out.push_back('M');
    putLittleEndian(out, 54 + pixelBytes, 4);
    putLittleEndian(out, 0, 4);
    // Offset of the pixel data, just past both headers (14 + 40).
    putLittleEndian(out, 54, 4);
    putLittleEndian(out, 40, 4);
    putLittleEndian(out, width, 4);
    // A positive height tells readers that the bottom row comes first, which the loop below relies
    // on.
    putLittleEndian(out, height, 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, 24, 2);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, pixelBytes, 4);
    putLittleEndian(out, 2835, 4);
    putLittleEndian(out, 2835, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, 0, 4);
    // Bitmap rows run bottom-up, pixels as blue, green, red.
    for (int y = height - 1; y >= 0; --y) {
        // y counts from the top of the picture. With height 10 and upperRows 4, rows 9 to 4 are
        // written first in the lower colour, then rows 3 to 0 in the upper one.
        const WireColours::Rgb &rgb = y < colour.upperRows ? colour.upper : colour.lower;
        for (int x = 0; x < width; ++x) {
            out.push_back(rgb.blue);
            out.push_back(rgb.green);
            out.push_back(rgb.red);
        }
        for (int pad = width * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return out;
}

bool writeFile(const std::string &path, const std::string &bytes)
{
    // Binary mode keeps Windows from expanding each 0x0A byte of a bitmap into two bytes.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: wireswatches OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::string qrc = "<RCC>\n";
    for (const char *prefix : { "/PinAssignWidget", "/WireConnectionDialog" }) {
        qrc += std::string("  <qresource prefix=\"") + prefix + "\">\n";
        // The alias leaves out ".bmp", so the resource path is the prefix plus the bare key, and
        // both prefixes point to the same file on disk.
        for (const WireColours::Colour &colour : WireColours::Table)
            qrc += std::string("    <file alias=\"") + colour.key + "\">" + colour.key
                + ".bmp</file>\n";
        qrc += "  </qresource>\n";
    }
    qrc += "</RCC>\n";
    for (const WireColours::Colour &colour : WireColours::Table) {
        const std::vector<unsigned char> bytes = bitmap(colour);
        if (!writeFile(folder + "/" + colour.key + ".bmp",
                       std::string(bytes.begin(), bytes.end()))) {
            std::fprintf(stderr, "wireswatches: cannot write %s\n", colour.key);
            return 1;
        }
    }
    // Written last: a bitmap that fails ends the run before this point.
    if (!writeFile(folder + "/wireswatches.qrc", qrc)) {
        std::fprintf(stderr, "wireswatches: cannot write the resource file\n");
        return 1;
    }
    return 0;
}
