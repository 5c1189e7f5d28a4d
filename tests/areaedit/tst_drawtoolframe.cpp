/*
 * Drives the tool frame as a user would, by clicking its buttons, typing into named fields and
 * pressing shortcuts, and reads the outcome from its signals and button states. A form's
 * coordinates leave the frame turned by a quarter: the emitted x is the typed y, and the emitted y
 * is the typed x negated. A form is built when its edit button or its accessor, such as
 * lineForm(), first asks for it. A test that counts forms must therefore not call an accessor
 * beforehand.
 */
#include "areaedit/abstractdrawform.h"
#include "areaedit/circledrawform.h"
#include "areaedit/drawtoolframe.h"
#include "areaedit/linedrawform.h"
#include "areaedit/multilinedrawform.h"
#include "areaedit/multilinetablemodel.h"
#include "areaedit/squaredrawform.h"
#include "testregistry.h"
#include "waituntil.h"
#include "widgetface.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

namespace {

// Finds a button by its object name. Callers use the result without a check, so the name must
// match exactly.
QToolButton *button(const DrawToolFrame &frame, const char *name)
{
    return frame.findChild<QToolButton *>(QLatin1String(name));
}

// Whole-number fields are tried first and drop any fraction; the degree fields are reached by the
// second branch. A spin box limits the value to its own range, so set the range before a large
// value.
void setField(QWidget *form, const char *name, double value)
{
    if (auto *spin = form->findChild<QSpinBox *>(QLatin1String(name)))
        spin->setValue(int(value));
    else
        form->findChild<QDoubleSpinBox *>(QLatin1String(name))->setValue(value);
}

// click() runs the connected slots before it returns, so spies can be read right after it.
void pressSet(QWidget *form)
{
    form->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
}

// Every "...Enabled" and "...Operation" signal of the frame, in order, as "name value".
class ChoiceLog : public QObject
{
    Q_OBJECT
public:
    explicit ChoiceLog(DrawToolFrame *frame)
    {
        // Starting at methodOffset() leaves out the signals inherited from QWidget and its bases.
        const QMetaObject *meta = frame->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod signal = meta->method(i);
            const QByteArray name = signal.name();
            // Signals are chosen by signature, not by name: each one of the frame with a single
            // bool parameter is logged, including one added later.
            if (signal.methodType() != QMetaMethod::Signal || signal.parameterCount() != 1
                || signal.parameterType(0) != QMetaType::Bool)
                continue;
            // metaObject() without an object is the one of this log; it supplies the slot that all
            // the signals share.
            connect(frame, signal, this,
                    metaObject()->method(metaObject()->indexOfSlot("hit(bool)")));
        }
    }
    QStringList entries;

public Q_SLOTS:
    void hit(bool value)
    {
        // One slot serves many signals, so the name is looked up from the sender. This works only
        // inside a slot called through a direct connection.
        const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
        entries << QStringLiteral("%1 %2").arg(QString::fromLatin1(signal.name())).arg(value);
    }
};

} // namespace

// Each test creates its own frame, so a checked tool or an open form does not carry over to the
// next one.
class TestDrawToolFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void iconsAreCompiledIn();
    void eachButtonShowsItsPicture();
    void toolAndOperationChoices();
    void numericButtonOpensFormBesideTool();
    void teaching();
    void deleteShortcutSurvivesLanguageChange();
    void lineAndSquareForms();
    void circleForm_data();
    void circleForm();
    void multiLineForm();
    void formsMadeOnFirstOpenKeepEarlierSettings_data();
    void formsMadeOnFirstOpenKeepEarlierSettings();
};

void TestDrawToolFrame::iconsAreCompiledIn()
{
    DrawToolFrame frame;
    const QStringList names { "hand",        "cursor",         "line",   "edit_line",
                              "multiLine",   "edit_multiLine", "square", "edit_rect",
                              "circle",      "edit_circle",    "add",    "remove",
                              "vn_teaching", "copy",           "cut",    "paste",
                              "delete" };
    QStringList paths;
    for (const QString &name : names)
        paths << QStringLiteral(":/DrawToolFrame/") + name;
    paths << QStringLiteral(":/icons/undo") << QStringLiteral(":/icons/redo");
    // 17 pictures of the frame and the two shared ones, undo and redo.
    QCOMPARE(paths.size(), 19);
    for (const QString &path : paths)
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    // QIcon counts as non-null once it has a file name, even if that file cannot be loaded. The
    // loop above, which loads each picture, is what proves that the resources exist.
    for (QToolButton *tool : frame.findChildren<QToolButton *>())
        QVERIFY2(!tool->icon().isNull(), qPrintable(tool->objectName()));
}

void TestDrawToolFrame::eachButtonShowsItsPicture()
{
    DrawToolFrame frame;
    const QList<QPair<const char *, const char *>> pictures {
        { "handButton", ":/DrawToolFrame/hand" },
        { "cursorButton", ":/DrawToolFrame/cursor" },
        { "lineButton", ":/DrawToolFrame/line" },
        { "lineEditButton", ":/DrawToolFrame/edit_line" },
        { "multiLineButton", ":/DrawToolFrame/multiLine" },
        { "multiLineEditButton", ":/DrawToolFrame/edit_multiLine" },
        { "squareButton", ":/DrawToolFrame/square" },
        { "squareEditButton", ":/DrawToolFrame/edit_rect" },
        { "circleButton", ":/DrawToolFrame/circle" },
        { "circleEditButton", ":/DrawToolFrame/edit_circle" },
        { "addButton", ":/DrawToolFrame/add" },
        { "removeButton", ":/DrawToolFrame/remove" },
        { "teachingButton", ":/DrawToolFrame/vn_teaching" },
        { "copyButton", ":/DrawToolFrame/copy" },
        { "cutButton", ":/DrawToolFrame/cut" },
        { "pasteButton", ":/DrawToolFrame/paste" },
        { "deleteButton", ":/DrawToolFrame/delete" },
        { "undoButton", ":/icons/undo" },
        { "redoButton", ":/icons/redo" },
    };
    for (const auto &picture : pictures) {
        // Images of different formats do not compare as equal, so both sides are converted to the
        // same one.
        const QImage expected
            = QImage(QString::fromLatin1(picture.second)).convertToFormat(QImage::Format_ARGB32);
        const QIcon icon = button(frame, picture.first)->icon();
        // The icon must offer the picture's own size and no other, so the pixmap requested below
        // is not scaled before the comparison.
        QCOMPARE(icon.availableSizes(), QList<QSize> { expected.size() });
        QVERIFY2(icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32)
                     == expected,
                 picture.first);
    }
}

void TestDrawToolFrame::toolAndOperationChoices()
{
    DrawToolFrame frame;
    ChoiceLog log(&frame);
    QVERIFY(button(frame, "handButton")->isChecked());
    QVERIFY(button(frame, "removeButton")->isChecked());
    // The frame is not shown here, so isVisible() would be false for every button. isHidden()
    // tells whether this one was hidden on its own account.
    QVERIFY(button(frame, "cursorButton")->isHidden());

    button(frame, "lineButton")->click();
    button(frame, "circleButton")->click();
    // The second click on the checked tool logs nothing. In a change the old tool reports 0 before
    // the new one reports 1.
    button(frame, "circleButton")->click();
    QCOMPARE(
        log.entries,
        (QStringList { "handEnabled 0", "lineEnabled 1", "lineEnabled 0", "circleEnabled 1" }));

    log.entries.clear();
    button(frame, "addButton")->click();
    button(frame, "addButton")->click();
    QCOMPARE(log.entries, (QStringList { "removeOperation 0", "addOperation 1" }));
    // Add and remove exclude each other and one of them is always checked, so unchecking add
    // checks remove.
    frame.setAddChecked(false);
    QVERIFY(button(frame, "removeButton")->isChecked());
    QVERIFY(!button(frame, "addButton")->isChecked());
}

void TestDrawToolFrame::numericButtonOpensFormBesideTool()
{
    DrawToolFrame frame;
    // Leaves room on the left of the frame, where the form is expected to open.
    frame.move(600, 300);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The edit button also selects the tool it belongs to, so the line button is checked
    // afterwards.
    button(frame, "lineEditButton")->click();
    QVERIFY(button(frame, "lineButton")->isChecked());
    QWidget *form = frame.lineForm();
    QVERIFY(form->isVisible());
    QVERIFY(form->windowFlags().testFlag(Qt::Popup));
    // Both sides are global coordinates: the form must end before the frame's left edge.
    QVERIFY(form->frameGeometry().right() < frame.mapToGlobal(QPoint(0, 0)).x());
    form->close();
}

void TestDrawToolFrame::teaching()
{
    DrawToolFrame frame;
    QToolButton *teach = button(frame, "teachingButton");
    QVERIFY(!teach->isEnabled());
    frame.setTeachingButtonEnabled(true);
    // Another tool than the hand is chosen first, otherwise the switch back to the hand would log
    // nothing. The log is created after this click and so begins with teaching itself.
    button(frame, "squareButton")->click();
    ChoiceLog log(&frame);

    teach->click();
    QVERIFY(frame.isTeachingChecked());
    QCOMPARE(log.entries,
             (QStringList { "teachingOperation 1", "squareEnabled 0", "handEnabled 1" }));
    // Teaching blocks copy, cut and paste but leaves delete usable.
    for (const char *name : { "copyButton", "cutButton", "pasteButton" })
        QVERIFY2(!button(frame, name)->isEnabled(), name);
    QVERIFY(button(frame, "deleteButton")->isEnabled());

    frame.setTeachingChecked(false);
    for (const char *name : { "copyButton", "cutButton", "pasteButton" })
        QVERIFY2(button(frame, name)->isEnabled(), name);

    // Disabling the button while checked leaves no teaching behind.
    frame.setTeachingChecked(true);
    frame.setTeachingButtonEnabled(false);
    QVERIFY(!frame.isTeachingChecked());
    QVERIFY(button(frame, "copyButton")->isEnabled());
}

void TestDrawToolFrame::deleteShortcutSurvivesLanguageChange()
{
    DrawToolFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Without a window manager the application is told which window is active.
    QApplication::setActiveWindow(&frame);
    // Shortcuts of a window work only while it is active, so this is checked before any key is
    // sent.
    QCOMPARE(QApplication::activeWindow(), &frame);
    QSignalSpy deleted(&frame, &DrawToolFrame::zoneDeleted);
    QSignalSpy copied(&frame, &DrawToolFrame::zoneCopied);

    // QAbstractButton::setText() overwrites or clears the button's shortcut, so setting new texts
    // can lose it. Going round twice shows that the shortcut also survives a repeated change.
    for (int change = 0; change < 2; ++change) {
        QEvent languageChange(QEvent::LanguageChange);
        QApplication::sendEvent(&frame, &languageChange);
        QTest::keyClick(&frame, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        // A shortcut clicks its button with a short animation.
        QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), change + 1, HangGuardMs);
    }
    QTest::keyClick(&frame, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(copied.count(), 1, HangGuardMs);
    QCOMPARE(button(frame, "copyButton")->toolTip(), QStringLiteral("Copy (Ctrl+Shift+C)"));
}

void TestDrawToolFrame::lineAndSquareForms()
{
    DrawToolFrame frame;
    QSignalSpy lines(&frame, &DrawToolFrame::lineReady);
    QSignalSpy squares(&frame, &DrawToolFrame::squareReady);

    QWidget *line = frame.lineForm();
    setField(line, "startX", 0);
    setField(line, "startY", 1000);
    setField(line, "endX", 500);
    setField(line, "endY", 1000);
    pressSet(line);
    QCOMPARE(lines.count(), 1);
    // Typed (0, 1000) is emitted as (1000, 0), and the end (500, 1000) as (1000, -500).
    QCOMPARE(lines.at(0).at(0).toPointF(), QPointF(1000, 0));
    QCOMPARE(lines.at(0).at(1).toPointF(), QPointF(1000, -500));

    QWidget *square = frame.squareForm();
    setField(square, "startX", 0);
    setField(square, "startY", 2000);
    setField(square, "width", 1000);
    setField(square, "height", 500);
    pressSet(square);
    QCOMPARE(squares.count(), 1);
    // The centre (0, 2000) becomes (2000, 0). After the turn the height of 500 lies along x, from
    // 1750 to 2250, and the width of 1000 along y, from -500 to 500. The first corner is repeated
    // at the end to close the outline.
    QCOMPARE(squares.at(0).at(0).value<QVector<QPointF>>(),
             (QVector<QPointF> {
                 { 1750, -500 }, { 2250, -500 }, { 2250, 500 }, { 1750, 500 }, { 1750, -500 } }));
}

void TestDrawToolFrame::circleForm_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<double>("startAngle");
    QTest::addColumn<double>("endAngle");
    // Angles are snapped to the step, turned by -90 degrees and widened by 0.001 at both ends: 0
    // becomes -90.001 and 90 becomes 0.001.
    QTest::newRow("0 to 90") << 0.0 << 90.0 << true << -90.001 << 0.001;
    // The end 360 would be 270.001 and is emitted a full turn lower as -89.999, while the start
    // stays 209.999. An emitted end can thus be smaller than its start.
    QTest::newRow("300 to 360 wraps") << 300.0 << 360.0 << true << 209.999 << -89.999;
    QTest::newRow("0.1 to 0.2 snap apart") << 0.1 << 0.2 << true << -90.001 << -89.749;
    QTest::newRow("45 to 45 refused") << 45.0 << 45.0 << false << 0.0 << 0.0;
    // The check follows the snapping: 10.1 becomes 10, which leaves an empty arc. The angles in
    // refused rows are not read.
    QTest::newRow("snapped onto one step refused") << 10.0 << 10.1 << false << 0.0 << 0.0;
    QTest::newRow("backwards refused") << 90.0 << 0.0 << false << 0.0 << 0.0;
}

void TestDrawToolFrame::circleForm()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(bool, emitted);
    QFETCH(double, startAngle);
    QFETCH(double, endAngle);

    DrawToolFrame frame;
    QSignalSpy arcs(&frame, &DrawToolFrame::arcReady);
    QWidget *circle = frame.circleForm();
    setField(circle, "startX", 0);
    setField(circle, "startY", 1000);
    setField(circle, "radius", 700);
    setField(circle, "startDeg", start);
    setField(circle, "endDeg", end);
    // Shown first so that closing can be observed: an accepted arc closes the form, a refused one
    // leaves it open.
    circle->show();
    pressSet(circle);

    QCOMPARE(circle->isVisible(), !emitted);
    QCOMPARE(arcs.count(), emitted ? 1 : 0);
    if (emitted) {
        QCOMPARE(arcs.at(0).at(0).toPointF(), QPointF(1000, 0));
        QCOMPARE(arcs.at(0).at(1).toDouble(), 700.0);
        QCOMPARE(arcs.at(0).at(2).toDouble(), startAngle);
        QCOMPARE(arcs.at(0).at(3).toDouble(), endAngle);
    }
    circle->close();
}

void TestDrawToolFrame::multiLineForm()
{
    DrawToolFrame frame;
    // Both settings are made before the forms are asked for and must be passed on when they are
    // built.
    frame.setDrawFormsRange(20000);
    frame.setCircleTotalSteps(720);
    QCOMPARE(frame.circleForm()->stepsPerTurn(), 720);
    MultiLineDrawForm *form = frame.multiLineForm();
    MultiLineTableModel *model = form->model();
    QSignalSpy lines(&frame, &DrawToolFrame::lineReady);

    model->setData(model->index(0, 0), 30000.0);
    model->setData(model->index(0, 1), 0.0);
    QCOMPARE(model->points().first(), QPointF(20000, 0));

    // Only Y is typed into the open row, which gives (0, 1000). The row after it gets only X and
    // becomes (-500, 0).
    model->setData(model->index(1, 1), 1000.0);
    model->setData(model->index(2, 0), -500.0);
    pressSet(form);
    // Three points give two lines, each starting where the last one ended. The clipped point
    // (20000, 0) is emitted as (0, -20000).
    QCOMPARE(lines.count(), 2);
    QCOMPARE(lines.at(0).at(0).toPointF(), QPointF(0, -20000));
    QCOMPARE(lines.at(0).at(1).toPointF(), QPointF(1000, 0));
    QCOMPARE(lines.at(1).at(0).toPointF(), QPointF(1000, 0));
    QCOMPARE(lines.at(1).at(1).toPointF(), QPointF(0, 500));

    // The table's form exists already and must follow the change. The line form is first asked for
    // after it and must start with the new range.
    frame.setDrawFormsRange(10000);
    QCOMPARE(model->range(), 10000);
    QCOMPARE(frame.lineForm()->range(), 10000);
}

void TestDrawToolFrame::formsMadeOnFirstOpenKeepEarlierSettings_data()
{
    QTest::addColumn<QString>("editButton");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("maximum");
    // The limits for the last range set, 12000: a coordinate and the radius end there, a height at
    // twice as much.
    QTest::newRow("line") << "lineEditButton"
                          << "endX" << 12000;
    QTest::newRow("square") << "squareEditButton"
                            << "height" << 24000;
    QTest::newRow("circle") << "circleEditButton"
                            << "radius" << 12000;
}

// A page that never opens a numeric form does not build it; one opened after the plot set its
// range and steps shows what a form there all along shows.
void TestDrawToolFrame::formsMadeOnFirstOpenKeepEarlierSettings()
{
    QFETCH(QString, editButton);
    QFETCH(QString, field);
    QFETCH(int, maximum);
    DrawToolFrame early;
    early.show();
    QVERIFY(QTest::qWaitForWindowExposed(&early));
    // This form exists before any setting is made and receives each change directly. It is the
    // model for the form built later.
    button(early, qPrintable(editButton))->click();
    QCOMPARE(early.findChildren<AbstractDrawForm *>().size(), 1);
    AbstractDrawForm *earlyForm = early.findChildren<AbstractDrawForm *>().first();
    earlyForm->close();
    DrawToolFrame frame;
    for (DrawToolFrame *each : { &early, &frame }) {
        // Two different ranges in a row: a form built later must take the last one, not the first.
        each->setDrawFormsRange(30000);
        each->setDrawFormsRange(12000);
        each->setCircleTotalSteps(720);
    }
    // Changing the settings alone must not build a form.
    QVERIFY(frame.findChildren<AbstractDrawForm *>().isEmpty());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    button(frame, qPrintable(editButton))->click();
    const QList<AbstractDrawForm *> made = frame.findChildren<AbstractDrawForm *>();
    QCOMPARE(made.size(), 1);
    AbstractDrawForm *form = made.first();
    // Shown again so that both forms are compared in the same state.
    earlyForm->show();
    QCOMPARE(widgetFace(form), widgetFace(earlyForm));
    earlyForm->close();
    QVERIFY(form->isVisible());
    QVERIFY(form->windowFlags().testFlag(Qt::Popup));
    QCOMPARE(form->range(), 12000);
    QCOMPARE(form->findChild<QSpinBox *>(field)->maximum(), maximum);
    QCOMPARE(form->findChild<QSpinBox *>(field)->value(), 0);
    // For the line and square rows this call builds the circle form, so it has to come after the
    // count of one form above. It is also why the later check counts this one form instead of them
    // all.
    QCOMPARE(frame.circleForm()->stepsPerTurn(), 720);
    form->close();

    // Opened again, the same form, still with what was typed.
    setField(form, qPrintable(field), 500);
    button(frame, qPrintable(editButton))->click();
    QCOMPARE(frame.findChildren<AbstractDrawForm *>().count(form), 1);
    QCOMPARE(form->findChild<QSpinBox *>(field)->value(), 500);
    frame.setDrawFormsRange(400);
    // With range 400 a coordinate or radius is cut from 500 to 400, but a height may go up to 800
    // and keeps its 500.
    QCOMPARE(form->findChild<QSpinBox *>(field)->value(), field == "height" ? 500 : 400);
    form->close();
}

VAROLAN_TEST(TestDrawToolFrame)
#include "tst_drawtoolframe.moc"
