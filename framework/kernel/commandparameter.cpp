#include "framework/kernel/commandparameter.h"

#include <new>
#include <mutex>
#include <set>

#include "core/masters/masterdata.h"
#include "core/rules/checkresult.h"
#include "core/rules/imageinfo.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/changerecord.h"
#include "framework/kernel/logoutputitem.h"
#include "platform/win/types.h"

namespace veltro {

namespace {

// Every bag alive in the process, so that a request argument can be told from
// text. Never destroyed: a bag may outlive the statics of this file.
std::set<const void*>& liveBags()
{
    static auto* bags = new std::set<const void*>;
    return *bags;
}

std::mutex& liveLock()
{
    static auto* lock = new std::mutex;
    return *lock;
}

const std::set<std::string>& stringKeys()
{
    static const std::set<std::string> keys{
        "Path", "ElementName", "ElementData", "TabName", "FindString", "InputRule", "InputRuleDisp",
        "BeforeElementData", "TemplateSelected", "Rename", "SchemaVersion", "OrgPath", "NewPath"};
    return keys;
}

const std::set<std::string>& defaultStringKeys()
{
    static const std::set<std::string> keys{
        "Path", "ElementName", "ElementData", "BeforeElementData", "TabName", "FindString", "InputRule",
        "InputRuleDisp", "Rename", "OrgPath", "NewPath", "name", "SchemaVersion", "RepeatParent"};
    return keys;
}

// Keys whose values are small trivially destructible objects (enumerations,
// integers, points).
const std::set<std::string>& plainValueKeys()
{
    static const std::set<std::string> keys{
        "ViewScrollDirection", "SortDirection", "POINT_XY", "MenuPoint", "MoveDirection", "ObserverType"};
    return keys;
}

}  // namespace

CommandParameter::CommandParameter(COMMAND_TYPE type) : m_type(type)
{
    m_deleteFuncs.push_back(&CommandParameter::defaultDeleteFunc);
    const std::lock_guard<std::mutex> lock(liveLock());
    liveBags().insert(this);
}

CommandParameter::~CommandParameter()
{
    deleteData();
    m_parameters.clear();
    const std::lock_guard<std::mutex> lock(liveLock());
    liveBags().erase(this);
}

bool CommandParameter::isParameter(const void* address)
{
    const std::lock_guard<std::mutex> lock(liveLock());
    return liveBags().count(address) != 0;
}

void CommandParameter::setParameter(const std::string& key, void* value, DeleteFunc func)
{
    auto it = m_parameters.find(key);
    if (it != m_parameters.end()) {
        it->second->push_back(value);
        return;
    }
    auto values = std::make_unique<std::list<void*>>();
    values->push_back(value);
    m_parameters.emplace(key, std::move(values));
    appendDeleteFunc(func);
}

std::list<void*>* CommandParameter::getParameter(const std::string& key)
{
    auto it = m_parameters.find(key);
    return it == m_parameters.end() ? nullptr : it->second.get();
}

bool CommandParameter::isExistParameter(const std::string& key) const
{
    return m_parameters.count(key) != 0;
}

void CommandParameter::deleteParameter(const std::string& key)
{
    auto it = m_parameters.find(key);
    if (it == m_parameters.end())
        return;
    std::unique_ptr<std::list<void*>> values = std::move(it->second);
    m_parameters.erase(it);
    // Only a delete function that knows the key releases here; any other value
    // (a live tree node, a borrowed bag) stays with whoever holds it.
    for (void* value : *values)
        offerToDeleteFuncs(key, value);
}

void CommandParameter::setTarget(brisco::IPelna* object)
{
    setTarget(new unsigned(object->getID()));
}

void CommandParameter::setTarget(unsigned* id)
{
    auto it = m_parameters.find("Target");
    if (it == m_parameters.end())
        it = m_parameters.emplace("Target", std::make_unique<std::list<void*>>()).first;
    it->second->push_back(id);
}

std::list<void*>* CommandParameter::getTarget()
{
    return getParameter("Target");
}

void CommandParameter::transaction()
{
    auto snapshot = std::make_unique<std::map<std::string, unsigned>>();
    for (const auto& [key, values] : m_parameters)
        (*snapshot)[key] = static_cast<unsigned>(values->size());
    m_snapshot = std::move(snapshot);
}

// Values added since the snapshot are unlinked, never released: receivers put
// borrowed pointers (the removed "TreeNode", another bag) here for one run.
void CommandParameter::rollback()
{
    if (!m_snapshot)
        return;
    auto it = m_parameters.begin();
    while (it != m_parameters.end()) {
        const std::string key = it->first;
        try {
            auto counted = m_snapshot->find(key);
            const std::size_t keep = counted == m_snapshot->end() ? 0 : counted->second;
            std::list<void*>& values = *it->second;
            if (values.size() <= keep) {
                ++it;
                continue;
            }
            if (keep == 0) {
                m_parameters.erase(it);
                it = m_parameters.begin();
                continue;
            }
            values.erase(std::next(values.begin(), static_cast<long>(keep)), values.end());
            ++it;
        } catch (...) {
            m_parameters.erase(key);
            it = m_parameters.begin();
        }
    }
}

void CommandParameter::bindCommand(ICommand* command, COMMAND_TYPE type)
{
    m_command = command;
    m_type = type;
}

bool CommandParameter::deleteData()
{
    for (auto& [key, values] : m_parameters) {
        if (values)
            releaseList(key, *values);
        values.reset();
    }
    m_snapshot.reset();
    return true;
}

bool CommandParameter::isStringParam(const std::string& key)
{
    return stringKeys().count(key) != 0;
}

void CommandParameter::appendDeleteFunc(DeleteFunc func)
{
    if (func)
        m_deleteFuncs.push_back(func);
}

// The bag's one releasing rule: string keys as strings, then the delete
// functions oldest first, and a plain release for a value no function knows.
void CommandParameter::releaseValue(const std::string& key, void* value)
{
    if (!value)
        return;
    if (isStringParam(key)) {
        delete static_cast<std::string*>(value);
        return;
    }
    if (!offerToDeleteFuncs(key, value))
        ::operator delete(value);
}

bool CommandParameter::offerToDeleteFuncs(const std::string& key, void* value)
{
    for (DeleteFunc func : m_deleteFuncs) {
        if (func(key, value))
            return true;
    }
    return false;
}

void CommandParameter::releaseList(const std::string& key, std::list<void*>& values)
{
    while (!values.empty()) {
        void* value = values.front();
        values.pop_front();
        releaseValue(key, value);
    }
}

bool CommandParameter::defaultDeleteFunc(std::string key, void* value)
{
    if (defaultStringKeys().count(key)) {
        delete static_cast<std::string*>(value);
        return true;
    }
    if (plainValueKeys().count(key)) {
        ::operator delete(value);
        return true;
    }
    // A master in a bag is lent by its manager or its sender.
    if (key == "IMaster")
        return true;
    if (key == "CheckResult") {
        delete static_cast<brisco::CheckResult*>(value);
        return true;
    }
    if (key == "ImageInfomation") {
        delete static_cast<brisco::IMAGE_INFO*>(value);
        return true;
    }
    if (key == "ReadImageInfo") {
        delete static_cast<brisco::READIMAGE_INFO*>(value);
        return true;
    }
    if (key == "ReadFileInfo") {
        // The bag's map is a copy that owns its entries.
        auto* files = static_cast<brisco::ReadFileMap*>(value);
        for (auto& entry : *files)
            delete entry.second;
        delete files;
        return true;
    }
    if (key == "MasterData") {
        delete static_cast<brisco::MasterData*>(value);
        return true;
    }
    if (key == "LogOutputItem") {
        delete static_cast<LogOutputItem*>(value);
        return true;
    }
    if (key == "ChangeData") {
        delete static_cast<ChangeData*>(value);
        return true;
    }
    return false;
}

}  // namespace veltro
