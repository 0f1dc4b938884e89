// Application-wide set-up shared by the program and its tests.
#pragma once

class QApplication;

namespace velora {

// Names, style and font substitutions; call once after the QApplication exists.
void initApplication(QApplication& app);

}  // namespace velora
