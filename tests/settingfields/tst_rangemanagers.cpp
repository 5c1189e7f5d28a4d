/*
 * Checks that value ranges written in JSON bound the editors built by the widget managers, and
 * that the catalogue's range rule reaches the same bounds. The same JSON text takes two paths,
 * through initialize() into a spin box or slider and through SettingFieldRanges into a FieldRange,
 * and both results are compared with one set of expected numbers. The other tests follow a
 * manager's local value, which the editor shows, and its remote value, which local edits leave
 * alone. Signal spies count how often a local change is announced.
 */
#include "catalogue/settingfieldranges.h"
#include "settingfields/checkboxmanager.h"
#include "settingfields/minmaxspinbox.h"
#include "settingfields/slidermanager.h"
#include "settingfields/spinboxmanager.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

namespace {
// Text that does not parse ends up as an empty object, because a null document is not an array.
QJsonValue rangeJson(const char *json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// The shape of the JSON picks the overload: an object holds its keys together, an array is worked
// through element by element.
void initializeWith(WidgetManager &manager, const char *values, const QVariant &defaultValue)
{
    const QJsonValue parsed = rangeJson(values);
    if (parsed.isArray())
        manager.initialize(parsed.toArray(), defaultValue);
    else
        manager.initialize(parsed.toObject(), defaultValue);
}

// The range the range rule gives the TCP retransmission time when the catalogue describes it
// with these values; false: the rule bounds it nowhere.
bool ruleRange(const QString &widgetType, const QJsonValue &values, FieldRange *range)
{
    // Joins the two keys nested below; if either differed, the search would find no field.
    const QString path = QStringLiteral("general/EtherReTransmitTime");
    const QJsonObject description { { QStringLiteral("widget_type"), widgetType },
                                    { QStringLiteral("values"), values } };
    const QJsonObject general { { QStringLiteral("EtherReTransmitTime"), description } };
    const SettingFieldRanges ranges(QJsonObject { { QStringLiteral("general"), general } });
    for (const SettingFieldRanges::NumberField &field : ranges.numberFields()) {
        if (field.description == path) {
            *range = field.range;
            // The range is written only on this way out, so after false the caller's range is
            // unchanged.
            return true;
        }
    }
    return false;
}

// The tests rely on the order of this list: index 0 is the lower end of the pair, index 1 the
// upper end.
QList<QSpinBox *> minMaxSpinBoxes(MinMaxSpinBox &manager)
{
    return manager.widget()->findChildren<QSpinBox *>();
}
} // namespace

class TestRangeManagers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void spinBoxRanges();
    void ruleBoundsWhatTheEditorsShow_data();
    void ruleBoundsWhatTheEditorsShow();
    void sliderToolTipFollowsTheUser();
    void checkBoxValues();
    void minMaxPairs();
    void minMaxNeedsTwoOfEach();
};

void TestRangeManagers::spinBoxRanges()
{
    // Declared before the managers, so it is destroyed after them and then deletes the spin boxes
    // it is the parent of.
    QWidget parent;
    SpinBoxManager manager(&parent, nullptr);
    auto *spin = qobject_cast<QSpinBox *>(manager.widget());
    QCOMPARE(spin->parentWidget(), &parent);
    QSignalSpy locals(&manager, &WidgetManager::localValueChanged);
    initializeWith(manager, R"({"min": 1, "max": 10, "step": 2})", 5);
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 10);
    QCOMPARE(spin->singleStep(), 2);
    // Setting the bounds, the step and the value makes one announcement in all, carrying the
    // default.
    QCOMPARE(locals.count(), 1);
    QCOMPARE(locals.first().first(), QVariant(5));
    QCOMPARE(manager.remoteValue(), QVariant(5));
    QCOMPARE(manager.defaultValue(), QVariant(5));
    // Initializing puts the default on both the local and the remote side, so nothing differs yet.
    QVERIFY(!manager.isDirty());

    // A range above the old one: the kept 5 is clamped, the default stays.
    initializeWith(manager, R"({"min": 20, "max": 30})", 5);
    QCOMPARE(spin->value(), 20);
    QCOMPARE(manager.defaultValue(), QVariant(5));

    // Only the first key of each array element counts.
    SpinBoxManager fromArray(&parent, nullptr);
    // QJsonObject keeps its keys sorted, so the first key of the last element is "max" although
    // "step" is written first. The maximum goes from 100 to 50 and the step stays 1.
    initializeWith(fromArray, R"([{"max": 100}, {"min": 10}, {"step": 5, "max": 50}])", 0);
    auto *arraySpin = qobject_cast<QSpinBox *>(fromArray.widget());
    QCOMPARE(arraySpin->maximum(), 50);
    QCOMPARE(arraySpin->minimum(), 10);
    QCOMPARE(arraySpin->singleStep(), 1);

    // A negative value takes the default again.
    SpinBoxManager negative(&parent, nullptr);
    initializeWith(negative, R"({"min": -10, "max": 10})", 3);
    negative.setLocalValue(-4);
    // The -4 lies within -10 to 10, so it is the sign and not the range that brings back the 3.
    initializeWith(negative, R"({"min": -10, "max": 10})", 3);
    QCOMPARE(negative.localValue(), QVariant(3));

    // Programmatic values are clamped and announced once; the user's edits too.
    QSignalSpy edits(&negative, &WidgetManager::localValueChanged);
    negative.setLocalValue(99);
    QCOMPARE(negative.localValue(), QVariant(10));
    // Setting the value on the widget itself stands for an edit by the user.
    qobject_cast<QSpinBox *>(negative.widget())->setValue(-2);
    QCOMPARE(edits.count(), 2);
    QCOMPARE(edits.last().first(), QVariant(-2));
    QCOMPARE(negative.localValueText(), QStringLiteral("-2"));
    // Neither local change reached the remote side, which still has the 3 from initializing.
    QCOMPARE(negative.remoteValueText(), QStringLiteral("3"));
}

void TestRangeManagers::ruleBoundsWhatTheEditorsShow_data()
{
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::newRow("object") << QByteArray(R"({"min": 10, "max": 250, "step": 10})") << 10 << 250
                            << 10;
    QTest::newRow("one key an element")
        << QByteArray(R"([{"max": 250}, {"min": 10}, {"step": 10}])") << 10 << 250 << 10;
    // Both ends lie below 0, so the 0 of a new editor must not survive as a bound.
    QTest::newRow("negative") << QByteArray(R"({"min": -10, "max": -2})") << -10 << -2 << 1;
    // An element applies only its first key: the minimum stays the new editor's 0.
    QTest::newRow("element with both ends")
        << QByteArray(R"([{"min": 1, "max": 10}])") << 0 << 10 << 1;
    // "max" sorts before "step", so the maximum is applied and the step is left at 1.
    QTest::newRow("element with step and end")
        << QByteArray(R"([{"step": 5, "max": 50}])") << 0 << 50 << 1;
    // The maximum is set before the minimum, which then lifts it.
    QTest::newRow("minimum above maximum")
        << QByteArray(R"({"min": 10, "max": 5})") << 10 << 10 << 1;
    // Elements apply in array order: the minimum 10 is set first, then the maximum 5 pulls it down
    // to 5.
    QTest::newRow("maximum below an earlier minimum")
        << QByteArray(R"([{"min": 10}, {"max": 5}])") << 5 << 5 << 1;
    // The missing maximum counts as 0, and the minimum 5 lifts it to 5, which leaves a single
    // value.
    QTest::newRow("no maximum") << QByteArray(R"({"min": 5})") << 5 << 5 << 1;
    QTest::newRow("no minimum") << QByteArray(R"({"max": 20, "step": 4})") << 0 << 20 << 4;
    QTest::newRow("no ends") << QByteArray(R"({"step": 3})") << 0 << 0 << 3;
    // A bound that is not a whole number reads as 0.
    QTest::newRow("bound as text") << QByteArray(R"({"min": 1, "max": "0x20"})") << 1 << 1 << 1;
    // The 7.5 is neither cut to 7 nor rounded to 8. The 0 it becomes is above -3, so it stays the
    // maximum.
    QTest::newRow("bound with a fraction")
        << QByteArray(R"({"min": -3, "max": 7.5})") << -3 << 0 << 1;
}

// The range rule brings a loaded value into what the editor of the same description shows,
// whatever shape the description's values take.
void TestRangeManagers::ruleBoundsWhatTheEditorsShow()
{
    QFETCH(QByteArray, values);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QWidget parent;
    SpinBoxManager spinManager(&parent, nullptr);
    SliderManager sliderManager(&parent, nullptr);
    // The default 0 is outside some of these ranges, so only bounds and steps are compared, not
    // values.
    initializeWith(spinManager, values.constData(), 0);
    initializeWith(sliderManager, values.constData(), 0);
    const auto *spin = qobject_cast<QSpinBox *>(spinManager.widget());
    const auto *slider = qobject_cast<QSlider *>(sliderManager.widget());
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    QCOMPARE(spin->singleStep(), step);
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->singleStep(), step);

    for (const QString &type : { QStringLiteral("SpinBox"), QStringLiteral("slider") }) {
        // A new range for each type, so the result for the spin box cannot stand in for the
        // slider's.
        FieldRange range;
        // QVERIFY2 leaves the test on failure, so a range that was never filled in is not
        // compared.
        QVERIFY2(ruleRange(type, rangeJson(values.constData()), &range),
                 qPrintable(type + QStringLiteral(": no range")));
        QCOMPARE(range.minimum, minimum);
        QCOMPARE(range.maximum, maximum);
        // A spin box takes any whole number typed between its bounds, whatever its step.
        QVERIFY(range.codes.isEmpty());
    }
}

void TestRangeManagers::sliderToolTipFollowsTheUser()
{
    QWidget parent;
    SliderManager manager(&parent, nullptr);
    auto *slider = qobject_cast<QSlider *>(manager.widget());
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
    initializeWith(manager, R"({"min": 0, "max": 100})", 40);
    QCOMPARE(manager.localValue(), QVariant(40));
    // Setting the default 40 does not count as a move by the user, so there is no tool tip yet.
    QCOMPARE(slider->toolTip(), QString());
    QSignalSpy locals(&manager, &WidgetManager::localValueChanged);
    slider->setValue(70);
    QCOMPARE(slider->toolTip(), QStringLiteral("70"));
    manager.setLocalValue(10);
    // The slider now stands at 10, but a programmatic value leaves the tool tip at the user's last
    // 70.
    QCOMPARE(slider->toolTip(), QStringLiteral("70"));
    // Both changes are announced, whether or not they touch the tool tip.
    QCOMPARE(locals.count(), 2);
}

void TestRangeManagers::checkBoxValues()
{
    QWidget parent;
    CheckBoxManager manager(&parent, nullptr);
    auto *box = qobject_cast<QCheckBox *>(manager.widget());
    // Unlike the spin box, the check box is not made a child of the given parent, so this test has
    // to delete it at the end.
    QVERIFY(!box->parent());
    // Any default but 0 and 1 would split the two sides like this: the 2 checks the box, which
    // reads back as 1, while the remote side keeps 2. The sides differ, so the manager is dirty.
    initializeWith(manager, "{}", 2);
    QVERIFY(box->isChecked());
    QCOMPARE(manager.localValue(), QVariant(1));
    QCOMPARE(manager.localValueText(), QStringLiteral("Checked"));
    // Only 1 reads as checked on the sensor's side.
    QCOMPARE(manager.remoteValueText(), QStringLiteral("Unchecked"));
    QVERIFY(manager.isDirty());

    QSignalSpy locals(&manager, &WidgetManager::localValueChanged);
    box->setChecked(false);
    QCOMPARE(locals.count(), 1);
    // The type tells the source of the signal: a toggle of the box carries a bool. takeFirst()
    // also empties the spy for the next count.
    QCOMPARE(locals.takeFirst().first().userType(), int(QMetaType::Bool));
    manager.setLocalValue(1);
    // One call gives two signals: first the bool from the box as it toggles, then the int passed
    // to the manager.
    QCOMPARE(locals.count(), 2);
    QCOMPARE(locals.at(0).first(), QVariant(true));
    QCOMPARE(locals.at(1).first().userType(), int(QMetaType::Int));
    manager.setText(QStringLiteral("Enabled"));
    QCOMPARE(box->text(), QStringLiteral("Enabled"));
    delete box; // laid out by nobody here
}

void TestRangeManagers::minMaxPairs()
{
    QWidget parent;
    MinMaxSpinBox manager(&parent, nullptr);
    // The test owns the editor. Being declared after the manager, it is deleted before it.
    QScopedPointer<QWidget> editor(manager.widget());
    QSignalSpy locals(&manager, &WidgetManager::localValueChanged);
    // The first element bounds the lower box and the second the upper one; the default holds one
    // value for each.
    initializeWith(manager, R"([{"min": 0, "max": 100}, {"min": 0, "max": 200, "step": 10}])",
                   QVariantList { 10, 50 });
    const QList<QSpinBox *> spins = minMaxSpinBoxes(manager);
    QCOMPARE(spins.size(), 2);
    QCOMPARE(spins.at(0)->maximum(), 100);
    QCOMPARE(spins.at(1)->maximum(), 200);
    QCOMPARE(spins.at(1)->singleStep(), 10);
    QCOMPARE(locals.count(), 1);
    QCOMPARE(locals.takeFirst().first(), QVariant(QVariantList { 10, 50 }));
    QCOMPARE(manager.localValueText(), QStringLiteral("10 - 50"));
    QCOMPARE(manager.remoteValueText(), QStringLiteral("10 - 50"));

    // The user's edits keep the pair ordered.
    spins.at(0)->setValue(60);
    QCOMPARE(manager.localValue(), QVariant(QVariantList { 60, 60 }));
    spins.at(1)->setValue(5);
    QCOMPARE(manager.localValue(), QVariant(QVariantList { 5, 5 }));
    // One announcement for each edit, although each moved both boxes.
    QCOMPARE(locals.count(), 2);

    // Programmatic pairs are shown as given; anything but a pair changes nothing.
    manager.setLocalValue(QVariantList { 70, 20 });
    QCOMPARE(manager.localValue(), QVariant(QVariantList { 70, 20 }));
    QCOMPARE(locals.count(), 3);
    manager.setLocalValue(5);
    QCOMPARE(manager.localValue(), QVariant(QVariantList { 70, 20 }));
    QCOMPARE(locals.count(), 3);
    // A single number is no pair, so the remote text is empty.
    manager.setRemoteValue(7);
    QCOMPARE(manager.remoteValueText(), QString());
}

void TestRangeManagers::minMaxNeedsTwoOfEach()
{
    QWidget parent;
    MinMaxSpinBox oneDefault(&parent, nullptr);
    QScopedPointer<QWidget> editor(oneDefault.widget());
    QSignalSpy locals(&oneDefault, &WidgetManager::localValueChanged);
    // Two ranges but only one default: the ranges are not applied, so the maximum stays 0. The
    // pair 0, 0 is still announced once.
    initializeWith(oneDefault, R"([{"min": 0, "max": 100}, {"min": 0, "max": 200}])",
                   QVariantList { 10 });
    QCOMPARE(minMaxSpinBoxes(oneDefault).at(0)->maximum(), 0);
    QCOMPARE(locals.count(), 1);
    QCOMPARE(locals.first().first(), QVariant(QVariantList { 0, 0 }));

    MinMaxSpinBox fromObject(&parent, nullptr);
    QScopedPointer<QWidget> objectEditor(fromObject.widget());
    // An object describes one range where two are needed, so the boxes stay unbounded by it even
    // though the default is a full pair.
    initializeWith(fromObject, R"({"min": 0, "max": 100})", QVariantList { 10, 20 });
    QCOMPARE(minMaxSpinBoxes(fromObject).at(1)->maximum(), 0);
}

VAROLAN_TEST(TestRangeManagers)
#include "tst_rangemanagers.moc"
