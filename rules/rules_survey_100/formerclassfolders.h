#pragma once
// Class folder names of earlier class masters, which made a folder name of 9 characters where a
// medium takes 8 ("FUKUGEN_A"): a project file saved with them reads with the names of today
// ("FUKUGE_A").

#include <string>

class XcsXmlNode;

namespace rules_survey_100 {

// The name, or each "/"-separated part of a path, under today's class folder name.
std::string currentClassFolderName(const std::string& name);

// Every text below the section under today's class folder names.
void renameFormerClassFolders(XcsXmlNode& section);

}  // namespace rules_survey_100
