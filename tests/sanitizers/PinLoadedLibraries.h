// Keeps every library loaded so far in the process until it ends, for the leak check.
#pragma once

#include <dlfcn.h>
#include <link.h>

namespace longhaul_test {

// The GL libraries load their driver with the first context and unload it when the display
// closes; the leak checker then sees the driver's own bookkeeping as lost memory it cannot
// name (so tests/sanitizers/lsan.supp cannot match it), or trips over the thread storage of a
// library that is gone. Call once the context exists.
inline void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (*info->dlpi_name != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace longhaul_test
