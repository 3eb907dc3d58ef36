#pragma once
// Subdivision names of result entries written under an older class master: the SURVEY reader
// leaves "TEMPSURVEY" rows in the project-file master (result folder, subdivision as delivered,
// subdivision to use); the kind readers apply them to the entries and remove the rows they read.

#include <string>

class XcsXmlNodeList;

namespace surveykind {

struct KindModel;

// Takes the kind's rows and rewrites the entries' subdivision folder and the subdivision letter
// of their file names (and of their subdivision information with `withInfo`); with
// `firstRowOnly` only the first row that matches an entry applies; with `othrsByClass` an OTHRS
// result is converted as the WORK class its result name belongs to, else it stays as delivered.
// False when the master cannot be prepared.
bool exchangeEntries(const KindModel& kind, XcsXmlNodeList& entries, bool withInfo, bool firstRowOnly,
                     bool othrsByClass);
// The same for the kind folder of that name, for the kinds that name no model.
bool exchangeEntries(const std::string& kindFolder, XcsXmlNodeList& entries, bool withInfo, bool firstRowOnly,
                     bool othrsByClass);

}  // namespace surveykind
