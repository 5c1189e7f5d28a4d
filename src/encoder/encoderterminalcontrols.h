#ifndef ENCODERTERMINALCONTROLS_H
#define ENCODERTERMINALCONTROLS_H

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QBoxLayout;
class QWidget;
class WidgetManager;

// The controls of the encoder input page that the catalogue describes and builds: the input-E
// box (8 patterns instead of 4) and the selectors of the inputs that encoders 3 and 4 take. Each
// exists only once its description has been applied; until then it reads as absent.
class EncoderTerminalControls : public QObject
{
    Q_OBJECT

public:
    explicit EncoderTerminalControls(QWidget *page);

    WidgetManager *inputE() const { return m_inputE; }
    // Encoder 3 or 4; null for another number or while the selectors are absent.
    WidgetManager *combination(int encoder) const;
    bool hasCombinations() const { return m_combination3 && m_combination4; }

    // Builds the input-E box into row at index; nothing for an empty description.
    void createInputE(const QJsonObject &description, QBoxLayout *row, int index);
    // Its choices and default from the description; false while the box is absent.
    bool applyInputEDefinition(const QJsonObject &description);
    void setInputEShown(bool shown);
    bool isInputEChecked() const;
    void setInputEChecked(bool checked);
    void setInputEEnabled(bool enabled);

    const QJsonObject &combinationDescription() const { return m_combinationDescription; }
    void setCombinationDescription(const QJsonObject &description);
    // Builds both selectors, one into each host; nothing for an empty description.
    void createCombinations(QWidget *host3, QWidget *host4);
    // The choices that the description's condition picks for interlock and EDM; a selector
    // keeps its value where the new choices hold it.
    void refreshCombinationChoices(bool interlock, bool edm, bool blockSignals);
    // The selector's value; absent when the selector is.
    QVariant terminal(int encoder) const;
    void setTerminal(int encoder, int terminal);

    void setLanguage(const QString &code);
    // A selector that shows value takes the last other choice it offers, so that the two
    // encoders never share an input.
    static void moveOffValue(WidgetManager *manager, const QVariant &value);

signals:
    void inputEValueChanged(const QVariant &value);
    // A selector changed; other is the selector of the other encoder.
    void terminalChanged(const QVariant &value, WidgetManager *other);

private:
    QWidget *m_page;
    QPointer<WidgetManager> m_inputE;
    QJsonObject m_inputEDescription;
    QPointer<WidgetManager> m_combination3;
    QPointer<WidgetManager> m_combination4;
    QJsonObject m_combinationDescription;
    QJsonObject m_combinationTitles;
};

#endif // ENCODERTERMINALCONTROLS_H
