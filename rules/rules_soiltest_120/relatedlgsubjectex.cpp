/*
 * Fills the relate dialog's sub-categories from the relations in the product's type master and
 * picks the one selected at the start. The subject creates the filter, and the filter writes its
 * result back into that subject's lists.
 */
#include "rules/rules_soiltest_120/relatedlgsubjectex.h"

#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/managerfetch.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

veltro::SubjectFilter* RelateDlgSubjectEx::createFilter()
{
    return new RelateDlgSubjectFilterEx(this);
}

bool RelateDlgSubjectFilterEx::initSubCategoryList(unsigned ownerType)
{
    const unsigned productId = subject().getProductID();
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(productId, brisco::CommonMasterManager::MANAGER_ID);
    brisco::RelateMasterOperator relations(masters->getMaster({productId, brisco::MT_PELNATYPE}));
    // A master that cannot be read leaves the subject's previous categories as they were.
    if (!relations.initData())
        return false;
    std::vector<unsigned> types;
    relations.getRelateList(ownerType, brisco::RelateMasterOperator::RELATE_OWNER, types);
    std::list<unsigned>& categories = subject().getSubCategory();
    categories.clear();
    for (unsigned type : types)
        categories.push_back(type);
    // front() needs a non-empty list, so an owner without relations keeps its old selection and
    // still succeeds. A list starting with STORE_FOLDER selects PHOTO_FILE; otherwise the first
    // type is selected.
    if (!categories.empty())
        // The store folder is related by the registration; the user relates the sample photos.
        subject().setSelectSubCategory(categories.front() == STORE_FOLDER ? PHOTO_FILE : categories.front());
    return true;
}

unsigned RelateDlgSubjectFilterEx::photoFolderType() const
{
    return PHOTO_FOLDER;
}

}  // namespace rules_soiltest_120
