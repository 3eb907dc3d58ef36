/*
 * Copies files and tests for them through Win32 calls; a folder counts as existing too, since only
 * its attributes are queried.
 */
#include "rules/rules_index_100/filecopy.h"

#include "platform/win/files.h"

namespace rules_index_100 {

bool copyWritable(const std::string& source, const std::string& target)
{
    if (!CopyFile(source.c_str(), target.c_str(), FALSE))
        return false;
    SetFileAttributes(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    return true;
}

bool fileExists(const std::string& path)
{
    return GetFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace rules_index_100
