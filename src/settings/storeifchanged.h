#ifndef STOREIFCHANGED_H
#define STOREIFCHANGED_H

// The common step of every setting setter: store the value only when it differs from the stored
// one (lists element by element), and tell the caller whether to emit the change signal.
template<typename T> inline bool storeIfChanged(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

#endif // STOREIFCHANGED_H
