#ifndef EDITIONPAGES_H
#define EDITIONPAGES_H

class AreaEditionWidget;
class ArrowProcessWidget;
class ConfirmWidget;
class FunctionSelector;
class GeneralSettingWidget;
class QStackedWidget;
class TransmitWidget;

// The stack's pages, in the order the step bar leads through them.
enum EditionStackPage {
    GeneralStackPage,
    FunctionStackPage,
    AreaStackPage,
    ConfirmStackPage,
    TransmitStackPage
};

// The pages of the configuration page that its parts work on: the step bar, the stack and the
// pages it holds. The configuration page makes and owns them all.
struct EditionPages
{
    ArrowProcessWidget *stepBar = nullptr;
    QStackedWidget *stack = nullptr;

    // What the step bar and the stack show.
    bool showsAreaStep() const;
    // The Transmit step is checked, or its page still shown while the step bar is closed.
    bool showsTransmitStep() const;

    // The pages the stack holds, in the order they are made.
    GeneralSettingWidget *general = nullptr;
    AreaEditionWidget *areas = nullptr;
    FunctionSelector *functions = nullptr;
    ConfirmWidget *confirm = nullptr;
    TransmitWidget *transmit = nullptr;
};

#endif // EDITIONPAGES_H
