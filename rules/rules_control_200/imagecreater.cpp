/*
 * Decides which control-point folders and files go onto the image and what a further medium begins
 * with. createImageList leaves the list as it is when the kind has no result file and otherwise
 * hands over to the shared creater, while placed answers for single nodes. When results run on to
 * a new medium, openResultMedium lists the path again, asking guidelineFolder for its upper end.
 * That search reads the masters of the active product, and the folder it yields is where the
 * survey files are then looked for.
 */
#include "rules/rules_control_200/imagecreater.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_control_200 {

using brisco::IPelna;

namespace {

constexpr unsigned SURVEY_FOLDER_TYPE = 6000;
constexpr unsigned SURVEY_XML_TYPE = 6001;
constexpr unsigned SURVEY_DTD_TYPE = 6002;
constexpr brisco::IMAGETYPE CONTROL200_OBJECT = 2;

}  // namespace

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    // Having no result file is a success with nothing added; only an exception from the test
    // counts as failure. The shared call stands outside the try, so its own exceptions reach the
    // caller.
    try {
        if (!hasSeikaFile(getBaseNode()))
            return true;
    } catch (...) {
        return false;
    }
    return surveykind::ImageCreater::createImageList(objects);
}

bool ImageCreater::placed(brisco::TreeNode* node, unsigned type, bool results)
{
    // The kind folder and its three main folders need a result file below them. Management and
    // result files pass without a test, other sub-folders follow the shared rule, and an unlisted
    // type is refused.
    const surveykind::KindModel& model = kind();
    if (type == model.kindFolder || type == model.work.folder || type == model.data.folder ||
        type == model.othrs.folder)
        return hasSeikaFile(node);
    if (type == model.managementFile || type == model.managementDtd || model.isResultFile(type))
        return true;
    if (model.isSubFolder(type))
        return surveykind::ImageCreater::placed(node, type, results);
    return false;
}

bool ImageCreater::othrsNeedsMark() const
{
    return false;
}

IPelna* ImageCreater::guidelineFolder(bool& found)
{
    // found stays false when a master cannot be had or initialised, which tells that failure from
    // a search that ran.
    found = false;
    const unsigned product = brisco::CoreMain::getActiveProductID();
    brisco::CommonMasterManager* masters = brisco::CoreMain::getCommonMasterManager(product);
    if (!masters)
        return nullptr;
    brisco::PelnaTypeMasterOperator types(masters->getMaster({product, brisco::MT_PELNATYPE}), false);
    brisco::SpecDefMasterOperator specs(masters->getMaster({product, brisco::MT_SPECDEF}), false);
    if (!types.initData() || !specs.initData())
        return nullptr;
    brisco::TreeNode* root = surveykind::managerOf<brisco::HierarchyManager>()->getRoot();
    found = true;
    // Climbs from the survey folder through its parents until type 0, so the nearest regulation
    // folder with a real specification wins over one further up.
    for (unsigned type = SURVEY_FOLDER_TYPE; type != 0; type = types.getParentID(type)) {
        if (!(types.getRoleType(type) & brisco::ROLE_REGULATIONFOLDER))
            continue;
        // The specification rows are counted from 1, so the last index is getCount() itself.
        for (unsigned i = 1; i <= specs.getCount(); ++i) {
            const brisco::MasterData item = specs.indexOf(i);
            if (item.getParam(brisco::SpecDefMasterOperator::MFM_PELNAID).toUInt() == type &&
                item.getParam(brisco::SpecDefMasterOperator::MFM_SPEC).toString() !=
                    brisco::StructMasterOperator::SPEC_NONE)
                return findIPelna(root, type, 0);
        }
    }
    return root ? root->getReference() : nullptr;
}

void ImageCreater::openResultMedium(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    // The marker comes first, then the path from the top down, each folder before its files.
    // Without a guideline folder the medium begins with the kind's own folder.
    list.emplace_back(nullptr, brisco::NEW_MEDIUM);
    const bool dtd = checkImageOption(info->optionIDs, 1);
    const bool styleSheet = checkImageOption(info->optionIDs, 2);
    bool found = false;
    if (IPelna* folder = guidelineFolder(found)) {
        brisco::TreeNode* node = folder->getTreeMainRef();
        list.emplace_back(folder, CONTROL200_OBJECT);
        list.emplace_back(findIPelna(node, SURVEY_XML_TYPE, 0), CONTROL200_OBJECT);
        if (dtd)
            list.emplace_back(findIPelna(node, SURVEY_DTD_TYPE, 0), CONTROL200_OBJECT);
        if (styleSheet)
            list.emplace_back(nullptr, brisco::STYLE_SHEET);
    }
    const surveykind::KindModel& model = kind();
    brisco::TreeNode* base = getBaseNode();
    list.emplace_back(findIPelna(base, model.kindFolder, 0), CONTROL200_OBJECT);
    list.emplace_back(findIPelna(base, model.managementFile, 0), CONTROL200_OBJECT);
    if (dtd)
        list.emplace_back(findIPelna(base, model.managementDtd, 0), CONTROL200_OBJECT);
    if (styleSheet)
        list.emplace_back(nullptr, brisco::STYLE_SHEET);
}

}  // namespace rules_control_200
