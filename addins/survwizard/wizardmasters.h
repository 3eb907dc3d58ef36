#pragma once
// What the wizard's classes share: the masters it reads (the survey class master 101 and the
// wizard's text master 302), the XML data of a record and the direct children of a tree node.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/masterdata.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace veltro {
class CommandParameter;
}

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
// Hands each control text of the wizard master for the guideline (its "文字列" rows) to `show`
// with the control's id; false when the master does not read.
bool forEachControlText(const std::string& specTag, const std::function<void(int control, const std::string& text)>& show);
// The value of a master column as text.
std::string paramOf(const brisco::MasterData& entry, const char* name);
int numberOf(const brisco::MasterData& entry, const char* name);
// The record's XML data; null for an object without that role.
brisco::PelnaXmlData* xmlDataOf(brisco::IPelna* object);
brisco::TreeNode* mainNodeOf(brisco::IPelna* object);
std::vector<brisco::TreeNode*> childNodesOf(brisco::TreeNode* node);
unsigned typeOf(brisco::IPelna* object);
// The object of an id in the active product; null for none. Throws brisco::PelnaCoreException
// without object manager.
brisco::IPelna* objectWithId(unsigned id);
// The first value of a bag's parameter (text, int, object id) or its first target id; "", -1
// or 0 when the bag has none.
std::string bagText(veltro::CommandParameter* bag, const char* key);
int bagInt(veltro::CommandParameter* bag, const char* key);
unsigned bagObjectId(veltro::CommandParameter* bag, const char* key = "ObjectID");
unsigned bagTarget(veltro::CommandParameter* bag);
// The element of a record's schema (`found` false when the record has no schema to ask).
brisco::MasterData schemaElementOf(brisco::IPelna* object, const std::string& element, bool& found);
// The element of a record that carries a special code of its schema, and its value; "" when the
// record has no XML data or its schema does not read.
std::string specialElementOf(brisco::IPelna* object, unsigned code);
std::string specialDataOf(brisco::IPelna* object, unsigned code);
// A message of the wizard library's string table, "" when it has none.
std::string wizardMessage(unsigned id);

}  // namespace SurveyOp01
