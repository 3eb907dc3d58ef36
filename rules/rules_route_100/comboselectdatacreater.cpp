/*
 * Fills two choice lists of a subdivision entry from the survey class master. The class list is
 * for an entry without a WORK path and the DATA folder list needs one, so an entry gets only one
 * of them at a time. Both return 0 when there is nothing to offer.
 */
#include "rules/rules_route_100/comboselectdatacreater.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/runtime/ipelna.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_route_100/routetypes.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/topotree.h"

namespace rules_route_100 {

using brisco::IPelna;
using brisco::SelectListItem;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

unsigned ComboSelectDataCreater::setComboSaikubun(IPelna* subFolder, std::string element, std::list<SelectListItem>& out)
{
    if (!DesignCommonFunction::getXMLSpecialData(subFolder, rules_survey_100::FOLDER_PATH).empty())
        return 0;
    std::unique_ptr<SurveyClassMasterOperator> classes = openClasses();
    if (!classes)
        return 0;
    std::vector<brisco::MasterData> items;
    classes->getMasterData(rules_topo_100::folderPathOf(DesignCommonFunction::getFolderPelna(subFolder, KIND.work)),
                           SurveyClassMasterOperator::SVY_LEVEL_3, items);
    if (items.size() == 1)
        return rules_topo_100::ComboSelectDataCreater::setComboSaikubun(subFolder, element, out);
    // Each class names its folder type, so any number of classes is offered.
    for (const brisco::MasterData& item : items) {
        const unsigned type =
            static_cast<unsigned>(std::atoi(item.getParam(SurveyClassMasterOperator::SVY_PELNAID).toString().c_str()));
        // A class whose highest number among the siblings is above 35 is left out, 35 itself still
        // being offered; the other classes stay in the list.
        if (DesignCommonFunction::getSiblingMaxRelate(subFolder, type) > 35)
            continue;
        // The added "?" is the place that getQuestionReplace fills from the sibling number, so the
        // choice is the class name followed by its mark.
        const std::string text = classes->getQuestionReplace(
            item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() + "?", getSiblingNumberRelateEx(subFolder, type),
            true);
        out.push_back({text, text});
    }
    return static_cast<unsigned>(out.size());
}

unsigned ComboSelectDataCreater::setComboDataFolder(IPelna* subFolder, std::string, std::list<SelectListItem>& out,
                                                   unsigned folderType)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = openClasses();
    if (!classes)
        return 0;
    const std::string work = DesignCommonFunction::getXMLSpecialData(subFolder, rules_survey_100::FOLDER_PATH);
    const std::size_t slash = work.rfind('/');
    if (slash == std::string::npos)
        return 0;
    // The part taken from the WORK path keeps its slash: ".../WORK/X_A" gives "/X_A", which is set
    // behind the DATA folder's path. The offered value drops the leading slash.
    const std::string path =
        rules_topo_100::folderPathOf(DesignCommonFunction::getFolderPelna(subFolder, folderType)) + work.substr(slash);
    out.push_back({path.substr(1), path.substr(1)});
    // The empty value is the choice that clears the path.
    out.push_back({"", "設定無し"});
    return static_cast<unsigned>(out.size());
}

}  // namespace rules_route_100
