#ifndef ERRORDETAILFACTORY_H
#define ERRORDETAILFACTORY_H

class AbstractErrorDetail;
class QObject;

// Makes the error catalogue of a sensor model; it stands above the catalogue classes, so the
// base class names none of its subclasses.
class ErrorDetailFactory
{
public:
    // The catalogue of a sensor model code; the VN one for a code no other model has.
    static AbstractErrorDetail *create(int model, QObject *parent = nullptr);
};

#endif // ERRORDETAILFACTORY_H
