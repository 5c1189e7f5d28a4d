#ifndef TESTREGISTRY_H
#define TESTREGISTRY_H

#include <QMap>
#include <QObject>
#include <QString>
#include <functional>

// Test classes of one folder's executable, by class name. The main runs one class when its
// name is given as the first argument, every class otherwise.
class TestRegistry
{
public:
    using Factory = std::function<QObject *()>;

    static QMap<QString, Factory> &classes();
    static bool add(const QString &name, const Factory &factory);
};

#define VAROLAN_TEST(ClassName)                                                                    \
    static const bool ClassName##_registered =                                                     \
        TestRegistry::add(QStringLiteral(#ClassName), [] { return new ClassName; });

#endif // TESTREGISTRY_H
