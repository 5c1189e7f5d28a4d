#ifndef PATTERNEDITORHOST_H
#define PATTERNEDITORHOST_H

#include "encoder/abstractencoderpatternsettingwidget.h"

#include <QObject>
#include <QSharedPointer>
#include <QStackedWidget>
#include <QVector>

class EncoderInputSetting;

// Drives the six pattern editors in the order the encoder tab of the function setting window
// does: construction, loading a configuration, selecting a pattern, a changed use type, new speed
// limits, the min/max flag, area comments and closing.
class PatternEditorHost : public QObject
{
    Q_OBJECT

public:
    enum Kind { NoneKind, Static2Kind, Table2Kind, Static4Kind, Table4Kind, StaticFsoeKind };
    using Pattern = QSharedPointer<EncoderPatternSetting>;

    explicit PatternEditorHost(int modelCode);
    ~PatternEditorHost() override;

    AbstractEncoderPatternSettingWidget *editor(int kind) const { return m_editors.value(kind); }
    template<typename T> T *editorAs(int kind) const { return qobject_cast<T *>(editor(kind)); }
    QWidget *shown() const { return m_stack->currentWidget(); }
    int kindOf(const EncoderPatternSetting &pattern) const;

    void load(const EncoderInputSetting &input, int activeAreas);
    int select(const Pattern &pattern);
    void changeUseType(const Pattern &pattern);
    void changeSpeedLimits(const QVector<Pattern> &patterns, const Pattern &selected, int limit12,
                           int limit34);
    void setMinMaxSpeedEditEnabled(bool enabled);
    void setAreaComments(const QStringList &comments);
    void close();

    int dependencyRefreshes = 0;
    int fsoeRefreshes = 0;

signals:
    void windowClosed();

private:
    QStackedWidget *m_stack;
    QVector<AbstractEncoderPatternSettingWidget *> m_editors;
    int m_modelCode;
    bool m_encoder34Used = false;
    int m_limit12 = 2000;
    int m_limit34 = 2000;
};

#endif // PATTERNEDITORHOST_H
