#ifndef MANUALMENUMANAGER_H
#define MANUALMENUMANAGER_H

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QMenu;
class QWidget;

// Fills the Help menu's Manual submenu with one entry per sensor model of the catalogue and
// opens that model's manual from the "manual" folder beside the program: in the user's
// language when there is one, else in English; of several revisions the highest.
class ManualMenuManager : public QObject
{
    Q_OBJECT
public:
    explicit ManualMenuManager(QObject *parent = nullptr);

    void setMenu(QMenu *menu, QWidget *window);
    // Rebuilds the entries and the menu from the catalogue's sensor-model object.
    void setSensorModels(const QJsonObject &catalogue);
    // The folder of the manuals; the program's "manual" folder by default.
    void setManualFolder(const QString &folder) { m_folder = folder; }
    QString manualFolder() const;

    // Opens the newest manual matching the pattern; empty on success, else why not.
    QString openManualFile(const QString &pattern, const QString &separator);
    // The revision of a manual's name: its separator-delimited component at the star
    // position, 0 when missing or not a number.
    static int manualRevision(const QString &name, const QString &separator, int starPosition);

public Q_SLOTS:
    void openManual(int key);

private:
    struct Entry
    {
        QJsonObject title;
        QJsonObject manual;
        QString separator;
    };

    void rebuildMenu();

    QPointer<QMenu> m_menu;
    QPointer<QWidget> m_window;
    QMap<int, Entry> m_entries;
    QString m_folder;
};

#endif // MANUALMENUMANAGER_H
