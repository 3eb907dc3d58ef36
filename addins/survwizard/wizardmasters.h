#pragma once
// What the wizard's classes share: the masters it reads (the survey class master 101 and the
// wizard's text master 302), the XML data of a record and the direct children of a tree node.

#include <memory>
#include <string>
#include <vector>

#include "core/masters/masterdata.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace rules_survey_100 {
class SurveyClassMasterOperator;
}

namespace SurveyOp01 {

// The survey class master of the active product ready for reading; null when it has no file or
// does not read. Throws brisco::PelnaCoreException without common-master manager.
std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> openSurveyClassMaster();
// The entries of the active product's common master `type` with the target and condition (an
// empty condition takes every entry of the target); false when the master does not read.
bool commonMasterEntries(unsigned type, const std::string& target, const std::string& condition,
                         std::vector<brisco::MasterData>& out, bool lock = false);
// The value of a master column as text.
std::string paramOf(const brisco::MasterData& entry, const char* name);
int numberOf(const brisco::MasterData& entry, const char* name);
// The record's XML data; null for an object without that role.
brisco::PelnaXmlData* xmlDataOf(brisco::IPelna* object);
brisco::TreeNode* mainNodeOf(brisco::IPelna* object);
std::vector<brisco::TreeNode*> childNodesOf(brisco::TreeNode* node);
unsigned typeOf(brisco::IPelna* object);
// A message of the wizard library's string table, "" when it has none.
std::string wizardMessage(unsigned id);

}  // namespace SurveyOp01
