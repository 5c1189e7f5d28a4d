#ifndef IENCODERSPEEDROW_H
#define IENCODERSPEEDROW_H

// One on-screen speed band as the band checkers see it: its two bounds, which of them the user
// may edit, which are drawn as warnings, and the ranges of the editors of the bounds. A silent
// write keeps the row's own change notice back.
class IEncoderSpeedRow
{
public:
    virtual ~IEncoderSpeedRow() = default;

    virtual int fromSpeed() const = 0;
    virtual int toSpeed() const = 0;
    virtual void setFromSpeed(int speed, bool silent) = 0;
    virtual void setToSpeed(int speed, bool silent) = 0;
    virtual void setFromEditable(bool editable) = 0;
    virtual void setToEditable(bool editable) = 0;
    virtual void setFromWarning(bool warning) = 0;
    virtual void setToWarning(bool warning) = 0;
    virtual void setFromSpeedMin(int min) = 0;
    virtual void setFromSpeedMax(int max) = 0;
    virtual void setToSpeedMin(int min) = 0;
    virtual void setToSpeedMax(int max) = 0;
};

#endif // IENCODERSPEEDROW_H
