#include "controls/savedialog.h"

#include "controls/overwrite.h"
#include "safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QRegularExpression>

namespace velora {

namespace {

// The extensions a filter names: "Obrázek SVG (*.svg)" → {"svg"}.
QStringList extensionsOf(const QString& filter) {
    QStringList out;
    static const QRegularExpression ext(QStringLiteral(R"(\*\.([A-Za-z0-9]+))"));
    for (auto it = ext.globalMatch(filter); it.hasNext();) out << it.next().captured(1).toLower();
    return out;
}

QString withExtension(const QString& name, const QString& chosenFilter, const QString& filters) {
    QStringList known;
    for (const QString& f : filters.split(QStringLiteral(";;"))) known << extensionsOf(f);
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (known.contains(suffix)) return name;
    const QStringList own = extensionsOf(chosenFilter);
    return own.isEmpty() ? name : name + QLatin1Char('.') + own.first();
}

class CheckedSaveDialog : public QFileDialog {
public:
    CheckedSaveDialog(QWidget* parent, const SaveRequest& r, std::function<void(const QString&)> warn)
        : QFileDialog(parent, r.title), request_(r), warn_(std::move(warn)) {
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    void accept() override {
        const QStringList files = selectedFiles();
        chosen_.clear();
        if (files.size() == 1 && !files[0].isEmpty()) {
            const QString name = withExtension(files[0], selectedNameFilter(), request_.filters);
            if (!mayWrite(this, name, QFileInfo(name).fileName(),
                          [&](const QString& why) { warn_(saveFailedText(request_.what, name, why)); }))
                return;
            chosen_ = name;
        }
        QFileDialog::accept();
    }

    // The name checked, asked about and written, extension added.
    const QString& chosen() const { return chosen_; }

private:
    QString chosen_;
    SaveRequest request_;
    std::function<void(const QString&)> warn_;
};

}  // namespace

QString saveFailedText(const QString& what, const QString& fileName, const QString& reason) {
    QString subject = what;
    if (!subject.isEmpty()) subject[0] = subject[0].toUpper();
    return QStringLiteral("%1 se nepodařilo uložit do souboru\n%2\n\n%3")
        .arg(subject, QDir::toNativeSeparators(fileName), reason);
}

QString askSaveName(QWidget* parent, const SaveRequest& r, const std::function<void(const QString&)>& warn) {
    CheckedSaveDialog d(parent, r, warn);
    d.setObjectName(QStringLiteral("dlgUlozit"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilters(r.filters.split(QStringLiteral(";;")));
    if (!r.suggestion.isEmpty()) d.selectFile(r.suggestion);
    if (d.exec() != QDialog::Accepted) return {};
    return d.chosen();
}

bool saveBytes(const QString& fileName, const QByteArray& bytes, const QString& what,
               const std::function<void(const QString&)>& warn) {
    const QString reason = bytes.isEmpty() ? QStringLiteral("Soubor se nepodařilo vytvořit.")
                                           : files::replace(fileName, bytes);
    if (reason.isEmpty()) return true;
    warn(saveFailedText(what, fileName, reason));
    return false;
}

}  // namespace velora
