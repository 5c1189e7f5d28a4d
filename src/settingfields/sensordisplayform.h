#ifndef SENSORDISPLAYFORM_H
#define SENSORDISPLAYFORM_H

#include <QGroupBox>
#include <QJsonObject>

class PageFieldTable;
class QCheckBox;

// The segment display group: whether the sensor shows its digits upside down. The function
// selector's sensing page and the function setting window's display tab both show it; what
// differs between them is one Host row.
class SensorDisplayForm : public QGroupBox
{
    Q_OBJECT
public:
    struct Host
    {
        // "Upside down configuration (Enable)" in the window's words rather than the page's
        // "(Enabled)".
        bool enableStateText;
        // A model without the display clears the box.
        bool uncheckWhenHidden;
    };
    static const Host FunctionPageHost;
    static const Host SettingWindowHost;

    explicit SensorDisplayForm(const Host &host, QWidget *parent = nullptr);

    // Adds the orientation to a page's table.
    void addFields(PageFieldTable &table);
    // Shows the group while the "sensing" object's "nano_segment_display" is visible, titled by
    // its "title".
    void applyDefinition(const QJsonObject &sensing);
    void setLanguage(const QString &language);

    bool isUpsideDown() const;
    void setUpsideDown(bool upsideDown);

signals:
    void upsideDownToggled(bool state);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    const Host m_host;
    QJsonObject m_definition;
    QCheckBox *m_upsideDown = nullptr;
};

#endif // SENSORDISPLAYFORM_H
