#ifndef WIRECONNECTIONDIALOG_H
#define WIRECONNECTIONDIALOG_H

#include "settings/sensortypeinformation.h"
#include "wireconnectiontabledata.h"

#include <QDialog>
#include <QHash>
#include <QJsonObject>

class PluginsManager;
class QPrinter;

namespace Ui {
class WireConnectionDialog;
}

// Shows the catalogue's wiring table of one sensor model in the user's language, and prints it
// or writes it as PDF. Screen, print and PDF show one document, rebuilt with the table.
class WireConnectionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WireConnectionDialog(QWidget *parent = nullptr);
    ~WireConnectionDialog() override;

    // The catalogue whose wiring tables are shown; none: empty tables.
    void setCatalogue(const PluginsManager *catalogue) { m_catalogue = catalogue; }
    // The swatch of a wire colour key; empty for an unknown key.
    QString colorPicturePath(const QString &colour) const;
    // The HTML that print and PDF render.
    QString document() const { return m_document; }

public Q_SLOTS:
    // The catalogue's sensor list ("sensor_models", "default_model") for the model selector.
    virtual void updateSensorModelComboBox(const QJsonObject &model);
    virtual void showModel(SensorTypeInformation::SensorModel model);

private Q_SLOTS:
    void onPrintButtonClicked();
    void onPrintPreviewButtonClicked();
    void onPaintReady(QPrinter *printer);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshTable();
    QString buildDocument(const QString &language) const;
    void printDocument(QPrinter *printer) const;

    Ui::WireConnectionDialog *ui;
    const PluginsManager *m_catalogue = nullptr;
    WireConnectionTableData m_tableData;
    QString m_title;
    QString m_document;
    QHash<QString, QString> m_colorPictures;
};

#endif // WIRECONNECTIONDIALOG_H
