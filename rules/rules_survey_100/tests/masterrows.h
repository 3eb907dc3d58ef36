#pragma once
// Entries that a survey kind module's master set adds, written as text into a test's copy of
// the master set: object types of STRUCT.XML and schema rows of SCHEMAMST.XML.

#include <filesystem>
#include <string>

namespace surveytest {

// An object type below `parent`; a schema section of its own type when `section` is not 0.
// `created` types are made with every new project.
std::string structEntry(unsigned type, unsigned roles, const std::string& name, unsigned section,
                        unsigned parent = 6000, bool created = false);
// A schema row: the record's root when `parent` is empty, else a text element below it.
std::string schemaRow(const std::string& name, const std::string& parent, unsigned section, unsigned special);
// Takes the shipped rows of the cadastral survey-info record out of a SURVEY schema master, so that
// a fixture's own rows of that section stand alone.
void removeShippedCadastralRows(const std::filesystem::path& schema);
// Inserts the text before the first occurrence of `mark` in the file.
void insertBefore(const std::filesystem::path& file, const std::string& mark, const std::string& text);

}  // namespace surveytest
