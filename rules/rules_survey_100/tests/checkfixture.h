#pragma once
// A survey project of one edition whose master set also knows a kind module's objects: kind
// folders and the survey-info records of the control-point, levelling, route and cadastral
// kinds, with the elements the data check reads. The SURVEY folder of the project holds
// SURVEY.XML, DOC and what the tests add.

#include <string>
#include <utility>
#include <vector>

#include "core/rules/checkresult.h"
#include "surveyfixture.h"

namespace brisco {
class IDataChecker;
}

namespace surveytest {

class CheckFixture : public SurveyFixture {
public:
    static constexpr unsigned RESULT_KIND = 6010;
    static std::string text(const brisco::CheckResult& result);

protected:
    // The guideline tag of the edition and its schema folder below schema/SURVEY.
    CheckFixture(std::string tag, std::string schemaFolder);

    void SetUp() override;
    void prepareUserMasters() override;

    // A location record numbered `number` (empty: no number) with the boundary values, west,
    // east, north and south, that are given.
    brisco::IPelna* area(const std::string& number, const std::vector<std::string>& boundaries = {});
    // A kind folder of the type below SURVEY, before DOC.
    brisco::IPelna* kindFolder(unsigned type, const std::string& name);
    // A survey-info record of the type in the folder, its elements set.
    brisco::IPelna* info(unsigned type, brisco::IPelna* folder,
                         const std::vector<std::pair<std::string, std::string>>& values);
    // A result-kind record (type RESULT_KIND) below the parent, its elements set.
    brisco::IPelna* resultKind(brisco::IPelna* parent, const std::vector<std::pair<std::string, std::string>>& values);
    brisco::IPelna* document(const std::string& name, const std::string& kind, bool delivered);
    void set(brisco::IPelna* record, const std::string& element, const std::string& value);
    // The management record's storage-folder names as the check wants them (2.00 on), with the
    // cadastral one when `cadastral`.
    void nameStorageFolders(brisco::IPelna* management, bool cadastral);

    // Every finding of a whole run as "content|message|item" (mark "×" checked), and the objects
    // that the run stopped at.
    std::vector<std::string> run(brisco::IDataChecker& checker, std::vector<brisco::IPelna*>* stops = nullptr);

    // The DOC folder below SURVEY.
    brisco::IPelna* docFolder();

    brisco::IPelna* folder = nullptr;

private:
    std::string m_tag;
    std::string m_schemaFolder;
};

}  // namespace surveytest
