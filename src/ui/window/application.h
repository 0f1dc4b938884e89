// Application-wide set-up shared by the program and its tests.
#pragma once

class QApplication;

namespace velora {

// Names, style, font substitutions and a file-size limit that fails writes
// rather than ending the program; call once after the QApplication exists.
void initApplication(QApplication& app);

}  // namespace velora
