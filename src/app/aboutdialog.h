#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include "settings/applicationversion.h"

#include <QDialog>

class QLabel;
class QToolButton;

// The small modal dialog with the application's picture, name, maker, version, revision and
// build date.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    static QString revision() { return ApplicationVersion::revision(); }
    static QString buildDate() { return QStringLiteral("2026-06-12"); }
    static QString makerName() { return QStringLiteral("Varolan Labs"); }

    explicit AboutDialog(QWidget *parent = nullptr);

    QString aboutText() const;

public Q_SLOTS:
    void updateAboutText();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *m_sensorIcon;
    QLabel *m_aboutLabel;
    QToolButton *m_closeButton;
};

#endif // ABOUTDIALOG_H
