#ifndef REPORTGENERATIONS_H
#define REPORTGENERATIONS_H

#include "reportforms.h"

// The forms of every report builder, each generation its parent's forms with a few rows
// changed.
namespace ReportGenerations {
ReportForms vn05();
ReportForms vn20();
ReportForms vn21();
ReportForms vn23();
ReportForms vn23LowCost();
ReportForms vn24();
ReportForms vn24LowCost();
ReportForms rtv();
ReportForms vnq10x();
ReportForms vnq11x();
ReportForms vnq12x();
ReportForms rtvq();
} // namespace ReportGenerations

#endif // REPORTGENERATIONS_H
