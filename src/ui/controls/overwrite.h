// The question before a file is replaced, shared by the save dialogs of the
// program and the print dialog of the output module.
#pragma once

#include "safefile.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>

namespace velora {

// The question, in the toolkit's words.
inline QString replaceQuestion(const QString& shownName) {
    return QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?").arg(shownName);
}

// Whether `path` may be written, asked where it replaces a file: a name the
// program will not write is refused first, with no question before it.
inline bool mayWrite(QWidget* dialog, const QString& path, const QString& shownName,
                     const std::function<void(const QString&)>& refuse) {
    if (const QString why = files::refusal(path); !why.isEmpty()) {
        refuse(why);
        return false;
    }
    if (!files::replacesFile(path)) return true;
    return QMessageBox::question(dialog, dialog->windowTitle(), replaceQuestion(shownName),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace velora
