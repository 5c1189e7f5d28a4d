#ifndef SETTINGSCONTAINERWIDGET_H
#define SETTINGSCONTAINERWIDGET_H

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <QWidget>

class ParameterProvider;
class QBoxLayout;
class QGroupBox;
class QJSValue;
class SettingField;

// Builds setting rows and titled group boxes from a JSON block list into a layout it is given,
// keeps one record per row and runs the blocks' script hooks: "onValueChanged" entries that
// recompute the enabled state, visibility or value of a row when the rows it depends on change,
// and "onValueWritten" hooks for the code that writes values to their destination.
class SettingsContainerWidget : public QWidget
{
    Q_OBJECT

public:
    struct ParameterRecord
    {
        SettingField *field = nullptr; // not owned
        QGroupBox *groupBox = nullptr; // null at top level
        bool visible = false;
        QByteArray name;
        QVariant defaultValue;
        QJsonArray changeHooks;
        QJsonObject writeHooks;
        QStringList writeBefore;
        QStringList readBefore;
    };

    explicit SettingsContainerWidget(QWidget *parent = nullptr);

    // The layout that receives the top-level blocks; not owned.
    void setFieldLayout(QBoxLayout *layout);
    // May stay null; nothing is then filtered, hidden or read on its account.
    void setParameterProvider(ParameterProvider *provider);
    // Rebuilds the rows when the model differs from the last one, then refreshes every row.
    void setModel(const QJsonArray &model);
    QVector<ParameterRecord> parameterRecords() const { return m_records; }
    QString language() const { return m_language; }

public slots:
    void onValueChanged(SettingsContainerWidget::ParameterRecord param);
    void onValueWritten(SettingsContainerWidget::ParameterRecord record, QVariant val);
    void updateDependencies();

signals:
    void settingFieldAdded(SettingField *field);
    void settingFieldChanged(SettingsContainerWidget::ParameterRecord record);
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);

protected:
    void changeEvent(QEvent *event) override;

private:
    void clearLayout(QLayout *layout);
    void walkBlocks(const QJsonArray &blocks, QBoxLayout *layout, QWidget *parent);
    void buildGroup(const QJsonObject &block, QBoxLayout *layout);
    void buildSetting(const QJsonObject &block, QBoxLayout *layout, QWidget *parent);
    void evaluateDependants(const ParameterRecord &changed);
    void runChangeHooks(int recordIndex, const QJsonObject &entry);
    const ParameterRecord *recordNamed(const QByteArray &name) const;
    int indexOfField(const SettingField *field) const;
    void showScriptMessage(const QJSValue &result);
    void showCritical(const QString &text);
    void retranslateGroupTitles();

    QPointer<QBoxLayout> m_layout;
    ParameterProvider *m_provider = nullptr;
    QJsonArray m_model;
    QVector<ParameterRecord> m_records;
    QVector<QPair<QPointer<QGroupBox>, QJsonValue>> m_titleTranslations;
    QString m_language;

    // Guards of the hook cascade: rows whose entries are running, and the nesting depth.
    QSet<const SettingField *> m_evaluating;
    int m_cascadeDepth = 0;
    bool m_cascadeLimitLogged = false;
};

Q_DECLARE_METATYPE(SettingsContainerWidget::ParameterRecord)

#endif // SETTINGSCONTAINERWIDGET_H
