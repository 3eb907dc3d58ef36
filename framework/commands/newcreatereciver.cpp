#include "framework/commands/newcreatereciver.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/rules/assistfilemaster.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "framework/commands/datacheckresultsubject.h"
#include "framework/commands/findresultsubject.h"
#include "framework/commands/logoutputsubject.h"
#include "framework/commands/resultsubject.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/datacheckresultobserver.h"
#include "framework/panes/findresultobservers.h"
#include "framework/panes/logoutputobserver.h"
#include "framework/panes/resultobserver.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"
#include "platform/mfc/cframewnd.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::TREE_BAR;
using frameworkids::RESULT_BAR;
constexpr unsigned FIND_RESULT = 7;
using frameworkids::ADD_RESULT_TAB;
constexpr unsigned CREATE_BY_MASTER = 0x1;
const char* const PROJECT_FILE_PATH = "ASSISTFILEPATH";
const char* const NEW_TITLE = "新規";

// One tab of the result bar: its observer, its subject and its caption.
struct ResultTab {
    std::function<Observer*()> observer;
    std::function<Subject*(unsigned productId)> subject;
    const char* caption;
};

const std::vector<ResultTab>& resultTabs()
{
    static const std::vector<ResultTab> tabs = {
        {[] { return new FindFileResultObserver; }, [](unsigned id) { return new FindResultSubject(id); },
         "ファイル検索結果"},
        {[] { return new FindDataResultObserver; }, [](unsigned id) { return new FindResultSubject(id); },
         "データ検索結果"},
        {[] { return new DataCheckResultObserver; }, [](unsigned id) { return new DataCheckResultSubject(id); },
         "チェック結果"},
        {[] { return new LogOutputObserver; }, [](unsigned id) { return new LogOutputSubject(id); }, "ログ出力"},
    };
    return tabs;
}

// The tab's window belongs to the bar's tab sheet, never to the request.
bool keepTabWindow(std::string key, void*)
{
    return key == "TabWindow";
}

WindowManager* windowManager(unsigned productId)
{
    return brisco::fetchManager<WindowManager>(productId, WindowManager::MANAGER_ID);
}

ChangeManager* changeManager(unsigned productId)
{
    return brisco::fetchManager<ChangeManager>(productId, ChangeManager::MANAGER_ID);
}

}  // namespace

bool NewCreateReciver::action()
{
    if (!clearProjectFilePath())
        return false;
    if (!createObjects() || !createTree() || !createResultBar())
        return false;
    const int* titled = getFirstParameter<int>(getParameter(), "GeneralInt");
    if (!titled || *titled != 0) {
        if (CWnd* main = mainwindow::get())
            main->SetWindowText(NEW_TITLE);
    }
    return Reciver::action();
}

// A new project has no project file yet.
bool NewCreateReciver::clearProjectFilePath()
{
    const unsigned productId = getProductID();
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(productId, brisco::CommonMasterManager::MANAGER_ID);
    brisco::IMaster* master = masters->getMaster({productId, brisco::MT_ASSISTFILE});
    if (!master) {
        auto created = std::make_unique<brisco::AssistFileMaster>(brisco::MASTER_TYPE{productId, brisco::MT_ASSISTFILE});
        created->create();
        master = created.get();
        masters->setMasterType(brisco::MT_ASSISTFILE, created.release());
    }
    brisco::CommonMasterOperator entries(master, true);
    if (!entries.initData())
        return false;
    std::vector<brisco::MasterData> found;
    entries.getData(found, PROJECT_FILE_PATH, "");
    for (const brisco::MasterData& entry : found) {
        if (const unsigned index = entries.getIndexByData(entry))
            entries.removeData(index);
    }
    return true;
}

// Rows come in master order, so a parent type is made before its children.
bool NewCreateReciver::createObjects()
{
    const unsigned productId = getProductID();
    auto* objects = brisco::fetchManager<brisco::ObjectManager>(productId, brisco::ObjectManager::MANAGER_ID);
    auto* hierarchy = brisco::fetchManager<brisco::HierarchyManager>(productId, brisco::HierarchyManager::MANAGER_ID);
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(productId, brisco::CommonMasterManager::MANAGER_ID);
    brisco::PelnaTypeMasterOperator types(masters->getMaster({productId, brisco::MT_PELNATYPE}), false);
    if (!types.initData())
        return false;
    using T = brisco::PelnaTypeMasterOperator;
    for (unsigned row = 1; row <= types.getCount(); ++row) {
        const brisco::MasterData entry = types.indexOf(row);
        if (!(entry.getParam(T::PRT_CREATETYPE).toUInt() & CREATE_BY_MASTER))
            continue;
        const unsigned typeId = entry.getParam(T::PRT_PELNAID).toUInt();
        brisco::IPelna* object =
            objects->create({productId, typeId, entry.getParam(T::PRT_ROLETYPE).toUInt()}, 0);
        if (!object)
            return false;
        brisco::TreeNode* node =
            hierarchy->appendChild(object, getListData(entry.getParam(T::PRT_PARENTID).toUInt()));
        if (!setListData(typeId, node))
            return false;
    }
    return true;
}

bool NewCreateReciver::createTree()
{
    const unsigned productId = getProductID();
    WindowManager* windows = windowManager(productId);
    ChangeManager* changes = changeManager(productId);
    auto observer = std::make_unique<ObserverComposite>();
    auto subject = std::make_unique<SubjectComposite>(productId);
    Observer* treeObserver = createTreeObserver();
    TreeSubject* treeSubject = createTreeSubject(productId);
    observer->append(treeObserver);
    subject->append(treeSubject);
    treeSubject->attachObserver(treeObserver);
    ObserverComposite* shown = observer.release();
    subject->attachObserver(shown);
    windows->showWnd(TREE_BAR, shown, 0);
    if (!subject->initUpdate())
        return false;
    return changes->appendSubject(subject.release());
}

bool NewCreateReciver::createResultBar()
{
    const unsigned productId = getProductID();
    WindowManager* windows = windowManager(productId);
    ChangeManager* changes = changeManager(productId);
    auto owned = std::make_unique<ResultSubject>(productId);
    auto* bar = new ResultObserver;
    owned->attachObserver(bar);
    windows->showWnd(RESULT_BAR, bar, 0);
    if (!owned->initUpdate())
        return false;
    ResultSubject* results = owned.get();
    if (!changes->appendSubject(owned.release()))
        return false;

    for (const ResultTab& tab : resultTabs()) {
        Observer* observer = tab.observer();
        Subject* subject = tab.subject(productId);
        bar->append(observer);
        results->append(subject);
        subject->attachObserver(observer);
        CWnd* page = windows->showWnd(FIND_RESULT, observer, 0);
        observer->setTargetWindow(page);
        if (!subject->initUpdate())
            return false;
        auto* request = new CommandParameter({productId, ADD_RESULT_TAB, 0});
        request->setParameter("TabName", new std::string(tab.caption), nullptr);
        request->setParameter("TabWindow", page, &keepTabWindow);
        mainwindow::sendRequest(ADD_RESULT_TAB, request);
    }
    return true;
}

brisco::TreeNode* NewCreateReciver::getListData(unsigned typeId)
{
    for (const auto& [id, node] : m_created) {
        if (id == typeId)
            return node;
    }
    return nullptr;
}

bool NewCreateReciver::setListData(unsigned typeId, brisco::TreeNode* node)
{
    try {
        m_created.emplace_back(typeId, node);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

Observer* NewCreateReciver::createTreeObserver()
{
    return new TreeObserver;
}

TreeSubject* NewCreateReciver::createTreeSubject(unsigned productId)
{
    return new TreeSubject(productId);
}

}  // namespace veltro
