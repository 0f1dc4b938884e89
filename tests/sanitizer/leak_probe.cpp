// Leaves memory unfreed at exit, for LeakSanitizer to judge: allocated
// inside the D-Bus client library (which the sanitizer builds are told to
// ignore), or with "own" by this program itself (which must be reported).
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void* volatile kept = nullptr;

// The block is dropped here, so no live pointer to it is left at exit.
[[gnu::noinline]] void drop(void* block) {
    kept = block;
    kept = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "own") == 0) {
        drop(std::malloc(64));
        return 0;
    }
    // Loaded at run time as Qt loads it; kept open so the report can name it.
    void* lib = dlopen("libdbus-1.so.3", RTLD_NOW);
    if (!lib) {
        std::fprintf(stderr, "cannot load the D-Bus library: %s\n", dlerror());
        return 2;
    }
    // A message that is never unreferenced: its blocks are allocated deep
    // inside the library, as the connection buffers Qt leaves behind are.
    using NewSignal = void* (*)(const char*, const char*, const char*);
    auto newSignal = reinterpret_cast<NewSignal>(dlsym(lib, "dbus_message_new_signal"));
    if (!newSignal) {
        std::fprintf(stderr, "no dbus_message_new_signal in the D-Bus library\n");
        return 2;
    }
    drop(newSignal("/org/example/velora", "org.example.velora", "Probe"));
    return 0;
}
