#ifndef RANDOMWALK_H
#define RANDOMWALK_H

#include "../protocol/sensorpairs.h"
#include "mainwindowpagefactory.h"
#include "namedcorrections.h"
#include "scriptedprompter.h"
#include "simdrawnfield.h"
#include "simserver.h"

#include <QElapsedTimer>
#include <QMap>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

class MainWindow;
class SensorEditionWidget;
class SafetySensor;
class QPushButton;

// A user who changes nothing, walking the whole program at random around a sensor of one pair
// that holds a configuration drawn field by field for the seed (SimConfigurationDraw): steps
// forwards and back, the function setting window and its tabs, the areas, the other modes
// (Monitor and back at least once), File > New while connected and the modes after it, the
// project saved and opened again, a sensor and a project of another model in between, the
// reads that bring this sensor's configuration back, and transmissions after which the user
// edits on. Some walks start with a window (and so a sensor object) made while another model
// was in force and a project of each model opened before the sensor is connected. Then the
// configuration page's own transmission must give the sensor every record as it was read, but
// for a field the load's warning named as brought into range, nobody must have been asked to
// save a project nobody edited, and one edit on each kind of page must change exactly its own
// record.
class RandomWalk
{
public:
    // projects: a saved project of each model, by model code.
    RandomWalk(const SensorPair &pair, quint32 seed, int steps, const QMap<int, QString> &projects);
    // The same walk around a sensor that holds these drawn fields in place of the seed's (a
    // part of them, when a failing walk is shrunk).
    RandomWalk(const SensorPair &pair, quint32 seed, int steps, const QMap<int, QString> &projects,
               const SimDrawnFields &drawn);
    ~RandomWalk();

    // The walk, its transmission and the edits; false with the reason in failure().
    bool run();
    // No walk: with `projectFirst` a project of another model opened, then each sensor of
    // `before` read in turn into the configuration page (its function pages or window shown
    // when `showPages`), then this one, and the page's transmission must give it every record
    // as read.
    bool runAfter(const QList<SensorPair> &before, bool showPages, bool projectFirst = false);
    // No walk: the sensor read, with `throughProject` saved as a project and opened again, then
    // written; every record must be written as read.
    bool runDirect(bool throughProject);
    // The fewest of the fields for which the seed's walk still fails alike (failureKind), found
    // by leaving chunks out within `budget` walks: plain reads and writes where they fail alike,
    // else, with `wholeWalks`, the whole walk; `log` says how.
    static SimDrawnFields shrink(const SensorPair &pair, quint32 seed, int steps,
                                 const QMap<int, QString> &projects, const SimDrawnFields &fields,
                                 const QString &kind, int budget, bool wholeWalks,
                                 QStringList *log);
    // The pair, the seed and every step taken, and what went wrong, to replay the walk.
    QString failure() const;
    // The first line of the failure and the records it names: two walks that fail alike.
    QString failureKind() const;
    const SimDrawnFields &drawnFields() const { return m_drawn; }
    // What the Confirm step said when it refused the configuration the sensor holds, naming
    // what to correct and where; the walk then wrote nothing more (empty when it confirmed).
    const QString &refusal() const { return m_refusal; }
    // The seed's drawn fields for the pair; without `later`, those of the first stream alone
    // (SimConfigurationDraw::draw).
    static SimDrawnFields drawnFor(const SensorPair &pair, quint32 seed, bool later = true);

    // The seeds and steps a run takes: VAROLAN_WALK_SEEDS (comma-separated) or
    // VAROLAN_WALK_SEED replace the given seeds, VAROLAN_WALK_STEPS the steps of a walk.
    static QList<quint32> seeds(const QList<quint32> &fixed);
    // The configuration the walked sensor holds and the start of a seed's walk: the count of
    // drawn fields, and for an odd seed a window made while a pair of another model was in
    // force ("drawn, 41 fields, window made under RTV 1").
    static QString startOf(const SensorPair &pair, quint32 seed);
    static int steps();
    // Whether VAROLAN_WALK_PAIR, when set, names this pair.
    static bool pairChosen(const SensorPair &pair);
    // A new project of each model saved into the folder, by model code; empty on failure.
    static QMap<int, QString> saveProjects(const QString &folder);

private:
    using Records = QMap<QByteArray, QByteArray>;

    bool fail(const QString &why);
    void answerPassword();
    // The lines of a warning the walked sensor's read, or the open of a project saved from it,
    // brought, kept for the final check.
    void keepNamedCorrections(const QString &told);
    void note(const QString &step);
    MainWindow &window() { return *m_window; }
    SafetySensor *sensor();
    SensorEditionWidget *page();
    QPushButton *modeButton(const char *name);
    QPushButton *stepButton(const char *name);
    bool onPage(int index);
    bool usesFunctionWindow();

    // The link and the modes.
    bool connectTo(SimServer &sim);
    bool disconnect();
    bool enterConfiguration(bool read);
    bool leaveForMode(const char *mode);
    // The sensor walked read again into the configuration page, in setting mode.
    bool readWalkedSensor();
    // The sensor walked connected, the records it holds kept as read, then read into the
    // configuration page.
    bool readWalkedAsStored();

    // One step of the walk, chosen by the seed.
    bool walkStep();
    bool clickStep(const char *name);
    void showEveryTab(QWidget *root);
    bool visitFunctionWindow();
    bool visitFunctionPages();
    // The tables' buttons and cells used as a user who changes nothing would, with real input:
    // the bands copied, the setting window's page button clicked, the area sequence's rows
    // selected. The project must not count any of them as an edit.
    bool useTablesChangingNothing(QWidget *root, const QString &where);
    bool selectAreas();
    bool visitConfirmSheets();
    bool refuseTransmission();
    bool visitMode();
    bool readOtherSensor();
    bool openOtherProject();
    // A project opened in the configuration mode, the sensor let go first.
    bool openProject(const QString &path);
    bool openProjectOfEachModel();
    bool visitMonitor();
    bool readFromStepBar();
    // The page's transmission in the middle of the walk, then on in the configuration mode.
    bool transmitAndEditOn();
    // File > New while connected, then Monitor and the configuration mode with either answer
    // to the read question; the sensor's configuration read again after a No.
    bool newWhileConnected();
    // The configuration saved as a project, the project opened with the sensor let go, the
    // sensor connected again and the configuration mode entered without a read: the page
    // holds what the file gave back.
    bool saveAndOpen();

    // The way to the Confirm step and the transmission, answered Yes.
    // False also when the step was refused saying where (refusal()), which is no fault.
    bool walkToConfirm();
    // Whether the last walkToConfirm was refused saying where, and nothing failed.
    bool refusedSayingWhere() const;
    static bool refusalSaysWhere(const QString &told);
    bool transmit();
    Records storedRecords() const;
    QStringList changedRecords(const Records &before, const Records &after) const;
    bool checkUnchanged();
    // Nobody was asked to save a project nobody edited.
    bool checkNoSaveQuestion();
    bool editAndCheck();
    bool editFunctionSetting();
    bool editZoneVertex();
    bool editUserName();
    // The bands of the first pattern edited as a table copied and pasted back with the
    // shortcut, and an area sequence row's "all" cell clicked twice: the user's edits, which
    // the project must count at once.
    bool editTablesByCommands();
    bool pasteBandsBack(QWidget *root, bool &made);
    bool clickSequenceAllTwice(QWidget *root, bool &made);
    // The page that holds the function's tables: the function page, or the setting window's.
    QWidget *showFunctionTables(bool encoder);

    SensorPair m_pair;
    quint32 m_seed;
    int m_steps;
    QMap<int, QString> m_projects;
    SimDrawnFields m_drawn;
    // What the warnings after the walked sensor's reads named as brought into range.
    NamedCorrections m_named;
    QTemporaryDir m_files;
    // The save questions asked before the first edit, with the step that brought each.
    QStringList m_saveQuestions;
    bool m_edited = false;
    // The edits the configuration offered and the walk made (the user name always is).
    bool m_editedDelay = false;
    bool m_editedZone = false;
    // Faults of a path the walk goes round (a dead mode button), said with the walk's verdict;
    // while deferring, a failure lands here and the walk goes on.
    QStringList m_deferred;
    bool m_deferring = false;
    QRandomGenerator m_random;
    // The day the sensor's configuration was dated with, and the day the last write stamped.
    QByteArray m_walkedDate;
    QByteArray m_transmittedDate;
    // The model in force when the window was made, when not the program's own first.
    int m_madeUnderModel = -1;
    SimServer m_walked;
    std::unique_ptr<SimServer> m_other;
    SimServer *m_linked = nullptr;
    ScriptedPrompter m_prompter;
    bool m_readAnswer = true;
    // A project saved from the walked sensor is being opened: its warning names corrections.
    bool m_openingWalked = false;
    bool m_transmitAnswer = true;
    QTimer m_passwordWatch;
    int m_passwords = 0;
    MainWindowPageFactory m_pages;
    std::unique_ptr<MainWindow> m_window;
    QList<QByteArray> m_recordReads;
    Records m_asRead;
    QStringList m_path;
    QElapsedTimer m_clock;
    QString m_failure;
    QString m_refusal;
};

#endif // RANDOMWALK_H
