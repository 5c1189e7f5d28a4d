#ifndef OPERATIONPROGRESS_H
#define OPERATIONPROGRESS_H

#include "protocol/iprogresspanel.h"

#include <functional>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class MovieLabel;
class QLabel;
class QMovie;
class QProgressBar;
class QPushButton;

// The frameless, application-modal panel shown while a long operation runs against the sensor
// or a file: the two peers with a transfer animation between them, a title, a percentage or
// busy bar, a message line with the remaining time, and an optional Cancel button. It never
// starts or stops an operation itself; each user drives its own panel.
class OperationProgress : public QWidget, public IProgressPanel
{
    Q_OBJECT
public:
    enum PeerType { SensorPeer = 0, StoragePeer = 1 };

    explicit OperationProgress(QWidget *parent = nullptr);

    // The widget whose window the panel belongs to: each time the panel shows, that window
    // becomes its transient parent and it is centred over it. Without one, or while that window
    // is hidden, the window system places it.
    void setOwner(QWidget *owner);
    void setVisible(bool visible) override;

    // Where every panel finds the picture path of the sensor in force (the application sets it
    // at start-up); without one, or for an empty path, the unknown sensor is shown.
    using SensorImageSource = std::function<QString()>;
    static void setSensorImageSource(const SensorImageSource &source);

    // 1 shows the storage picture, any other value the sensor picture.
    void setPeerType(int type);
    // Sending (0) or receiving (1); other values are ignored.
    void setDirection(int direction) override;
    // The picture of the sensor in force, shown from the next setPeerType(0).
    void updateSensorImage() override;
    void setTitle(const QString &title) override;
    void setMessage(const QString &message);
    // A busy bar; the message line is emptied. It steps by tenths twice a second with the
    // transfer animation's frames while the panel is shown, and does nothing while hidden.
    void setIndeterminate();
    // False puts the bar back to a percentage at 0 %.
    void setIndeterminate(bool indeterminate) override;
    // The amount that is 100 %; 0 counts as 1. The bar goes back to 0 %.
    void setTotal(quint64 total);
    // The bar shows `done` of the total in whole tenths, rounded down: 100 % once all is done.
    void setValue(quint64 done);
    // Updates the estimate shared by every panel of the program and shows it; 0 or less
    // resets it.
    void setRemainingTime(qint64 ms);
    void setCancelable(bool cancelable);
    void showPanel() override { show(); }
    void hidePanel() override { hide(); }

    QString title() const;
    QString message() const;
    int percent() const;
    bool isIndeterminate() const;

public Q_SLOTS:
    // Hides the panel and empties it.
    void cancelButtonClicked();

Q_SIGNALS:
    void operationCanceled();

protected:
    void changeEvent(QEvent *event) override;
    // Only Cancel, when the owner hides the panel, closes it.
    void closeEvent(QCloseEvent *event) override;

private:
    void retranslate();
    QWidget *shownOwnerWindow() const;
    void belongToOwnersWindow();
    void placeOverOwner();
    void frameShown(QMovie *movie);

    QPointer<QWidget> m_owner;
    quint64 m_total = 1;
    // While set, the bar shows a busy chunk that steps once the animation's frames shown since
    // the last step have stood m_busyWaitedMs.
    bool m_busy = false;
    int m_busyWaitedMs = 0;
    QMovie *m_sending;
    QMovie *m_receiving;
    QPixmap m_sensorPicture;
    QPixmap m_storagePicture;
    QLabel *m_peerIcon;
    MovieLabel *m_operation;
    QLabel *m_title;
    QProgressBar *m_progress;
    QLabel *m_detail;
    QPushButton *m_cancel;
};

#endif // OPERATIONPROGRESS_H
