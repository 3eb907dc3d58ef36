// The filter's reading of the survey class master: the classes of page 3, the sub-classes of
// page 4 and the result folders that page 7 offers for the current record.

#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/surveyoptionsheetsubjectfilter.h"
#include "addins/survwizard/wizardmasters.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace SurveyOp01 {

namespace {

using rules_survey_100::SurveyClassMasterOperator;

std::string regulationOf(const brisco::MasterData& entry)
{
    return paramOf(entry, SurveyClassMasterOperator::SVY_REGULATION);
}

std::string parentPathOf(const brisco::MasterData& entry)
{
    return paramOf(entry, SurveyClassMasterOperator::SVY_PARENTPATH);
}

}  // namespace

// Answers false when the class master can't be opened, leaving the model's class list as it was.
bool SurveyOptionSheetSubjectFilter::setKubun()
{
    auto classes = openSurveyClassMaster();
    if (!classes)
        return false;
    // The shipped class masters write their parent paths without the leading "/" ("SURVEY",
    // "SURVEY/CHIKEI/WORK"), so the classes are those below "SURVEY".
    std::vector<brisco::MasterData> entries;
    classes->getMasterData("SURVEY", SurveyClassMasterOperator::SVY_LEVEL_1, entries);
    m_model->setKubunMasterList(entries);
    return true;
}

// Fills the list with the sub-classes of the current class and answers their number, 0 also when
// the class master can't be opened.
int SurveyOptionSheetSubjectFilter::getSaikubunMasterDataList(std::vector<brisco::MasterData>& out)
{
    // The emptiness test below decides on the second query, so entries left by the caller must go
    // first.
    out.clear();
    auto classes = openSurveyClassMaster();
    if (!classes)
        return 0;
    const brisco::MasterData current = m_model->getCurrentKubunMasterData();
    // A class with parent path "SURVEY" and regulation "CHIKEI" gives "SURVEY/CHIKEI", and the
    // first query then looks in "SURVEY/CHIKEI/WORK".
    const std::string folder = parentPathOf(current) + "/" + regulationOf(current);
    classes->getMasterData(folder + "/WORK", SurveyClassMasterOperator::SVY_LEVEL_3, out);
    // The class masters of the survey base editions have no WORK folders: their sub-classes are
    // the level-3 items below the class's own folder.
    if (out.empty())
        classes->getMasterData(folder + "/", SurveyClassMasterOperator::SVY_LEVEL_3, out);
    return static_cast<int>(out.size());
}

bool SurveyOptionSheetSubjectFilter::setSaikubun()
{
    std::vector<brisco::MasterData> entries;
    getSaikubunMasterDataList(entries);
    // An empty result is stored too, so the sub-classes of a class chosen earlier don't stay on
    // offer.
    m_model->setSaiKubunMasterList(entries);
    return true;
}

bool SurveyOptionSheetSubjectFilter::IsOnlyWorkSaikubun()
{
    std::vector<brisco::MasterData> entries;
    // Having no sub-class counts the same as having one: in neither case is there a choice to
    // make.
    return getSaikubunMasterDataList(entries) <= 1;
}

// Gathers the level-4 folders for the current record in the order work, data, others, then hands
// the model the three parent paths and the folder list. If the class master can't be opened it
// answers false before either is set.
bool SurveyOptionSheetSubjectFilter::page7Active(veltro::CommandParameter*)
{
    brisco::IPelna* record = m_model->getCurrentInfoPelna();
    const brisco::MasterData kind = m_model->getCurrentKubunMasterData();
    const brisco::MasterData sub = m_model->getCurrentSaiKubunMasterData();
    const std::string regulation = regulationOf(kind);
    const std::string classPath = parentPathOf(kind) + "/" + regulation;
    const std::string others = classPath + "/OTHRS";
    const std::string subRegulation = regulationOf(sub);
    // A sub-class with regulation "01" gives "/WORK/01" here and "/DATA/01" for the result
    // folders.
    const std::string work = "/WORK/" + subRegulation;
    const std::string data = "/DATA/" + subRegulation;
    std::string first = m_model->getXMLSpecialData(record, rules_survey_100::FOLDER_PATH);
    std::string second = m_model->getXMLSpecialData(record, rules_survey_100::RESULT_FOLDER_PATH);
    auto classes = openSurveyClassMaster();
    if (!classes)
        return false;
    std::vector<brisco::MasterData> folders;
    classes->getMasterData(work, SurveyClassMasterOperator::SVY_LEVEL_4, folders);
    first = "/" + first;
    if (regulation == "CHIKEI") {
        // For this class the data folders all lie under the class's own DATA folder, so they are
        // narrowed to those carrying the same SVY_PELNAID as the chosen sub-class.
        std::vector<brisco::MasterData> dataFolders;
        classes->getMasterData(classPath + "/DATA", SurveyClassMasterOperator::SVY_LEVEL_4, dataFolders);
        const std::string own = paramOf(sub, SurveyClassMasterOperator::SVY_PELNAID);
        for (const brisco::MasterData& folder : dataFolders) {
            if (paramOf(folder, SurveyClassMasterOperator::SVY_PELNAID) == own)
                folders.push_back(folder);
        }
        // Replaces the result path read from the record, which this class does not use.
        second = classPath + "/DATA";
    } else if (!second.empty()) {
        // Other classes query data folders only when the record has a result path; without one,
        // second stays empty.
        classes->getMasterData(data, SurveyClassMasterOperator::SVY_LEVEL_4, folders);
        second = "/" + second;
    }
    classes->getMasterData(others, SurveyClassMasterOperator::SVY_LEVEL_4, folders);
    m_model->setParentFolder(first, second, others);
    m_model->setFolderNameList(folders);
    return true;
}

}  // namespace SurveyOp01
