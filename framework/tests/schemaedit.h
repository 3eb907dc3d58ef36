#pragma once
// Changes to the staged schema masters of the REPORT guideline, made before
// the core reads them.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

namespace regtest {

// The text that `edit` (named by `name`) makes of `text`. The masters are put back before each
// case, so a case's edit of a file gives the same text every time: it is made once a process,
// as the patterns are slow to run over whole files.
template <class Edit>
const std::string& editedOnce(const std::string& name, const std::string& text, Edit edit)
{
    static std::map<std::pair<std::string, std::string>, std::string> made;
    auto key = std::make_pair(name, text);
    auto found = made.find(key);
    if (found == made.end())
        found = made.emplace(std::move(key), edit(text)).first;
    return found->second;
}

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
        const std::string& changed = editedOnce(pattern + '\n' + with, text.str(), [&](const std::string& before) {
            return std::regex_replace(before, std::regex(pattern), with, std::regex_constants::format_first_only);
        });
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
