/*
 * Creates the function pages once and keeps them all alive, so switching pages only changes the
 * current index and the controls hold their values. Each page sits in a holder widget, and the
 * holder's position in the stack is the page's index. Because showPage uses a SelectorFunction
 * value as that index, the order of creation in the constructor is part of the contract. The
 * widgets are freed through Qt's parent ownership.
 */
#include "functionpagestack.h"

#include "areaedit/areasequencesettingwidget.h"
#include "areaedit/areasequencetable.h"
#include "edmsettingwidget.h"
#include "encoder/encoderinputsettingwidget.h"
#include "encoder/encoderpatternmodel.h"
#include "encoder/encoderpatternstackedwidget.h"
#include "encoder/encoderpatterntable.h"
#include "interlocksettingwidget.h"
#include "masterslavesettingwidget.h"
#include "mutingsettingwidget.h"
#include "sensingsettingwidget.h"
#include "settingfields/referencemonitorsettingwidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

FunctionPageStack::FunctionPageStack(QWidget *parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("stackedWidget"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // In the order of SelectorFunction.
    m_sensing = addFunctionPage<SensingSettingWidget>("page_sensing", "sensing");
    m_edm = addFunctionPage<EDMSettingWidget>("page_edm", "edm");
    m_interlock = addFunctionPage<InterlockSettingWidget>("page_interlock", "interlock");
    m_reference = addFunctionPage<ReferenceMonitorSettingWidget>("page_reference", "reference");
    m_muting = addFunctionPage<MutingSettingWidget>("page_muting", "muting");
    m_areaSequence
        = addFunctionPage<AreaSequenceSettingWidget>("page_areaSequence", "areaSequence");
    m_masterSlave = addFunctionPage<MasterSlaveSettingWidget>("page_masterSlave", "masterSlave");
    m_encoder = addFunctionPage<EncoderInputSettingWidget>("page_encoderInput", "encoderInput");
    // Has to follow the function pages to get the last index, and precede retranslate, which
    // writes to the label created here.
    addNonePage();
    retranslate();
}

// A stack page holding the function's page without margins.
template<typename Page>
Page *FunctionPageStack::addFunctionPage(const char *pageName, const char *name)
{
    // The holder, not the page itself, is what the stack counts, so one call adds exactly one
    // index.
    auto *holder = new QWidget(this);
    holder->setObjectName(QLatin1String(pageName));
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    addWidget(holder);
    // Page needs a constructor taking a parent widget. The template is defined in this source
    // file, so it can be instantiated only here.
    auto *page = new Page(holder);
    page->setObjectName(QLatin1String(name));
    layout->addWidget(page);
    return page;
}

void FunctionPageStack::addNonePage()
{
    auto *holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("page_NONE"));
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    addWidget(holder);
    auto *none = new QWidget(holder);
    none->setObjectName(QStringLiteral("pageNoneWidget"));
    auto *noneLayout = new QVBoxLayout(none);
    m_noneLabel = new QLabel(none);
    m_noneLabel->setObjectName(QStringLiteral("noneLabel"));
    m_noneLabel->setAlignment(Qt::AlignCenter);
    noneLayout->addWidget(m_noneLabel);
    layout->addWidget(none);
}

void FunctionPageStack::changeEvent(QEvent *event)
{
    // The base class handles the event first; a language change then renews the text set by this
    // class.
    QStackedWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void FunctionPageStack::retranslate()
{
    // The text is looked up in the FunctionSelector context; tr() would search under this class's
    // own name and miss it.
    m_noneLabel->setText(QCoreApplication::translate("FunctionSelector", "Select Setting"));
}
