#pragma once
// The log entries that the section readers of the boring guidelines and their sub-folders write
// while they read or import a project file's section: a file met again, a value overwritten, the
// guideline standard set back to the edition's.

#include <initializer_list>
#include <string>

namespace brisco {
class PelnaXmlData;
}

namespace rules_boring_100::sectionlog {

// A text of the framework's string resources.
std::string frameworkText(unsigned id);
// An information entry of the log window.
void logInformation(const std::string& title, const std::string& content, const std::string& remarks = {});
// The file of `path` was registered already.
void logAlreadyRegistered(const std::string& path);
// The element's value of the record was overwritten; nothing for an element carrying one of the
// `quiet` special codes.
void logOverwritten(brisco::PelnaXmlData* data, const std::string& element, std::initializer_list<const char*> quiet);
// Keeps the record's "適用要領基準" when its edition accepts it, else sets it to the edition's
// default with a warning in the log; nothing when the edition has no such item.
void setGuidelineStandard(brisco::PelnaXmlData& record);

}  // namespace rules_boring_100::sectionlog
