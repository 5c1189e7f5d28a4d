#include "scriptedprompter.h"
#include "sensorpairs.h"
#include "testregistry.h"

#include "areaedit/areaeditionwidget.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "catalogue/settingfieldranges.h"
#include "edition/sensoreditionwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"

#include <QComboBox>
#include <QPointer>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <climits>

namespace {
using Settings = SafetyData::SafetySensorSettings;
using Field = SettingFieldRanges::NumberField;
using Range = SettingFieldRanges::Range;

enum Bound { AtMinimum, AtMaximum, BelowMinimum, AboveMaximum };

// A value at a bound, or the nearest beyond it that does not say "none".
int boundValue(const Range &range, Bound bound)
{
    const int step = bound == BelowMinimum ? -1 : 1;
    switch (bound) {
    case AtMinimum:
        return range.minimum;
    case AtMaximum:
        return range.maximum;
    case BelowMinimum:
    case AboveMaximum:
        break;
    }
    int value = (bound == BelowMinimum ? range.minimum : range.maximum) + step;
    while (range.none.contains(value))
        value += step;
    return value;
}

// Every bounded field of the configuration at the bound of its range, in field order, so that
// a range that follows earlier fields follows them as they now are.
void putAtBound(Settings &settings, const SettingFieldRanges &ranges, Bound bound)
{
    for (const Field &field : ranges.numberFields()) {
        int value = 0;
        if (field.read(settings, &value) && !field.rangeIn(settings).isOpen())
            field.write(settings, boundValue(field.rangeIn(settings), bound));
    }
}

// A sensor holds what its firmware's rules allow, and a read goes through them: the rules
// applied to the configuration as a sensor would hold it. Returns the fields they moved off
// their bounds, which the ranges then do not decide.
QStringList heldToTheRules(AbstractCheckUnSupportSettings &checker, Settings &settings)
{
    const SettingFieldRanges &ranges = checker.fieldRanges();
    QVector<int> before;
    for (const Field &field : ranges.numberFields()) {
        int value = 0;
        before << (field.read(settings, &value) ? value : INT_MIN);
    }
    UnSupportAreaList noAreas;
    checker.checkRules(&settings, noAreas);
    // The values the rules named are no part of the read's warning.
    checker.messages(AbstractCheckUnSupportSettings::ValuesBroughtIntoRange);
    QStringList moved;
    for (int index = 0; index < ranges.numberFields().size(); ++index) {
        const Field &field = ranges.numberFields().at(index);
        int value = 0;
        if (field.read(settings, &value) && value != before.at(index))
            moved << field.title();
    }
    return moved;
}

// The fields whose value differs between the two configurations, with both values.
QStringList differingFields(const SettingFieldRanges &ranges, const Settings &expected,
                            const Settings &actual)
{
    QStringList lines;
    for (const Field &field : ranges.numberFields()) {
        int want = 0;
        int have = 0;
        // A field the write gives back as the sensor held it (its part off) is not the
        // editors' to show.
        if (field.read(expected, &want) && field.read(actual, &have) && want != have
            && !field.keptAsHeld(expected))
            lines << QStringLiteral("%1: %2, not %3").arg(field.title()).arg(have).arg(want);
    }
    return lines;
}

// The values an editor offers: a spin box every value between its bounds, a choice its codes
// (the values of a catalogue choice's items, else the rows); `byRow` asks for the rows.
Range offeredBy(QWidget *editor, bool byRow)
{
    if (auto *box = qobject_cast<QSpinBox *>(editor))
        return { box->minimum(), box->maximum(), {}, {} };
    auto *choice = qobject_cast<QComboBox *>(editor);
    QVector<int> codes;
    for (int row = 0; choice && row < choice->count(); ++row) {
        const QVariant value = choice->itemData(row, Qt::UserRole);
        codes << (byRow || !value.isValid() ? row : value.toInt());
    }
    std::sort(codes.begin(), codes.end());
    return codes.isEmpty() ? Range { 0, -1, {}, {} }
                           : Range { codes.first(), codes.last(), codes, {} };
}

// Every value of a range, where it lists them.
QVector<int> valuesOf(const Range &range)
{
    if (!range.codes.isEmpty())
        return range.codes;
    QVector<int> values;
    for (int value = range.minimum; value <= range.maximum; ++value)
        values << value;
    return values;
}

// Whether a user can reach the editor: no row of it is hidden (a page of a stack or of a tab
// widget that is not shown is still reached by its tab or step).
bool reachable(const QWidget *editor, const QWidget *root)
{
    for (const QWidget *widget = editor; widget && widget != root;
         widget = widget->parentWidget()) {
        if (widget->isHidden() && !qobject_cast<const QStackedWidget *>(widget->parentWidget()))
            return false;
    }
    return true;
}

// Puts the editor at a value (a spin box) or a row (a choice) as a user does, and gives the
// value it then holds.
int setEditor(QWidget *editor, int valueOrRow)
{
    if (auto *box = qobject_cast<QSpinBox *>(editor)) {
        box->setValue(valueOrRow);
        emit box->editingFinished();
        return box->value();
    }
    auto *choice = qobject_cast<QComboBox *>(editor);
    choice->setCurrentIndex(valueOrRow);
    return choice->itemData(valueOrRow, Qt::UserRole).toInt();
}

QString rangeText(const Range &range)
{
    QStringList values;
    if (range.codes.isEmpty())
        return QStringLiteral("%1..%2").arg(range.minimum).arg(range.maximum);
    for (const int code : range.codes)
        values << QString::number(code);
    return values.join(QLatin1Char(','));
}

// The catalogue's pair, chosen before the page is made.
struct CataloguePair
{
    explicit CataloguePair(const SensorPair &pair)
    {
        PluginsManager *catalogue = PluginsManager::instance();
        catalogue->setModelAndVersion(pair.model, pair.version);
        profile = catalogue->currentProfile();
    }
    FirmwareProfile profile;
};

// The configuration page of a pair of the shipped catalogue, made for it as the main window
// makes it, with an unconnected sensor for the area page's geometry.
struct RangePage : CataloguePair
{
    explicit RangePage(const SensorPair &pair) : CataloguePair(pair)
    {
        page.setSensor(&sensor);
        page.setProfile(profile);
        page.setVersionType(pair.version, pair.model);
        page.updateSensorSettingsModel(profile.settingEditionModel());
        page.initSensorSettings();
        page.resize(1400, 900);
        page.show();
        // The pair's new configuration with its encoders in use, whose fields are then bounded.
        defaults.assignValues(*page.collectSettings());
        defaults.encoderInputSetting()->setEnabled(true);
        defaults.encoderInputSetting()->setEncoder34Use(true);
    }

    // A configuration read from the sensor with as many areas as it has active, handed over
    // as the main window hands it over; the function setting window, where the pair edits in
    // it, made to show it.
    void loadAsRead(Settings *settings, int areas)
    {
        page.areaPage()->setActiveArea(areas, false);
        page.takeRead(settings, {}, SensorEditionWidget::ReadLoadOrder::SettingsFirst);
        if (SensorEditionWidget::usesFunctionWindow(profile.settingEditionModel())
            && !page.functionSettingWindow()) {
            page.openFunctionSettingWindow();
            page.closeFunctionSettingWindow();
        }
        page.warnReadCorrections();
    }

    const SettingFieldRanges &ranges() const { return profile.unSupportChecker()->fieldRanges(); }

    SafetySensor sensor;
    ScriptedPrompter prompter;
    SensorEditionWidget page;
    Settings defaults { nullptr, profile.model() };
};

// Whether the editors show the field alone at its bounds, the other fields at their defaults.
bool followsItsLoads(RangePage &target, const Settings &defaults, const Field &field)
{
    int shownAt[2] = { 0, 0 };
    for (const Bound bound : { AtMinimum, AtMaximum }) {
        Settings loaded(nullptr, defaults.encoderInputSetting()->model());
        loaded.assignValues(defaults);
        int value = 0;
        const Range range = field.rangeIn(loaded);
        if (!field.read(loaded, &value) || range.isOpen() || range.minimum == range.maximum)
            return false;
        field.write(loaded, boundValue(range, bound));
        target.loadAsRead(&loaded, loaded.sensingSetting()->activeAreas());
        field.read(*target.page.shownSettings(), &shownAt[bound]);
    }
    return shownAt[AtMinimum] != shownAt[AtMaximum];
}
} // namespace

// Every bounded field of every pair's catalogue: its range, what the editors show of a value
// at and beyond each bound once loaded, and what a write then carries.
class TestEditorRanges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void editorsShowWhatTheRuleKeeps_data();
    void editorsShowWhatTheRuleKeeps();
    void editorBoundsAreTheRanges_data() { editorsShowWhatTheRuleKeeps_data(); }
    void editorBoundsAreTheRanges();
};

void TestEditorRanges::editorsShowWhatTheRuleKeeps_data()
{
    QTest::addColumn<QByteArray>("pair");
    for (const SensorPair &pair : allSensorPairs())
        QTest::newRow(pair.name) << QByteArray(pair.name);
}

void TestEditorRanges::editorsShowWhatTheRuleKeeps()
{
    QFETCH(QByteArray, pair);
    RangePage target(sensorPair(pair.constData()));
    const SettingFieldRanges &ranges = target.ranges();
    QVERIFY(!ranges.numberFields().isEmpty());
    const Settings &defaults = target.defaults;

    QStringList failures;
    const char *const boundNames[]
        = { "at the minimum", "at the maximum", "below the minimum", "above the maximum" };
    // What the rule keeps and what the editors show, for each bound.
    const int model = target.profile.model();
    Settings expected[4]
        = { { nullptr, model }, { nullptr, model }, { nullptr, model }, { nullptr, model } };
    Settings shown[4]
        = { { nullptr, model }, { nullptr, model }, { nullptr, model }, { nullptr, model } };
    for (const Bound bound : { AtMinimum, AtMaximum, BelowMinimum, AboveMaximum }) {
        const QString boundName = QLatin1String(boundNames[bound]);
        Settings loaded(nullptr, model);
        loaded.assignValues(defaults);
        putAtBound(loaded, ranges, bound);
        const QStringList moved = heldToTheRules(*target.profile.unSupportChecker(), loaded);
        expected[bound].assignValues(loaded);
        const QVector<SettingFieldRanges::Correction> corrections
            = ranges.bringIntoRange(&expected[bound]);
        const bool outside = bound == BelowMinimum || bound == AboveMaximum;
        // Within its range a value stays; beyond it, it comes to the bound it passed.
        int readable = 0;
        for (const Field &field : ranges.numberFields()) {
            int value = 0;
            const Range range = field.rangeIn(expected[bound]);
            // A field the write gives back as the sensor held it stays as found.
            if (!field.read(expected[bound], &value) || range.isOpen()
                || moved.contains(field.title()) || field.keptAsHeld(expected[bound]))
                continue;
            ++readable;
            const int bounded
                = bound == BelowMinimum || bound == AtMinimum ? range.minimum : range.maximum;
            if (value != bounded)
                failures << QStringLiteral("%1, %2: the rule keeps %3, not %4")
                                .arg(boundName, field.title())
                                .arg(value)
                                .arg(bounded);
        }
        if (corrections.size() != (outside ? readable : 0))
            failures << QStringLiteral("%1: %2 corrections").arg(boundName).arg(corrections.size());

        // Loaded as a read: the warning names each value brought into range.
        const int asked = target.prompter.asked().size();
        target.loadAsRead(&loaded, expected[bound].sensingSetting()->activeAreas());
        const QStringList warned = target.prompter.askedTexts().mid(asked);
        if (warned.size() != (outside ? 1 : 0)
            || (outside && warned.value(0).count(QStringLiteral("\n  - ")) != corrections.size()))
            failures
                << QStringLiteral("%1: warned %2").arg(boundName, warned.join(QLatin1Char('|')));
        shown[bound].assignValues(*target.page.shownSettings());
        for (const QString &line :
             differingFields(ranges, expected[bound], *target.page.collectSettings()))
            failures << QStringLiteral("%1, a write carries %2").arg(boundName, line);
    }
    // An editor that shows the field (alone at one bound and at the other, it follows the
    // load) shows what the rule keeps, at and beyond each bound, among all the others.
    // Encoders 3 and 4 take different inputs: at one bound together the page moves one.
    const QStringList keptApart
        = { QStringLiteral("Encoder 3 input"), QStringLiteral("Encoder 4 input") };
    for (const Field &field : ranges.numberFields()) {
        if (keptApart.contains(QLatin1String(field.name))
            || !followsItsLoads(target, defaults, field))
            continue;
        for (const Bound bound : { AtMinimum, AtMaximum, BelowMinimum, AboveMaximum }) {
            int want = 0;
            int have = 0;
            if (field.read(expected[bound], &want) && field.read(shown[bound], &have)
                && want != have && !field.keptAsHeld(expected[bound]))
                failures << QStringLiteral("%1, the editors show %2: %3, not %4")
                                .arg(QLatin1String(boundNames[bound]), field.title())
                                .arg(have)
                                .arg(want);
        }
    }
    for (const QString &failure : qAsConst(failures))
        qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 failures").arg(failures.size())));
}

// Each spin box and choice of the page and of the function setting window that edits a bounded
// field (found by what a change of it changes) offers exactly the field's range.
void TestEditorRanges::editorBoundsAreTheRanges()
{
    QFETCH(QByteArray, pair);
    RangePage target(sensorPair(pair.constData()));
    const SettingFieldRanges &ranges = target.ranges();
    const Settings &defaults = target.defaults;
    Settings loaded(nullptr, target.profile.model());
    loaded.assignValues(defaults);
    target.loadAsRead(&loaded, defaults.sensingSetting()->activeAreas());

    QList<QPointer<QWidget>> editors;
    QList<QWidget *> roots = { &target.page };
    if (target.page.functionSettingWindow())
        roots << target.page.functionSettingWindow();
    for (QWidget *root : roots) {
        for (QWidget *editor : root->findChildren<QWidget *>()) {
            if ((qobject_cast<QSpinBox *>(editor) || qobject_cast<QComboBox *>(editor))
                && reachable(editor, root))
                editors << editor;
        }
    }
    QStringList failures;
    QStringList matched;
    for (const QPointer<QWidget> &editor : qAsConst(editors)) {
        if (!editor)
            continue;
        loaded.assignValues(defaults);
        target.loadAsRead(&loaded, defaults.sensingSetting()->activeAreas());
        Settings before(nullptr, target.profile.model());
        before.assignValues(*target.page.collectSettings());
        auto *box = qobject_cast<QSpinBox *>(editor.data());
        auto *choice = qobject_cast<QComboBox *>(editor.data());
        if ((box && box->maximum() == box->minimum()) || (choice && choice->count() < 2))
            continue;
        // Two values inside the editor's bounds, the first one the defaults do not hold.
        const int first = box
            ? (box->value() == box->minimum() ? box->minimum() + 1 : box->minimum())
            : (choice->currentIndex() == 1 ? 0 : 1);
        const int second = box ? (first == box->maximum() ? box->minimum() : box->maximum())
                               : (first == choice->count() - 1 ? 0 : choice->count() - 1);
        const int firstValue = setEditor(editor, first);
        const std::unique_ptr<Settings> after = target.page.collectSettings();
        for (const Field &field : ranges.numberFields()) {
            int was = 0;
            int now = 0;
            if (!field.read(before, &was) || !field.read(*after, &now) || was == now)
                continue;
            const bool byRow = choice && now == first;
            if (!byRow && now != firstValue)
                continue;
            // The field follows the editor to another value: this editor edits it.
            Settings followed(nullptr, target.profile.model());
            followed.assignValues(*after);
            const int secondValue = setEditor(editor, second);
            int then = 0;
            field.read(*target.page.collectSettings(), &then);
            setEditor(editor, first);
            if (then != (byRow ? second : secondValue))
                continue;
            const Range offered = offeredBy(editor, byRow);
            const Range range = field.rangeIn(followed);
            if (range.isOpen())
                continue;
            matched << field.title();
            if (valuesOf(offered) != valuesOf(range))
                failures << QStringLiteral("%1 (editor %2) offers %3, the rule keeps %4")
                                .arg(field.title(), editor->objectName(), rangeText(offered),
                                     rangeText(range));
        }
    }
    matched.removeDuplicates();
    qInfo("%s: %lld fields edited: %s", pair.constData(), qint64(matched.size()),
          qPrintable(matched.join(QStringLiteral(", "))));
    for (const QString &failure : qAsConst(failures))
        qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 failures").arg(failures.size())));
}

VAROLAN_TEST(TestEditorRanges)

#include "tst_editorranges.moc"
