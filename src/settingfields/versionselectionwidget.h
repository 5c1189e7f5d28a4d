#ifndef VERSIONSELECTIONWIDGET_H
#define VERSIONSELECTIONWIDGET_H

#include "catalogueselectorwidget.h"

// The firmware version chooser, built from the catalogue's version list.
class VersionSelectionWidget : public CatalogueSelectorWidget
{
    Q_OBJECT
public:
    explicit VersionSelectionWidget(QWidget *parent = nullptr);

    int versionSelection() const { return selectedValue(); }
    QString currentText() const { return selectedText(); }

public Q_SLOTS:
    // Needs "widget_type", "versions" and "default_version".
    void setModel(const QJsonObject &model) { setDescription(model); }
    void setVersionSelection(int type) { select(type); }

Q_SIGNALS:
    void versionSelectionChanged(int type);

protected:
    void announce(int value) override { emit versionSelectionChanged(value); }
};

#endif // VERSIONSELECTIONWIDGET_H
