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
    QString family = requested;
    if (!QFontDatabase::hasFamily(requested)) {
        const QString shown = QFontInfo(QFont(requested)).family();
        if (!shown.isEmpty()) family = shown;
    }
    resolved.insert(requested, family);
    return family;
}

}  // namespace velora
