#pragma once
// The survey class master of the active product, read through its operator for one use.

#include <memory>
#include <optional>
#include <string>

#include "rules/rules_survey_100/surveyclassmasteroperator.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace rules_survey_100 {

// The folder's tree path in the form of the class master's parent paths ("SURVEY/DOC", without
// the tree's leading "/"); empty for an object that is no folder.
std::string classPathOf(brisco::IPelna* folder);

// The operator over common master 101 after a successful initData(); null when the master has
// no entries. Raises PelnaCoreException without common-master manager or without the master.
std::unique_ptr<SurveyClassMasterOperator> openClassMaster();

// The regulation (the delivery-name pattern, "W1?###") of the first level-4 class named
// `className` below a parent path that holds `pathPart`, in `pattern`; none where the master has no
// such class. False when the master has no entries; raises as openClassMaster does. Kept for the
// master's revision, as every result file of a check or an image asks for its result's pattern.
bool resultPatternOf(const std::string& pathPart, const std::string& className, std::optional<std::string>& pattern);

// Whether a level-4 class of the folder path ("/SURVEY/KITEN/OTHRS") of that name numbers its
// results: its regulation holds a "?".
bool isNumberedClass(SurveyClassMasterOperator& classes, const std::string& folderPath, const std::string& className);

// The record of the folder's first virtual child of the name; null when the name is a numbered
// class of the folder path (its results are told apart by more than the name), when the folder
// has no virtual child of the name, or when the class master has no entries.
brisco::PelnaXmlData* unnumberedRecordNamed(brisco::IPelna* folder, const std::string& folderPath, const std::string& name);

}  // namespace rules_survey_100
