#ifndef CURRENTSENSORMODEL_H
#define CURRENTSENSORMODEL_H

// The sensor model of the pair in force, for the settings made without one. The catalogue,
// which knows the pair, registers the source of the answer; until it is made, the answer is
// the model a new catalogue starts with (VN).
class CurrentSensorModel
{
public:
    using Source = int (*)();
    static void setSource(Source source);
    static int value();
};

#endif // CURRENTSENSORMODEL_H
