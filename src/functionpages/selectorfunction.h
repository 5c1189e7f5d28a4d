#ifndef SELECTORFUNCTION_H
#define SELECTORFUNCTION_H

// The functions of the function page, in the order of their rows and of the page stack; the
// stack's last page is shown while no function is chosen.
enum SelectorFunction {
    SensingFunction,
    EdmFunction,
    InterlockFunction,
    ReferenceFunction,
    MutingFunction,
    AreaSequenceFunction,
    MasterSlaveFunction,
    EncoderFunction,
    NoFunction,
    FunctionCount = NoFunction
};

#endif // SELECTORFUNCTION_H
