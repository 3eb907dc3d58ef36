#include "framework/commands/datacheckelmreciver.h"

#include <list>
#include <memory>
#include <new>
#include <utility>

#include <QCoreApplication>
#include <QMetaObject>

#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandprogress.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::CHECK_RESULT;
using frameworkids::ELEMENT_CHECK_END;

// The command target takes over the bag; without a main window nobody would.
void sendToMainWindow(CommandParameter* bag)
{
    HWND main = mainwindow::handle();
    if (!main) {
        delete bag;
        return;
    }
    ::SendMessage(main, WM_USER, CHECK_RESULT, reinterpret_cast<LPARAM>(bag));
}

// The end of an element check makes the result list show its last row. While a batch of
// commands runs (an import's thousands of edits), the ends of one turn of the event loop are
// one: the first is sent at once and, when more followed it, one more once the turn is over,
// after every finding of the turn. The list then shows what it shows after each end.
class CheckEnds {
public:
    void send(unsigned productId)
    {
        // Only the user-interface thread's turns are held together.
        if (!pelna::mfc::onGuiThread()) {
            sendToMainWindow(endOf(productId));
            return;
        }
        if (m_turnOpen) {
            // The window is taken now: when the turn is over the program may be closing, and
            // only a window that is still there gets the end.
            m_owed = true;
            m_productId = productId;
            m_window = mainwindow::handle();
            return;
        }
        if (commandprogress::batchNumber() != 0) {
            m_turnOpen = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { endTurn(); }, Qt::QueuedConnection);
        }
        sendToMainWindow(endOf(productId));
    }

private:
    static CommandParameter* endOf(unsigned productId)
    {
        auto* end = new CommandParameter({productId, ELEMENT_CHECK_END, 0});
        end->setParameter("CheckElement", new bool(true), nullptr);
        return end;
    }
    void endTurn()
    {
        m_turnOpen = false;
        const HWND window = std::exchange(m_window, nullptr);
        if (std::exchange(m_owed, false) && window && ::IsWindow(window))
            ::SendMessage(window, WM_USER, CHECK_RESULT, reinterpret_cast<LPARAM>(endOf(m_productId)));
    }

    bool m_turnOpen = false;
    bool m_owed = false;
    unsigned m_productId = 0;
    HWND m_window = nullptr;
};

// The user-interface thread's: only that thread changes its state.
CheckEnds& checkEnds()
{
    static CheckEnds ends;
    return ends;
}

// The top-level node: the one whose parent shows the root folder; null outside the tree.
brisco::TreeNode* topLevelOf(brisco::IPelna* object)
{
    brisco::TreeNode* top = object->getTreeMainRef();
    while (top && top->getParentNode() &&
           !(top->getParentNode()->getReference() &&
             top->getParentNode()->getReference()->hasRole(brisco::ROLE_ROOTFOLDER)))
        top = top->getParentNode();
    if (!top || !top->getParentNode() || !top->getReference())
        return nullptr;
    return top;
}

}  // namespace

DataCheckElmReciver::DataCheckElmReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

unsigned DataCheckElmReciver::getID()
{
    std::list<void*>* targets = getParameter() ? getParameter()->getTarget() : nullptr;
    return targets && !targets->empty() && targets->front() ? *static_cast<unsigned*>(targets->front()) : 0;
}

std::string DataCheckElmReciver::getElementName()
{
    std::list<void*>* names = getParameter() ? getParameter()->getParameter("ElementName") : nullptr;
    return names && !names->empty() && names->front() ? *static_cast<std::string*>(names->front()) : std::string();
}

brisco::IDataChecker* DataCheckElmReciver::checkerFor(brisco::IPelna* object, brisco::TreeNode* top)
{
    auto* rules = brisco::fetchManager<brisco::RulesFactory>(getProductID(), brisco::RulesFactory::MANAGER_ID);
    brisco::IPelna* topObject = top->getReference();
    if (topObject->hasRole(brisco::ROLE_INDEXCONTROLFILE) || topObject->hasRole(brisco::ROLE_FOLDER))
        return rules->createDataChecker(topObject->getType().pelnaID);
    brisco::TreeNode* first = top->getParentNode()->getFirstChild();
    if (first && first->getReference() && first->getReference()->hasRole(brisco::ROLE_INDEXCONTROLFILE))
        return rules->createDataChecker(first->getReference()->getType().pelnaID);
    brisco::IPelna* folder = GuidelineLookup(getProductID()).findSpecFolder(object);
    return folder ? rules->createDataChecker(folder->getType().pelnaID) : nullptr;
}

bool DataCheckElmReciver::action()
{
    auto* objects = brisco::fetchManager<brisco::ObjectManager>(getProductID(), brisco::ObjectManager::MANAGER_ID);
    brisco::fetchManager<brisco::RulesFactory>(getProductID(), brisco::RulesFactory::MANAGER_ID);
    brisco::IPelna* object = objects->getIPelna(getID());
    if (!object)
        return false;
    brisco::TreeNode* top = topLevelOf(object);
    if (!top)
        return false;
    std::unique_ptr<brisco::IDataChecker> checker(checkerFor(object, top));
    // A guideline without a data checker has nothing to check, and the edit that asked for the
    // check stands: a refusal here would take back the edit of the group it runs in.
    if (!checker)
        return true;
    checker->checkXmlData(object, getElementName());
    const unsigned current = checker->getCurrentObject() ? checker->getCurrentObject()->getID() : object->getID();
    for (const brisco::CheckResult& finding : checker->getCheckResults()) {
        auto* bag = new CommandParameter({getProductID(), CHECK_RESULT, 0});
        bag->setTarget(new unsigned(current));
        bag->setParameter("CheckResult", new brisco::CheckResult(finding), CommandParameter::defaultDeleteFunc);
        sendToMainWindow(bag);
    }
    checkEnds().send(getProductID());
    return true;
}

DataCheckElmCommand::DataCheckElmCommand(COMMAND_TYPE type) : ICommand(type) {}

Reciver* DataCheckElmCommand::createReceiver()
{
    return new (std::nothrow) DataCheckElmReciver(getMement(), getParameter());
}

}  // namespace veltro
