#include "controls/fontfamily.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

namespace velora {

QString installedFamily(const QString& requested) {
    static QHash<QString, QString> resolved;
    if (requested.isEmpty()) return requested;
    if (const auto it = resolved.constFind(requested); it != resolved.constEnd()) return *it;
    // The list of installed families, not hasFamily(): that asks fontconfig
    // for the aliases of the name, a search of its own each time.
    static const QStringList installed = QFontDatabase::families();
    // Family names match in any case; QFont::substitutes() gives them in lower case.
    const auto installedAs = [](const QString& name) {
        for (const QString& f : installed)
            if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
        return QString();
    };
    QString family = installedAs(requested);
    // The substitutes the application names, in their order.
    for (const QString& s : QFont::substitutes(requested)) {
        if (!family.isEmpty()) break;
        family = installedAs(s);
    }
    // Any other name: the family the toolkit shows for it.
    if (family.isEmpty()) family = QFontInfo(QFont(requested)).family();
    if (family.isEmpty()) family = requested;
    resolved.insert(requested, family);
    return family;
}

}  // namespace velora
