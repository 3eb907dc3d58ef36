#pragma once
// The conversion of subdivisions that the survey module leaves in the project-file master (common
// master 11, "TEMPSURVEY" with the kind folder's name) when it reads a SURVEY section written under another class
// master: the kind's readers rename the subdivision folders and file names of their records by it.

#include <string>
#include <vector>

class XcsXmlNode;

namespace rules_topo_100 {

struct Conversion {
    std::string resultClass;
    std::string from;
    std::string to;
};

// The entries of the kind folder of that name in master order, taken out of the master in memory;
// false when the master cannot be read.
bool takeConversions(const std::string& kindName, std::vector<Conversion>& out);
// Renames the record by the first entry of its result class folder and subdivision (the third
// character of its first file name when it names no subdivision folder); OTHRS records stay.
// `information` renames the subdivision information too. Raises std::out_of_range for a file name
// too short for the character read or replaced, or an entry without new name.
void exchangeRecord(const XcsXmlNode& record, const std::vector<Conversion>& conversions, bool information);

}  // namespace rules_topo_100
