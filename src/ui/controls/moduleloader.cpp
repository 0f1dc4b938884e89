#include "controls/moduleloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QList>

#include <memory>

namespace velora {

namespace {

// The libraries loaded, kept for the life of the process and never unloaded
// (not destroyed at exit either: what the modules made may outlive it).
QList<QLibrary*>& loadedLibraries() {
    static auto* libraries = new QList<QLibrary*>;
    return *libraries;
}

}  // namespace

LoadedModule loadModule(const QString& fileName, const QString& installed, const QString& extraFolder,
                        const char* symbol) {
    const QString appDir = QCoreApplication::applicationDirPath();
    LoadedModule out;
    out.tried = {
        // The build tree: the module next to the program.
        appDir + QLatin1Char('/') + fileName,
        // Installed: its own folder under the library folder.
        QDir::cleanPath(appDir + installed),
    };
    if (!extraFolder.isEmpty()) out.tried << extraFolder + QLatin1Char('/') + fileName;
    for (const QString& path : out.tried) {
        if (!QFileInfo::exists(path)) continue;
        auto lib = std::make_unique<QLibrary>(path);
        if (QFunctionPointer f = lib->resolve(symbol)) {
            loadedLibraries().append(lib.release());
            out.entry = f;
            return out;
        }
        out.errors << lib->errorString();
    }
    return out;
}

}  // namespace velora
