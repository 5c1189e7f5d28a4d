/*
 * Builds single setting rows from JSON descriptions and checks the state they show: background
 * colour, buttons, visibility and texts. A row compares its local value with a remote value and
 * with the default from its description, and colour and buttons follow from these comparisons.
 * Editing goes through the row's manager, which owns the value, and a row whose widget type has
 * none must still accept the same calls. The wheel and highlight tests need a running event loop,
 * the others work on rows that are never shown.
 */
#include "settingfields/settingfield.h"
#include "settingfields/widgetmanager.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QSequentialAnimationGroup>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

namespace {
QJsonObject fieldDescription(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The explanation has English text only, which the language test uses for the fallback. The range
// 0 to 10 leaves room for the 6 and 7 set by the tests, so neither is clamped.
const char *const SpeedRow = R"({"name": "speed", "widget_type": "SpinBox",
    "title": {"en": "Speed", "de": "Tempo"}, "explanation": {"en": "mm/s"},
    "default_value": 5, "values": {"min": 0, "max": 10}})";

const char *const ModeRow = R"({"name": "mode", "widget_type": "combobox", "title": "Mode",
    "default_value": 1, "values": [{"value": 0, "title": {"en": "Off", "de": "Aus"}},
                                   {"value": 1, "title": {"en": "On", "de": "Ein"}}]})";

QToolButton *fieldButton(SettingField &field, const char *name)
{
    // Looks the button up by object name, so renaming a button in the row breaks these tests.
    return field.findChild<QToolButton *>(QLatin1String(name));
}

// Counts the wheel events that reach a widget.
class WheelCounter : public QObject
{
public:
    int wheels = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel)
            ++wheels;
        // Returning false only observes: the event still goes on to the watched widget.
        return false;
    }
};
} // namespace

class TestSettingField : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dirtyRowsAndTheirButtons();
    void rowWithoutManager();
    void visibilityFromTheDescription_data();
    void visibilityFromTheDescription();
    void languageRetitlesTheRow();
    void wheelNeverChangesAValue_data();
    void wheelNeverChangesAValue();
    void highlightFlashesAndReturns();
};

void TestSettingField::dirtyRowsAndTheirButtons()
{
    SettingField field(nullptr, fieldDescription(SpeedRow), nullptr);
    QToolButton *reset = fieldButton(field, "reset_button");
    QToolButton *defaultButton = fieldButton(field, "default_button");
    QVERIFY(field.hasManager());
    QCOMPARE(field.localValue(), QVariant(5));
    QCOMPARE(field.backgroundColor(), QColor(Qt::transparent));
    QVERIFY(!reset->isEnabled());
    QVERIFY(!defaultButton->isEnabled());
    QVERIFY(!reset->icon().isNull());
    QVERIFY(!defaultButton->icon().isNull());

    QSignalSpy remotes(&field, &SettingField::remoteValueChanged);
    // Trace: local 5 against remote 7 makes the row dirty and enables reset. Reset takes over 7,
    // which cleans the row but differs from the default 5, so now the default button is enabled.
    // Pressing that one sets 5 again, and the row is dirty once more.
    field.setRemoteValue(7);
    QCOMPARE(remotes.count(), 1);
    QCOMPARE(field.backgroundColor(), QColor(Qt::yellow));
    QVERIFY(field.autoFillBackground());
    // The colour is the row's background only: its editor keeps the window colour it draws its
    // frame from.
    QWidget *editor = field.manager()->widget();
    QCOMPARE(editor->palette().color(QPalette::Window),
             QApplication::palette(editor).color(QPalette::Window));
    QVERIFY(reset->isEnabled());
    reset->click();
    QCOMPARE(field.localValue(), QVariant(7));
    QCOMPARE(field.backgroundColor(), QColor(Qt::transparent));
    QVERIFY(!reset->isEnabled());
    QVERIFY(defaultButton->isEnabled());
    defaultButton->click();
    QCOMPARE(field.localValue(), QVariant(5));
    QVERIFY(!defaultButton->isEnabled());

    // A new dirty colour shows from the next value change on.
    field.setDirtyColor(Qt::red);
    QCOMPARE(field.backgroundColor(), QColor(Qt::yellow));
    // 6 still differs from the remote 7, so the row stays dirty and is repainted, this time in the
    // new colour.
    field.setLocalValue(6);
    QCOMPARE(field.backgroundColor(), QColor(Qt::red));
    field.clean();
    QCOMPARE(field.backgroundColor(), QColor(Qt::transparent));
}

void TestSettingField::rowWithoutManager()
{
    QWidget page;
    // A line edit gets no manager here. The title is still shown, but the explanation is left out,
    // both buttons are hidden and "visible": false has no effect.
    SettingField field(&page, fieldDescription(R"({"widget_type": "lineedit", "title": "Name",
                           "explanation": "x", "visible": false, "values": {}})"),
                       nullptr);
    QVERIFY(!field.hasManager());
    QCOMPARE(field.findChild<QLabel *>("title_label")->text(), QStringLiteral("Name"));
    QVERIFY(!field.findChild<QLabel *>("explanation_label"));
    QVERIFY(fieldButton(field, "reset_button")->isHidden());
    QVERIFY(fieldButton(field, "default_button")->isHidden());
    // isVisibleTo() asks whether the row would appear if the page were shown, so the page itself
    // can stay hidden.
    QVERIFY(field.isVisibleTo(&page));
    // Without a manager these calls must do nothing and not crash. The 3 is not stored:
    // localValue() answers 0, not an invalid QVariant.
    field.setLocalValue(3);
    field.setRemoteValue(3);
    field.reset();
    field.clean();
    field.reInitialize();
    QCOMPARE(field.localValue(), QVariant(0));
}

void TestSettingField::visibilityFromTheDescription_data()
{
    QTest::addColumn<QByteArray>("visible");
    QTest::addColumn<bool>("hidden");
    // Each text ends in a comma because it is put in front of "widget_type". The empty one leaves
    // the key out altogether. Only an absent key or a real true shows the row, so the number 1
    // hides it just as the text does.
    QTest::newRow("absent") << QByteArray() << false;
    QTest::newRow("true") << QByteArray(R"("visible": true,)") << false;
    QTest::newRow("false") << QByteArray(R"("visible": false,)") << true;
    QTest::newRow("text") << QByteArray(R"("visible": "no",)") << true;
    QTest::newRow("number") << QByteArray(R"("visible": 1,)") << true;
}

void TestSettingField::visibilityFromTheDescription()
{
    QFETCH(QByteArray, visible);
    QFETCH(bool, hidden);
    QWidget page;
    SettingField field(
        &page, QJsonDocument::fromJson("{" + visible + R"("widget_type": "checkbox"})").object(),
        nullptr);
    QCOMPARE(!field.isVisibleTo(&page), hidden);
}

void TestSettingField::languageRetitlesTheRow()
{
    SettingField speed(nullptr, fieldDescription(SpeedRow), nullptr);
    auto *title = speed.findChild<QLabel *>("title_label");
    auto *explanation = speed.findChild<QLabel *>("explanation_label");
    QCOMPARE(title->text(), QStringLiteral("Speed"));
    QCOMPARE(explanation->text(), QStringLiteral("mm/s"));
    QCOMPARE(title->buddy(), speed.manager()->widget());
    speed.setLanguage(QStringLiteral("de"));
    QCOMPARE(title->text(), QStringLiteral("Tempo"));
    // The explanation has no German text: the English one stays rather than an empty label.
    QCOMPARE(explanation->text(), QStringLiteral("mm/s"));

    SettingField mode(nullptr, fieldDescription(ModeRow), nullptr);
    auto *box = qobject_cast<QComboBox *>(mode.manager()->widget());
    QCOMPARE(box->currentText(), QStringLiteral("On"));
    QSignalSpy languages(&mode, &SettingField::languageChanged);
    // The entry texts change with the language while the selection stays on value 1. The row's
    // title is a plain string without translations and keeps its text.
    mode.setLanguage(QStringLiteral("de"));
    QCOMPARE(box->currentText(), QStringLiteral("Ein"));
    QCOMPARE(mode.findChild<QLabel *>("title_label")->text(), QStringLiteral("Mode"));
    QCOMPARE(languages.count(), 1);
}

void TestSettingField::wheelNeverChangesAValue_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::newRow("spin box") << QByteArray(SpeedRow);
    QTest::newRow("combo box") << QByteArray(ModeRow);
}

void TestSettingField::wheelNeverChangesAValue()
{
    QFETCH(QByteArray, description);
    QWidget page;
    WheelCounter pageWheels;
    page.installEventFilter(&pageWheels);
    auto *field = new SettingField(&page, QJsonDocument::fromJson(description).object(), nullptr);
    page.show();
    // The editor needs its final geometry before its centre is computed, and the page has to be on
    // screen to take part in event delivery as usual.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QWidget *editor = field->manager()->widget();
    const QVariant before = field->localValue();
    // One notch in each direction. The spin box starts at 5 and could move either way, but the
    // combo box starts on its last entry, where only one of the two steps could change it.
    for (const int delta : { 120, -120 }) {
        const QPoint centre = editor->rect().center();
        QWheelEvent wheel(centre, editor->mapToGlobal(centre), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Only wheel events from the window system travel on to the parents; sendEvent would
        // mark it as the program's own.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(editor, &wheel);
    }
    QCOMPARE(field->localValue(), before);
    // The page behind the row gets the wheel, so that a scrolling page scrolls.
    QCOMPARE(pageWheels.wheels, 2);
}

void TestSettingField::highlightFlashesAndReturns()
{
    SettingField field(nullptr, fieldDescription(SpeedRow), nullptr);
    QSignalSpy colours(&field, &SettingField::backgroundColorChanged);
    field.highlight(Qt::green, 40);
    // The animation group is a child of the row while the flash runs, so its disappearance marks
    // the end. HangGuardMs only limits the wait if it never goes.
    QTRY_VERIFY_WITH_TIMEOUT(!field.findChild<QSequentialAnimationGroup *>(), HangGuardMs);
    QCOMPARE(field.backgroundColor(), QColor(Qt::transparent));
    bool reachedGreen = false;
    // After the wait the row is transparent again, so green can only be found among the colours
    // announced on the way. qAsConst() keeps the loop from detaching the spy's list.
    for (const QList<QVariant> &emitted : qAsConst(colours))
        reachedGreen = reachedGreen || emitted.first().value<QColor>() == QColor(Qt::green);
    QVERIFY(reachedGreen);
}

VAROLAN_TEST(TestSettingField)
#include "tst_settingfield.moc"
