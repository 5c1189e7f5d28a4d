#ifndef AREATABLELOAD_H
#define AREATABLELOAD_H

#include <QPointer>

class AreaTableModel;

// Marks a load of a whole area table for as long as it lives: whatever the load reaches in
// the areas meanwhile (their contents, the ranges, widths and muting the loaded configuration
// gives them) takes no undo step, and each area's history starts at what was loaded when the
// outermost mark ends. Marks nest.
class AreaTableLoad
{
public:
    explicit AreaTableLoad(AreaTableModel *model);
    ~AreaTableLoad();
    AreaTableLoad(const AreaTableLoad &) = delete;
    AreaTableLoad &operator=(const AreaTableLoad &) = delete;

private:
    QPointer<AreaTableModel> m_model;
};

#endif // AREATABLELOAD_H
