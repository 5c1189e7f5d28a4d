/*
 * Times SettingsContainerWidget::setModel on a generated JSON list of setting rows. One benchmark
 * alternates between two lists that differ in a single title, the other hands over the same list
 * every time, so the gap between their figures is what a changed model costs. The lists are built
 * before the timed loops, which keeps the JSON work out of both figures.
 */
#include "settingfields/settingscontainerwidget.h"
#include "testregistry.h"

#include <QVBoxLayout>
#include <QtTest>

namespace {
// Picked by row % 4, so the cycle runs on across group borders: group 1 starts at row 10, a
// checkbox (10 % 4 = 2). Each type comes ten times in the forty rows.
const char *const BenchWidgetTypes[] = { "spinbox", "combobox", "checkbox", "minmaxspinbox" };

// Forty rows in four groups; every row but the first has a hook on the row before it.
QJsonArray fortyRowBlockList(const QString &firstTitle)
{
    QJsonArray groups;
    for (int group = 0; group < 4; ++group) {
        QJsonArray items;
        for (int i = 0; i < 10; ++i) {
            const int row = group * 10 + i;
            const QString type = QLatin1String(BenchWidgetTypes[row % 4]);
            QJsonObject block { { "name", QStringLiteral("row%1").arg(row) },
                                { "widget_type", type },
                                { "title",
                                  QJsonObject { { "en", QStringLiteral("Row %1").arg(row) },
                                                { "de", QStringLiteral("Zeile %1").arg(row) } } } };
            // The shape of "values" depends on the widget type: an array with one object here, an
            // array with one object per limit for minmaxspinbox, and a plain object for the rest.
            if (type == QLatin1String("combobox")) {
                block["values"] = QJsonArray { QJsonObject { { "items_count", 8 },
                                                             { "title", "Zone ${index}" } } };
            } else if (type == QLatin1String("minmaxspinbox")) {
                block["values"]
                    = QJsonArray { QJsonObject { { "max", 100 } }, QJsonObject { { "max", 200 } } };
                block["default_value"] = QJsonArray { 10, 50 };
            } else {
                // Taken by spinbox and checkbox rows alike.
                block["values"] = QJsonObject { { "min", 0 }, { "max", 100 } };
            }
            // Row 0 has no row before it to name. The other 39 form one chain that crosses the
            // groups (row10 depends on row9), with two scripts each, 78 in all.
            if (row > 0) {
                block["onValueChanged"] = QJsonArray { QJsonObject {
                    { "dependsOn", QStringLiteral("row%1").arg(row - 1) },
                    { "setEnabled", "function(v, previous){ return previous >= 0; }" },
                    { "setVisible", "function(v, previous){ return true; }" } } };
            }
            items.append(block);
        }
        // Only group 0 takes the caller's title; everything else is the same on every call.
        groups.append(QJsonObject {
            { "title", group == 0 ? firstTitle : QStringLiteral("Group %1").arg(group) },
            { "items", items } });
    }
    return groups;
}
} // namespace

class BenchSettingsContainer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void setModelAndRefresh();
    void refreshOnly();
};

// Each pass builds forty rows anew and refreshes them, every hook parsing its script again.
void BenchSettingsContainer::setModelAndRefresh()
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    // Declared after the page, so it is destroyed while the page and the layout it owns still
    // exist.
    SettingsContainerWidget container;
    container.setFieldLayout(layout);
    const QJsonArray models[] = { fortyRowBlockList("First"), fortyRowBlockList("Other") };
    // Picks the list by parity: First, Other, First and so on, so no pass gets the list the
    // container already holds.
    int pass = 0;
    QBENCHMARK
    {
        container.setModel(models[pass++ % 2]);
    }
    // Still forty after many passes: the records of earlier models must be replaced, not added to.
    QCOMPARE(container.parameterRecords().size(), 40);
}

void BenchSettingsContainer::refreshOnly()
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    SettingsContainerWidget container;
    container.setFieldLayout(layout);
    const QJsonArray model = fortyRowBlockList("First");
    // Set once ahead of the timing, so that even the first timed pass hands over a model the
    // container already has.
    container.setModel(model);
    QBENCHMARK
    {
        container.setModel(model);
    }
}

VAROLAN_TEST(BenchSettingsContainer)
#include "bench_settingscontainer.moc"
