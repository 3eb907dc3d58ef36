#include "framework/kernel/commandparameter.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <mutex>
#include <new>
#include <unordered_map>
#include <unordered_set>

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

// Every bag alive in the process, so that a request argument can be told from text. Hashed: every
// command kept for undo keeps its bag, and a sorted run of them moved its tail for each bag made
// or gone, the more the longer an import ran. Never destroyed: a bag may outlive the statics of
// this file.
std::unordered_set<const void*>& liveBags()
{
    static auto* bags = new std::unordered_set<const void*>;
    return *bags;
}

std::mutex& liveLock()
{
    static auto* lock = new std::mutex;
    return *lock;
}

// Never destroyed, like the bags' registry: a bag may outlive the statics of this file.
const std::unordered_set<std::string>& stringKeys()
{
    static const auto* keys = new std::unordered_set<std::string>{
        "Path", "ElementName", "ElementData", "TabName", "FindString", "InputRule", "InputRuleDisp",
        "BeforeElementData", "TemplateSelected", "Rename", "SchemaVersion", "OrgPath", "NewPath"};
    return *keys;
}

// How the default delete function releases a value of each key it knows.
enum class Release {
    TEXT,
    PLAIN,  // small trivially destructible objects (enumerations, integers, points)
    LENT,   // a master in a bag is lent by its manager or its sender
    CHECK_RESULT,
    IMAGE_INFO,
    READ_IMAGE_INFO,
    READ_FILES,
    MASTER_DATA,
    LOG_ITEM,
    CHANGE_DATA,
};

// One look-up for every value a bag releases, in place of a search through each group of keys.
const std::unordered_map<std::string, Release>& defaultReleases()
{
    static const auto* releases = new std::unordered_map<std::string, Release>{
        {"Path", Release::TEXT},
        {"ElementName", Release::TEXT},
        {"ElementData", Release::TEXT},
        {"BeforeElementData", Release::TEXT},
        {"TabName", Release::TEXT},
        {"FindString", Release::TEXT},
        {"InputRule", Release::TEXT},
        {"InputRuleDisp", Release::TEXT},
        {"Rename", Release::TEXT},
        {"OrgPath", Release::TEXT},
        {"NewPath", Release::TEXT},
        {"name", Release::TEXT},
        {"SchemaVersion", Release::TEXT},
        {"RepeatParent", Release::TEXT},
        {"ViewScrollDirection", Release::PLAIN},
        {"SortDirection", Release::PLAIN},
        {"POINT_XY", Release::PLAIN},
        {"MenuPoint", Release::PLAIN},
        {"MoveDirection", Release::PLAIN},
        {"ObserverType", Release::PLAIN},
        {"IMaster", Release::LENT},
        {"TemplateApplied", Release::LENT},
        {"CheckResult", Release::CHECK_RESULT},
        {"ImageInfomation", Release::IMAGE_INFO},
        {"ReadImageInfo", Release::READ_IMAGE_INFO},
        {"ReadFileInfo", Release::READ_FILES},
        {"MasterData", Release::MASTER_DATA},
        {"LogOutputItem", Release::LOG_ITEM},
        {"ChangeData", Release::CHANGE_DATA},
    };
    return *releases;
}

// Whether a key is a string key and what the default delete function does with its values, for
// every key that is either: the releasing rule of a whole bag looks each key up once.
struct BagKeyRule {
    bool text = false;
    std::optional<Release> byDefault;
};

const std::unordered_map<std::string, BagKeyRule>& bagKeyRules()
{
    static const auto* table = [] {
        auto* built = new std::unordered_map<std::string, BagKeyRule>;
        for (const std::string& key : stringKeys())
            (*built)[key].text = true;
        for (const auto& [key, release] : defaultReleases())
            (*built)[key].byDefault = release;
        return built;
    }();
    return *table;
}

// The default delete function's release of one value.
void releaseByRule(Release release, void* value)
{
    switch (release) {
    case Release::TEXT:
        delete static_cast<std::string*>(value);
        return;
    case Release::PLAIN:
        ::operator delete(value);
        return;
    case Release::LENT:
        return;
    case Release::CHECK_RESULT:
        delete static_cast<brisco::CheckResult*>(value);
        return;
    case Release::IMAGE_INFO:
        delete static_cast<brisco::IMAGE_INFO*>(value);
        return;
    case Release::READ_IMAGE_INFO:
        delete static_cast<brisco::READIMAGE_INFO*>(value);
        return;
    case Release::READ_FILES: {
        // The bag's map is a copy that owns its entries.
        auto* files = static_cast<brisco::ReadFileMap*>(value);
        for (auto& entry : *files)
            delete entry.second;
        delete files;
        return;
    }
    case Release::MASTER_DATA:
        delete static_cast<brisco::MasterData*>(value);
        return;
    case Release::LOG_ITEM:
        delete static_cast<LogOutputItem*>(value);
        return;
    case Release::CHANGE_DATA:
        delete static_cast<ChangeData*>(value);
        return;
    }
}

// What the default delete function does with a value of a key it knows; false for any other key.
bool releaseByDefault(const std::string& key, void* value)
{
    const auto& releases = defaultReleases();
    const auto found = releases.find(key);
    if (found == releases.end())
        return false;
    releaseByRule(found->second, value);
    return true;
}

}  // namespace

CommandParameter::CommandParameter(COMMAND_TYPE type) : m_type(type)
{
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

// The key's entry, made empty when the bag has none.
CommandParameter::Values::iterator CommandParameter::valuesOf(const std::string& key)
{
    auto it = m_parameters.lower_bound(key);
    if (it != m_parameters.end() && it->first == key)
        return it;
    ++m_keyChanges;
    return m_parameters.emplace_hint(it, key, std::list<void*>());
}

void CommandParameter::setParameter(const std::string& key, void* value, DeleteFunc func)
{
    const std::size_t keys = m_parameters.size();
    valuesOf(key)->second.push_back(value);
    if (m_parameters.size() != keys)
        appendDeleteFunc(func);
}

std::list<void*>* CommandParameter::getParameter(const std::string& key)
{
    auto it = m_parameters.find(key);
    return it == m_parameters.end() ? nullptr : &it->second;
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
    std::list<void*> values = std::move(it->second);
    m_parameters.erase(it);
    ++m_keyChanges;
    // Only a delete function that knows the key releases here; any other value
    // (a live tree node, a borrowed bag) stays with whoever holds it.
    for (void* value : values)
        offerToDeleteFuncs(key, value);
}

void CommandParameter::replaceParameter(const std::string& key, void* value)
{
    std::list<void*>& values = valuesOf(key)->second;
    releaseList(key, values);
    values.push_back(value);
}

void CommandParameter::setTarget(brisco::IPelna* object)
{
    setTarget(new unsigned(object->getID()));
}

void CommandParameter::setTarget(unsigned* id)
{
    valuesOf("Target")->second.push_back(id);
}

std::list<void*>* CommandParameter::getTarget()
{
    return getParameter("Target");
}

void CommandParameter::deleteTarget()
{
    if (std::list<void*>* targets = getTarget())
        releaseList("Target", *targets);
    deleteParameter("Target");
}

void CommandParameter::transaction()
{
    if (!m_snapshot)
        m_snapshot.emplace();
    m_snapshot->counts.clear();
    m_snapshot->counts.reserve(m_parameters.size());
    for (const auto& [key, values] : m_parameters)
        m_snapshot->counts.emplace_back(key, values.size());
    m_snapshot->keyChanges = m_keyChanges;
}

// Values added since the snapshot are unlinked, never released: receivers put
// borrowed pointers (the removed "TreeNode", another bag) here for one run.
void CommandParameter::rollback()
{
    if (!m_snapshot)
        return;
    // The bag and the snapshot are both in the bag's key order: one pass over the two. While no key came
    // or went since the snapshot, the two hold the same keys and need no comparing.
    const bool sameKeys = m_snapshot->keyChanges == m_keyChanges;
    auto counted = m_snapshot->counts.cbegin();
    auto it = m_parameters.begin();
    while (it != m_parameters.end()) {
        std::size_t keep = 0;
        if (sameKeys) {
            keep = counted->second;
            ++counted;
        } else {
            while (counted != m_snapshot->counts.cend() && m_parameters.key_comp()(counted->first, it->first))
                ++counted;
            keep = counted != m_snapshot->counts.cend() && counted->first == it->first ? counted->second : 0;
        }
        std::list<void*>& values = it->second;
        if (values.size() <= keep) {
            ++it;
            continue;
        }
        if (keep == 0) {
            it = m_parameters.erase(it);
            ++m_keyChanges;
            continue;
        }
        values.erase(std::next(values.begin(), static_cast<long>(keep)), values.end());
        ++it;
    }
}

void CommandParameter::bindCommand(ICommand* command, COMMAND_TYPE type)
{
    m_command = command;
    m_type = type;
}

bool CommandParameter::deleteData()
{
    for (auto& [key, values] : m_parameters)
        releaseList(key, values);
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

// Offered first to the default function, then to the appended ones oldest first.
bool CommandParameter::offerToDeleteFuncs(const std::string& key, void* value)
{
    return releaseByDefault(key, value) || offerToAppendedFuncs(key, value);
}

// The default function, asked before them, is passed over where it was appended too.
bool CommandParameter::offerToAppendedFuncs(const std::string& key, void* value)
{
    for (DeleteFunc func : m_deleteFuncs) {
        if (func != &CommandParameter::defaultDeleteFunc && func(key, value))
            return true;
    }
    return false;
}

// The bag's one releasing rule: string keys as strings, then the delete
// functions oldest first, and a plain release for a value no function knows.
// Called from the destructor, where isStringParam is this class's own: the key
// is looked up once for both questions.
void CommandParameter::releaseList(const std::string& key, std::list<void*>& values)
{
    if (values.empty())
        return;
    const auto& table = bagKeyRules();
    const auto found = table.find(key);
    const BagKeyRule* rule = found != table.end() ? &found->second : nullptr;
    const bool text = rule && rule->text;
    const bool byDefault = rule && rule->byDefault.has_value();
    while (!values.empty()) {
        void* value = values.front();
        values.pop_front();
        if (!value)
            continue;
        if (text) {
            delete static_cast<std::string*>(value);
            continue;
        }
        if (byDefault) {
            releaseByRule(*rule->byDefault, value);
            continue;
        }
        if (!offerToAppendedFuncs(key, value))
            ::operator delete(value);
    }
}

bool CommandParameter::defaultDeleteFunc(std::string key, void* value)
{
    return releaseByDefault(key, value);
}

}  // namespace veltro
