// The registry loading a hive file of the installation or of the user (the
// first byte of the input picks which), the classes hive merged with the
// system's MIME types, and every key and value of it read back through the
// registry calls.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzzfolder.h"
#include "platform/win/error.h"
#include "platform/win/registry.h"
#include "fuzz/fuzzreached.h"

namespace {

// Reads every value and sub-key below the key, at most a few levels down.
void walk(HKEY key, int depth)
{
    DWORD subKeys = 0;
    DWORD values = 0;
    DWORD longestKey = 0;
    DWORD longestName = 0;
    DWORD longestValue = 0;
    if (RegQueryInfoKey(key, nullptr, nullptr, nullptr, &subKeys, &longestKey, nullptr, &values, &longestName,
                        &longestValue, nullptr, nullptr) != ERROR_SUCCESS)
        return;
    std::vector<char> name(longestName + 1);
    std::vector<BYTE> data(longestValue + 1);
    for (DWORD i = 0; i < values; ++i) {
        DWORD nameSize = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = 0;
        if (RegEnumValue(key, i, name.data(), &nameSize, nullptr, &type, data.data(), &dataSize) != ERROR_SUCCESS)
            std::abort();
        dataSize = static_cast<DWORD>(data.size());
        if (RegQueryValueEx(key, name.data(), nullptr, &type, data.data(), &dataSize) != ERROR_SUCCESS)
            std::abort();
    }
    if (depth == 4)
        return;
    std::vector<char> subName(longestKey + 1);
    for (DWORD i = 0; i < subKeys && i < 64; ++i) {
        DWORD size = static_cast<DWORD>(subName.size());
        if (RegEnumKeyEx(key, i, subName.data(), &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            std::abort();
        HKEY sub = nullptr;
        if (RegOpenKeyEx(key, subName.data(), 0, KEY_READ, &sub) != ERROR_SUCCESS)
            std::abort();
        walk(sub, depth + 1);
        RegCloseKey(sub);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzzReaderRan();
    static const FuzzFolder folder;
    static const bool placed = [] {
        ::setenv("XDG_CONFIG_HOME", folder.file("config").c_str(), 1);
        pelna::setInstallationFolder(folder.path());
        return true;
    }();
    (void)placed;
    struct Hive {
        const char* file;
        HKEY root;
    };
    static const Hive hives[] = {{"registry/classes.reg", HKEY_CLASSES_ROOT},
                                 {"registry/machine.reg", HKEY_LOCAL_MACHINE},
                                 {"config/PELNA/user.reg", HKEY_CURRENT_USER}};
    const Hive& hive = hives[data[0] % std::size(hives)];
    folder.clear();
    folder.write(hive.file, data + 1, size - 1);
    pelna::reloadRegistry();
    walk(hive.root, 0);
    std::string type;
    pelna::readRegistryText(HKEY_CLASSES_ROOT, ".pdf", "Content Type", type);
    pelna::reloadRegistry();
    return 0;
}
