#ifndef AUXILIARYOUTPUTFORM_H
#define AUXILIARYOUTPUTFORM_H

#include <QGroupBox>
#include <QJsonObject>
#include <QPointer>

class PageFieldTable;
class QLabel;
class WidgetManager;

// The "Auxiliary Outputs" group: the function of auxiliary outputs 1 and 2. The catalogue's
// definition of an output holds one choice list per variant: plain, with the reset request of
// the interlock on that output, or with the muting output of its muting function. The function
// selector's sensing page and the function setting window's auxiliary tab both show the group;
// what differs between them is one Host row and who decides the variant.
class AuxiliaryOutputForm : public QGroupBox
{
    Q_OBJECT
public:
    enum Variant { PlainVariant = 0, ResetRequestVariant = 1, MutingOutputVariant = 2 };
    enum { OutputCount = 2 };

    struct Host
    {
        // A rebuilt choice list speaks the user's language at once, not the one it was last told.
        bool languageWithChoices;
    };
    static const Host FunctionPageHost;
    static const Host SettingWindowHost;

    explicit AuxiliaryOutputForm(const Host &host, QWidget *parent = nullptr);

    // The reset request wins over the muting output.
    static Variant variant(bool resetRequest, bool mutingOutput);

    // Adds both outputs to a page's table; an output without an editor collects 0.
    void addFields(PageFieldTable &table);
    // Takes the "sensing" object's "auxiliary_output1" and "auxiliary_output2" and offers each
    // output its plain choices.
    void applyDefinition(const QJsonObject &sensing, bool blockSignals);
    // Output 0 or 1 offers the choices of the variant; it keeps its function where the new list
    // offers it. The first definition that describes the output builds its editor.
    void updateChoices(int output, Variant variant, bool blockSignals);
    // Disabled outputs go back to 0 ("not used"); true when one of them had another function.
    bool setOutputsEnabled(bool enabled);

    bool isDefined(int output) const;
    // 0 and an empty text while the output has no editor.
    int value(int output) const;
    QString valueText(int output) const;
    int itemCount(int output) const;
    void setValue(int output, int value);
    // Titles the built outputs from their definitions and passes the language to their editors.
    void setLanguage(const QString &language);

    // The host announces each output's change as its own, under the same names.
    template<class H> void handOnChanges(H *host, void (H::*output1)(int), void (H::*output2)(int))
    {
        connect(this, &AuxiliaryOutputForm::auxOutput1Changed, host, output1);
        connect(this, &AuxiliaryOutputForm::auxOutput2Changed, host, output2);
    }

signals:
    void auxOutput1Changed(int index);
    void auxOutput2Changed(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Output
    {
        QJsonObject definition;
        // The definition the editor was built from: it keeps titling the row.
        QJsonObject titleDefinition;
        QPointer<WidgetManager> editor;
        QWidget *row = nullptr;
        QLabel *label = nullptr;
    };

    void buildEditor(int output);
    void retranslate();

    const Host m_host;
    Output m_outputs[OutputCount];
};

#endif // AUXILIARYOUTPUTFORM_H
