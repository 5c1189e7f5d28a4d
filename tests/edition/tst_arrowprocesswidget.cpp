/*
 * Runs a step bar through scripted call sequences and compares what it shows with a table. Each
 * data row gives short call strings such as "check:area", then the texts, states and toggles
 * expected once all have run. The test builds a new bar for each row and attaches a StepLog before
 * the first call, so the log holds just what the calls caused. A chain of string compares turns
 * each call into a method call or a mouse click. At the end the seven buttons are read back by
 * object name and folded into letter strings. The sensor session is opened by the "connect" call
 * alone.
 */
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"

#include "edition/arrowprocesswidget.h"

#include <QJsonObject>
#include <QPushButton>
#include <QtTest>

namespace {
// Object names looked up with findChild, in the order of the `texts` column. StepLetters runs
// parallel to it, so both change together.
const char *const StepButtons[]
    = { "readFromSensorButton", "generalButton", "functionButton", "editionButton",
        "detailedButton",       "confirmButton", "transmitButton" };
// Letter i stands for StepButtons[i]: 'A' at index 3 is editionButton and 'D' at index 4 is
// detailedButton.
const char StepLetters[] = "RGFADCT";

// The toggles of the bar in the order they came, as "general:1".
class StepLog : public QObject
{
public:
    explicit StepLog(ArrowProcessWidget *bar)
    {
        // Builds one slot per signal. The captured name is a bare pointer, which works because
        // each caller passes a string literal. The bool is written as a number, so switching
        // General off gives "general:0".
        const auto note = [this](const char *name) {
            return [this, name](bool on) { steps << QStringLiteral("%1:%2").arg(name).arg(on); };
        };
        connect(bar, &ArrowProcessWidget::generalToggled, this, note("general"));
        connect(bar, &ArrowProcessWidget::functionToggled, this, note("function"));
        connect(bar, &ArrowProcessWidget::editionToggled, this, note("area"));
        connect(bar, &ArrowProcessWidget::detailedToggled, this, note("detailed"));
        connect(bar, &ArrowProcessWidget::confirmToggled, this, note("confirm"));
        connect(bar, &ArrowProcessWidget::transmitToggled, this, note("transmit"));
        // The read button is logged without a state: clicking it leaves the checked step as it
        // was.
        connect(bar, &ArrowProcessWidget::readFromSensorClicked, this,
                [this] { steps << QStringLiteral("read"); });
    }
    // Compared as a whole list, so an extra toggle or a changed order fails the row.
    QStringList steps;
};
} // namespace

// The step bar driven through call sequences as the configuration page drives it.
class TestArrowProcessWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void callSequences_data();
    void callSequences();
};

void TestArrowProcessWidget::callSequences_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("enabled"); // letters of the enabled steps, '-' for the others
    // Same notation as `enabled`.
    QTest::addColumn<QString>("visible");
    // Letters of the checked steps without any filler, so "G" also proves that no second step is
    // checked.
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("functionMarked");
    QTest::addColumn<QStringList>("toggles");

    // Wording without a sensor or the FoE flag. The other lists are copies of it with the first,
    // last or fourth label replaced.
    const QStringList sd = { "Load from SD card", "General", "Function",       "Area",
                             "Detailed Function", "Confirm", "Save to SD card" };
    QStringList foe = sd;
    foe.first() = "Load from FoE file";
    foe.last() = "Save to FoE file";
    QStringList sensor = sd;
    sensor.first() = "Read from sensor";
    sensor.last() = "Transmit to sensor";
    QStringList sensorWindow = sensor;
    sensorWindow[3] = "Setting";

    QTest::newRow("fresh bar") << QStringList() << sd << "RGF----"
                               << "RGFADCT"
                               << "G" << false << QStringList();
    QTest::newRow("model without flag") << QStringList { "model:none" } << sd << "RGF----"
                                        << "RGFADCT"
                                        << "G" << false << QStringList();
    QTest::newRow("FoE model") << QStringList { "model:foe" } << foe << "RGF----"
                               << "RGFADCT"
                               << "G" << false << QStringList();
    // The connected sensor decides the wording even though the model carries the FoE flag.
    QTest::newRow("connected sensor, FoE model")
        << QStringList { "connect", "model:foe" } << sensor << "RGF----"
        << "RGFADCT"
        << "G" << false << QStringList();
    // The function window hides General, Function and Detailed, yet General stays the checked step
    // and the hidden General and Function stay enabled. The reset opens Area and Confirm; the next
    // row, without a reset, has both closed.
    QTest::newRow("function window, reset")
        << QStringList { "connect", "model:none", "window", "reset" } << sensorWindow << "RGFA-C-"
        << "R--A-CT"
        << "G" << false << QStringList();
    QTest::newRow("language change keeps sensor and setting wording")
        << QStringList { "connect", "model:foe", "window", "language" } << sensorWindow << "RGF----"
        << "R--A-CT"
        << "G" << false << QStringList();
    QTest::newRow("language change without sensor")
        << QStringList { "model:foe", "language" } << foe << "RGF----"
        << "RGFADCT"
        << "G" << false << QStringList();
    // Marking Function while it is the current step must leave the button unmarked, whereas the
    // next row marks it from General and expects yellow.
    QTest::newRow("mark on the current function step stays off")
        << QStringList { "check:function", "dirty" } << sd << "RGF----"
        << "RGFADCT"
        << "F" << false << QStringList { "general:0", "function:1" };
    QTest::newRow("mark shows on another step")
        << QStringList { "check:function", "dirty", "check:general", "dirty" } << sd << "RGF----"
        << "RGFADCT"
        << "G" << true << QStringList { "general:0", "function:1", "function:0", "general:1" };
    QTest::newRow("checking function clears the mark")
        << QStringList { "dirty", "check:function" } << sd << "RGF----"
        << "RGFADCT"
        << "F" << false << QStringList { "general:0", "function:1" };
    // With signals blocked "area:1" is missing from the log and Confirm stays closed, though
    // General still reports being left. The next row makes the same call unblocked and gets both.
    QTest::newRow("area checked with blocked signals")
        << QStringList { "check:area:block" } << sd << "RGF----"
        << "RGFADCT"
        << "A" << false << QStringList { "general:0" };
    QTest::newRow("area checked enables confirm")
        << QStringList { "check:area" } << sd << "RGF--C-"
        << "RGFADCT"
        << "A" << false << QStringList { "general:0", "area:1" };
    // Confirm is closed before Detailed is entered and must stay closed. The next row leaves out
    // "confirm:off" and expects the C to remain.
    QTest::newRow("detailed after confirm disabled")
        << QStringList { "check:area", "enable:transmit", "confirm:off", "click:detailed" } << sd
        << "RGF-D-T"
        << "RGFADCT"
        << "D" << false << QStringList { "general:0", "area:1", "area:0", "detailed:1" };
    QTest::newRow("detailed with confirm allowed")
        << QStringList { "check:area", "enable:transmit", "click:detailed" } << sd << "RGF-DC-"
        << "RGFADCT"
        << "D" << false << QStringList { "general:0", "area:1", "area:0", "detailed:1" };
    // A step cannot be left by unchecking it: General stays checked and no toggle is sent.
    QTest::newRow("unchecking the checked step changes nothing")
        << QStringList { "uncheck:general" } << sd << "RGF----"
        << "RGFADCT"
        << "G" << false << QStringList();
    QTest::newRow("read click keeps the step")
        << QStringList { "check:function", "click:read" } << sd << "RGF----"
        << "RGFADCT"
        << "F" << false << QStringList { "general:0", "function:1", "read" };
    QTest::newRow("confirm and transmit")
        << QStringList { "check:area", "check:confirm", "enable:transmit", "click:transmit" } << sd
        << "RGF--CT"
        << "RGFADCT"
        << "T" << false
        << QStringList { "general:0", "area:1", "area:0", "confirm:1", "confirm:0", "transmit:1" };
}

void TestArrowProcessWidget::callSequences()
{
    QFETCH(QStringList, calls);
    QFETCH(QStringList, texts);
    QFETCH(QString, enabled);
    QFETCH(QString, visible);
    QFETCH(QString, checked);
    QFETCH(bool, functionMarked);
    QFETCH(QStringList, toggles);

    // Declared before the bar so that the sensor handed to setSensor() outlives it. Rows without
    // "connect" never open the session.
    SensorSession session(sensorPair("VN 0"), SimLink::Tcp, protocolTableForTests());
    ArrowProcessWidget bar;
    bar.show();
    // Child buttons report isVisible() as true only when their window is shown, and the mouse
    // clicks need it on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    StepLog log(&bar);
    const auto button
        = [&bar](const char *name) { return bar.findChild<QPushButton *>(QLatin1String(name)); };
    for (const QString &call : qAsConst(calls)) {
        if (call == QLatin1String("connect")) {
            QVERIFY2(session.open(), qPrintable(session.failure()));
            bar.setSensor(&session.sensor());
        } else if (call.startsWith(QLatin1String("model:"))) {
            // "model:none" applies an empty object, which differs from the fresh bar row, where no
            // model is applied at all.
            QJsonObject model;
            if (call.endsWith(QLatin1String("foe")))
                model.insert(QStringLiteral("isFoeTextFlag"), true);
            bar.applyArrowProcessModel(model);
        } else if (call == QLatin1String("window")) {
            bar.setUseFunctionSettingWindow(true);
        } else if (call == QLatin1String("reset")) {
            bar.resetSteps();
        } else if (call == QLatin1String("language")) {
            // sendEvent() delivers at once, so the texts are already renewed when the next call
            // runs, and no translator is needed.
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&bar, &change);
        } else if (call == QLatin1String("dirty")) {
            bar.setFunctionDirty(true);
        } else if (call == QLatin1String("check:general")) {
            bar.setGeneralChecked(true, false);
        } else if (call == QLatin1String("uncheck:general")) {
            bar.setGeneralChecked(false, false);
        } else if (call == QLatin1String("check:function")) {
            bar.setFunctionChecked(true, false);
        } else if (call == QLatin1String("check:area")) {
            bar.setAreaChecked(true, false);
        } else if (call == QLatin1String("check:area:block")) {
            bar.setAreaChecked(true, true);
        } else if (call == QLatin1String("check:confirm")) {
            bar.setConfirmChecked(true, false);
        } else if (call == QLatin1String("confirm:off")) {
            bar.setConfirmEnabled(false);
        } else if (call == QLatin1String("enable:transmit")) {
            bar.setTransmitEnabled(true);
        } else if (call == QLatin1String("click:detailed")) {
            // A click on a disabled button does nothing, so the step is opened first. The transmit
            // click relies on "enable:transmit" earlier in its row.
            bar.setDetailedEnabled(true);
            QTest::mouseClick(button("detailedButton"), Qt::LeftButton);
        } else if (call == QLatin1String("click:transmit")) {
            QTest::mouseClick(button("transmitButton"), Qt::LeftButton);
        } else if (call == QLatin1String("click:read")) {
            QTest::mouseClick(button("readFromSensorButton"), Qt::LeftButton);
        } else {
            // Stops a row with a misspelt call, which would otherwise be skipped and might still
            // pass.
            QFAIL(qPrintable(QStringLiteral("unknown call ") + call));
        }
    }

    QStringList shownTexts;
    QString shownEnabled, shownVisible, shownChecked;
    for (int i = 0; i < 7; ++i) {
        QPushButton *step = button(StepButtons[i]);
        QVERIFY2(step, StepButtons[i]);
        shownTexts << step->text();
        // Closed steps keep their place as '-': with the first three open the result is "RGF----".
        shownEnabled += step->isEnabled() ? QChar::fromLatin1(StepLetters[i]) : QLatin1Char('-');
        shownVisible += step->isVisible() ? QChar::fromLatin1(StepLetters[i]) : QLatin1Char('-');
        if (step->isChecked())
            shownChecked += QChar::fromLatin1(StepLetters[i]);
    }
    QCOMPARE(shownTexts, texts);
    QCOMPARE(shownEnabled, enabled);
    QCOMPARE(shownVisible, visible);
    QCOMPARE(shownChecked, checked);
    const QString sheet = button("functionButton")->styleSheet();
    // Checked both ways: yellow where a mark is expected, and not yellow where none is.
    QCOMPARE(sheet == QLatin1String("QPushButton{background-color: yellow;}"), functionMarked);
    // After a "dirty" call an unmarked button must carry this exact sheet. Rows without that call
    // are held only to not being yellow.
    if (calls.contains(QStringLiteral("dirty")) && !functionMarked)
        QCOMPARE(sheet, QStringLiteral("QPushButton{background-color: none;}"));
    QCOMPARE(log.steps, toggles);
    // The bar's own getters must agree with the buttons. Detailed has no getter here, so in the
    // rows ending on "D" all five must be false.
    QCOMPARE(bar.isGeneralChecked(), checked == QLatin1String("G"));
    QCOMPARE(bar.isFunctionChecked(), checked == QLatin1String("F"));
    QCOMPARE(bar.isAreaChecked(), checked == QLatin1String("A"));
    QCOMPARE(bar.isConfirmChecked(), checked == QLatin1String("C"));
    QCOMPARE(bar.isTransmitChecked(), checked == QLatin1String("T"));
}

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included below.
VAROLAN_TEST(TestArrowProcessWidget)
#include "tst_arrowprocesswidget.moc"
