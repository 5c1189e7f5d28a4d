/*
 * Gives typed access to the function pages and switches between them by SelectorFunction. Callers
 * reach a page's controls through its accessor whether or not that page is shown, and control the
 * visible one through showPage.
 */
#ifndef FUNCTIONPAGESTACK_H
#define FUNCTIONPAGESTACK_H

#include "selectorfunction.h"

#include <QStackedWidget>

// Forward declarations keep the page headers out of this one; a caller that uses a page has to
// include its header.
class AreaSequenceSettingWidget;
class EDMSettingWidget;
class EncoderInputSettingWidget;
class InterlockSettingWidget;
class MasterSlaveSettingWidget;
class MutingSettingWidget;
class QLabel;
class ReferenceMonitorSettingWidget;
class SensingSettingWidget;

// The function pages, one a function in the order of their rows, and last the page shown while
// no function is chosen.
class FunctionPageStack : public QStackedWidget
{
    Q_OBJECT
public:
    explicit FunctionPageStack(QWidget *parent = nullptr);

    // The returned pages belong to the stack and must not be deleted by the caller.
    SensingSettingWidget *sensing() const { return m_sensing; }
    EDMSettingWidget *edm() const { return m_edm; }
    InterlockSettingWidget *interlock() const { return m_interlock; }
    ReferenceMonitorSettingWidget *reference() const { return m_reference; }
    MutingSettingWidget *muting() const { return m_muting; }
    AreaSequenceSettingWidget *areaSequence() const { return m_areaSequence; }
    MasterSlaveSettingWidget *masterSlave() const { return m_masterSlave; }
    EncoderInputSettingWidget *encoder() const { return m_encoder; }

    // The enum value is the stack index, so adding a function means changing the enum and the
    // constructor's page order together. QStackedWidget ignores an index without a page.
    void showPage(SelectorFunction page) { setCurrentIndex(page); }
    bool isShown(SelectorFunction page) const { return currentIndex() == page; }

protected:
    void changeEvent(QEvent *event) override;

private:
    template<typename Page> Page *addFunctionPage(const char *pageName, const char *name);
    void addNonePage();
    void retranslate();

    // Set once in the constructor and not changed afterwards.
    SensingSettingWidget *m_sensing = nullptr;
    EDMSettingWidget *m_edm = nullptr;
    InterlockSettingWidget *m_interlock = nullptr;
    ReferenceMonitorSettingWidget *m_reference = nullptr;
    MutingSettingWidget *m_muting = nullptr;
    AreaSequenceSettingWidget *m_areaSequence = nullptr;
    MasterSlaveSettingWidget *m_masterSlave = nullptr;
    EncoderInputSettingWidget *m_encoder = nullptr;
    QLabel *m_noneLabel = nullptr;
};

#endif // FUNCTIONPAGESTACK_H
