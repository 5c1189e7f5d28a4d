/*
 * Builds the form for saving a configuration to an SD card or FoE file and keeps its device table,
 * its Save button and the sensor in step. The device count drives the table: pasting, loading
 * serial numbers and clearing all set the count first and then fill or empty the rows it leaves.
 * Typed text is filtered for the current serial type, and a text change ends in
 * refreshSaveButton(), which enables Save while isInputComplete() holds. Saving picks the kind of
 * file from a JSON object, asks for a place, and writeImage() lends the configuration to the
 * sensor for the write; without a sensor a save ends in a warning.
 */
#include "filetransmitwidget.h"

#include "devicelisttext.h"
#include "serialnumberwidget.h"
#include "transmitcontext.h"

#include "areas/areatablemodel.h"
#include "files/projectfilesuffixes.h"
#include "link/kconnection.h"
#include "platform/currentfolder.h"
#include "platform/prompts.h"
#include "platform/resourceicon.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace {
const int MaxDeviceCount = DeviceListText::MaxDevices;
const int SerialDigits = DeviceListText::SerialLength;
const int PlusSerialLength = DeviceListText::PlusSerialLength;
const int PasswordLength = DeviceListText::PasswordLength;

// Drops what the field may not hold; the cursor stays where the user typed.
void filterDeviceField(QLineEdit *field, DeviceListText::Field kind)
{
    const QString text = field->text();
    const QString kept = DeviceListText::filtered(text, kind);
    // Setting even the same text would move the cursor to the end and clear the undo history, so a
    // clean field is left alone.
    if (kept == text)
        return;
    // Taken before setText(), which moves the cursor to the end. With "1K23" in a digits field and
    // the cursor at 2, one character is dropped and the cursor goes to 1.
    const int cursor = field->cursorPosition() - (text.size() - kept.size());
    field->setText(kept);
    field->setCursorPosition(qMax(0, cursor));
}

// The text stays empty here; retranslate() fills it, so that a language change can renew it.
QLabel *boldDeviceLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QToolButton *clipboardToolButton(const QString &name, const QString &icon,
                                 QKeySequence::StandardKey key, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(resourceIcon(icon));
    button->setFixedSize(20, 20);
    button->setAutoRaise(true);
    // The tool tips in retranslate() spell the keys out as Ctrl+C and Ctrl+V, so another key here
    // needs another text there.
    button->setShortcut(QKeySequence(key));
    return button;
}
} // namespace

FileTransmitWidget::FileTransmitWidget(QWidget *parent)
    : QWidget(parent),
      m_ownSettings(
          new SafetyData::SafetySensorSettings(nullptr, SensorTypeInformation::UnknownModel))
{
    setObjectName(QStringLiteral("FileTransmitWidget"));
    resize(590, 495);
    // The widget's own default settings stand in until setTransmitData() brings others, so
    // m_settings is never null when a save hands it to the sensor.
    m_settings = m_ownSettings.data();

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 5, 0, 0);
    layout->addLayout(new QVBoxLayout);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("fileTransmitGroupBox"));
    m_groupBox->setAlignment(Qt::AlignHCenter);
    QFont bold = m_groupBox->font();
    bold.setBold(true);
    m_groupBox->setFont(bold);
    layout->addWidget(m_groupBox);
    layout->addStretch(1);

    auto *form = new QFormLayout(m_groupBox);
    form->setObjectName(QStringLiteral("formLayout"));
    form->setSizeConstraint(QLayout::SetMaximumSize);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Children inherit the bold font of the group box, so the editors and the Save button are each
    // given the normal one.
    QFont normal = bold;
    normal.setBold(false);

    m_countLabel = boldDeviceLabel(QStringLiteral("label"), m_groupBox);
    auto *countRow = new QHBoxLayout;
    m_deviceCount = new QSpinBox(m_groupBox);
    m_deviceCount->setObjectName(QStringLiteral("deviceCount"));
    // Raises the spin box from its initial 0 to 1. The valueChanged signal is not connected yet,
    // so no row is inserted by this.
    m_deviceCount->setRange(1, MaxDeviceCount);
    m_deviceCount->setFont(normal);
    countRow->addWidget(m_deviceCount);
    countRow->addStretch(1);
    m_copyButton = clipboardToolButton(QStringLiteral("copyButton"), QStringLiteral(":/icons/copy"),
                                       QKeySequence::Copy, m_groupBox);
    m_pasteButton
        = clipboardToolButton(QStringLiteral("pasteButton"), QStringLiteral(":/icons/paste"),
                              QKeySequence::Paste, m_groupBox);
    countRow->addWidget(m_copyButton);
    countRow->addWidget(m_pasteButton);
    form->addRow(m_countLabel, countRow);

    m_devicesLabel = boldDeviceLabel(QStringLiteral("label_2"), m_groupBox);
    m_deviceTable = new QTableWidget(0, 2, m_groupBox);
    m_deviceTable->setObjectName(QStringLiteral("deviceTable"));
    m_deviceTable->setFont(normal);
    m_deviceTable->setShowGrid(true);
    m_deviceTable->setGridStyle(Qt::SolidLine);
    m_deviceTable->setFrameShape(QFrame::NoFrame);
    m_deviceTable->horizontalHeader()->setDefaultSectionSize(150);
    m_deviceTable->horizontalHeader()->setMinimumSectionSize(35);
    m_deviceTable->horizontalHeader()->setStretchLastSection(true);
    m_deviceTable->horizontalHeader()->setVisible(true);
    m_deviceTable->verticalHeader()->setVisible(true);
    m_deviceTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_deviceTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    form->addRow(m_devicesLabel, m_deviceTable);

    m_noteLabel = boldDeviceLabel(QStringLiteral("label_5"), m_groupBox);
    m_note = new QLabel(m_groupBox);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setFont(normal);
    form->addRow(m_noteLabel, m_note);

    m_ipLabel = boldDeviceLabel(QStringLiteral("ipLabel"), m_groupBox);
    m_excludeIp = new QCheckBox(m_groupBox);
    m_excludeIp->setObjectName(QStringLiteral("excludeIp"));
    m_excludeIp->setFont(normal);
    form->addRow(m_ipLabel, m_excludeIp);

    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    m_saveButton = new QPushButton(m_groupBox);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setFont(normal);
    saveRow->addWidget(m_saveButton);
    form->addRow(saveRow);

    // Needs every labelled widget to exist. The note and the group title depend on the device type
    // and are set by applyInputTypes() instead.
    retranslate();
    connect(m_deviceCount, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FileTransmitWidget::changeDeviceTableItem);
    connect(m_saveButton, &QPushButton::clicked, this, &FileTransmitWidget::saveOutputFileInfo);
    connect(m_pasteButton, &QToolButton::clicked, this, &FileTransmitWidget::pasteFromClipBoard);
    connect(m_copyButton, &QToolButton::clicked, this, &FileTransmitWidget::copyToClipboard);
    m_deviceCount->setValue(1);
    m_saveButton->setEnabled(false);
    m_excludeIp->setChecked(false);
    // The count is already 1 from its range, so setValue(1) above emits nothing and
    // changeDeviceTableItem() does not run. The first row has to be inserted by hand to match the
    // count.
    insertDeviceRow(0);
    applyInputTypes();
}

FileTransmitWidget::~FileTransmitWidget() = default;

void FileTransmitWidget::retranslate()
{
    m_countLabel->setText(tr("Device count:"));
    m_copyButton->setToolTip(tr("Copy (Ctrl+C)"));
    m_pasteButton->setToolTip(tr("Paste (Ctrl+V)"));
    m_devicesLabel->setText(tr("Target devices:"));
    m_deviceTable->setHorizontalHeaderLabels({ tr("Serial number"), tr("Password") });
    m_noteLabel->setText(tr("Note:"));
    m_ipLabel->setText(tr("IP settings"));
    m_excludeIp->setText(tr("Exclude  IP address settings"));
    m_saveButton->setText(tr("Save"));
}

void FileTransmitWidget::changeEvent(QEvent *event)
{
    // The Save button is the last widget the constructor creates, so once it exists the others can
    // be given their texts as well.
    if (event->type() == QEvent::LanguageChange && m_saveButton) {
        retranslate();
        applyInputTypes();
    }
    QWidget::changeEvent(event);
}

void FileTransmitWidget::setSensor(SafetySensor *sensor)
{
    // A null sensor is ignored and the previous one stays. The pointer still turns null by itself
    // when that sensor is destroyed.
    if (sensor)
        m_sensor = sensor;
}

void FileTransmitWidget::follow(const TransmitContext *context)
{
    // The context must not be null, as this runs at once. Visibility, serial type and FoE title
    // are read anew at each change, so no state of the context is kept here apart from the sensor.
    const auto show = [this, context] {
        setSensor(context->sensor());
        setIPAddressVisible(context->isIpAddressVisible());
        setSerialPlusType(context->isSerialPlusType());
        setOutputFoeType(context->isOutputFoeType());
    };
    show();
    connect(context, &TransmitContext::changed, this, show);
}

void FileTransmitWidget::setTransmitData(SafetyData::SafetySensorSettings *settings,
                                         AreaTableModel *areaModel)
{
    // The settings are not owned: the caller keeps them alive until the next call replaces them.
    // Null falls back to the widget's own defaults.
    m_settings = settings ? settings : m_ownSettings.data();
    m_areaModel = areaModel;
    refreshSaveButton();
}

void FileTransmitWidget::setFileTransmitModel(const QJsonObject &model)
{
    m_fileTransmitModel = model;
    // A flag, not a test for an empty object: an empty object that was set on purpose still
    // overrides the profile and leads to the defaults.
    m_fileTransmitModelSet = true;
}

void FileTransmitWidget::clearInputs()
{
    // Shrinking the count first removes all rows but the first, so only row 0 is left to empty
    // below.
    m_deviceCount->setValue(1);
    if (SerialNumberWidget *serial = serialField(0))
        serial->setText(QString());
    if (QLineEdit *password = passwordField(0))
        password->clear();
    m_excludeIp->setChecked(false);
    m_saveButton->setEnabled(false);
}

int FileTransmitWidget::deviceCount() const
{
    return m_deviceTable->rowCount();
}

SerialNumberWidget *FileTransmitWidget::serialField(int row) const
{
    // Null when the row does not exist or its cell holds no such widget. Callers that use the
    // result unchecked stay below the table's row count.
    return qobject_cast<SerialNumberWidget *>(m_deviceTable->cellWidget(row, 0));
}

QLineEdit *FileTransmitWidget::passwordField(int row) const
{
    return qobject_cast<QLineEdit *>(m_deviceTable->cellWidget(row, 1));
}

bool FileTransmitWidget::isInputComplete() const
{
    // A plus serial has a leading letter, so it needs one character more: "K1234567" has 8 where
    // the plain "1234567" has 7. Only the minimum is tested, because the field's character limit
    // caps the length; the password must match its length exactly.
    const int serialMinimum = m_plusType ? SerialDigits + 1 : SerialDigits;
    for (int row = 0; row < m_deviceTable->rowCount(); ++row) {
        const SerialNumberWidget *serial = serialField(row);
        const QLineEdit *password = passwordField(row);
        if (!serial || !password || serial->text().size() < serialMinimum
            || password->text().size() != PasswordLength)
            return false;
    }
    return true;
}

QByteArrayList FileTransmitWidget::deviceRecords() const
{
    QByteArrayList records;
    for (int row = 0; row < m_deviceTable->rowCount(); ++row) {
        QString serial = serialField(row)->text();
        // Padding puts the password at the same offset whatever the serial's length: "K1234567"
        // gets 8 blanks to reach 16, and the 8 password digits then make a record of 24 bytes. A
        // plain record is 7 + 8 = 15 bytes.
        if (m_plusType)
            serial = serial.leftJustified(PlusSerialLength, QLatin1Char(' '));
        records << serial.toLatin1() + passwordField(row)->text().toLatin1();
    }
    return records;
}

void FileTransmitWidget::setIPAddressVisible(bool visible)
{
    m_ipLabel->setVisible(visible);
    m_excludeIp->setVisible(visible);
}

void FileTransmitWidget::setSerialPlusType(bool isPlusType)
{
    m_plusType = isPlusType;
    applyInputTypes();
}

void FileTransmitWidget::setOutputFoeType(bool isFoeType)
{
    m_foeType = isFoeType;
    applyInputTypes();
}

QString FileTransmitWidget::filterSerial(const QString &text) const
{
    return DeviceListText::filtered(
        text, m_plusType ? DeviceListText::PlusSerial : DeviceListText::Serial);
}

void FileTransmitWidget::applyInputTypes()
{
    m_note->setText(m_plusType ? tr("Enter product serial number and 8 digits password.")
                               : tr("Enter 7 digits serial number and 8 digits password."));
    m_groupBox->setTitle(m_foeType ? tr("FoE settings") : tr("SD card settings"));
    for (int row = 0; row < m_deviceTable->rowCount(); ++row) {
        SerialNumberWidget *serial = serialField(row);
        if (m_plusType) {
            serial->setLabelVisible(false);
            // The limit is raised before the text changes; under the limit of 7 the "K" put before
            // "1234567" would cost the last digit.
            serial->setCharacterLimit(PlusSerialLength);
            const QString text = serial->text();
            // True only when the text starts with a digit. An empty field or one that already
            // starts with "K" is left as it is, so running this again, as a language change does,
            // adds no second "K".
            if (!DeviceListText::filtered(text.left(1), DeviceListText::Serial).isEmpty())
                serial->setText(QLatin1Char('K') + text);
        } else {
            serial->setLabelVisible(true);
            // Digits first, then the length: "K1234567" keeps all seven digits.
            serial->setText(filterSerial(serial->text()));
            serial->setCharacterLimit(SerialDigits);
        }
    }
    // The minimum serial length depends on the type, so completeness is tested again even if no
    // text changed.
    refreshSaveButton();
}

void FileTransmitWidget::insertDeviceRow(int row)
{
    // A new row is empty, so the list cannot be complete.
    m_saveButton->setEnabled(false);
    m_deviceTable->insertRow(row);
    auto *serial = new SerialNumberWidget;
    serial->setLabelVisible(!m_plusType);
    serial->setCharacterLimit(m_plusType ? PlusSerialLength : SerialDigits);
    auto *password = new QLineEdit;
    password->setMaxLength(PasswordLength);
    // Shown masked; the user sees what is typed while the field has the focus.
    password->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    // The table takes ownership of both editors: removeRow() deletes them, and their connections
    // end with them.
    m_deviceTable->setCellWidget(row, 0, serial);
    m_deviceTable->setCellWidget(row, 1, password);
    // The type is read at each edit, not when the row is made, so rows that already exist follow a
    // later setSerialPlusType().
    connect(serial, &SerialNumberWidget::textEdited, this, [this, serial] {
        filterDeviceField(serial->lineEdit(),
                          m_plusType ? DeviceListText::PlusSerial : DeviceListText::Serial);
    });
    // QLineEdit emits textEdited for the user's input only, so the setText() inside the filter
    // does not start it again.
    connect(password, &QLineEdit::textEdited, this,
            [password] { filterDeviceField(password, DeviceListText::Password); });
    // Unlike textEdited, textChanged also reports text set by code, so pasted and cleared fields
    // update the Save button too.
    connect(serial, &SerialNumberWidget::textChanged, this,
            &FileTransmitWidget::updateSaveButtonEnable);
    connect(password, &QLineEdit::textChanged, this, &FileTransmitWidget::updateSaveButtonEnable);
}

void FileTransmitWidget::changeDeviceTableItem(int rowCount)
{
    // Rows come and go at the end only, so the remaining ones keep their input. Going from 1 to 3
    // inserts rows 1 and 2; going back removes them, which can make the list complete again, hence
    // the refresh at the end.
    while (m_deviceTable->rowCount() < rowCount)
        insertDeviceRow(m_deviceTable->rowCount());
    while (m_deviceTable->rowCount() > rowCount)
        m_deviceTable->removeRow(m_deviceTable->rowCount() - 1);
    refreshSaveButton();
}

void FileTransmitWidget::updateSaveButtonEnable(QString text)
{
    Q_UNUSED(text)
    refreshSaveButton();
}

void FileTransmitWidget::refreshSaveButton()
{
    m_saveButton->setEnabled(isInputComplete());
}

void FileTransmitWidget::copyToClipboard()
{
    QVector<DeviceListText::Device> devices;
    for (int row = 0; row < m_deviceTable->rowCount(); ++row)
        devices.append({ serialField(row)->text(), passwordField(row)->text() });
    QApplication::clipboard()->setText(DeviceListText::copyText(devices));
}

void FileTransmitWidget::pasteFromClipBoard()
{
    const DeviceListText::Paste paste
        = DeviceListText::parse(QApplication::clipboard()->text(), m_plusType);
    // Refused before the table changes, so the rows typed so far stay.
    if (paste.exceedsList()) {
        Prompts::instance()->message(IPrompter::Critical, this, QApplication::applicationName(),
                                     tr("The clipboard has records exeeding the list capability"),
                                     QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // Resizes the table at once through changeDeviceTableItem(), so the rows exist before they are
    // filled. The spin box holds the value within its range: a line count of 0 still leaves one
    // row.
    m_deviceCount->setValue(paste.lineCount);
    // The line count and the number of parsed devices are separate values, so the loop stops at
    // the shorter of devices and rows; rows past the last device keep their text.
    for (int row = 0; row < paste.devices.size() && row < m_deviceTable->rowCount(); ++row) {
        serialField(row)->setText(paste.devices.at(row).serial);
        passwordField(row)->setText(paste.devices.at(row).password);
    }
    refreshSaveButton();
}

void FileTransmitWidget::setSDCardSerialNumber(SDCardSettings settings)
{
    const int entries = settings.records.size();
    // More entries than the table can hold are cut to the first MaxDeviceCount.
    m_deviceCount->setValue(qBound(1, entries, MaxDeviceCount));
    const int rows = m_deviceTable->rowCount();
    // With no entries the count is still 1, so 1 > 0 returns here and the serial number in the
    // first row stays.
    if (rows < 1 || rows > entries)
        return;
    // Passwords never come from a file.
    for (int row = 0; row < rows; ++row) {
        // Trimming removes the blanks that pad a plus serial. The filter then follows the type set
        // at this moment, so the type has to be set before the serial numbers are loaded: for the
        // plain type "K1234567" becomes "1234567".
        const QString serial = QString::fromLatin1(settings.records.at(row).first).trimmed();
        serialField(row)->setText(filterSerial(serial));
    }
    refreshSaveButton();
}

void FileTransmitWidget::saveOutputFileInfo()
{
    QJsonObject model = m_fileTransmitModel;
    if (!m_fileTransmitModelSet)
        // Without the area table no pair is known: the defaults.
        model = m_areaModel ? m_areaModel->profile().fileTransmitModel() : QJsonObject();
    // A missing or non-numeric value counts as 0, and every value but 1 means the SD card. The
    // group title follows setOutputFoeType() and has no part in this choice.
    const int fileType = model.value(QLatin1String("FileType")).toInt(0);
    if (fileType == 1)
        saveFoeFile();
    else
        saveSdCardFile(model);
}

void FileTransmitWidget::saveSdCardFile(const QJsonObject &model)
{
    QString stem = model.value(QLatin1String("SensorSDCardName")).toString();
    // With no name given, the file is "sd-conf" plus the SD card suffix.
    if (stem.isEmpty())
        stem = QStringLiteral("sd-conf");
    const QString name = QStringLiteral("%1.%2").arg(stem, sdCardFileSuffix());
    const QString folder
        = Prompts::instance()->existingFolder(this, tr("Select SD card"), CurrentFolder::path());
    // An empty folder means that the user cancelled: nothing is written or told, and the inputs
    // stay.
    if (folder.isEmpty())
        return;
    writeImage(folder + QLatin1Char('/') + name, tr("SD card settings could not be saved."));
}

void FileTransmitWidget::saveFoeFile()
{
    const QString path = Prompts::instance()->saveFileName(
        this, tr("Save FoE file"), QStringLiteral("foe_config.%1").arg(foeFileSuffix()),
        tr("FoE File") + QStringLiteral(" (*.%1)").arg(foeFileSuffix()));
    if (path.isEmpty())
        return;
    // A path without the FoE suffix is refused, not completed; upper and lower case count as
    // equal.
    if (QFileInfo(path).suffix().compare(foeFileSuffix(), Qt::CaseInsensitive) != 0) {
        Prompts::warning(this, QApplication::applicationName(),
                         tr("FoE settings could not be saved."));
        return;
    }
    writeImage(path, tr("FoE settings could not be saved."));
}

void FileTransmitWidget::writeImage(const QString &path, const QString &failureText)
{
    bool saved = false;
    if (m_sensor) {
        // The sensor's own area model and settings are remembered, because the save works on
        // whatever the sensor currently holds.
        AreaTableModel *sensorAreas = m_sensor->areaModel();
        SafetyData::SafetySensorSettings *sensorSettings = m_sensor->sensorSettings();
        m_sensor->setSdCardInfo(deviceRecords());
        m_sensor->setSensorSettings(m_settings);
        // Without an area model the sensor's own areas go into the image.
        if (m_areaModel)
            m_sensor->setAreaModel(m_areaModel);
        // The image replaces an existing file only once it is whole.
        saved = m_sensor->saveSettingsImage(path, m_excludeIp->isChecked());
        // Put back whether or not the save succeeded; a return before this point would leave the
        // sensor on the page's configuration.
        m_sensor->setAreaModel(sensorAreas);
        m_sensor->setSensorSettings(sensorSettings);
    }
    // Reached by a failed write and by a missing sensor alike. The inputs are kept, so the user
    // can try again without typing them anew.
    if (!saved) {
        Prompts::warning(this, QApplication::applicationName(), failureText);
        return;
    }
    Prompts::information(this, QApplication::applicationName(), tr("Transmission succeeded."));
    // Emptied before the signal, so its receivers find the form back at one blank row with Save
    // disabled.
    clearInputs();
    emit sdCardSaveSucceeded();
}
