/*
 * Sets up the SD-card analysis with two candidate pairs, RTVQ before RTV.
 */
#include "foecardfileanalyzer.h"

FoECardFileAnalyzer::FoECardFileAnalyzer(QObject *parent)
    : SdCardFileAnalyzer(parent,
                         { { 1, SensorTypeInformation::RTVQ }, { 1, SensorTypeInformation::RTV } })
{ }
