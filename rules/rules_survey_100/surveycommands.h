#pragma once
// Commands that the survey operators run inside the command already running; their undo records
// join that command, so one undo takes back the outer command and these together.

#include <string>

namespace brisco {
class IPelna;
}

namespace rules_survey_100 {

// Sets one element of the target's record through the XML update command; `asItIs` has the
// guideline's edit follow-up take the value as it stands, as it takes an undo's. Raises
// PelnaCoreException when the command utilities are missing.
bool updateXmlInProcess(brisco::IPelna* target, const std::string& element, const std::string& data,
                        bool asItIs = false);
// Removes the target from the tree through the file-remove command.
bool removeFileInProcess(brisco::IPelna* target);

}  // namespace rules_survey_100
