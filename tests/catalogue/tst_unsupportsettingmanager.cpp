/*
 * Checks which rule checker UnSupportSettingManager makes for a model and version, when it
 * replaces that object, and how flag words turn into message lines. Most tests use a manager on
 * the stack, which owns its current checker as a QObject child. One test goes through
 * PluginsManager instead, whose own manager has to follow the pair the catalogue settles on. The
 * flag tests need no manager: normalizeFlags() is called on the class, and messages() on a checker
 * built directly.
 */
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "catalogue/unsupportsettingmanager.h"
#include "testregistry.h"

#include <QPointer>
#include <QtTest>

// Which checker a model and firmware version get, and the flag words they answer with.
class TestUnSupportSettingManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void checkerChoice_data();
    void checkerChoice();
    void startsWithFirstVnChecker();
    void replacesCheckerOnlyForAnotherPair();
    void unknownModelGetsCheckerWithoutRules();
    void catalogueKeepsCheckerOfItsPair();
    void normalizeFlagsKeepsStricterWidth();
    void messagesFollowFlagOrder();
};

void TestUnSupportSettingManager::cleanup()
{
    // The singleton built on the fixture folder must not outlive its test, or the next user of
    // instance() would read the fixtures. The tests that use only a local manager lose nothing by
    // this call.
    PluginsManager::deleteInstance();
}

void TestUnSupportSettingManager::checkerChoice_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("versionType");

    // The rows cover versions outside the known ones too. For model 0, versions 9 and -1 get a
    // general checker with version type -1, and so do 0 and 2 for model 1. Model 2 instead falls
    // back to its first checker, with type 1 for versions 0 and 9, and model 3 gives the same
    // checker for 0 and 7. The version type is therefore not simply the version passed in.
    const struct
    {
        int model;
        int version;
        const char *className;
        int versionType;
    } rows[] = {
        { 0, 0, "UnSupport_VN_100", 0 },         { 0, 1, "UnSupport_VN_10X", 1 },
        { 0, 2, "UnSupport_VN_20X", 2 },         { 0, 3, "UnSupport_VN_21X", 3 },
        { 0, 4, "UnSupport_VN_22X", 4 },         { 0, 5, "UnSupport_VN_23X", 5 },
        { 0, 6, "UnSupport_VN_23X_LowCost", 6 }, { 0, 7, "UnSupport_VN_24X", 7 },
        { 0, 8, "UnSupport_VN_24X_LowCost", 8 }, { 0, 9, "UnSupport_ZEB_05_VN", -1 },
        { 0, -1, "UnSupport_ZEB_05_VN", -1 },    { 1, 0, "UnSupport_ZEB_05_RTV", -1 },
        { 1, 1, "UnSupport_RTV_10X", 1 },        { 1, 2, "UnSupport_ZEB_05_RTV", -1 },
        { 2, 0, "UnSupport_VNQ_10X", 1 },        { 2, 1, "UnSupport_VNQ_10X", 1 },
        { 2, 2, "UnSupport_VNQ_11X", 2 },        { 2, 3, "UnSupport_VNQ_12X", 3 },
        { 2, 4, "UnSupport_VNQ_13X", 4 },        { 2, 5, "UnSupport_VNQ_14X", 5 },
        { 2, 9, "UnSupport_VNQ_10X", 1 },        { 3, 0, "UnSupport_RTVQ_10X", 1 },
        { 3, 7, "UnSupport_RTVQ_10X", 1 },
    };
    for (const auto &row : rows)
        QTest::addRow("model %d version %d", row.model, row.version)
            << row.model << row.version << QString::fromLatin1(row.className) << row.versionType;
}

void TestUnSupportSettingManager::checkerChoice()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QString, className);
    QFETCH(int, versionType);

    UnSupportSettingManager manager;
    manager.setModelAndVersion(model, version);
    AbstractCheckUnSupportSettings *checker = manager.checker();
    QVERIFY(checker);
    // The class name is compared exactly, because some checkers derive from others and a cast or
    // inherits() would accept the derived one as well.
    QCOMPARE(QString::fromLatin1(checker->metaObject()->className()), className);
    QCOMPARE(checker->model(), model);
    QCOMPARE(checker->versionType(), versionType);
    // Being a child of the manager, the checker is deleted with it; a caller must not keep the
    // plain pointer longer than the manager or past a change of pair.
    QCOMPARE(checker->parent(), &manager);
}

void TestUnSupportSettingManager::startsWithFirstVnChecker()
{
    // No pair is set here: a new manager must already hold a usable checker, the one for model 0
    // and version 0.
    UnSupportSettingManager manager;
    QCOMPARE(manager.model(), 0);
    QCOMPARE(manager.version(), 0);
    QVERIFY(manager.checker()->inherits("UnSupport_VN_100"));
}

void TestUnSupportSettingManager::replacesCheckerOnlyForAnotherPair()
{
    UnSupportSettingManager manager;
    manager.setModelAndVersion(0, 6);
    // A QPointer turns null when its object is destroyed, so it shows below that the old checker
    // was deleted during the call and not merely left behind.
    QPointer<AbstractCheckUnSupportSettings> lowCost = manager.checker();
    QCOMPARE(lowCost->metaObject()->className(), "UnSupport_VN_23X_LowCost");

    // The low-cost checker derives from the 2.3.x one but is not it: it is replaced.
    manager.setModelAndVersion(0, 5);
    QVERIFY(lowCost.isNull());
    QCOMPARE(manager.checker()->metaObject()->className(), "UnSupport_VN_23X");

    // The same step from a low-cost checker to the plain one, for versions 8 and 7.
    manager.setModelAndVersion(0, 8);
    manager.setModelAndVersion(0, 7);
    QCOMPARE(manager.checker()->metaObject()->className(), "UnSupport_VN_24X");

    // The same pair again keeps the object.
    QPointer<AbstractCheckUnSupportSettings> kept = manager.checker();
    manager.setModelAndVersion(0, 7);
    // Asking for the checker directly, with the pair unchanged, must not build another one either.
    manager.createChecker();
    // Had the object been deleted, the QPointer would be null and the comparison would fail, even
    // if a new checker happened to get the same address.
    QCOMPARE(manager.checker(), kept.data());
}

void TestUnSupportSettingManager::unknownModelGetsCheckerWithoutRules()
{
    UnSupportSettingManager manager;
    // An unknown model gets the base class itself, never a null pointer, so callers can ask for
    // rules and messages without a special case. The checker still reports the model it was asked
    // for.
    manager.setModelAndVersion(7, 1);
    AbstractCheckUnSupportSettings *checker = manager.checker();
    QVERIFY(checker);
    QCOMPARE(checker->metaObject()->className(), "AbstractCheckUnSupportSettings");
    QCOMPARE(checker->model(), 7);
    QCOMPARE(checker->versionType(), -1);
    for (AbstractCheckUnSupportSettings::Variant variant : checker->rules())
        QCOMPARE(variant, AbstractCheckUnSupportSettings::Lifted);
}

void TestUnSupportSettingManager::catalogueKeepsCheckerOfItsPair()
{
    PluginsManager::setDefaultPluginsFolder(
        QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR "/catalogue"));
    // An instance made earlier would keep its data, so it is dropped after the folder is set and
    // the next instance() call builds a new one from the fixtures.
    PluginsManager::deleteInstance();
    PluginsManager *catalogue = PluginsManager::instance();
    // Reset before the first check, because a failing QVERIFY or QCOMPARE returns from the test at
    // once and would leave the fixture folder set for later tests.
    PluginsManager::setDefaultPluginsFolder(QString());

    auto *manager = catalogue->findChild<UnSupportSettingManager *>();
    QVERIFY(manager);
    QCOMPARE(manager->parent(), catalogue);
    QCOMPARE(catalogue->unSupportChecker()->metaObject()->className(), "UnSupport_VN_100");

    // The manager follows the pair the catalogue settles on, fallback version included.
    catalogue->setModelAndVersion(0, 7); // not listed for the fixture model 0: default 3
    // Version 7 was asked for and 3 is what counts: the checker must be the one for 3, as in the
    // row for model 0 and version 3, not the one for 7.
    QCOMPARE(catalogue->currentVersion(), 3);
    QCOMPARE(catalogue->unSupportChecker()->metaObject()->className(), "UnSupport_VN_21X");

    catalogue->setModelAndVersion(1, 1);
    QCOMPARE(catalogue->unSupportChecker()->metaObject()->className(), "UnSupport_RTV_10X");

    catalogue->setModelAndVersion(9, 1);
    QVERIFY(catalogue->unSupportChecker());
    QCOMPARE(catalogue->unSupportChecker()->model(), 9);
}

void TestUnSupportSettingManager::normalizeFlagsKeepsStricterWidth()
{
    using C = AbstractCheckUnSupportSettings;
    // Both width limits are set along with an unrelated flag. Only the 150 bit may go; the 70 bit
    // and the EDM bit must stay.
    int flags = C::MinDetectionWidth70 | C::MinDetectionWidth150 | C::EdmDisabled;
    QCOMPARE(C::normalizeFlags(flags), C::MinDetectionWidth70 | C::EdmDisabled);
    // normalizeFlags() changes the word passed to it as well as returning it, so both results are
    // checked.
    QCOMPARE(flags, C::MinDetectionWidth70 | C::EdmDisabled);

    // The 150 limit is dropped only in favour of the 70 one; alone it stays.
    int only150 = C::MinDetectionWidth150;
    QCOMPARE(C::normalizeFlags(only150), int(C::MinDetectionWidth150));

    // 0x30 sets bits 0x10 and 0x20. Normalizing leaves 0x10, the 70mm line. messages() does not
    // drop the wider limit itself, since a full word gives all 24 lines, so a word is normalized
    // before its lines are asked for.
    int both = 0x30;
    C::normalizeFlags(both);
    const C checker;
    QCOMPARE(checker.messages(both),
             QStringList { QStringLiteral("  - Minimum detection width is modified to 70mm.") });
}

void TestUnSupportSettingManager::messagesFollowFlagOrder()
{
    const AbstractCheckUnSupportSettings checker;
    QVERIFY(checker.messages(0).isEmpty());
    QCOMPARE(checker.messages(0x1000),
             QStringList { QStringLiteral("  - Auxiliary output function is disabled.") });
    // Lines come in their fixed order, not in bit order.
    QCOMPARE(checker.messages(0x1 | 0x10 | 0x100 | 0x800000),
             QStringList({ QStringLiteral("  - Operation mode is modified to Protection1 + "
                                          "Warning1, 2 and master slave function is disabled."),
                           QStringLiteral("  - Minimum detection width is modified to 70mm."),
                           QStringLiteral("  - Scan skip count function is disabled."),
                           QStringLiteral("  - Master-slave function is disabled.") }));
    // Every one of the 24 bits has a line; unknown bits add none.
    QCOMPARE(checker.messages(0xFFFFFF).size(), 24);
    // 0x1000000 is bit 24, the first one above the known bits 0 to 23.
    QCOMPARE(checker.messages(0x1000000).size(), 0);
}

VAROLAN_TEST(TestUnSupportSettingManager)
#include "tst_unsupportsettingmanager.moc"
