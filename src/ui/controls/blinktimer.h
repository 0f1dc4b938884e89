// The window's one timer (objectName "CT_Timer") and its phase counter. Three
// users share it, told apart by the current mode: the blink of a series
// cell, the blink of the properties view and the moment-of-truth animation.
#pragma once

#include <QObject>

class QTimer;

namespace velora {

class BlinkTimer : public QObject {
    Q_OBJECT
public:
    explicit BlinkTimer(QObject* parent = nullptr);

    bool isActive() const;
    void start();
    void stop();
    int interval() const;
    void setInterval(int ms);

    // 0 before the first tick; the blink alternates 1 and 2, the animation counts 0..6.
    int phase() const { return phase_; }
    void setPhase(int phase) { phase_ = phase; }
    // The phase as a variable, for code that still reads and writes it directly.
    int& phaseRef() { return phase_; }

    QTimer* timer() const { return timer_; }
    // Runs the handlers of a tick at once.
    void tickNow() { emit ticked(); }

signals:
    void ticked();

private:
    QTimer* timer_;
    int phase_ = 0;
};

}  // namespace velora
