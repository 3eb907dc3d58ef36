#pragma once
// Path and file helpers shared by every library of the system.

#include <cstdint>
#include <string>

namespace brisco {

class FileInfoGetter {
public:
    // Modification time in seconds since 1970 UTC; -1 when the file does not exist.
    static long getUpdateTime(const std::string& path);
    // Size in bytes; raises PelnaCoreException (61232) when the file is missing.
    static std::int64_t getFileSize(const std::string& path);
    // Name with extension, without folder.
    static std::string getName(const std::string& path);
    // Name without folder and extension.
    static std::string getFileName(const std::string& path);
    // Text after the last full stop of the whole path; empty when there is none.
    static std::string getExt(const std::string& path);
    // Folder of the path without its trailing separator.
    static std::string getParentPath(const std::string& path);

protected:
    static std::string createErrorMessage(unsigned kind);
};

}  // namespace brisco
