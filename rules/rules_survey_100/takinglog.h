#pragma once
// What the survey sections' readers share while they take a project file's section into an open
// project (an import): the modes the import hands them and the log-tab entries they leave.

#include <string>

namespace brisco {
class PelnaXmlData;
}

namespace rules_survey_100 {

// "上書きしない": what the project holds stays, and a document or file met again ends the reading.
inline constexpr int TAKE_NO_OVERWRITE = 1;
// "空欄の項目のみ取込む": the section is read without overwriting.
inline constexpr int TAKE_EMPTY_ONLY = 2;

// The file of `path` is registered in the project already (an entry titled as the registration).
void logRegisteredTwice(const std::string& path);
// The element of the record was overwritten; the record is named by its management file's XML
// name, or by its name element. Nothing for a record without schema.
void logOverwritten(brisco::PelnaXmlData* record, const std::string& element);

}  // namespace rules_survey_100
