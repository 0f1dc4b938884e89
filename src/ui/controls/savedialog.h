// The file dialog of the program's own files (a CSV, a plot): the toolkit's
// own dialog, not the desktop's, so the name it asks about overwriting is
// the one written; a name the program would not write (files::refusal) is
// refused with a warning before anything is asked.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velora {

struct SaveRequest {
    QString title;       // "Uložit data"
    QString filters;     // "Tabulka CSV (*.csv)", several joined by ";;"
    QString suggestion;  // the name offered: the previous choice
    QString what;        // for the warning: "data", "graf"
};

// The chosen name with the extension of the chosen filter added when it has
// none of the filters' extensions; empty when cancelled. `warn` shows a warning box.
QString askSaveName(QWidget* parent, const SaveRequest& request, const std::function<void(const QString&)>& warn);

// The warning box's text: "Data se nepodařilo uložit do souboru\n<name>\n\n<reason>".
QString saveFailedText(const QString& what, const QString& fileName, const QString& reason);

// Writes `bytes` through the program's safe replace; on failure the warning box. True when written.
bool saveBytes(const QString& fileName, const QByteArray& bytes, const QString& what,
               const std::function<void(const QString&)>& warn);

}  // namespace velora
