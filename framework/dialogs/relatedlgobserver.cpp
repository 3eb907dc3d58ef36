/*
 * Draws the relate dialog from the data its subject holds and stores nothing but a flag for the
 * image list. The opening notification fills the owner list, builds the tabs and then selects the
 * row the dialog was opened for. Later notifications refill the related and unrelated lists in
 * full. The lists are read as the subject has them, so the subject must be brought up to date
 * before update() runs. Object ids in the row data and type ids in the tab data link what is shown
 * back to the model.
 */
#include "framework/dialogs/relatedlgobserver.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/rules/irelate.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "framework/dialogs/relatedlg.h"
#include "framework/dialogs/relatedlgsubject.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/iconimagelist.h"
#include "framework/kernel/resourcemanager.h"

namespace veltro {

using namespace brisco;

namespace {


// Looked up anew on each call, so it follows the active product. Every RelateMasterOperator here
// is built on it and needs initData() to succeed before its other calls.
IMaster* typeMaster()
{
    const unsigned productId = CoreMain::getActiveProductID();
    return fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID)
        ->getMaster({productId, MT_PELNATYPE});
}

// Replaces all rows. The object's id goes into the row data, which is what markRows() later
// searches for. It is stored at the index InsertItem returns, because a sorting list may place the
// row elsewhere than asked.
void fillList(CListCtrl& list, const std::list<IPelna*>& objects,
              const std::function<std::string(IPelna*)>& shown = [](IPelna* object) { return object->getName(); })
{
    list.DeleteAllItems();
    int row = 0;
    for (IPelna* object : objects) {
        const int at = list.InsertItem(row++, shown(object).c_str());
        list.SetItemData(at, object->getID());
    }
}

// An owner as its guideline's relater names it (a boring by its name rather than its file's).
std::string ownerShownName(IPelna* owner)
{
    auto* rules = fetchManager<RulesFactory>(CoreMain::getActiveProductID(), RulesFactory::MANAGER_ID);
    IPelna* folder = CommonFunction::getSpecFolder(owner->getType().pelnaID);
    // The relater is created for this one question and freed on return. A type without a
    // specification folder, or a folder without a relater, falls back to the object's plain name.
    std::unique_ptr<IRelate> relater(folder ? rules->createRelater(folder->getType().pelnaID, owner) : nullptr);
    return relater ? relater->getAcceptorShownName() : owner->getName();
}

// Selects, focuses and shows the rows whose item data is the id; `only` also
// clears every other row.
void markRows(CListCtrl& list, unsigned id, bool only)
{
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemData(row) == id) {
            list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            list.EnsureVisible(row, FALSE);
        } else if (only) {
            // The state is 0 and the mask names two bits, so only selection and focus are cleared
            // and other state bits of the row stay.
            list.SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
        }
    }
}

}  // namespace

// Null when there is no target window or it is not a RelateDlg. update() checks this once for the
// whole run; the methods below use the result unchecked, so they need a live dialog.
RelateDlg* RelateDlgObserver::dialog()
{
    return dynamic_cast<RelateDlg*>(getTargetWindow());
}

// Nothing is drawn yet: the contents depend on the target object, which only arrives with
// DIALOG_INIT.
bool RelateDlgObserver::initUpdate()
{
    return true;
}

bool RelateDlgObserver::update(CommandParameter* bag)
{
    if (!bag || !dialog())
        return false;
    switch (bag->getType().commandId) {
    case relatedlg::DIALOG_INIT: return initRelateData(bag);
    case relatedlg::RELATE:
    case relatedlg::UNRELATE:
    case relatedlg::OWNER_CHANGED:
    case relatedlg::CATEGORY_CHANGED: return updateRelate(bag);
    default: return false;
    }
}

// Judges by the subject's lists and not by selected rows: Remove needs at least one related
// object, Add at least one unrelated one.
void RelateDlgObserver::enableButtons()
{
    auto* data = static_cast<RelateDlgSubject*>(getSubject());
    dialog()->removeButton().EnableWindow(!data->getRelatedSubs().empty());
    dialog()->addButton().EnableWindow(!data->getUnRelatedSubs().empty());
}

// The order matters: owners and tabs are filled first because selectOwner() and selectSub() look
// for their rows and tabs among them. False when the bag has no usable target, the master cannot
// be loaded, or the target's type takes no part in relations.
bool RelateDlgObserver::initRelateData(CommandParameter* bag)
{
    auto* data = static_cast<RelateDlgSubject*>(getSubject());
    const unsigned* targetId = getFirstParameter<unsigned>(bag, "Target");
    IPelna* object = targetId ? getManagerAs<ObjectManager>()->getIPelna(*targetId) : nullptr;
    if (!object)
        return false;
    fillList(dialog()->ownerList(), data->getOwners(), ownerShownName);
    RelateMasterOperator relations(typeMaster());
    if (!relations.initData())
        return false;
    CTabCtrl& tabs = dialog()->categoryTabs();
    tabs.DeleteAllItems();
    int index = 0;
    for (unsigned category : data->getSubCategory()) {
        // A sub-category the guideline refuses gets no tab, and index grows only for those shown.
        // With three categories and the second refused, the tabs are 0 and 1, so a tab's position
        // does not give the place in the subject's list; lParam carries the type instead.
        if (!ruleVisitor(bag, category))
            continue;
        std::string name = relations.getName(category);
        TCITEM item{};
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = name.data();
        item.lParam = static_cast<LPARAM>(category);
        tabs.InsertItem(index++, &item);
    }
    bool selected = false;
    switch (relations.isOwner(object->getType().pelnaID)) {
    case RelateMasterOperator::RELATE_OWNER: selected = selectOwner(object); break;
    case RelateMasterOperator::RELATE_SUB: selected = selectSub(object); break;
    default: return false;
    }
    setOwnerLabel();
    setSubLabel();
    enableButtons();
    return selected;
}

// The bag is not needed, since owner, category and both lists come from the subject. Relating,
// unrelating and changing the selection therefore all end in the same full redraw.
bool RelateDlgObserver::updateRelate(CommandParameter*)
{
    auto* data = static_cast<RelateDlgSubject*>(getSubject());
    RelateDlg* shown = dialog();
    shown->addButton().EnableWindow(TRUE);
    shown->removeButton().EnableWindow(TRUE);
    fillList(shown->relatedList(), data->getRelatedSubs());
    IconImageList* icons = getManagerAs<ResourceManager>()->getImageList();
    CImageList* images = icons ? icons->getImageList() : nullptr;
    if (!images)
        return false;
    CListCtrl& unrelated = shown->unrelatedList();
    // Given once: handing the list over again would wrap the one it holds
    // in a temporary object of the control layer.
    if (!m_imagesSet) {
        unrelated.SetImageList(images, LVSIL_SMALL);
        m_imagesSet = true;
    }
    unrelated.DeleteAllItems();
    const int check = static_cast<int>(icons->getIconIndex("CHECK"));
    int row = 0;
    for (IPelna* object : data->getUnRelatedSubs()) {
        // Objects in this list are not related to the chosen owner, so a count other than zero
        // means a relation to something else, and the row gets the check icon. The role is tested
        // first because the reference cast throws if the role is of another class.
        const bool relatedElsewhere = object->hasRole(ROLE_RELATE) &&
                                      dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateCount() != 0;
        const int at = unrelated.InsertItem(row++, object->getName().c_str(), relatedElsewhere ? check : 0);
        unrelated.SetItemData(at, object->getID());
    }
    setSubLabel();
    enableButtons();
    return true;
}

// Leaves exactly the owner's row selected. A null owner changes nothing and gives false.
bool RelateDlgObserver::selectOwner(IPelna* owner)
{
    if (!owner)
        return false;
    markRows(dialog()->ownerList(), owner->getID(), true);
    return true;
}

// Picks an owner for the sub object, then its tab, then its own row. The owner is the first one
// already related to it, or else the first in the list; only the first owner type counts, as in
// the subject's initSub().
bool RelateDlgObserver::selectSub(IPelna* sub)
{
    auto* data = static_cast<RelateDlgSubject*>(getSubject());
    RelateMasterOperator relations(typeMaster());
    if (!relations.initData())
        return false;
    std::vector<unsigned> ownerTypes;
    relations.getRelateList(sub->getType().pelnaID, RelateMasterOperator::RELATE_SUB, ownerTypes);
    IPelna* owner = data->getOwners().empty() ? nullptr : data->getOwners().front();
    if (!ownerTypes.empty() && sub->hasRole(ROLE_RELATE)) {
        PelnaRelate::RelateList owners;
        dynamic_cast<PelnaRelate&>(sub->getRole(ROLE_RELATE)).getRelateByPelnaID(ownerTypes.front(), owners);
        if (!owners.empty())
            owner = owners.front();
    }
    selectOwner(owner);
    CTabCtrl& tabs = dialog()->categoryTabs();
    for (int i = 0; i < tabs.GetItemCount(); ++i) {
        TCITEM item{};
        item.mask = TCIF_PARAM;
        // Compares the type stored in the tab, because refused categories leave no gap in the
        // positions. Without a matching tab the current one stays.
        if (tabs.GetItem(i, &item) && static_cast<unsigned>(item.lParam) == sub->getType().pelnaID) {
            tabs.SetCurSel(i);
            break;
        }
    }
    // The object is in at most one of the two lists, so the call on the other finds no row.
    // Passing false keeps rows that are already selected.
    markRows(dialog()->relatedList(), sub->getID(), false);
    markRows(dialog()->unrelatedList(), sub->getID(), false);
    return true;
}

bool RelateDlgObserver::setOwnerLabel()
{
    RelateMasterOperator types(typeMaster());
    if (!types.initData())
        return false;
    auto* data = static_cast<RelateDlgSubject*>(getSubject());
    dialog()->SetDlgItemText(RelateDlg::OWNER_LABEL, types.getName(data->getOwnerPelnaID()).c_str());
    return true;
}

// Names the type of the chosen sub-category, so it has to run again after each change of category;
// updateRelate() sees to that.
bool RelateDlgObserver::setSubLabel()
{
    RelateMasterOperator types(typeMaster());
    if (!types.initData())
        return false;
    auto* data = static_cast<RelateDlgSubject*>(getSubject());
    dialog()->SetDlgItemText(RelateDlg::SUB_LABEL, types.getName(data->getSelectSubCategory()).c_str());
    return true;
}

// Refuses only when a relater exists and its action() says no. Without a target, a folder or a
// relater the sub-category is offered. The folder is that of the target's type, not of the
// sub-category.
bool RelateDlgObserver::ruleVisitor(CommandParameter* bag, unsigned subCategory)
{
    auto* objects = getManagerAs<ObjectManager>();
    auto* rules = getManagerAs<RulesFactory>();
    const unsigned* targetId = getFirstParameter<unsigned>(bag, "Target");
    IPelna* target = targetId ? objects->getIPelna(*targetId) : nullptr;
    if (!target)
        return true;
    IPelna* folder = CommonFunction::getSpecFolder(target->getType().pelnaID);
    std::unique_ptr<IRelate> relater(folder ? rules->createRelater(folder->getType().pelnaID, target) : nullptr);
    return !relater || relater->action(subCategory);
}

}  // namespace veltro
