#ifndef REPLYRECORDSIZES_H
#define REPLYRECORDSIZES_H

// Sizes of the setting records that several reply decoders read, one namespace a record family.

// The first message set (VN up to 2.3): 32 areas.
namespace FirstSetRecords {
constexpr int Areas = 32;
} // namespace FirstSetRecords

// The VN from 2.4 and the VNQ: 128 areas, whose comments, sequences and response times come in
// blocks of 32; texts of 128 bytes, filled with backspaces; each zone sends its own detection
// width, which the sensing setting keeps as this index.
namespace WiredRecords {
constexpr int Areas = 128;
constexpr int BlockAreas = 32;
constexpr int TextWidth = 128;
constexpr char TextFill = 0x08;
constexpr int ZoneDetectionWidth = 2;
// The VNQ: eight encoder patterns, four encoders.
constexpr int VnqPatterns = 8;
constexpr int VnqEncoders = 4;
} // namespace WiredRecords

// The EtherCAT models: 176 areas, 32 encoder patterns, texts of 128 bytes.
namespace EtherCatRecords {
constexpr int Areas = 176;
constexpr int Patterns = 32;
constexpr int TextWidth = 128;
} // namespace EtherCatRecords

#endif // REPLYRECORDSIZES_H
