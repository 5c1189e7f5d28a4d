#ifndef ENCODERPATTERNRANGES_H
#define ENCODERPATTERNRANGES_H

#include "fieldvaluetexts.h"
#include "heldencodercells.h"
#include "patternmembers.h"
#include "settings/fieldrange.h"

#include "settings/encoderpatternsetting.h"

#include <QCoreApplication>
#include <QVector>

class EncoderInputSetting;

// The values each encoder pattern of a configuration may hold: its use, its static area, its
// speed limits and the rows of its speed tables and area grid, each row's speeds and area. The
// pages show a pattern's values only while it is in use, and a sensor or a file keeps them
// all the same: every one of them is bounded, as the editors bound what they show.
class EncoderPatternRanges
{
    Q_DECLARE_TR_FUNCTIONS(EncoderPatternRanges)

public:
    using Pattern = EncoderPatternSetting;
    using SpeedTable = Pattern::SpeedTable;

    // A number of each pattern.
    struct PatternField
    {
        const char *name; // a source text of this context; %1 the pattern's number
        PatternMember member; // one of PatternMembers
        FieldRange range;
        // An area the pattern switches to: one of areas(), whatever `range` says.
        bool switchesArea = false;
        // How the pages show its values.
        FieldValueTexts texts = {};
        // The pair of a static pattern's limits it belongs to.
        HeldEncoderCells::PatternLimits limits = HeldEncoderCells::NoLimits;

        qint64 read(const Pattern &pattern) const;
        // Through the setter, as the editors write it.
        void write(Pattern &pattern, int value) const;
    };

    // A speed table of each pattern: its rows at most, and the speeds of each row.
    struct PatternTable
    {
        const char *speedName; // the name of its speeds; %1 the pattern's number
        SpeedTable (Pattern::*get)() const;
        void (Pattern::*set)(SpeedTable);
        int rows;
        FieldRange speeds;
        // Which of the pattern's tables a write may take.
        HeldEncoderCells::PatternPart part;
        // How the pages show its speeds.
        FieldValueTexts speedTexts = {};
    };

    // No pair: no pattern is bounded.
    EncoderPatternRanges() = default;
    // The ranges the patterns of a model keep to (-1: none in particular, the editors' largest
    // tables).
    static EncoderPatternRanges bounded(int model = -1);

    const QVector<PatternField> &fields() const { return m_fields; }
    const QVector<PatternTable> &tables() const { return m_tables; }
    // The areas a pattern switches to, as its area selectors offer them: one of the active
    // areas, or none.
    static FieldRange areas(int activeAreas);
    // The rows of the area grid of four encoders at most, and the cells of a row (one for each
    // band of the velocity table).
    static int gridRows();
    int gridCells() const { return m_bandRows; }
    // The patterns a configuration of the model holds at most.
    int patternRows() const { return m_patternRows; }
    // The bands of a velocity table of the model at most.
    int bandRows() const { return m_bandRows; }

    // Cuts the encoder's pattern list, and the speed tables and area grid of each pattern, to
    // the rows a sensor holds; the cuts made.
    QVector<FieldCorrection> cutRows(EncoderInputSetting *encoder) const;
    // Brings every value of the patterns the encoder lists (their tables cut already) into
    // these ranges, with that many active areas to switch to; the corrections made, pattern by
    // pattern. A value the write gives back from the encoder record held instead is left as
    // found: the range of the kept record names the change the write makes.
    QVector<FieldCorrection> bringIntoRange(EncoderInputSetting *encoder, int activeAreas) const;

private:
    void addFields();
    // The cuts of one pattern's tables, and the corrections of its values; numbered from 1.
    void cutPatternRows(Pattern &pattern, int number, QVector<FieldCorrection> *cuts) const;
    // Whether the pattern at `index` changed; the changes a write makes named in corrections.
    bool bringPatternIntoRange(Pattern &pattern, int index, const EncoderInputSetting &encoder,
                               const FieldRange &areas,
                               QVector<FieldCorrection> *corrections) const;
    void bringTableIntoRange(Pattern &pattern, const PatternTable &table, int number,
                             const FieldRange &areas, QVector<FieldCorrection> *corrections) const;
    void bringGridIntoRange(Pattern &pattern, int number, const FieldRange &areas,
                            QVector<FieldCorrection> *corrections) const;

    QVector<PatternField> m_fields;
    QVector<PatternTable> m_tables;
    int m_patternRows = 0;
    int m_bandRows = 0;
    // A static pattern's limits are kept in the cells of its area (VN, RTV), not of its own.
    bool m_staticLimitsInAreaCells = false;
};

#endif // ENCODERPATTERNRANGES_H
