/*
 * Builds the start page and translates between its widgets and the signals the main window listens
 * to. Clicks on Connect go to the link form of the current tab, and the form's connectRequest
 * comes back to a slot that hides the page, emits the connect signal and remembers the link type.
 * The New button has two modes: without templates it emits newButtonClicked, with them it opens a
 * menu whose entries emit templateFileOpened. The language code, the template menu and the list of
 * titles belong together and are updated in a fixed order.
 */
#include "welcomewindowwidget.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/localizedjsonstring.h"
#include "link/ethernetconnectionwidget.h"
#include "link/serialconnectionwidget.h"
#include "platform/resourceicon.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QFrame *welcomeSunkenLine(QWidget *parent, const QString &name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QPushButton *welcomeBigButton(QWidget *parent, const QString &name, const QString &icon)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(resourceIcon(icon));
    button->setIconSize(QSize(64, 64));
    button->setMinimumWidth(150);
    return button;
}
} // namespace

// buildForm has to come first: retranslateUi and the connections below use the widgets it makes.
WelcomeWindowWidget::WelcomeWindowWidget(QWidget *parent)
    : QWidget(parent), m_portLister([] { return listSerialPorts(); })
{
    buildForm();
    retranslateUi();
    m_ethernetWidget->setPortNumberVisible(true);
    m_ethernetWidget->setDefaultPortHintEnabled(true);
    // The ports are listed when the page shows (showEvent), not for a page never shown.

    connect(m_newButton, &QPushButton::clicked, this, [this] {
        // With a template menu attached, a click opens the menu and the chosen entry emits
        // instead; without this test, New would start an empty project as well.
        if (!m_templateMenu)
            emit newButtonClicked();
    });
    connect(m_openButton, &QPushButton::clicked, this, &WelcomeWindowWidget::openProject);
    connect(m_connectButton, &QPushButton::clicked, this,
            &WelcomeWindowWidget::connectButtonClicked);
    connect(m_quitButton, &QToolButton::clicked, this, &WelcomeWindowWidget::quitButtonClicked);
    connect(m_serialWidget, &SerialConnectionWidget::rescanRequest, this,
            &WelcomeWindowWidget::rescanPressed);
    connect(m_serialWidget, &SerialConnectionWidget::connectRequest, this,
            &WelcomeWindowWidget::serialConnectRequest);
    connect(m_ethernetWidget, &EthernetConnectionWidget::connectRequest, this,
            &WelcomeWindowWidget::ethernetConnectRequest);
    connect(m_ethernetWidget, &EthernetConnectionWidget::ipAddressError, this,
            &WelcomeWindowWidget::ipAddressError);
    connect(m_versionType, &VersionSelectionWidget::versionSelectionChanged, this,
            &WelcomeWindowWidget::versionTypeChanged);
    connect(m_modelSelection, &ModelSelectionWidget::modelSelectionChanged, this,
            &WelcomeWindowWidget::modelSelectionChanged);
}

// m_templateMenu is a QPointer, so it is null when there is no menu, and deleting null does
// nothing.
WelcomeWindowWidget::~WelcomeWindowWidget()
{
    delete m_templateMenu; // made without parent
}

// Makes the widgets and lays them out, leaving out the texts: retranslateUi sets those, so that a
// language change can repeat it without rebuilding the form.
void WelcomeWindowWidget::buildForm()
{
    setObjectName(QStringLiteral("WelcomeWindowWidget"));
    resize(684, 488);
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_newButton
        = welcomeBigButton(this, QStringLiteral("newButton"), QStringLiteral(":/icons/new"));
    m_modelSelection = new ModelSelectionWidget(this);
    m_modelSelection->setObjectName(QStringLiteral("modelSelection"));
    m_versionType = new VersionSelectionWidget(this);
    m_versionType->setObjectName(QStringLiteral("versionType"));
    m_openButton
        = welcomeBigButton(this, QStringLiteral("openButton"), QStringLiteral(":/icons/open"));
    m_openLabel = new QLabel(this);
    m_openLabel->setObjectName(QStringLiteral("label_2"));
    m_connectButton = welcomeBigButton(this, QStringLiteral("connectButton"),
                                       QStringLiteral(":/icons/connectSenosor"));
    m_connectionTab = new QTabWidget(this);
    m_connectionTab->setObjectName(QStringLiteral("connectionTab"));
    m_connectionTab->setTabPosition(QTabWidget::North);
    // Made without parent; addTab below hands the page to the tab widget.
    auto *serialTab = new QWidget;
    serialTab->setObjectName(QStringLiteral("serialTab"));
    auto *serialLayout = new QVBoxLayout(serialTab);
    serialLayout->setContentsMargins(0, 0, 0, 0);
    m_serialWidget = new SerialConnectionWidget(serialTab);
    m_serialWidget->setObjectName(QStringLiteral("serialWidget"));
    serialLayout->addWidget(m_serialWidget);
    auto *ethernetTab = new QWidget;
    ethernetTab->setObjectName(QStringLiteral("ethernetTab"));
    auto *ethernetLayout = new QVBoxLayout(ethernetTab);
    ethernetLayout->setContentsMargins(0, 0, 0, 0);
    m_ethernetWidget = new EthernetConnectionWidget(ethernetTab);
    m_ethernetWidget->setObjectName(QStringLiteral("ethernetWidget"));
    ethernetLayout->addWidget(m_ethernetWidget);
    // The order fixes the indexes, serial 0 and Ethernet 1, on which retranslateUi,
    // setCurrentDevice and connectButtonClicked rely. The titles stay empty until retranslateUi.
    m_connectionTab->addTab(serialTab, QString());
    m_connectionTab->addTab(ethernetTab, QString());
    // Ethernet is in front until setCurrentDevice or the user picks another tab.
    m_connectionTab->setCurrentIndex(1);
    m_sensorIcon = new QLabel(this);
    m_sensorIcon->setObjectName(QStringLiteral("sensorIcon"));
    m_quitButton = new QToolButton(this);
    m_quitButton->setObjectName(QStringLiteral("quitButton"));
    QFont quitFont = m_quitButton->font();
    quitFont.setPointSize(9);
    m_quitButton->setFont(quitFont);
    m_quitButton->setIcon(resourceIcon(QStringLiteral(":/icons/exit")));
    m_quitButton->setIconSize(QSize(20, 20));
    m_quitButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_quitButton->setAutoRaise(true);

    // New with the two selectors, Open with its hint, Connect with the link forms; the rows
    // are separated by lines and stretch equally.
    auto *column = new QGridLayout;
    auto *selectors = new QVBoxLayout;
    selectors->setSpacing(0);
    selectors->addWidget(m_modelSelection);
    selectors->addWidget(m_versionType);
    column->addWidget(m_newButton, 0, 0);
    column->addLayout(selectors, 0, 1);
    // Row 1, column 0, one row high and two columns wide, so the line runs under both the button
    // and the selectors.
    column->addWidget(welcomeSunkenLine(this, QStringLiteral("line_2")), 1, 0, 1, 2);
    column->addWidget(m_openButton, 2, 0);
    column->addWidget(m_openLabel, 2, 1);
    column->addWidget(welcomeSunkenLine(this, QStringLiteral("line_3")), 3, 0, 1, 2);
    column->addWidget(m_connectButton, 4, 0);
    column->addWidget(m_connectionTab, 4, 1);
    column->setRowStretch(0, 1);
    column->setRowStretch(2, 1);
    column->setRowStretch(4, 1);

    auto *middle = new QHBoxLayout;
    // This spacer and its twin after the sensor picture share the spare width, which keeps the
    // block centred; the two vertical ones further down do the same for the height.
    middle->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    middle->addLayout(column);
    middle->addWidget(m_sensorIcon);
    middle->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *bottom = new QHBoxLayout;
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottom->addWidget(m_quitButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_logo);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(middle);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(welcomeSunkenLine(this, QStringLiteral("line")));
    layout->addLayout(bottom);
}

void WelcomeWindowWidget::retranslateUi()
{
    m_newButton->setText(tr("New"));
    m_openButton->setText(tr("Open"));
    m_openLabel->setText(tr("Open project file \nor measurement file"));
    m_connectButton->setText(tr("Connect"));
    m_connectionTab->setTabText(0, tr("Serial"));
    m_connectionTab->setTabText(1, tr("Ethernet"));
    m_quitButton->setText(tr("Quit"));
}

// Takes effect at the next rescan; the devices already listed stay. The lister has to be callable,
// since rescanPressed calls it without a test and an empty std::function throws.
void WelcomeWindowWidget::setPortLister(const PortLister &lister)
{
    m_portLister = lister;
}

// The page has neither picture until this runs. A later call also replaces whatever
// updateSensorPicture has set with the initial sensor.
void WelcomeWindowWidget::setupWelcomeWindowLogs()
{
    m_logo->setPixmap(resourcePixmap(QStringLiteral(":/logos/kemora_logo")));
    m_sensorIcon->setPixmap(resourcePixmap(QStringLiteral(":/sensors/zeb_05vn")));
}

void WelcomeWindowWidget::updateSensorPicture(const QString &imagePath)
{
    m_sensorIcon->setPixmap(resourcePixmap(imagePath));
}

// Deletes the old menu with its actions and their connections, then builds the new one from the
// list. The button does not own its menu, so this class deletes it here and in the destructor.
void WelcomeWindowWidget::updateTemplateComboBox(const QJsonArray &model)
{
    // The delete also sets the QPointer to null. After an empty list it stays null, and that is
    // what lets a click on New emit newButtonClicked again.
    delete m_templateMenu;
    // Cleared together with the menu, because updateNewMenu pairs titles and actions by index.
    m_templateTitles.clear();
    m_newButton->setMenu(nullptr);
    if (model.isEmpty())
        return; // New starts an empty project again
    m_templateMenu = new QMenu;
    // A value that is no object still gets an entry, with an empty template object, so titles and
    // actions stay equal in number.
    for (const QJsonValue &value : model) {
        const QJsonObject templateObject = value.toObject();
        const QJsonObject titles = templateObject.value(QStringLiteral("title")).toObject();
        m_templateTitles.append(titles);
        auto *action = m_templateMenu->addAction(localizedText(titles, m_language));
        // The lambda holds its own copy of the template, so the entry keeps working after the
        // caller's array is gone.
        connect(action, &QAction::triggered, this,
                [this, templateObject] { emit templateFileOpened(templateObject); });
    }
    m_newButton->setMenu(m_templateMenu);
}

// Changes the texts in place, so the actions keep their connections. It reads m_language, which
// has to be up to date before the call.
void WelcomeWindowWidget::updateNewMenu()
{
    if (!m_templateMenu)
        return;
    const QList<QAction *> actions = m_templateMenu->actions();
    for (int i = 0; i < actions.size() && i < m_templateTitles.size(); ++i)
        actions.at(i)->setText(localizedText(m_templateTitles.at(i), m_language));
}

void WelcomeWindowWidget::updateSensorVersionComboBox(const QJsonObject &model)
{
    m_versionType->setModel(model);
}

void WelcomeWindowWidget::updateSensorModelComboBox(const QJsonObject &model)
{
    m_modelSelection->setModel(model);
}

void WelcomeWindowWidget::setCurrentDevice(bool isSerial)
{
    m_connectionTab->setCurrentIndex(isSerial ? 0 : 1);
}

// Runs when the serial form asks for a rescan and when the page is shown. It keeps the ports whose
// second text contains "VGD Series", matching case: a port "COM3" described as "VGD Series" is
// listed as "COM3 [ZEB]", while others are dropped. Without a match the form receives an empty
// list.
void WelcomeWindowWidget::rescanPressed()
{
    QStringList devices;
    for (const auto &port : m_portLister()) {
        if (port.second.contains(QLatin1String("VGD Series"), Qt::CaseSensitive))
            devices << port.first + QStringLiteral(" [ZEB]");
    }
    m_serialWidget->setDevices(devices);
}

void WelcomeWindowWidget::setVersionType(int type)
{
    m_versionType->setVersionSelection(type);
}

void WelcomeWindowWidget::setSensorModel(SensorTypeInformation::SensorModel model)
{
    m_modelSelection->setModelSelection(model);
}

// Closing the page alone would not end the program while other windows are open, so the event loop
// is told to return with code 0.
void WelcomeWindowWidget::quitButtonClicked()
{
    close();
    QCoreApplication::exit(0);
}

// Emits no connect signal itself: the page goes on only when a form sends connectRequest. With no
// current tab the index is -1 and nothing happens.
void WelcomeWindowWidget::connectButtonClicked()
{
    if (m_connectionTab->currentIndex() == 0)
        m_serialWidget->triggerConnect();
    else if (m_connectionTab->currentIndex() == 1)
        m_ethernetWidget->triggerConnect();
}

// The place of the setting follows from the application's organisation and name, so both have to
// be set before the first connection.
void WelcomeWindowWidget::rememberConnectionType(const QString &type)
{
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    settings.setValue(QStringLiteral("ConnectionTypeOnWelcome"), type);
}

// A request with a false status is ignored and the page stays open. Otherwise the form is put back
// to not connected, so that it can be used again when the page returns. The type is remembered as
// soon as the signal has been emitted, whether or not the connection succeeds, since the signal
// reports nothing back.
void WelcomeWindowWidget::serialConnectRequest(bool status, QString port, long baud)
{
    if (!status)
        return;
    hide();
    m_serialWidget->setConnected(false);
    emit connectToSerialSensor(port, baud);
    rememberConnectionType(QStringLiteral("Serial"));
}

// Follows the same steps as serialConnectRequest. A bad address takes another way: the form's
// ipAddressError is passed on directly as this page's signal.
void WelcomeWindowWidget::ethernetConnectRequest(bool status, QString address, ushort port)
{
    if (!status)
        return;
    hide();
    m_ethernetWidget->setConnected(false);
    emit connectToEthernetSensor(address, port);
    rememberConnectionType(QStringLiteral("Ethernet"));
}

void WelcomeWindowWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // Has to come before updateNewMenu, which would otherwise pick the titles of the former
        // language.
        m_language = currentLanguageCode();
        updateNewMenu();
    }
}

void WelcomeWindowWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window; only
    // a show by the program lists the ports again.
    if (!event->spontaneous())
        rescanPressed();
}
