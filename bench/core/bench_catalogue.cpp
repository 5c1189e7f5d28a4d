#include "catalogue/pluginsmanager.h"
#include "testregistry.h"

#include <QtTest>

// Loading the shipped catalogue (from VAROLAN_PLUGINS_DIR, else beside the program) for every
// supported (version, model) pair, as a switch of model and version does.
class BenchCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadEveryPair()
    {
        const QVector<QPair<int, int>> pairs{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5},
                                             {0, 6}, {0, 7}, {0, 8}, {1, 1}, {2, 1}, {2, 2},
                                             {2, 3}, {2, 4}, {2, 5}, {3, 1}};
        QBENCHMARK {
            PluginsManager::deleteInstance();
            for (const auto &pair : pairs)
                PluginsManager::instance()->setModelAndVersion(pair.first, pair.second);
        }
        PluginsManager::deleteInstance();
    }
};

VAROLAN_TEST(BenchCatalogue)
#include "bench_catalogue.moc"
