#ifndef UNSUPPORTSETTINGMANAGER_H
#define UNSUPPORTSETTINGMANAGER_H

#include <QObject>

class AbstractCheckUnSupportSettings;

// Keeps the firmware-rule checker of one model and firmware version. There is always one: a
// model without rules of its own gets a checker that changes nothing.
class UnSupportSettingManager : public QObject
{
    Q_OBJECT

public:
    explicit UnSupportSettingManager(QObject *parent = nullptr);

    int model() const { return m_model; }
    int version() const { return m_version; }
    AbstractCheckUnSupportSettings *checker() const { return m_checker; }

    void setModelAndVersion(int model, int version);
    // A new checker of a pair; one without rules for a model that has none.
    static AbstractCheckUnSupportSettings *createCheckerFor(int model, int version,
                                                            QObject *parent);
    // Replaces the checker unless it already belongs to the stored pair.
    void createChecker();

private:
    int m_version = 0;
    int m_model = 0;
    AbstractCheckUnSupportSettings *m_checker = nullptr; // a child, replaced by createChecker
};

#endif // UNSUPPORTSETTINGMANAGER_H
