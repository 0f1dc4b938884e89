// Finding and loading one of the program's modules (a shared library it
// loads on first use): beside the program in the build tree, where it is
// installed relative to the program, or in a further folder (the build tree,
// for tests and benchmarks run from elsewhere). A loaded module is never
// unloaded: what it made may outlive any owner.
#pragma once

#include <QString>
#include <QStringList>

namespace velora {

struct LoadedModule {
    QFunctionPointer entry = nullptr;  // the resolved entry point, null when none was found
    QStringList tried;                 // the paths looked at
    QStringList errors;                // why each existing file could not serve
};

// `fileName` is the module's file name, `installed` its path relative to the
// program's folder when installed ("/../lib/velora/modules/NAME", one literal,
// so the install test finds it in the program), `symbol` its entry point.
LoadedModule loadModule(const QString& fileName, const QString& installed, const QString& extraFolder,
                        const char* symbol);

}  // namespace velora
