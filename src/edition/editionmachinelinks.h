#ifndef EDITIONMACHINELINKS_H
#define EDITIONMACHINELINKS_H

#include <QObject>

class SensorEditionWidget;

// The configuration page's reactions to its sensor machines: their ends and requests become
// the page's signals, and a configuration read by the edition machine is loaded into the page.
// A part of the page it is made for.
class EditionMachineLinks : public QObject
{
    Q_OBJECT
public:
    explicit EditionMachineLinks(SensorEditionWidget *page);

private:
    void finishEditionModeMachine();
    void completePasswordChange();

    SensorEditionWidget &m_page;
};

#endif // EDITIONMACHINELINKS_H
