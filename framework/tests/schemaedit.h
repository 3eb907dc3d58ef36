#pragma once
// Changes to the staged schema masters of the REPORT guideline, made before
// the core reads them.

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "testreset/testshared.h"

namespace regtest {

// Replaces the first match of `pattern` in every version's schema master.
inline void editSchemaMasters(const std::filesystem::path& user, const std::string& pattern, const std::string& with)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(user / "schema/REPORT")) {
        if (entry.path().filename() != "SCHEMAMST.XML")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        in.close();
        const std::string& changed =
            pelnatest::replacedOnce(text.str(), pattern, with, std::regex_constants::format_first_only);
        std::ofstream(entry.path(), std::ios::binary) << changed;
    }
}

// Sets one field of the item named `item` in every version's schema master;
// an empty field (`<書式/>`) is filled the same way.
inline void setSchemaField(const std::filesystem::path& user, const std::string& item, const std::string& field,
                           const std::string& value)
{
    const std::string pattern("(<項目名>" + item + "</項目名>(?:(?!</項目>)[\\s\\S])*?<" + field + ")(?:>[^<]*</" +
                              field + ">|/>)");
    editSchemaMasters(user, pattern, "$1>" + value + "</" + field + ">");
}

// Gives the first item named `item` another name.
inline void renameSchemaItem(const std::filesystem::path& user, const std::string& item, const std::string& name)
{
    editSchemaMasters(user, "<項目名>" + item + "</項目名>", "<項目名>" + name + "</項目名>");
}

}  // namespace regtest
