/*
 * Stacks two pages that are built on demand and stands between them and the host. Sensor and
 * description go into a shared context, which a page starts following when it is made, so they can
 * be set before any page exists. Write events pass through this object's slots to the sensor page,
 * and the pages' own signals are re-emitted from here. For a sensor write, setTransmitType() has
 * to come before the first event, since it has the page rebuild its rows.
 */
#include "transmitwidget.h"

#include "filetransmitwidget.h"
#include "sensortransmitwidget.h"
#include "transmitcontext.h"

#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "widgets/latepage.h"

TransmitWidget::TransmitWidget(QWidget *parent)
    : QStackedWidget(parent), m_context(new TransmitContext(this))
{
    setObjectName(QStringLiteral("TransmitWidget"));
    resize(250, 208);
    // In the order of TransmitType.
    addWidget(new LatePage([this](QWidget *place) { return makeSensorPage(place); }, this));
    addWidget(new LatePage([this](QWidget *place) { return makeFilePage(place); }, this));
    setCurrentIndex(SensorTransmit);
}

// The cast holds because the constructor adds nothing but LatePage objects, at indexes that match
// the enum values 0 and 1. Adding another widget in front of them would break it.
LatePage *TransmitWidget::latePage(TransmitType type) const
{
    return static_cast<LatePage *>(widget(type));
}

bool TransmitWidget::isPageBuilt(TransmitType type) const
{
    return latePage(type)->isMade();
}

// Runs when the late page needs its content, not in the constructor, so the signal connections are
// made here along with the page they belong to.
QWidget *TransmitWidget::makeSensorPage(QWidget *place)
{
    auto *page = new SensorTransmitWidget(place);
    page->setObjectName(QStringLiteral("page1"));
    // Brings in a sensor or description that was set while this page did not exist yet.
    page->follow(m_context);
    connect(page, &SensorTransmitWidget::transmissionSucceeded, this,
            &TransmitWidget::transmissionSucceeded);
    connect(page, &SensorTransmitWidget::transmissionFailed, this,
            &TransmitWidget::transmissionFailed);
    connect(page, &SensorTransmitWidget::sensorWaitingStarted, this,
            &TransmitWidget::sensorWaitStarted);
    connect(page, &SensorTransmitWidget::cancelTriggered, this, &TransmitWidget::cancelTriggered);
    return page;
}

QWidget *TransmitWidget::makeFilePage(QWidget *place)
{
    auto *page = new FileTransmitWidget(place);
    page->setObjectName(QStringLiteral("page2"));
    page->follow(m_context);
    connect(page, &FileTransmitWidget::sdCardSaveSucceeded, this,
            &TransmitWidget::sdCardSaveSucceeded);
    return page;
}

// Makes the page if it is not there yet; isPageBuilt() answers without making it.
SensorTransmitWidget *TransmitWidget::sensorPage()
{
    return latePage(SensorTransmit)->page<SensorTransmitWidget>();
}

FileTransmitWidget *TransmitWidget::filePage()
{
    return latePage(FileTransmit)->page<FileTransmitWidget>();
}

void TransmitWidget::setTransmitType(TransmitWidget::TransmitType type,
                                     SafetyData::SafetySensorSettings *settings,
                                     AreaTableModel *areaModel)
{
    // Switches the stack first, then hands the data to the page now in front. The accessors below
    // make a missing page, so this also works for a first transmission.
    setCurrentIndex(type);
    if (type == SensorTransmit)
        sensorPage()->prepareTransmission(settings, areaModel);
    else if (type == FileTransmit)
        filePage()->setTransmitData(settings, areaModel);
}

void TransmitWidget::setSensor(SafetySensor *sensor)
{
    m_context->setSensor(sensor);
}

// A file page not made yet starts with its inputs empty.
void TransmitWidget::clearFileInputs()
{
    // Only looks for an existing page, where filePage() would build one just to empty it.
    if (auto *page = latePage(FileTransmit)->madePage<FileTransmitWidget>())
        page->clearInputs();
}

// The new object replaces the old one whole: if the last one had isSerialPlusType set to true and
// this one lacks it, the flag is back at its default, false.
void TransmitWidget::updateSettingsModel(const QJsonObject &model)
{
    m_context->setFileModel(model);
}

// Connects to this object's slots rather than to the page, so the routing does not depend on the
// page being built. Call it once per sensor object: a second call would add a second set of
// connections and deliver each event twice. It is separate from setSensor(), which connects
// nothing. A lost link has no slot here; the host reaches failOnLinkLoss() through sensorPage().
void TransmitWidget::followSensorWrite(SafetySensor *sensor)
{
    using S = SafetySensor;
    using T = TransmitWidget;
    connect(sensor, &S::writingStarted, this, &T::completeWriteStartProcess);
    connect(sensor, &S::parameterWriteSucceeded, this, &T::completeParametersWrite);
    connect(sensor, &S::referenceAreaWriteSucceeded, this, &T::completeReferenceAreaWrite);
    connect(sensor, &S::protectAreaWriteSucceeded, this, &T::completeProtectAreaWrite);
    connect(sensor, &S::warningAreaWriteSucceeded, this, &T::completeWarningAreaWrite);
    connect(sensor, &S::mutingAreaWriteSucceeded, this, &T::completeMutingAreaWrite);
    connect(sensor, &S::writingEnded, this, &T::completeWriteEndProcess);
    connect(sensor, &S::writingStartFailed, this, &T::failWriteStartProcess);
    connect(sensor, &S::parameterWriteFailed, this, &T::failParametersWrite);
    connect(sensor, &S::referenceAreaWriteFailed, this, &T::failReferenceAreaWrite);
    connect(sensor, &S::protectAreaWriteFailed, this, &T::failProtectAreaWrite);
    connect(sensor, &S::warningAreaWriteFailed, this, &T::failWarningAreaWrite);
    connect(sensor, &S::mutingAreaWriteFailed, this, &T::failMutingAreaWrite);
    connect(sensor, &S::writingEndFailed, this, &T::failWriteEndProcess);
    connect(sensor, &S::parameterCountUpdated, this, &T::updateParametersProgress);
    connect(sensor, &S::referenceAreaCountUpdated, this, &T::updateReferenceAreasProgress);
    connect(sensor, &S::protectionAreaCountUpdated, this, &T::updateProtectionAreasProgress);
    connect(sensor, &S::warningAreaCountUpdated, this, &T::updateWarningAreasProgress);
    connect(sensor, &S::mutingAreaCountUpdated, this, &T::updateMutingAreasProgress);
}

// Like the slots after it, fetches the page anew at each event instead of keeping a pointer, so an
// event arriving before the page was shown builds it.
void TransmitWidget::completeWriteStartProcess()
{
    sensorPage()->completeWriteStartProcess();
}

void TransmitWidget::completeParametersWrite()
{
    sensorPage()->completeParametersWrite();
}

void TransmitWidget::completeReferenceAreaWrite()
{
    sensorPage()->completeReferenceAreaWrite();
}

void TransmitWidget::completeProtectAreaWrite()
{
    sensorPage()->completeProtectAreaWrite();
}

void TransmitWidget::completeWarningAreaWrite()
{
    sensorPage()->completeWarningAreaWrite();
}

void TransmitWidget::completeMutingAreaWrite()
{
    sensorPage()->completeMutingAreaWrite();
}

// The status goes on unjudged. The end of writing is not reported as success here:
// transmissionSucceeded leaves this object only when the page emits it.
void TransmitWidget::completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status)
{
    sensorPage()->completeWriteEndProcess(status);
}

// The failure slots emit nothing themselves; the host hears transmissionFailed, with the failed
// step, from the page through the connection made in makeSensorPage().
void TransmitWidget::failWriteStartProcess()
{
    sensorPage()->failWriteStartProcess();
}

void TransmitWidget::failParametersWrite()
{
    sensorPage()->failParametersWrite();
}

void TransmitWidget::failReferenceAreaWrite()
{
    sensorPage()->failReferenceAreaWrite();
}

void TransmitWidget::failProtectAreaWrite()
{
    sensorPage()->failProtectAreaWrite();
}

void TransmitWidget::failWarningAreaWrite()
{
    sensorPage()->failWarningAreaWrite();
}

void TransmitWidget::failMutingAreaWrite()
{
    sensorPage()->failMutingAreaWrite();
}

void TransmitWidget::failWriteEndProcess()
{
    sensorPage()->failWriteEndProcess();
}

// Parameter progress brings its own maximum with each update, whereas the area updates below carry
// a count alone.
void TransmitWidget::updateParametersProgress(int max, int value)
{
    sensorPage()->updateParametersProgress(max, value);
}

void TransmitWidget::updateReferenceAreasProgress(int count)
{
    sensorPage()->updateReferenceAreasProgress(count);
}

void TransmitWidget::updateProtectionAreasProgress(int count)
{
    sensorPage()->updateProtectionAreasProgress(count);
}

void TransmitWidget::updateWarningAreasProgress(int count)
{
    sensorPage()->updateWarningAreasProgress(count);
}

void TransmitWidget::updateMutingAreasProgress(int count)
{
    sensorPage()->updateMutingAreasProgress(count);
}

// Builds the file page if needed, unlike clearFileInputs(), because the card's data is handed
// straight to the page and not kept in the context. followSensorWrite() does not connect this
// slot.
void TransmitWidget::setSDCardInfo(SDCardSettings settings)
{
    filePage()->setSDCardSerialNumber(settings);
}
