/*
 * Works out which model and version type an SD-card dump belongs to. The constructor builds one
 * protocol object per candidate pair; `analyze` reads the whole file, has a version 0 VN protocol
 * split it into frames, and compares each frame's code with the candidates' version codes. The
 * first match becomes the finding, which callers read back through the base class.
 */
#include "sdcardfileanalyzer.h"

#include "projectfilesuffixes.h"

#include "platform/inputfile.h"
#include "protocol/safetyprotocol_t05.h"
#include "protocol/sensorprotocoltable.h"

#include <QFileInfo>

namespace {

using S = SensorTypeInformation;

// The VNQ generations first, newest first, then VN down to 1.0, whose dumps carry no record.
const QVector<SdCardFileAnalyzer::Pair> &sdCardPairs()
{
    // The order matters: the first match wins, and the last candidate built answers for a dump
    // without a version record.
    static const QVector<SdCardFileAnalyzer::Pair> pairs = {
        { 5, S::VNQ }, { 4, S::VNQ }, { 3, S::VNQ }, { 2, S::VNQ }, { 1, S::VNQ },
        { 7, S::VN },  { 5, S::VN },  { 4, S::VN },  { 3, S::VN },  { 1, S::VN },
    };
    return pairs;
}

// Command letters and sub-header of a stored request frame (STX and 4 length digits first).
constexpr int CodePosition = 5;
constexpr int CodeSize = 4;

} // namespace

SdCardFileAnalyzer::SdCardFileAnalyzer(QObject *parent) : SdCardFileAnalyzer(parent, sdCardPairs())
{ }

SdCardFileAnalyzer::SdCardFileAnalyzer(QObject *parent, const QVector<Pair> &candidates)
    : AbstractProjectFileAnalyzer(parent), m_pairs(candidates)
{
    // A virtual call in a constructor runs this class's version, not an override in a derived
    // class.
    protocolVersions();
}

SdCardFileAnalyzer::~SdCardFileAnalyzer() = default;

void SdCardFileAnalyzer::protocolVersions()
{
    m_candidates.clear();
    const SensorProtocolTable table = SensorProtocolTable::standard();
    for (const Pair &pair : qAsConst(m_pairs)) {
        std::unique_ptr<SafetyProtocol> protocol(
            table.create(pair.versionType, pair.model, nullptr));
        // A null or differently typed protocol fails the cast and is deleted by `protocol` at the
        // end of the pass.
        if (auto *framed = qobject_cast<SafetyProtocol_t05 *>(protocol.get())) {
            // Ownership moves to the list; without the release both pointers would delete the
            // object.
            protocol.release();
            m_candidates.emplace_back(framed);
        }
    }
}

bool SdCardFileAnalyzer::openFile(const QString &fileName)
{
    return openWithMode(fileName, QIODevice::ReadOnly);
}

bool SdCardFileAnalyzer::analyze(const QString &fileName)
{
    if (!openFile(fileName))
        return false;
    QByteArray bytes;
    const qint64 bound = largestFileOfSuffix(suffix());
    const bool whole = InputFile::readAll(&file(), bound, &bytes);
    closeFile();
    if (!whole) {
        // It grew beyond the bound since it was opened.
        setProblem(InputFile::tooLargeText(fileName, QFileInfo(fileName).size(), bound,
                                           fileKindsOfSuffix(suffix())));
        return false;
    }
    std::unique_ptr<SafetyProtocol> reader(
        SensorProtocolTable::standard().create(0, S::VN, nullptr));
    if (!reader)
        return false;
    const SDCardSettings dump = reader->applySdCardSettings(bytes);
    reader.reset();
    if (!dump.valid)
        return false;

    bool versionRecord = false;
    const SafetyProtocol_t05 *match = nullptr;
    for (const QByteArray &frame : dump.frames) {
        // With the code at position 5, the letters are bytes 5 and 6, and `code` is bytes 5 to 8.
        const QByteArray letters = frame.mid(CodePosition, 2);
        versionRecord = versionRecord || letters == "VR" || letters == "VX";
        const QByteArray code = frame.mid(CodePosition, CodeSize);
        for (const auto &candidate : m_candidates) {
            if (candidate->versionCode() == code) {
                match = candidate.get();
                break;
            }
        }
        if (match)
            break;
    }
    if (!match) {
        // A record no candidate knows is a firmware this program cannot read.
        if (versionRecord || m_candidates.empty())
            return false;
        match = m_candidates.back().get();
    }
    setFinding(match->model(), match->versionType());
    return true;
}
