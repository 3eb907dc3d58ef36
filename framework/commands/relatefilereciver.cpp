#include "framework/commands/relatefilereciver.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <memory>
#include <string>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/rules/irelate.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/autoinfofactory.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/iautoinfodecorator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/commands/deliverynameelement.h"
#include "framework/commands/editdatamement.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/commands/relatefilememento.h"
#include "framework/commands/targetcommand.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mement.h"
#include "platform/win/messagebox.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::UNRELATE;
using frameworkids::IMAGE_NAME_UPDATE;
constexpr unsigned MAXIMUM_REACHED = 61266;
constexpr unsigned ALREADY_RELATED = 61256;

struct RelatePair {
    IPelna* acceptor = nullptr;
    IPelna* sender = nullptr;
};

RelatePair pairOf(unsigned productId, CommandParameter* bag)
{
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    const unsigned* target = getFirstParameter<unsigned>(bag, "Target");
    const unsigned* sender = getFirstParameter<unsigned>(bag, "ObjectID");
    return {target ? objects->getIPelna(*target) : nullptr, sender ? objects->getIPelna(*sender) : nullptr};
}

PelnaRelate& relateOf(IPelna* object)
{
    return dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE));
}

// A relation given back by undo stands before the one it stood before ("insertID"), where that is
// still related to the acceptor, or last where it stood last ("insertLast").
void keepFormerPlace(unsigned productId, CommandParameter* bag, IPelna* acceptor, IPelna* sender)
{
    const unsigned* id = getFirstParameter<unsigned>(bag, "insertID");
    IPelna* following = id ? fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID)->getIPelna(*id) : nullptr;
    PelnaRelate& relations = relateOf(acceptor);
    const bool* last = getFirstParameter<bool>(bag, "insertLast");
    if (!following && last && *last) {
        relations.removeRelate(sender);
        relations.addRelate(sender);
        return;
    }
    if (!following || following == sender || !relations.isRelate(following))
        return;
    relations.removeRelate(sender);
    relations.insertBeforeRelate(sender, following);
}

// The acceptor's child node of the object of "insertNodeID", which the node of a relation given
// back by undo stood before; null without one.
TreeNode* formerNextNode(unsigned productId, CommandParameter* bag, IPelna* acceptor)
{
    const unsigned* id = getFirstParameter<unsigned>(bag, "insertNodeID");
    IPelna* following = id ? fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID)->getIPelna(*id) : nullptr;
    TreeNode* main = following ? acceptor->getTreeMainRef() : nullptr;
    for (TreeNode* child = main ? main->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        if (child->getReference() == following)
            return child;
    }
    return nullptr;
}

// The acceptor's relation after the sender's; null when the sender is its last.
IPelna* followingRelation(IPelna* acceptor, IPelna* sender)
{
    const PelnaRelate::RelateList& list = relateOf(acceptor).getRelateList();
    auto at = std::find(list.begin(), list.end(), sender);
    return at == list.end() || std::next(at) == list.end() ? nullptr : *std::next(at);
}

// The relater of the acceptor's own guideline folder.
std::unique_ptr<IRelate> relaterOf(unsigned productId, IPelna* acceptor)
{
    auto* rules = fetchManager<RulesFactory>(productId, RulesFactory::MANAGER_ID);
    IPelna* folder = CommonFunction::getSpecFolder(acceptor->getType().pelnaID);
    if (!folder)
        return nullptr;
    return std::unique_ptr<IRelate>(rules->createRelater(folder->getType().pelnaID, acceptor));
}

std::string typeNameOf(unsigned productId, unsigned pelnaId)
{
    auto* masters = fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID);
    PelnaTypeMasterOperator types(masters->getMaster({productId, MT_PELNATYPE}), false);
    if (!types.initData())
        return {};
    MasterData row = types.getPelnaType(pelnaId);
    return row.isNull() ? std::string() : row.getParam(PelnaTypeMasterOperator::PRT_NAME).toString();
}

// The after-step of the first guideline, from the acceptor's upwards, that
// offers a relater; the relater is always bound to the acceptor.
bool afterRelateStep(unsigned productId, CommandParameter* bag, bool related)
{
    const RelatePair pair = pairOf(productId, bag);
    if (!pair.acceptor || !pair.sender)
        return false;
    auto* rules = fetchManager<RulesFactory>(productId, RulesFactory::MANAGER_ID);
    GuidelineLookup lookup(productId);
    for (IPelna* at = pair.acceptor;;) {
        IPelna* folder = lookup.findSpecFolder(at);
        std::unique_ptr<IRelate> relater(folder ? rules->createRelater(folder->getType().pelnaID, pair.acceptor)
                                                : nullptr);
        if (relater)
            return related ? relater->afterRelateAction(pair.sender) : relater->afterUnRelateAction(pair.sender);
        TreeNode* main = at->getTreeMainRef();
        TreeNode* parent = main ? main->getParentNode() : nullptr;
        at = parent ? parent->getReference() : nullptr;
        if (!at || at->getType().pelnaID == 0)
            return false;
    }
}

// The second node just removed belongs to nobody: the bag only names it.
bool keepNode(std::string key, void*)
{
    return key == "TreeNode";
}

bool applyAutoInfo(unsigned productId, IPelna* object)
{
    auto* information = fetchManager<AutoInfoFactory>(productId, AutoInfoFactory::MANAGER_ID);
    std::unique_ptr<IAutoInfoDecorator> chain(information->create());
    return chain && chain->operation(object);
}

}  // namespace

bool RelateFileReciver::action()
{
    const unsigned productId = getProductID();
    fetchManager<RulesFactory>(productId, RulesFactory::MANAGER_ID);
    const RelatePair pair = pairOf(productId, getParameter());
    if (!pair.acceptor || !pair.sender)
        return false;
    std::unique_ptr<IRelate> relater = relaterOf(productId, pair.acceptor);
    if (!relater || !pair.acceptor->hasRole(ROLE_RELATE) || !pair.sender->hasRole(ROLE_RELATE))
        return false;

    PelnaRelate::RelateList sameType;
    const unsigned count = relateOf(pair.acceptor).getRelateByPelnaID(pair.sender->getType().pelnaID, sameType);
    const unsigned maximum = relater->getRelateMaxCount(pair.sender);
    if (count == maximum) {
        frameworkMessageBox(formatString(loadFrameworkString(MAXIMUM_REACHED).c_str(),
                                         typeNameOf(productId, pair.acceptor->getType().pelnaID).c_str(),
                                         std::to_string(maximum).c_str()),
                            MB_OK | MB_ICONINFORMATION);
        getParameter()->rollback();
        return true;
    }
    bool declined = false;
    if (!dropFormerRelation(*relater, pair.acceptor, pair.sender, declined))
        return false;
    if (declined) {
        getParameter()->rollback();
        return true;
    }

    if (!relater->doRelate(pair.sender))
        return false;
    keepFormerPlace(productId, getParameter(), pair.acceptor, pair.sender);
    if (!getMement()->appendMement(new UnRelateFileMement(pair.acceptor, pair.sender)))
        return false;
    auto* hierarchy = fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    TreeNode* before = formerNextNode(productId, getParameter(), pair.acceptor);
    // A node given back by undo that stood last goes last, wherever the list puts its relation.
    const bool* wasLast = getFirstParameter<bool>(getParameter(), "insertNodeLast");
    if (!before && !(wasLast && *wasLast))
        before = getInsertRelateNode(pair.acceptor, pair.sender);
    TreeNode* second = before ? hierarchy->insertBefore(pair.sender, before)
                              : hierarchy->appendChild(pair.sender, pair.acceptor->getTreeMainRef());
    if (!second)
        return false;
    Reciver::action();
    if (!afterAction_ruleVisitor() || !updateSenderImageName())
        return false;
    getParameter()->rollback();
    return true;
}

bool RelateFileReciver::dropFormerRelation(IRelate& relater, IPelna* acceptor, IPelna* sender, bool& declined)
{
    if (relater.isEnableRelate(relateOf(sender)))
        return true;
    PelnaRelate::RelateList former;
    relateOf(sender).getRelateByPelnaID(acceptor->getType().pelnaID, former);
    // Related to the acceptor itself already (the undo of a removal whose follow-up related it
    // again first), the relation is only made anew at its place: there is nothing to ask.
    const bool same = !former.empty() && former.front() == acceptor;
    const std::string question = formatString(loadFrameworkString(ALREADY_RELATED).c_str(), sender->getName().c_str());
    if (!same && frameworkMessageBox(question, MB_YESNO | MB_ICONINFORMATION) != IDYES) {
        declined = true;
        return true;
    }
    if (former.empty())
        return true;
    IPelna* previous = former.front();
    if (!getMement()->appendMement(new RelateFileMemento(previous, sender)))
        return false;
    std::unique_ptr<ICommand> unrelate = createTargetCommand(UNRELATE, previous->getID());
    if (!unrelate)
        throw PelnaCoreException();
    unrelate->getParameter()->setParameter("ObjectID", new unsigned(sender->getID()), nullptr);
    runInProcessCommand(unrelate.get());
    return true;
}

TreeNode* RelateFileReciver::getInsertRelateNode(IPelna* acceptor, IPelna* sender)
{
    const PelnaRelate::RelateList list = relateOf(acceptor).getRelateList();
    auto at = list.begin();
    while (at != list.end() && *at != sender)
        ++at;
    if (at == list.end() || ++at == list.end())
        return nullptr;
    IPelna* following = *at;
    TreeNode* main = acceptor->getTreeMainRef();
    for (TreeNode* child = main ? main->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        if (child->getReference() == following)
            return child;
    }
    return nullptr;
}

bool RelateFileReciver::updateSenderImageName()
{
    const unsigned productId = getProductID();
    const RelatePair pair = pairOf(productId, getParameter());
    if (!pair.acceptor || !pair.sender)
        return false;
    if (!CommonFunction::getSchemaMaster(pair.sender->getType().pelnaID))
        return true;
    if (!pair.sender->hasRole(ROLE_XMLDATA))
        return true;
    auto& data = dynamic_cast<PelnaXmlData&>(pair.sender->getRole(ROLE_XMLDATA));
    const DeliveryNameElement element = deliveryNameElement(data);
    if (!element.readable)
        return false;
    // Only an empty name is the relation's to give (dropping a relation empties it); a name that
    // was read or typed stays.
    if (element.name.empty() || !data.getData(element.name).empty())
        return true;
    // The update keeps the name it replaces only where it is numbered over the followers; any
    // other is kept here, so that the relate's undo takes it back.
    if (!element.serial) {
        auto* record = new EditDataMement(element.name, std::string(), pair.sender->getID());
        if (!getMement()->appendMement(record)) {
            delete record;
            return false;
        }
    }
    std::unique_ptr<ICommand> update = createTargetCommand(IMAGE_NAME_UPDATE, pair.sender->getID());
    return update && fetchManager<CommandUtils>(productId, CommandUtils::MANAGER_ID)->runNested(update.get());
}

bool RelateFileReciver::afterAction_ruleVisitor()
{
    return afterRelateStep(getProductID(), getParameter(), true);
}

bool UnRelateFileReciver::action()
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    fetchManager<RulesFactory>(productId, RulesFactory::MANAGER_ID);
    auto* hierarchy = fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    const RelatePair pair = pairOf(productId, getParameter());
    if (!pair.acceptor || !pair.sender)
        return false;
    std::unique_ptr<IRelate> relater = relaterOf(productId, pair.acceptor);
    IPelna* following = pair.acceptor->hasRole(ROLE_RELATE) ? followingRelation(pair.acceptor, pair.sender) : nullptr;
    const bool relationWasLast =
        !following && pair.acceptor->hasRole(ROLE_RELATE) && relateOf(pair.acceptor).isRelate(pair.sender);
    TreeNode* main = pair.acceptor->getTreeMainRef();
    TreeNode* second = main ? main->getFirstChild() : nullptr;
    while (second && second->getReference() != pair.sender)
        second = second->getNextSibling();
    IPelna* followingNode = second && second->getNextSibling() ? second->getNextSibling()->getReference() : nullptr;
    const bool nodeWasLast = second && !second->getNextSibling();
    if (!relater || !relater->unRelate(pair.sender))
        return false;
    if (!getMement()->appendMement(
            new RelateFileMemento(pair.acceptor, pair.sender, following, followingNode, nodeWasLast, relationWasLast)))
        return false;
    if (!second || !hierarchy->remove(second))
        return false;
    getParameter()->setParameter("TreeNode", second, &keepNode);
    Reciver::action();
    if (!afterAction_ruleVisitor())
        return false;
    const unsigned senderId = *getFirstParameter<unsigned>(getParameter(), "ObjectID");
    if (IPelna* sender = objects->getIPelna(senderId)) {
        if (!specialUpdate(sender))
            return false;
        applyAutoInfo(productId, sender);
    }
    getParameter()->rollback();
    return true;
}

bool UnRelateFileReciver::updateSenderImageName()
{
    const RelatePair pair = pairOf(getProductID(), getParameter());
    return pair.sender && applyAutoInfo(getProductID(), pair.sender);
}

bool UnRelateFileReciver::afterAction_ruleVisitor()
{
    return afterRelateStep(getProductID(), getParameter(), false);
}

bool UnRelateFileReciver::specialUpdate(IPelna* sender)
{
    if (!sender->hasRole(ROLE_XMLDATA))
        return true;
    const DeliveryNameElement element = deliveryNameElement(dynamic_cast<PelnaXmlData&>(sender->getRole(ROLE_XMLDATA)));
    if (!element.readable)
        return false;
    if (element.name.empty() || !element.serial)
        return true;
    std::unique_ptr<ICommand> update = createTargetCommand(IMAGE_NAME_UPDATE, sender->getID());
    if (!update)
        return true;
    return fetchManager<CommandUtils>(getProductID(), CommandUtils::MANAGER_ID)->runNested(update.get());
}

}  // namespace veltro
