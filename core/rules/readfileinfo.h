#pragma once
// The files of a delivery image being read back, and what one guideline reads of it.

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>

namespace brisco {

struct READFILE_INFO {
    std::string path;
    // Seconds since 1970-01-01 UTC.
    std::int32_t time = 0;
    std::int32_t size = 0;
    unsigned mediaNum = 0;
    // Set when an object of the project took its medium number from this file.
    bool taken = false;
};

// Upper-case path relative to the medium folder to the file's information.
using ReadFileMap = std::map<std::string, READFILE_INFO*>;

struct READIMAGE_INFO {
    // Modes 2 and 4 read the project-file form of a guideline.
    unsigned mode = 0;
    // The management file of each guideline folder type.
    std::list<std::pair<unsigned, std::string>> files;
    bool flag = false;
};

} // namespace brisco
