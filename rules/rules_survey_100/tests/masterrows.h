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
// Inserts the text before the first occurrence of `mark` in the file.
void insertBefore(const std::filesystem::path& file, const std::string& mark, const std::string& text);
// Takes the rows of the section out of the schema master (a kind module's shipped rows, which the
// test's own rows stand in for).
void removeSection(const std::filesystem::path& file, unsigned section);

}  // namespace surveytest
