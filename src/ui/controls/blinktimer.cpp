#include "controls/blinktimer.h"

#include <QTimer>

namespace velora {

BlinkTimer::BlinkTimer(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("CT_Timer"));
    timer_->setInterval(90);
    connect(timer_, &QTimer::timeout, this, &BlinkTimer::ticked);
}

bool BlinkTimer::isActive() const { return timer_->isActive(); }
void BlinkTimer::start() { timer_->start(); }
void BlinkTimer::stop() { timer_->stop(); }
int BlinkTimer::interval() const { return timer_->interval(); }
void BlinkTimer::setInterval(int ms) { timer_->setInterval(ms); }

}  // namespace velora
