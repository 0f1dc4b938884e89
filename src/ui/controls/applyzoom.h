// Lays the controls of a widget out again at another zoom, from what each
// remembers: its place in twips and its font size in points.
#pragma once

class QWidget;

namespace velora {

// Sets the zoom of root's window (placement.h) to `factor` (1 at 100 %) and gives every control
// under `root` its remembered place and font size at it; `root` itself keeps
// its size (its owner sizes it) and gets the inherited font at the new size,
// so that controls without a font of their own follow. A control that was
// moved or given a font directly, bypassing what it remembers, is taken
// where it stands and at the size it shows.
void applyZoom(QWidget* root, double factor);

}  // namespace velora
