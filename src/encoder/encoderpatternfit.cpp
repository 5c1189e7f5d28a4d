/*
 * Changes a pattern in place, either cutting it to a number of areas or overwriting it with
 * another. The cutting reads each table as a copy, alters it and sets it back, so a setter gets
 * the finished table.
 */
#include "encoderpatternfit.h"

#include "settings/encoderpatternsetting.h"

void fitPatternToAreaCount(EncoderPatternSetting &pattern, int count)
{
    if (pattern.divisorCount() > count)
        pattern.setDivisorCount(count);
    if (pattern.rowDivisorCount() > count)
        pattern.setRowDivisorCount(count);

    EncoderPatternSetting::SpeedTable speeds = pattern.speeds();
    // The table is only cut, never lengthened; qMax keeps a negative count from reaching resize.
    if (speeds.size() > qMax(count, 0))
        speeds.resize(qMax(count, 0));
    for (EncoderSpeedArgs &band : speeds) {
        // Areas count from 0, so with count 3 the areas 0 to 2 stay and area 3 becomes 0.
        if (band.area() >= count)
            band.setArea(0);
    }
    pattern.setSpeeds(speeds);

    if (pattern.staticArea() >= count)
        pattern.setStaticArea(0);

    EncoderPatternSetting::SpeedTable speeds4 = pattern.speeds4Input();
    if (speeds4.size() > qMax(count, 0))
        speeds4.resize(qMax(count, 0));
    pattern.setSpeeds4Input(speeds4);
    EncoderPatternSetting::AreaGrid grid = pattern.selectAreas4Input();
    for (auto &row : grid) {
        for (EncoderSpeedArgs &cell : row) {
            if (cell.area() >= count)
                cell.setArea(EncoderPatternSetting::NoArea);
        }
    }
    pattern.setSelectAreas4InputList(grid);
}

void takePatternFields(EncoderPatternSetting &target, const EncoderPatternSetting &source)
{
    // A working copy lets the counts change while source stays const: three bands with a divided
    // count of 5 give a count of 3.
    EncoderPatternSetting copy(source);
    copy.setDivisorCount(copy.speeds().size());
    copy.setRowDivisorCount(copy.speeds4Input().size());
    copy.setColumnDivisorCount(copy.angularSpeeds4Input().size());

    target.setType(copy.type());
    target.setStaticArea(copy.staticArea());
    target.setCheckSpeed(copy.checkSpeed());
    target.setIndepend1_or_Static12_FromSpeed_2Input(copy.independ1_or_Static12_FromSpeed_2Input());
    target.setIndepend1_or_Static12_ToSpeed_2Input(copy.independ1_or_Static12_ToSpeed_2Input());
    target.setCheckIndepend(copy.checkIndepend());
    target.setIndepend2_FromSpeed_2Input(copy.independ2_FromSpeed_2Input());
    target.setIndepend2_ToSpeed_2Input(copy.independ2_ToSpeed_2Input());
    target.setSpeeds(copy.speeds());
    target.setSpeeds4Input(copy.speeds4Input());
    target.setAngularSpeeds4Input(copy.angularSpeeds4Input());
    target.setDivisorCount(copy.divisorCount());
    target.setRowDivisorCount(copy.rowDivisorCount());
    target.setColumnDivisorCount(copy.columnDivisorCount());
    // What is left has no signal: the grid, the 4-input and FSoE windows and the comment.
    target = copy;
    // Emitted last, when every field is in place; a slot run by one of the setters above can still
    // read the old grid and comment.
    emit target.patternCommentChanged(copy.patternComment());
}
