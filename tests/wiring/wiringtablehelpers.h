#ifndef WIRINGTABLEHELPERS_H
#define WIRINGTABLEHELPERS_H

#include "catalogue/firmwareprofile.h"
#include "settings/safetysensorsettings.h"

#include <functional>
#include <memory>
#include <QStringList>

class QTableWidget;

// A configuration with every function off and one active area, independent of the catalogue.
std::unique_ptr<SafetyData::SafetySensorSettings> plainConfiguration();

// The table as "header|…" and "row|col0|col1[|col2]" lines. A colour swatch in a cell reads
// as its top colour, and "/" and its bottom colour where the two differ.
QStringList dumpTable(const QTableWidget &table);

// The text of one cell, empty when there is no item.
QString cellText(const QTableWidget &table, int row, int column);

#endif // WIRINGTABLEHELPERS_H
