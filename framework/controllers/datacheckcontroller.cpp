#include "framework/controllers/datacheckcontroller.h"

#include <list>
#include <memory>

#include "core/masters/commonfunction.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkdata.h"
#include "core/rules/checkermasters.h"
#include "core/rules/checkresult.h"
#include "core/rules/datacheckpxdoperator.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/charchanger.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/commands/datacheckthread.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/threadmanager.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/findresultwnd.h"
#include "framework/panes/resultobserver.h"
#include "framework/panes/treeobserver.h"
#include "framework/xmlinput/pxdoperator.h"
#include "framework/xmlinput/xmlcommandfunctors.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/text/cp932.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::DATA_CHECK;
using frameworkids::CHECK_RESULT;
constexpr unsigned CHECK_ELEMENT = 32847;
using frameworkids::CHECK_ELEMENT_RESULT;
using frameworkids::SAVE_FILE;
using frameworkids::COPY_CLIP;
using frameworkids::CLEAR;
using frameworkids::RESULT_APP_OPEN;
using frameworkids::RESULT_PREVIEW;
using frameworkids::PREVIEW;
using frameworkids::APP_OPEN;
using frameworkids::CHECK_STOP;
constexpr unsigned ADJUST_CHAR_WIDTH = 32871;
using frameworkids::XML_UPDATE;
constexpr unsigned NO_ADJUSTMENT = 11;
constexpr unsigned ADJUSTED_CONTENT = 61314;
constexpr unsigned ADJUSTED_RESULT = 61315;

bool sameValue(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && cp932::equalsNoCase(a, b);
}

std::string frameworkString(unsigned id)
{
    std::string text;
    brisco::MsgLoader(frameworkModule()).loadMsg(id, text);
    return text;
}

// The bag belongs to the command once it is made; without one it is released here.
ICommand* commandOver(unsigned id, CommandParameter* bag)
{
    std::unique_ptr<CommandParameter> held(bag);
    ICommand* command = createCommandWithParameter(id, held.get());
    if (command)
        held.release();
    return command;
}

bool runQueued(unsigned id, CommandParameter* bag)
{
    ICommand* command = commandOver(id, bag);
    return command && runProcessCommand(command);
}

bool runNested(unsigned id, CommandParameter* bag)
{
    std::unique_ptr<ICommand> command(commandOver(id, bag));
    if (command)
        runInProcessCommand(command.get());
    return true;
}

bool notifyWith(unsigned productId, unsigned id, void* bag)
{
    auto* received = static_cast<CommandParameter*>(bag);
    ICommand* change = createChangeCommand(productId, id, 0, received);
    if (!change) {
        delete received;
        return true;
    }
    runProcessCommand(change);
    return true;
}

WindowManager* windowManager(unsigned productId)
{
    return brisco::fetchManager<WindowManager>(productId, WindowManager::MANAGER_ID);
}

// The last of the selected rows; -1 when none is selected.
int lastSelectedRow(FindResultWnd* page)
{
    if (!page)
        return -1;
    CListCtrl& rows = page->GetListCtrl();
    int last = -1;
    for (POSITION position = rows.GetFirstSelectedItemPosition(); position;)
        last = rows.GetNextSelectedItem(position);
    return last;
}

FindResultWnd* activeResultWnd(unsigned productId)
{
    auto* bar = dynamic_cast<ResultObserver*>(windowManager(productId)->getResultBarObserver());
    return bar ? dynamic_cast<FindResultWnd*>(bar->getActiveWnd()) : nullptr;
}

bool checkRunning(unsigned productId)
{
    return brisco::fetchManager<ThreadManager>(productId, ThreadManager::MANAGER_ID)
        ->isThreadProcExist(DataCheckThread::THREAD_TYPE);
}

}  // namespace

int DataCheckController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case DATA_CHECK:
        return onDataCheck();
    case CHECK_RESULT:
        return onCheckResult(extra);
    case CHECK_ELEMENT:
        return onCheckElement(extra);
    case CHECK_ELEMENT_RESULT:
        return onCheckElementResult(extra);
    case SAVE_FILE:
        return onSaveFile();
    case COPY_CLIP:
        return onCopyClip();
    case CLEAR:
        return onClear(extra);
    // The result tabs' menu item belongs to the selected tab: the search tabs'
    // controllers serve it while theirs is selected.
    case RESULT_APP_OPEN:
        return isActiveFindWnd() ? onApplication() : 0;
    case RESULT_PREVIEW:
        return isActiveFindWnd() ? onPreview() : 0;
    case CHECK_STOP:
        return onCheckStop();
    case ADJUST_CHAR_WIDTH:
        return onAdjustCharWidth(extra);
    default:
        return 0;
    }
}

int DataCheckController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    switch (cmdUI->m_nID) {
    case DATA_CHECK:
        onUpdateDataCheck(cmdUI);
        return 1;
    case SAVE_FILE:
    case COPY_CLIP:
    case CLEAR:
        // Another tab's controller serves the same ids while its tab is selected.
        if (!isActiveFindWnd())
            return 0;
        onUpdateSaveFile(cmdUI);
        return 1;
    case RESULT_APP_OPEN:
    case RESULT_PREVIEW:
        if (!isActiveFindWnd())
            return 0;
        onUpdateExecApp(cmdUI);
        return 1;
    case CHECK_STOP:
        onUpdateCheckStop(cmdUI);
        return 1;
    default:
        return 0;
    }
}

bool DataCheckController::onDataCheck()
{
    brisco::TreeNode* node = getSelectNode();
    if (!node)
        node = brisco::fetchManager<brisco::HierarchyManager>(getProductID(), brisco::HierarchyManager::MANAGER_ID)
                   ->getRoot();
    if (!node)
        return false;
    auto* bag = new CommandParameter({getProductID(), DATA_CHECK, 0});
    // The receiver checks nothing without a folder.
    brisco::IPelna* folder = getSpecFolder(node);
    bag->setTarget(new unsigned(folder ? folder->getID() : 0));
    runQueued(DATA_CHECK, bag);
    return true;
}

bool DataCheckController::onCheckResult(void* bag)
{
    return notifyWith(getProductID(), CHECK_RESULT, bag);
}

bool DataCheckController::onCheckElementResult(void* bag)
{
    return notifyWith(getProductID(), CHECK_ELEMENT_RESULT, bag);
}

bool DataCheckController::onCheckElement(void* bag)
{
    runQueued(CHECK_ELEMENT, static_cast<CommandParameter*>(bag));
    return true;
}

bool DataCheckController::onSaveFile()
{
    return runNested(SAVE_FILE, new CommandParameter({getProductID(), SAVE_FILE, 0}));
}

bool DataCheckController::onCopyClip()
{
    return runNested(COPY_CLIP, new CommandParameter({getProductID(), COPY_CLIP, 0}));
}

bool DataCheckController::onClear(void* bag)
{
    auto* received = static_cast<CommandParameter*>(bag);
    return runNested(CLEAR, received ? received : new CommandParameter({getProductID(), CLEAR, 0}));
}

bool DataCheckController::onCheckStop()
{
    auto* threads = brisco::fetchManager<ThreadManager>(getProductID(), ThreadManager::MANAGER_ID);
    auto* worker = dynamic_cast<DataCheckThread*>(threads->getThread(DataCheckThread::THREAD_TYPE));
    if (!worker)
        return false;
    worker->endThread();
    return true;
}

bool DataCheckController::onAdjustCharWidth(void* bag)
{
    const unsigned* id = getFirstParameter<unsigned>(static_cast<CommandParameter*>(bag), "Target");
    auto* objects = brisco::fetchManager<brisco::ObjectManager>(getProductID(), brisco::ObjectManager::MANAGER_ID);
    auto* rules = brisco::fetchManager<brisco::RulesFactory>(getProductID(), brisco::RulesFactory::MANAGER_ID);
    brisco::IPelna* object = id ? objects->getIPelna(*id) : nullptr;
    if (!object)
        return true;
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(
        rules->createPelnaSequenceOperator(object->getType().pelnaID));
    if (!sequence)
        return true;
    std::list<brisco::IPelna*> listed;
    sequence->getSequenceList(listed);
    for (brisco::IPelna* each : listed) {
        if (each && each->hasRole(brisco::ROLE_XMLDATA))
            adjustCharWidth(each);
    }
    return true;
}

bool DataCheckController::adjustCharWidth(brisco::IPelna* object)
{
    try {
        brisco::PelnaXmlData* data = brisco::checker::xmlDataOf(object);
        auto schema = data ? brisco::checker::openSchema(data->getSchemaMaster()) : nullptr;
        if (!schema)
            return false;
        std::list<brisco::CheckData> values;
        brisco::DataCheckPXDOperator(data, *schema).getCheckData(values);
        if (values.empty())
            return true;
        std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(XML_UPDATE, false));
        if (!macro)
            return true;
        for (brisco::CheckData& record : values) {
            if (schema->isIncludeSpecial(record.definition, NO_ADJUSTMENT))
                continue;
            const auto inputType = static_cast<unsigned>(
                brisco::checker::column(record.definition, brisco::SchemaMasterOperator::SCM_INPUTTYPE));
            const std::string changed = changeCharData(object, record.name, record.value, inputType);
            if (sameValue(record.value, changed))
                continue;
            auto* bag = new CommandParameter({getProductID(), XML_UPDATE, 0});
            bag->setTarget(new unsigned(object->getID()));
            bag->setParameter("ElementName", new std::string(record.name), nullptr);
            bag->setParameter("ElementData", new std::string(changed), nullptr);
            if (data->isRepeatData(record.name))
                bag->setParameter("GeneralInt", new int(static_cast<int>(record.run)), nullptr);
            if (inRepeatedGroup(record.definition,
                                record.parentName.empty() ? brisco::MasterData() : schema->getElement(record.parentName)))
                nameRepeatedGroup(*bag, record.parentName, static_cast<int>(record.parentIndex));
            if (ICommand* update = commandOver(XML_UPDATE, bag))
                macro->appendCommand(update);
        }
        runInProcessCommand(macro.get());
    } catch (...) {
        // An adjustment that cannot be made leaves the data as it is; the check goes on.
    }
    return true;
}

std::string DataCheckController::changeCharData(brisco::IPelna* object, const std::string& name,
                                                const std::string& value, unsigned inputType)
{
    if (value.empty())
        return value;
    std::string changed = brisco::CharChanger::charDataChange(value, inputType);
    if (!sameValue(value, changed)) {
        auto* row = new brisco::CheckResult;
        row->objectID = object->getID();
        row->kind = frameworkString(ADJUSTED_CONTENT);
        row->message = frameworkString(ADJUSTED_RESULT);
        row->item = name;
        row->mark = "－";
        auto* bag = new CommandParameter({brisco::CoreMain::getActiveProductID(), CHECK_RESULT, 0});
        bag->setTarget(new unsigned(object->getID()));
        bag->setParameter("CheckResult", row, CommandParameter::defaultDeleteFunc);
        mainwindow::sendRequest(CHECK_RESULT, bag);
    }
    return changed;
}

bool DataCheckController::onApplication()
{
    auto* bag = new CommandParameter({getProductID(), APP_OPEN, 0});
    bag->setParameter("Path", new std::string(getSelectPath()), nullptr);
    return runNested(APP_OPEN, bag);
}

bool DataCheckController::onPreview()
{
    auto* bar = dynamic_cast<ResultObserver*>(windowManager(getProductID())->getResultBarObserver());
    if (!bar)
        return false;
    FindResultWnd* page = dynamic_cast<FindResultWnd*>(bar->getActiveWnd());
    const int row = lastSelectedRow(page);
    if (row < 0)
        return false;
    auto* bag = new CommandParameter({getProductID(), PREVIEW, 0});
    bag->setTarget(new unsigned(static_cast<unsigned>(page->GetListCtrl().GetItemData(row))));
    return runNested(PREVIEW, bag);
}

std::string DataCheckController::getSelectPath()
{
    try {
        FindResultWnd* page = activeResultWnd(getProductID());
        const int row = lastSelectedRow(page);
        if (row < 0)
            return std::string();
        brisco::IPelna* object = brisco::fetchManager<brisco::ObjectManager>(getProductID(), brisco::ObjectManager::MANAGER_ID)
                                     ->getIPelna(static_cast<unsigned>(page->GetListCtrl().GetItemData(row)));
        if (!object || !object->hasRole(brisco::ROLE_REALFILE))
            return std::string();
        return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
    } catch (...) {
        return std::string();
    }
}

bool DataCheckController::isSelectFile()
{
    Observer* tab = getTargetObserver();
    FindResultWnd* page = tab ? dynamic_cast<FindResultWnd*>(tab->getTargetWindow()) : nullptr;
    const int row = lastSelectedRow(page);
    if (row < 0)
        return false;
    brisco::IPelna* object = brisco::fetchManager<brisco::ObjectManager>(getProductID(), brisco::ObjectManager::MANAGER_ID)
                                 ->getIPelna(static_cast<unsigned>(page->GetListCtrl().GetItemData(row)));
    return object && (object->hasRole(brisco::ROLE_REALFILE) || object->hasRole(brisco::ROLE_USERFILE));
}

void DataCheckController::onUpdateExecApp(CCmdUI* cmdUI)
{
    cmdUI->Enable(isSelectFile() ? TRUE : FALSE);
}

void DataCheckController::onUpdateDataCheck(CCmdUI* cmdUI)
{
    const bool running = checkRunning(getProductID());
    cmdUI->Enable(!running && windowManager(getProductID())->getMainTreeObserver() ? TRUE : FALSE);
}

void DataCheckController::onUpdateSaveFile(CCmdUI* cmdUI)
{
    cmdUI->Enable(isResultData() ? TRUE : FALSE);
}

void DataCheckController::onUpdateCheckStop(CCmdUI* cmdUI)
{
    cmdUI->Enable(checkRunning(getProductID()) ? TRUE : FALSE);
}

TreeObserver* DataCheckController::getObserver()
{
    return dynamic_cast<TreeObserver*>(windowManager(getProductID())->getMainTreeObserver());
}

brisco::TreeNode* DataCheckController::getSelectNode()
{
    TreeObserver* tree = getObserver();
    return tree ? tree->getSelectTreeNode() : nullptr;
}

brisco::IPelna* DataCheckController::getSpecFolder(brisco::TreeNode* node)
{
    brisco::IPelna* object = node ? node->getReference() : nullptr;
    if (!object)
        return nullptr;
    if (object->hasRole(brisco::ROLE_INDEXCONTROLFILE))
        return object;
    return CommonFunction::getSpecFolder(object->getType().pelnaID);
}

bool DataCheckController::isResultData()
{
    auto* bar = dynamic_cast<ResultObserver*>(windowManager(getProductID())->getResultBarObserver());
    auto* page = bar ? dynamic_cast<FindResultWnd*>(bar->getActiveWnd()) : nullptr;
    return page && page->isData();
}

bool DataCheckController::isActiveFindWnd()
{
    auto* bar = dynamic_cast<ResultObserver*>(windowManager(getProductID())->getResultBarObserver());
    Observer* tab = getTargetObserver();
    return bar && tab && bar->getActiveWnd() == tab->getTargetWindow();
}

}  // namespace veltro
