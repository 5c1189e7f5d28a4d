#ifndef IMPORTMODELSELECTORWIDGET_H
#define IMPORTMODELSELECTORWIDGET_H

#include "files/fileanalyzermanager.h"

#include <QDialog>
#include <QHash>

class ModelSelectionWidget;
class PluginsManager;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class VersionSelectionWidget;

// The dialog through which a file is opened: it shows the model and version recorded in the
// file and lets the user choose the model and version of the project it is loaded into, of the
// same model family only. While it is prepared and open the catalogue's current pair follows
// what it shows; every hide gives the catalogue back the pair it found.
class ImportModelSelectorWidget : public QDialog
{
    Q_OBJECT
public:
    // The catalogue whose pairs are offered; the selector makes its choice the current pair
    // while it is open and restores the pair before it on restoreModelAndVersion.
    explicit ImportModelSelectorWidget(PluginsManager *catalogue, QWidget *parent = nullptr);

    void prepare(const QString &path, const QString &caption, const QString &filter,
                 const bool &lockSelection);
    // Lets the user choose a file; false when the user cancelled.
    bool selectFile(QWidget *parent);
    int fileType() const;
    int importModel() const;
    int importVersion() const;
    QString fileName() const { return m_path; }
    // Why the prepared file was refused, naming it, when the file itself is the reason (not a
    // regular file, too large, damaged): such a file is not offered for import.
    QString problem() const { return m_problem; }
    void restoreModelAndVersion();
    bool isImportAllowed(int fileModel, int targetModel) const;
    // The prepared file is a project whose recorded model and version the catalogue lists
    // and the selection holds unchanged: importing needs no choice.
    bool importsAsRecorded() const;

    ModelSelectionWidget *modelSelector() const { return m_modelSelection; }
    VersionSelectionWidget *versionSelector() const { return m_versionSelection; }
    QPushButton *importButton() const { return m_importButton; }
    QString statusText() const;
    QString fileModelText() const;
    QString fileVersionText() const;

Q_SIGNALS:
    void importFileDialogHideSignal(bool isImportFlag);

protected:
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void importButtonClicked();

private:
    void buildForm();
    void retranslateUi();
    void analyzeFile(const QString &path);
    void applyModelAndVersion(int model, int version);
    void updateImportStatus();
    QString modelTitle(int code) const;
    QString versionTitle(int code) const;

    const QString m_placeholder = QStringLiteral("--");
    QString m_path;
    QString m_caption;
    QString m_filter;
    int m_savedModel = -1;
    int m_savedVersion = -1;
    bool m_imported = false;
    bool m_locked = false;
    PluginsManager *m_catalogue;
    FileAnalyzerManager m_analyzer;
    QHash<int, QHash<int, bool>> m_compatibility;
    int m_fileModel = -1;
    int m_fileVersion = -1;
    QString m_problem;

    QGroupBox *m_selectFileGroup = nullptr;
    QLineEdit *m_pathEdit = nullptr;
    QToolButton *m_selectFileButton = nullptr;
    QLabel *m_fileModelLabel = nullptr;
    QLabel *m_fileVersionLabel = nullptr;
    QGroupBox *m_importGroup = nullptr;
    ModelSelectionWidget *m_modelSelection = nullptr;
    VersionSelectionWidget *m_versionSelection = nullptr;
    QLabel *m_statusLabel = nullptr;
    QPushButton *m_importButton = nullptr;
};

#endif // IMPORTMODELSELECTORWIDGET_H
