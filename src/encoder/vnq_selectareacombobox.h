#ifndef VNQ_SELECTAREACOMBOBOX_H
#define VNQ_SELECTAREACOMBOBOX_H

#include "selectareacombobox.h"

// The area picker with a "--" item (no area) first: index 0 is no area, index k is area k - 1.
class VNQ_SelectAreaComboBox : public SelectAreaComboBox
{
    Q_OBJECT

public:
    explicit VNQ_SelectAreaComboBox(QWidget *parent = nullptr);

public slots:
    void setItemCount(int count) override;

protected:
    void updateToolTip(int index) override;
    int areaItemCount() const override;
};

#endif // VNQ_SELECTAREACOMBOBOX_H
