/*
 * Runs the dialog that reads a file's recorded model and version and lets the user pick the pair
 * to load it into. prepare() comes first: it notes the catalogue's current pair, fills the
 * selectors and, given a path, has the file analysed. Changes to the selection go through
 * applyModelAndVersion(), which sets the pair in the catalogue and shows what the catalogue then
 * holds. updateImportStatus() decides from the file's model and the selected one whether the
 * import button is enabled. Hiding the dialog puts the noted pair back and signals the outcome.
 */
#include "importmodelselectorwidget.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/localizedjsonstring.h"
#include "catalogue/pluginsmanager.h"
#include "platform/currentfolder.h"
#include "platform/prompts.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The families: a file of one model opens into the models of its own family only.
const int importFamilyOfModel[] = { 0, 1, 0, 1 };

// The title of the entry whose "value" is the code, in the current language (localizedText).
QString importEntryTitle(const QJsonObject &list, const QString &arrayKey, int code,
                         const QString &placeholder)
{
    // A code of -1 or a list without the array gives the placeholder, which analyzeFile() compares
    // with to detect a failed lookup.
    if (code == -1 || !list.value(arrayKey).isArray())
        return placeholder;
    const QString language = currentLanguageCode();
    for (const QJsonValue &value : list.value(arrayKey).toArray()) {
        const QJsonObject entry = value.toObject();
        // An entry whose "value" is missing or no number reads as 0 and so matches code 0.
        if (entry.value(QStringLiteral("value")).toInt(0) != code)
            continue;
        // An empty title does not end the search: a later entry with the same code can still
        // supply one.
        const QString title = localizedText(entry.value(QStringLiteral("title")), language);
        if (!title.isEmpty())
            return title;
    }
    return placeholder;
}
} // namespace

ImportModelSelectorWidget::ImportModelSelectorWidget(PluginsManager *catalogue, QWidget *parent)
    : QDialog(parent), m_catalogue(catalogue)
{
    // The form comes first, because the texts and the connections below use the widgets it
    // creates.
    buildForm();
    retranslateUi();
    m_statusLabel->clear();
    // Spreads the family table into a lookup by file model and target model. With the families 0,
    // 1, 0, 1 a file of model 2 may go into models 0 and 2, but not into 1 or 3.
    for (int file = 0; file < 4; ++file)
        for (int target = 0; target < 4; ++target)
            m_compatibility[file][target]
                = importFamilyOfModel[file] == importFamilyOfModel[target];
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    connect(m_selectFileButton, &QToolButton::clicked, this, [this] { selectFile(this); });
    connect(m_importButton, &QPushButton::clicked, this,
            &ImportModelSelectorWidget::importButtonClicked);
    connect(
        m_versionSelection, &VersionSelectionWidget::versionSelectionChanged, this,
        [this](int version) { applyModelAndVersion(m_modelSelection->modelSelection(), version); });
    // The version shown was chosen for the former model, so -1 is passed in its place and
    // applyModelAndVersion() shows the version the catalogue then reports.
    connect(
        m_modelSelection, &ModelSelectionWidget::modelSelectionChanged, this,
        [this](SensorTypeInformation::SensorModel model) { applyModelAndVersion(int(model), -1); });
}

// Creates the widgets once, each under a Qt parent that deletes it. Translated texts are left to
// retranslateUi(), so that a language change can set them again without rebuilding the form.
void ImportModelSelectorWidget::buildForm()
{
    setObjectName(QStringLiteral("ImportModelSelectorWidget"));
    resize(395, 197);
    auto *layout = new QVBoxLayout(this);

    m_selectFileGroup = new QGroupBox(this);
    m_selectFileGroup->setObjectName(QStringLiteral("selectFileGroupBox"));
    auto *fileLayout = new QVBoxLayout(m_selectFileGroup);
    auto *firstRow = new QWidget(m_selectFileGroup);
    firstRow->setObjectName(QStringLiteral("widget_3"));
    auto *firstLayout = new QHBoxLayout(firstRow);
    firstLayout->setContentsMargins(0, 0, 0, 0);
    m_pathEdit = new QLineEdit(firstRow);
    m_pathEdit->setObjectName(QStringLiteral("SelectFilePathStr"));
    // The path cannot be typed: a new one comes from prepare() or selectFile(), which also have
    // the file analysed.
    m_pathEdit->setReadOnly(true);
    m_selectFileButton = new QToolButton(firstRow);
    m_selectFileButton->setObjectName(QStringLiteral("SelectFileButton"));
    firstLayout->addWidget(m_pathEdit);
    firstLayout->addWidget(m_selectFileButton);
    auto *secondRow = new QWidget(m_selectFileGroup);
    secondRow->setObjectName(QStringLiteral("widget_2"));
    auto *secondLayout = new QHBoxLayout(secondRow);
    secondLayout->setContentsMargins(0, 0, 0, 0);
    secondLayout->setSpacing(0);
    m_fileModelLabel = new QLabel(secondRow);
    m_fileModelLabel->setObjectName(QStringLiteral("FileModelStr"));
    m_fileModelLabel->setAlignment(Qt::AlignCenter);
    m_fileVersionLabel = new QLabel(secondRow);
    m_fileVersionLabel->setObjectName(QStringLiteral("FileVersionStr"));
    m_fileVersionLabel->setAlignment(Qt::AlignCenter);
    secondLayout->addWidget(m_fileModelLabel);
    secondLayout->addWidget(m_fileVersionLabel);
    fileLayout->addWidget(firstRow);
    fileLayout->addWidget(secondRow);

    m_importGroup = new QGroupBox(this);
    m_importGroup->setObjectName(QStringLiteral("SelectImportGroupBox"));
    auto *importLayout = new QVBoxLayout(m_importGroup);
    auto *selectorRow = new QWidget(m_importGroup);
    selectorRow->setObjectName(QStringLiteral("widget"));
    auto *selectorLayout = new QHBoxLayout(selectorRow);
    selectorLayout->setContentsMargins(0, 0, 0, 0);
    m_modelSelection = new ModelSelectionWidget(selectorRow);
    m_modelSelection->setObjectName(QStringLiteral("modelSelection"));
    m_versionSelection = new VersionSelectionWidget(selectorRow);
    m_versionSelection->setObjectName(QStringLiteral("versionSelection"));
    selectorLayout->addWidget(m_modelSelection);
    selectorLayout->addWidget(m_versionSelection);
    importLayout->addWidget(selectorRow);

    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("ImportStatusLabel"));
    // Red suits the label because updateImportStatus() writes only reasons against the import
    // here, and an empty text when it is allowed.
    m_statusLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_importButton = new QPushButton(this);
    m_importButton->setObjectName(QStringLiteral("importButton"));

    layout->addWidget(m_selectFileGroup);
    layout->addWidget(m_importGroup);
    layout->addWidget(m_statusLabel);
    layout->addStretch(1);
    layout->addWidget(m_importButton);
}

void ImportModelSelectorWidget::retranslateUi()
{
    setWindowTitle(tr("Open"));
    m_selectFileGroup->setTitle(tr("Select File / Create File Version"));
    m_selectFileButton->setText(QStringLiteral("..."));
    m_selectFileButton->setToolTip(tr("Select File"));
    m_importGroup->setTitle(tr("Select Import Model/Version"));
    m_importButton->setText(tr("Import"));
}

void ImportModelSelectorWidget::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// Sets the dialog up for one opening and must run before selectFile(), which uses the caption and
// filter stored here. With an empty path no file is analysed yet.
void ImportModelSelectorWidget::prepare(const QString &path, const QString &caption,
                                        const QString &filter, const bool &lockSelection)
{
    {
        // The catalogue's lists as they are now; the selection follows below.
        const QSignalBlocker modelBlocker(m_modelSelection);
        const QSignalBlocker versionBlocker(m_versionSelection);
        m_modelSelection->setModel(m_catalogue->sensorList());
        m_versionSelection->setModel(m_catalogue->versionSettings());
    }
    // A lock left from the previous opening would make applyModelAndVersion() return at once, so
    // it is lifted until the catalogue's pair is shown.
    m_locked = false;
    m_path = path;
    m_caption = caption;
    m_filter = filter;
    // Noted before the calls below can change the catalogue's pair, since restoreModelAndVersion()
    // goes back to these values.
    m_savedModel = m_catalogue->currentModel();
    m_savedVersion = m_catalogue->currentVersion();
    applyModelAndVersion(m_savedModel, m_savedVersion);
    m_imported = false;
    // Set after the catalogue's pair is shown and before the file is analysed: a locked selection
    // keeps that pair whatever the file records, and the file's model is then checked against it.
    m_locked = lockSelection;
    m_modelSelection->setEnabled(!m_locked);
    m_versionSelection->setEnabled(!m_locked);
    m_pathEdit->setText(path);
    m_problem.clear();
    if (!path.isEmpty())
        analyzeFile(path);
}

bool ImportModelSelectorWidget::selectFile(QWidget *parent)
{
    const QString path
        = Prompts::instance()->openFileName(parent, m_caption, CurrentFolder::path(), m_filter);
    // Cancelling leaves the path, the file's pair and the current folder as they were.
    if (path.isEmpty())
        return false;
    m_path = path;
    CurrentFolder::follow(path);
    analyzeFile(path);
    return true;
}

// Reads the file's pair, looks up both titles and takes the pair over only if both are found. The
// selection follows the file unless it is locked.
void ImportModelSelectorWidget::analyzeFile(const QString &path)
{
    m_analyzer.analyze(path);
    // Copied now, because the analyzer is cleared further down when the pair is not listed, while
    // updateImportStatus() still needs the reason.
    m_problem = m_analyzer.problem();
    m_pathEdit->setText(path);
    const int model = m_analyzer.sensorModel();
    const int version = m_analyzer.versionType();
    // Comes before the title lookups, because versionTitle() searches the version list that the
    // catalogue gives at that moment.
    m_catalogue->setModelAndVersion(model, version);
    const QString modelText = modelTitle(model);
    const QString versionText = versionTitle(version);
    // One missing title is enough to drop both: a known model with an unlisted version shows "--"
    // twice, and the -1 stored for the model keeps the import button disabled.
    if (modelText == m_placeholder || versionText == m_placeholder) {
        m_fileModelLabel->setText(m_placeholder);
        m_fileVersionLabel->setText(m_placeholder);
        m_fileModel = m_fileVersion = -1;
        m_analyzer.clear();
    } else {
        m_fileModel = model;
        m_fileVersion = version;
        applyModelAndVersion(model, version);
        m_fileModelLabel->setText(modelText);
        m_fileVersionLabel->setText(versionText);
    }
    updateImportStatus();
}

QString ImportModelSelectorWidget::modelTitle(int code) const
{
    return importEntryTitle(m_catalogue->sensorList(), QStringLiteral("sensor_models"), code,
                            m_placeholder);
}

QString ImportModelSelectorWidget::versionTitle(int code) const
{
    return importEntryTitle(m_catalogue->versionSettings(), QStringLiteral("versions"), code,
                            m_placeholder);
}

// Shows the catalogue's own answer, not the arguments, so a pair that the catalogue adjusts
// appears as adjusted. Does nothing while the selection is locked.
void ImportModelSelectorWidget::applyModelAndVersion(int model, int version)
{
    if (m_locked)
        return;
    m_catalogue->setModelAndVersion(model, version);
    // The selectors' change signals lead back into this method. Unblocked, a change of model made
    // here could call it again with version -1 and lose the version just asked for.
    const QSignalBlocker modelBlocker(m_modelSelection);
    const QSignalBlocker versionBlocker(m_versionSelection);
    // The list for the new pair goes in before the version is selected from it.
    m_versionSelection->setModel(m_catalogue->versionSettings());
    m_modelSelection->setModelSelection(
        SensorTypeInformation::SensorModel(m_catalogue->currentModel()));
    m_versionSelection->setVersionSelection(m_catalogue->currentVersion());
    updateImportStatus();
}

bool ImportModelSelectorWidget::isImportAllowed(int fileModel, int targetModel) const
{
    // A model outside the table, such as -1, finds no entry and gives false.
    return m_compatibility.value(fileModel).value(targetModel, false);
}

void ImportModelSelectorWidget::updateImportStatus()
{
    // -1 marks that no listed file pair is held, so there is nothing to compare with the target
    // model.
    if (m_fileModel == -1) {
        m_importButton->setEnabled(false);
        // A file refused for what it is says so, naming it.
        m_statusLabel->setText(m_problem.isEmpty() ? tr("This file is not supported.") : m_problem);
        return;
    }
    const bool allowed = isImportAllowed(m_fileModel, m_modelSelection->modelSelection());
    m_importButton->setEnabled(allowed);
    m_statusLabel->setText(
        allowed ? QString()
                : tr("Could not import the file due to a lot of functional differences."));
}

bool ImportModelSelectorWidget::importsAsRecorded() const
{
    // A file of type 1 recorded as model 2, version 3 passes only while the selectors hold 2 and
    // 3; choosing model 0 is still an allowed import but no longer one as recorded.
    return fileType() == 1 && m_fileModel >= 0 && importModel() == m_fileModel
        && importVersion() == m_fileVersion && isImportAllowed(m_fileModel, importModel());
}

int ImportModelSelectorWidget::fileType() const
{
    return m_analyzer.fileType();
}

int ImportModelSelectorWidget::importModel() const
{
    // The choice is read from the selector, not the catalogue, so it can still be asked for after
    // the catalogue's pair is restored.
    return m_modelSelection->modelSelection();
}

int ImportModelSelectorWidget::importVersion() const
{
    return m_versionSelection->versionSelection();
}

QString ImportModelSelectorWidget::statusText() const
{
    return m_statusLabel->text();
}

QString ImportModelSelectorWidget::fileModelText() const
{
    return m_fileModelLabel->text();
}

QString ImportModelSelectorWidget::fileVersionText() const
{
    return m_fileVersionLabel->text();
}

void ImportModelSelectorWidget::restoreModelAndVersion()
{
    // hideEvent() calls this. A caller that prepares the dialog but does not show it gets no hide
    // event and has to call it itself.
    m_catalogue->setModelAndVersion(m_savedModel, m_savedVersion);
}

void ImportModelSelectorWidget::importButtonClicked()
{
    // Must be set before hide(), which runs hideEvent() at once and reports the flag. Closing the
    // dialog in another way leaves the false that prepare() stored.
    m_imported = true;
    hide();
}

void ImportModelSelectorWidget::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // A minimised window is no hide of the dialog.
    if (event->spontaneous())
        return;
    // The pair is put back before the signal, so a receiver finds the earlier pair in the
    // catalogue and takes the user's choice from importModel() and importVersion().
    restoreModelAndVersion();
    emit importFileDialogHideSignal(m_imported);
}
