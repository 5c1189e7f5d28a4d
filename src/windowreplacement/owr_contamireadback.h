#ifndef OWR_CONTAMIREADBACK_H
#define OWR_CONTAMIREADBACK_H

#include <QVector>

// The check that ends every write of a contamination table, whichever machine wrote it: the
// table read back from the sensor against the one written.
class OWR_ContamiReadBack
{
public:
    // The first values of a read-back, as many as were written; empty when it holds fewer.
    static QVector<int> readBackOf(const QVector<int> &reply, int written);
    // Compares the table read back with the one written, with the log lines of the check.
    static bool verifyReadBack(const QVector<int> &written, const QVector<int> &read);
};

#endif // OWR_CONTAMIREADBACK_H
