#ifndef SLIDERMANAGER_H
#define SLIDERMANAGER_H

#include "integereditormanager.h"

#include <QPointer>

class QSlider;

// An integer setting on a horizontal slider; its tool tip shows the value of the user's last
// move.
class SliderManager : public IntegerEditorManager
{
    Q_OBJECT

public:
    SliderManager(QWidget *parent, ParameterProvider *provider);
    ~SliderManager() override;

    QWidget *widget() override;

protected:
    bool hasEditor() override;
    int editorValue() override;
    void setEditorValueSilently(int value) override;
    void configureEditor(const QJsonValue &values, const QVariant &defaultValue) override;

private:
    QPointer<QSlider> m_slider;
};

#endif // SLIDERMANAGER_H
