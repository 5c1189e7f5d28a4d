#ifndef EDITIONSTEPS_H
#define EDITIONSTEPS_H

#include <QObject>

class SensorEditionWidget;

// The General, Function, Area and Detailed steps of the configuration page: what entering a
// step shows and hands on, behind the checks that guard it. A part of the page it is made for;
// it follows the page's step bar.
class EditionSteps : public QObject
{
    Q_OBJECT
public:
    explicit EditionSteps(SensorEditionWidget *page);

    void transitionToGeneralEdition(bool value, bool moveFlag);
    void transitionToFunctionEdition(bool value);
    void transitionToAreaEdition(bool value);
    void transitionToDetailedEdition(bool value);
    // Checks the step's button when unchecked (signals blocked) and enters the step.
    void selectEditionType(int type);
    void pauseMeasurement();

private:
    // Entering the Area step: the area page takes the input mode, the encoder input and the
    // detection width being edited, and opens for drawing.
    void handEditedSensingToAreaPage();

    SensorEditionWidget &m_page;
};

#endif // EDITIONSTEPS_H
