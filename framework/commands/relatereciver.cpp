#include "framework/commands/relatereciver.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/rules/rulesfactory.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/dialogs/relatedlg.h"
#include "framework/dialogs/relatedlgobserver.h"
#include "framework/dialogs/relatedlgsubject.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/win/resource.h"

namespace veltro {

using namespace brisco;

namespace {
constexpr unsigned RELATE_SUBJECT = 101;
}

bool RelateReciver::action()
{
    const unsigned productId = getProductID();
    auto* changes = fetchManager<ChangeManager>(productId, ChangeManager::MANAGER_ID);
    if (!getFirstParameter<unsigned>(getParameter(), "Target"))
        throw PelnaCoreException();
    RelateDlg dialog;
    Subject* subject = createSubject();
    auto* observer = new RelateDlgObserver;
    subject->attachObserver(observer);
    observer->setTargetWindow(&dialog);
    changes->appendSubject(subject);
    subject->initUpdate();
    {
        pelna::ResourceModuleScope resources(frameworkModule());
        dialog.DoModal();
    }
    observer->setTargetWindow(nullptr);
    changes->removeSubject(subject);
    return true;
}

Subject* RelateReciver::createSubject()
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    auto* rules = fetchManager<RulesFactory>(productId, RulesFactory::MANAGER_ID);
    IPelna* target = objects->getIPelna(*getFirstParameter<unsigned>(getParameter(), "Target"));
    if (IPelna* folder = GuidelineLookup(productId).findSpecFolder(target)) {
        if (void* own = rules->createExtensionRule(folder->getType().pelnaID, RELATE_SUBJECT))
            return static_cast<Subject*>(own);
    }
    return new RelateDlgSubject(productId);
}

}  // namespace veltro
