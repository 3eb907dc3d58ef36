#pragma once
// A medium of an older report guideline for the conversion tests: its REPORT folder with a
// REPORT.XML of version 1.00 or 2.00 and the files it names. Two report files with stored
// names REPORT03.PDF and REPORT07.PDF; the first has two original files in ORG and two
// "予備" values, the second none.

#include <filesystem>
#include <string>
#include <vector>

#include "core/rules/iimagereader.h"

namespace reporttest {

// A conversion list that deletes its section documents.
struct SectionList : brisco::IImageReader::ConvertList {
    SectionList() = default;
    SectionList(const SectionList&) = delete;
    SectionList& operator=(const SectionList&) = delete;
    ~SectionList();
};

enum class OlderVersion { V100, V200 };

struct OlderValue {
    std::size_t record;  // report file 0 or 1; original files 2 and 3 (of report file 0)
    const char* element;
    const char* value;
};

// Every value of the records, as a project of any newer version holds them.
extern const std::vector<OlderValue> kOlderValues;

// Writes the medium below `medium` ("REPORT/REPORT.XML" and its files, the XML in Shift-JIS);
// answers the path of REPORT.XML.
std::filesystem::path writeOlderMedium(const std::filesystem::path& medium, OlderVersion version);

}  // namespace reporttest
