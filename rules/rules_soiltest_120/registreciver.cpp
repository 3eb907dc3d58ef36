/*
 * Adapts the 1.00 registration of a data-sheet folder at three points: the choice of the sibling
 * the new folder goes before, the result-list names in its record, and the renumbering of its
 * kind. The template carries what the three receivers share, and the boring receiver adds its own
 * choice of place. renumberFolders stands outside the template because the removal receivers call
 * it too.
 */
#include "rules/rules_soiltest_120/registreciver.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_soiltest_120/resultlistnames.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;

bool renumberFolders(IPelna* start, const std::string& kindValue, unsigned kind)
{
    if (!rules_soiltest_100::renameFoldersOfKind(start, kindValue, kind))
        return false;
    // The records come second because they copy getName, which the renaming above has just
    // changed. A folder of another kind, without a name element or without an XML record is passed
    // over.
    brisco::PelnaIDFilter filter(DATASHEET_FOLDER, true);
    brisco::NodeIterator walk(start->getTreeMainRef(), false, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* folder = node->getReference();
        if (!folder || vanto::DesignCommonFunction::getXMLSpecialData(folder, FOLDER_KIND) != kindValue)
            continue;
        const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(folder, FOLDER_NAME);
        if (!element.empty() && folder->hasRole(brisco::ROLE_XMLDATA))
            dynamic_cast<brisco::PelnaXmlData&>(folder->getRole(brisco::ROLE_XMLDATA)).setData(element, folder->getName());
    }
    return true;
}

template <class Base>
unsigned PhotoFolderRegist<Base>::getSubFolderType()
{
    return PHOTO_FOLDER;
}

template <class Base>
bool PhotoFolderRegist<Base>::folderNameDataSet(IPelna* folder)
{
    // nameResultLists runs only after the base has succeeded, and it fails for a folder without an
    // XML record.
    return Base::folderNameDataSet(folder) && nameResultLists(folder);
}

// The member bodies stand in this source file, so a base used with the template needs an explicit
// instantiation here, or linking fails.
template class PhotoFolderRegist<rules_soiltest_100::BoringARegistReciver>;
template class PhotoFolderRegist<rules_soiltest_100::SiteRegistReciver>;
template class PhotoFolderRegist<rules_soiltest_100::BoringRegistReciver>;

namespace {

bool hasBoringData(IPelna* folder)
{
    if (!folder->hasRole(brisco::ROLE_RELATE))
        return false;
    brisco::PelnaRelate::RelateList related;
    return dynamic_cast<brisco::PelnaRelate&>(folder->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(BED_FILE, related) > 0;
}

}  // namespace

unsigned BoringRegistReciver::getInsertObjID()
{
    veltro::CommandParameter* bag = getParameter();
    if (bag && bag->isExistParameter("insertID"))
        return RegistReciver::getInsertObjID();
    const unsigned* flag = bag ? veltro::getFirstParameter<unsigned>(bag, "BRG_TEST_BEDFLAG") : nullptr;
    const bool withData = flag && *flag == 1;
    IPelna* test = getFolderIPelna();
    if (!test || !test->getTreeMainRef())
        return 0;
    brisco::PelnaIDFilter filter(DATASHEET_FOLDER, true);
    brisco::NodeIterator walk(test->getTreeMainRef(), true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* folder = node->getReference();
        if (!folder)
            continue;
        // The first folder that must stand behind the new one gives the id. With a boring folder
        // with data, one without and a folder of another kind, in that order, flag 1 yields the
        // second's id, flag 0 or no flag the third's.
        if (vanto::DesignCommonFunction::getXMLSpecialData(folder, FOLDER_KIND) != "1")
            return folder->getID();
        if (withData && !hasBoringData(folder))
            return folder->getID();
    }
    // No folder has to follow the new one.
    return 0;
}

}  // namespace rules_soiltest_120
