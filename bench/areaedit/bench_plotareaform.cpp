#include "areaedit/drawtoolframe.h"
#include "areaedit/plotareaform.h"
#include "testregistry.h"

#include <QtTest>

// The Area step's plot form as a configuration page builds it, and its draw tools alone.
class BenchPlotAreaForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formBuild();
    void drawToolsBuild();
};

void BenchPlotAreaForm::formBuild()
{
    QBENCHMARK
    {
        PlotAreaForm form;
    }
}

void BenchPlotAreaForm::drawToolsBuild()
{
    QBENCHMARK
    {
        DrawToolFrame tools;
    }
}

VAROLAN_TEST(BenchPlotAreaForm)
#include "bench_plotareaform.moc"
