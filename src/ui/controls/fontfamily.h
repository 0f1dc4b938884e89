// The faces the window asks for ("Arial", "MS Sans Serif", "Verdana", ...)
// are not installed on the systems it runs on; the toolkit would look each
// one up again for every size and weight. Each is resolved once to the
// installed family that stands for it, and fonts are made of that.
#pragma once

#include <QString>

namespace velora {

// The installed family shown for `requested`: itself when installed, else
// the one the toolkit substitutes; found on the first request for each name.
QString installedFamily(const QString& requested);

}  // namespace velora
