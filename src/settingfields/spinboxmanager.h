/*
 * Declares the spin box variant of the integer editor, which fills in the base class's editor
 * hooks.
 */
#ifndef SPINBOXMANAGER_H
#define SPINBOXMANAGER_H

#include "integereditormanager.h"

#include <QPointer>

class QSpinBox;

// An integer setting in a spin box.
class SpinBoxManager : public IntegerEditorManager
{
    Q_OBJECT

public:
    SpinBoxManager(QWidget *parent, ParameterProvider *provider);
    ~SpinBoxManager() override;

    QWidget *widget() override;

protected:
    bool hasEditor() override;
    int editorValue() override;
    void setEditorValueSilently(int value) override;
    void configureEditor(const QJsonValue &values, const QVariant &defaultValue) override;

private:
    // Turns null if the parent widget deletes the spin box first; editorValue and
    // setEditorValueSilently need it non-null.
    QPointer<QSpinBox> m_spinBox;
};

#endif // SPINBOXMANAGER_H
