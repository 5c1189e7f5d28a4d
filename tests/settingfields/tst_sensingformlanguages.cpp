#include "settingfields/contaminationwarningform.h"
#include "settingfields/operationmodeform.h"
#include "settingfields/sensinggroupform.h"
#include "testregistry.h"

#include <QScopedPointer>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Asked after the shipped catalogue: sees every text the catalogue has no entry for.
class MissedTextRecorder : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        // Qt asks for its layout direction on every language change.
        if (qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0)
            return QString();
        m_missed.insert(QStringLiteral("%1: %2").arg(QLatin1String(context),
                                                     QString::fromUtf8(source)));
        return QString();
    }
    bool isEmpty() const override { return false; }

    QStringList missed() const
    {
        QStringList texts = m_missed.values();
        texts.sort();
        return texts;
    }

private:
    mutable QSet<QString> m_missed;
};

using FormFactory = std::function<QWidget *()>;

} // namespace

Q_DECLARE_METATYPE(FormFactory)

// The sensing forms, shown by the function page and by the function setting window, in each
// shipped language: every text they translate has its entry in that language's catalogue.
class TestSensingFormLanguages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyTextHasItsTranslation_data();
    void everyTextHasItsTranslation();
};

void TestSensingFormLanguages::initTestCase()
{
    Q_INIT_RESOURCE(translations);
}

void TestSensingFormLanguages::everyTextHasItsTranslation_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<FormFactory>("makeForm");
    const QList<QPair<const char *, FormFactory>> forms {
        { "sensing, function page",
          [] { return new SensingGroupForm(SensingGroupForm::FunctionPageHost); } },
        { "sensing, setting window",
          [] { return new SensingGroupForm(SensingGroupForm::SettingWindowHost); } },
        { "operation mode, function page",
          [] { return new OperationModeForm(OperationModeForm::FunctionPageHost); } },
        { "operation mode, setting window",
          [] { return new OperationModeForm(OperationModeForm::SettingWindowHost); } },
        { "contamination warning", [] { return new ContaminationWarningForm; } },
    };
    for (const char *code : { "ja", "zh", "de" }) {
        for (const auto &form : forms)
            QTest::addRow("%s, %s", form.first, code) << QString::fromLatin1(code) << form.second;
    }
}

void TestSensingFormLanguages::everyTextHasItsTranslation()
{
    QFETCH(QString, code);
    QFETCH(FormFactory, makeForm);
    MissedTextRecorder recorder;
    QTranslator catalogue;
    QVERIFY(catalogue.load(code, QStringLiteral(":/translations")));
    QCoreApplication::installTranslator(&recorder);
    QCoreApplication::installTranslator(&catalogue);
    QScopedPointer<QWidget> form(makeForm());
    // A language change sets the texts again, as the language menu does.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(form.data(), &change);
    QCoreApplication::removeTranslator(&catalogue);
    QCoreApplication::removeTranslator(&recorder);
    QVERIFY2(recorder.missed().isEmpty(), qPrintable(recorder.missed().join(QLatin1Char('\n'))));
}

VAROLAN_TEST(TestSensingFormLanguages)
#include "tst_sensingformlanguages.moc"
