#ifndef FIELDPAGE_H
#define FIELDPAGE_H

#include "pagefieldtable.h"

// A setting page whose fields are declared in one table. Whoever hosts pages (the configuration
// page, the function setting window) loads and collects them all alike through the table.
class FieldPage
{
public:
    virtual ~FieldPage() = default;

    virtual PageFieldTable &fieldTable() = 0;

    // Shows a configuration; a page with more than its table (lists, tables of patterns) adds it.
    virtual void loadSettings(const PageField::Settings &settings) { fieldTable().load(settings); }
    // Writes what the page shows into a configuration.
    virtual void collectSettings(PageField::Settings &settings) { fieldTable().collect(settings); }
};

#endif // FIELDPAGE_H
