#pragma once
#include <string>

namespace brisco { class IPelna; }

namespace veltro {

// The name, size, update time and path of a registered file, as texts.
class FileInfo {
public:
    FileInfo() = default;
    FileInfo(const FileInfo&) = default;
    FileInfo& operator=(const FileInfo&) = default;

    virtual bool makeFileInfo(brisco::IPelna* object);

    std::string fileName;
    std::string size;        // "%d KB", rounded up
    std::string updateTime;  // "%u/%2.2u/%2.2u %u:%2.2u"
    std::string path;
};

}  // namespace veltro
