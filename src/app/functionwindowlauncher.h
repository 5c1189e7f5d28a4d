#ifndef FUNCTIONWINDOWLAUNCHER_H
#define FUNCTIONWINDOWLAUNCHER_H

#include <QPointer>
#include <QPushButton>

class FirmwareProfile;
class FunctionSettingWindow;
namespace SafetyData {
class SafetySensorSettings;
}

// The way into the function setting window while the configuration page is a stand-in: a button
// in the top right corner of its parent, shown for the pairs whose catalogue entry asks for the
// window. The window edits a configuration of the launcher's own, fresh for each pair.
class FunctionWindowLauncher : public QPushButton
{
    Q_OBJECT

public:
    explicit FunctionWindowLauncher(QWidget *parent);
    ~FunctionWindowLauncher() override;

    FunctionSettingWindow *settingWindow() const;

public slots:
    void openWindow();
    void closeWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void followProfile(const FirmwareProfile &profile);
    void placeInCorner();

    QPointer<FunctionSettingWindow> m_window;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
};

#endif // FUNCTIONWINDOWLAUNCHER_H
