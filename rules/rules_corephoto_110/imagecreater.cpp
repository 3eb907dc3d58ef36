#include "rules/rules_corephoto_110/imagecreater.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_corephoto_100/corephototypes.h"

namespace rules_corephoto_110 {

using brisco::IPelna;
using namespace rules_corephoto_100;

namespace {

constexpr unsigned BORING_XML = 5001;
constexpr unsigned BORING_DTD = 5002;
constexpr brisco::IMAGETYPE OBJECT = 2;

}  // namespace

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        if (!searchFile(PIC_FILE))
            return true;
    } catch (...) {
        return false;
    }
    return rules_corephoto_100::ImageCreater::createImageList(objects);
}

const char* ImageCreater::baseElement()
{
    return "基礎情報";
}

void ImageCreater::account(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest, std::int64_t size,
                           brisco::IMAGE_INFO* info)
{
    rest -= size;
    if (rest < 0) {
        rest = mediaSize - size;
        checkMediaSize(list, info);
    }
}

IPelna* ImageCreater::guidelineFolder()
{
    const unsigned product = brisco::CoreMain::getActiveProductID();
    brisco::CommonMasterManager* masters = brisco::CoreMain::getCommonMasterManager(product);
    if (!masters)
        return nullptr;
    brisco::PelnaTypeMasterOperator types(masters->getMaster({product, brisco::MT_PELNATYPE}), false);
    brisco::SpecDefMasterOperator specs(masters->getMaster({product, brisco::MT_SPECDEF}), false);
    if (!types.initData() || !specs.initData())
        return nullptr;
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    for (unsigned type = BORING_FOLDER; type != 0; type = types.getParentID(type)) {
        if (!(types.getRoleType(type) & brisco::ROLE_REGULATIONFOLDER))
            continue;
        for (unsigned i = 1; i <= specs.getCount(); ++i) {
            const brisco::MasterData item = specs.indexOf(i);
            if (item.getParam(brisco::SpecDefMasterOperator::MFM_PELNAID).toUInt() != type
                || item.getParam(brisco::SpecDefMasterOperator::MFM_SPEC).toString()
                       == brisco::StructMasterOperator::SPEC_NONE)
                continue;
            brisco::PelnaIDFilter filter(type, true);
            brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
            brisco::TreeNode* node = walk.getNext();
            return node ? node->getReference() : nullptr;
        }
    }
    brisco::TreeNode* root = hierarchy->getRoot();
    return root ? root->getReference() : nullptr;
}

bool ImageCreater::checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    list.emplace_back(nullptr, brisco::NEW_MEDIUM);
    const bool withDtd = checkImageOption(info->optionIDs, 1);
    const bool withStyleSheet = checkImageOption(info->optionIDs, 2);
    if (IPelna* folder = guidelineFolder()) {
        list.emplace_back(folder, OBJECT);
        list.emplace_back(getIPelna(folder, BORING_XML), OBJECT);
        if (withDtd)
            list.emplace_back(getIPelna(folder, BORING_DTD), OBJECT);
        if (withStyleSheet)
            list.emplace_back(nullptr, brisco::STYLE_SHEET);
    }
    list.emplace_back(m_pFolder, OBJECT);
    list.emplace_back(m_pManageFile, OBJECT);
    if (withDtd)
        list.emplace_back(m_pSchemaFile, OBJECT);
    if (withStyleSheet)
        list.emplace_back(nullptr, brisco::STYLE_SHEET);
    return true;
}

}  // namespace rules_corephoto_110
