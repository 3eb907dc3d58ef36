#include "rules/rules_soiltest_100/filemover.h"

#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "platform/mfc/afxwin.h"
#include "rules/rules_boring_100/filemover.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;

bool renewSheetDeliveryNames()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    std::vector<IPelna*> renewed;
    brisco::PelnaIDFilter filter(DATASHEET_FILE, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* sheet = node->getReference();
        if (!sheet || sheet->isLock())
            continue;
        if (sheet->hasRole(brisco::ROLE_XMLDATA))
            renewed.push_back(sheet);
        if (!sheet->hasRole(brisco::ROLE_RELATE))
            continue;
        brisco::PelnaRelate::RelateList originals;
        dynamic_cast<brisco::PelnaRelate&>(sheet->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(ORG_FILE, originals);
        for (IPelna* original : originals) {
            if (original->hasRole(brisco::ROLE_XMLDATA) && !original->isLock())
                renewed.push_back(original);
        }
    }
    return rules_boring_100::renewDeliveryNamesOf(renewed);
}

std::string ownFolderKindIfElsewhere(IPelna* object)
{
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    IPelna* folder = node && node->getParentNode() ? node->getParentNode()->getReference() : nullptr;
    const unsigned product = brisco::CoreMain::getActiveProductID();
    brisco::CommonMasterManager* masters = folder ? brisco::CoreMain::getCommonMasterManager(product) : nullptr;
    if (!masters)
        return std::string();
    brisco::PelnaTypeMasterOperator types(masters->getMaster({product, brisco::MT_PELNATYPE}), false);
    if (!types.initData())
        return std::string();
    const unsigned own = types.getParentID(object->getType().pelnaID);
    return own == 0 || own == folder->getType().pelnaID ? std::string() : types.getName(own);
}

FileMover::FileMover(brisco::IRule* rule) : IFileMover(rule) {}

FileMover::~FileMover() = default;

bool FileMover::action(IPelna* moved, IPelna*)
{
    const std::string own = ownFolderKindIfElsewhere(moved);
    if (own.empty())
        return true;
    const std::string text = "「" + moved->getName() + "」は" + own + "フォルダのファイルです。フォルダ「" +
                             moved->getTreeMainRef()->getParentNode()->getReference()->getName() +
                             "」へは移動できません。";
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONWARNING);
    return false;
}

bool FileMover::afterAction(IPelna* moved, IPelna*)
{
    return !moved || moved->getType().pelnaID != DATASHEET_FILE || renewSheetDeliveryNames();
}

}  // namespace rules_soiltest_100
