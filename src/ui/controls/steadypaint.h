// While a picture or a print is drawn from the widgets, every animation is
// painted at rest: the blinking cells in their steady looks, no frame of the
// win animation. Saved pictures then never catch an animation mid-way.
#pragma once

namespace velora {

class SteadyPaint {
public:
    SteadyPaint() { ++depth(); }
    ~SteadyPaint() { --depth(); }
    SteadyPaint(const SteadyPaint&) = delete;
    SteadyPaint& operator=(const SteadyPaint&) = delete;

    // Whether what is painted now is a picture or a print, not the screen.
    static bool active() { return depth() > 0; }

private:
    static int& depth() {
        static int d = 0;
        return d;
    }
};

}  // namespace velora
