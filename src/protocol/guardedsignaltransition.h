#ifndef GUARDEDSIGNALTRANSITION_H
#define GUARDEDSIGNALTRANSITION_H

#include <QSignalTransition>

#include <functional>

// A signal transition taken only while its guard holds when the signal arrives.
class GuardedSignalTransition : public QSignalTransition
{
    Q_OBJECT
public:
    template<typename Func>
    GuardedSignalTransition(const typename QtPrivate::FunctionPointer<Func>::Object *sender,
                            Func signal, std::function<bool()> guard, QState *source)
        : QSignalTransition(sender, signal, source), m_guard(std::move(guard))
    { }

protected:
    bool eventTest(QEvent *event) override;

private:
    std::function<bool()> m_guard;
};

#endif // GUARDEDSIGNALTRANSITION_H
