/*
 * Builds a subject with its observer and shows them in a window keyed by the id of the first child
 * of the target's specification folder. The observer is attached before the window is shown, and
 * the subject is initialised only once the window exists. Until the change manager takes the
 * subject over as the last step, the local pointer owns it, so each earlier return destroys it.
 */
#include "framework/xmlinput/xmlinputreciver.h"

#include <memory>

#include "core/masters/commonfunction.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/xmlinput/xmlinputobserver.h"
#include "framework/xmlinput/xmlinputsubject.h"
#include "platform/mfc/cwnd.h"

namespace veltro {

namespace {

constexpr unsigned XML_INPUT_VIEW = 3;

}  // namespace

XMLInputSubject* XMLInputReciver::createXMLInputSubject(unsigned productId)
{
    return new XMLInputSubject(productId);
}

XMLInputObserver* XMLInputReciver::createXMLInputObserver()
{
    return new XMLInputObserver;
}

bool XMLInputReciver::action()
{
    XMLInputObserver* observer = createXMLInputObserver();
    std::unique_ptr<XMLInputSubject> subject(createXMLInputSubject(getProductID()));
    subject->attachObserver(observer);
    auto* windows = getManagerAs<WindowManager>();
    auto* objects = getManagerAs<brisco::ObjectManager>();

    const unsigned* target = getFirstParameter<unsigned>(getParameter(), "Target");
    // A missing target, an unknown object and a missing folder all pass on as null, so the one
    // check on the child covers them.
    brisco::IPelna* object = target ? objects->getIPelna(*target) : nullptr;
    brisco::IPelna* folder = object ? CommonFunction::getSpecFolder(object->getType().pelnaID) : nullptr;
    brisco::TreeNode* folderNode = folder ? folder->getTreeMainRef() : nullptr;
    brisco::TreeNode* child = folderNode ? folderNode->getFirstChild() : nullptr;
    // A folder with no child has no key; its view is not opened.
    if (!child || !child->getReference())
        return false;
    const unsigned key = child->getReference()->getID();

    CWnd* window = windows->showWnd(XML_INPUT_VIEW, observer, key);
    // No window counts as success: the command ends here and the newly built subject is dropped.
    if (!window)
        return true;
    // On failure the window goes before the subject does, because the subject is destroyed only
    // when the function returns.
    if (!subject->initUpdate()) {
        // The new window was given the observer that goes with the subject.
        windows->destroyWnd(window);
        window->DestroyWindow();
        return false;
    }
    getManagerAs<ChangeManager>()->appendSubject(subject.release());
    return Reciver::action();
}

}  // namespace veltro
