// The exchange entries of a read: for each survey-info record whose folders now stand under
// another name than the section gave, the old and the new name go into the project-file master,
// where the kind modules look them up by their kind folder to rename the folders of their data.

#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_survey_100/assistfilereader.h"
#include "rules/rules_survey_100/surveyedition.h"

namespace rules_survey_100 {

using brisco::CommonMasterOperator;

namespace {

const char* const EXCHANGE_TARGET = "TEMPSURVEY";
constexpr std::size_t NAME = 3;
constexpr std::size_t SUB_FOLDER = 2;
constexpr std::size_t KIND_FOLDER = 1;

// The pieces of a path at "/"; a path of fewer than three pieces names no kind folder,
// sub-folder and name, and gives none.
std::vector<std::string> piecesOf(const std::string& path)
{
    std::vector<std::string> pieces;
    AssistFileReader::tokenizer(path, "/", pieces);
    const std::size_t real = pieces.size() < 4 && !pieces.empty() ? pieces.size() - 1 : pieces.size();
    if (real < 3)
        pieces.clear();
    return pieces;
}

std::string lastByte(const std::string& text)
{
    return text.empty() ? text : text.substr(text.size() - 1);
}

}  // namespace

bool AssistFileReader::createTempSurveyExchangeFile()
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::IMaster* projectFile = masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_ASSISTFILE});
    if (!projectFile)
        return false;
    CommonMasterOperator master(projectFile, true);
    if (!master.initData())
        return false;
    const SurveyEdition& ed = edition();
    if (ed.twoHundredScheme) {
        for (unsigned i = master.getCount(); i >= 1; --i) {
            if (master.indexOf(i).getParam(CommonMasterOperator::PRT_TARGET).toString() == EXCHANGE_TARGET)
                master.removeData(i);
        }
    }
    for (const auto& [key, record] : m_recordFolders) {
        const std::string recordPath = record->getData(ed.recordPathElement);
        const std::string resultPath = record->getData(ed.resultPathElement);
        if (key == recordPath)
            continue;
        const std::vector<std::string> k = piecesOf(key);
        const std::vector<std::string> e = piecesOf(recordPath);
        const std::vector<std::string> c = piecesOf(resultPath);
        if (!k.empty() && !e.empty())
            appendCommonMaster(master, k[NAME], e[NAME], e[SUB_FOLDER], e[KIND_FOLDER]);
        if (resultPath.empty() || k.empty() || c.empty())
            continue;
        // A results path ending at the sub-folder carries only the subdivision's letter.
        if (c[NAME] == "@") {
            if (!e.empty())
                appendCommonMaster(master, lastByte(k[NAME]), lastByte(e[NAME]), c[SUB_FOLDER], c[KIND_FOLDER]);
        } else {
            appendCommonMaster(master, k[NAME], c[NAME], c[SUB_FOLDER], c[KIND_FOLDER]);
        }
    }
    return true;
}

bool AssistFileReader::appendCommonMaster(CommonMasterOperator& master, std::string first, std::string second,
                                          std::string display, std::string condition)
{
    brisco::MasterData entry = master.appendData();
    if (entry.isNull())
        return false;
    entry.setParam(CommonMasterOperator::PRT_TARGET, brisco::MasterItem(EXCHANGE_TARGET));
    entry.setParam(CommonMasterOperator::PRT_DATA, brisco::MasterItem(first));
    entry.appendParam(CommonMasterOperator::PRT_DATA, brisco::MasterItem(second));
    entry.setParam(CommonMasterOperator::PRT_DISP, brisco::MasterItem(display));
    entry.setParam(CommonMasterOperator::PRT_CONDITION, brisco::MasterItem(condition));
    return true;
}

}  // namespace rules_survey_100
