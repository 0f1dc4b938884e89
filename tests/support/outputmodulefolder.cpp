// Programs of the build tree that are not beside the module find it where it was built.
#include "output/outputmodule.h"

namespace {

const bool folderSet = [] {
    velora::setOutputModuleFolder(QStringLiteral(VELORA_OUTPUT_MODULE_DIR));
    return true;
}();

}  // namespace
