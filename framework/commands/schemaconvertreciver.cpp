/*
 * Moves a project to other versions of its guidelines: the choice comes from the dialog or, on a
 * redo, from the bag, and the XML records, folders, roles and names follow it. The version checks
 * and a trial conversion of the records run before any object is changed; the converted documents
 * wait in m_converted until the type master is rebuilt. Snapshots of specs, versions and roles
 * taken before and after the rebuild decide what happens to each guideline. Changes to the tree
 * and its objects are noted in m_record, which the command's mement holds for the undo.
 */
#include "framework/commands/schemaconvertreciver.h"

#include <algorithm>
#include <list>
#include <set>
#include <sys/stat.h>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/pelnatyperows.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/rules/iversionchange.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/commands/versionchangemement.h"
#include "framework/dialogs/selectspecdlg.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/waitcursor.h"
#include "interfaces/xmlrevise/xwconverter.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

constexpr unsigned CAPTION = 61265;
constexpr unsigned DONE = 61332;
constexpr unsigned CONVERT_FAILED = 61319;
using frameworkids::REFRESH;
constexpr unsigned VERSION_CHANGE = 24590;
// NONE is the spec of a guideline that is not in use; SCHEMANONE is put into the snapshots where a
// type's schema version is empty.
constexpr const char* NONE = "NONE";
constexpr const char* SCHEMANONE = "SCHEMANONE";
constexpr const char* LOWER_REFUSED =
    "現在設定中のバージョンより下位のバージョンには変換できません。\n要領案の変更を中止します。";
// Takes the guideline's name and then the chosen spec's name. refuse() looks for the line break to
// put a missing file's line between the two sentences.
constexpr const char* NOT_CONVERTIBLE = "%sを%sへ変更することはできません。\n要領案の変更を中止します。";

bool isNone(const std::string& spec, const char* none)
{
    // "none" counts as "NONE", but a longer text or an empty one does not.
    return cp932::equalsNoCase(spec, none) && spec.size() == std::char_traits<char>::length(none);
}

std::string paramText(const MasterData& record, const char* name)
{
    return record.getParam(name).toString();
}

unsigned paramNumber(const MasterData& record, const char* name)
{
    return record.getParam(name).toUInt();
}

// Reads the spec definitions afresh at each call, so a caller after the rebuild does not work with
// the rows of before. Null when the master is missing or cannot be read, which each caller has to
// test.
std::unique_ptr<SpecDefMasterOperator> specDefinitions()
{
    const unsigned product = CoreMain::getActiveProductID();
    auto* masters = fetchManager<CommonMasterManager>(product, CommonMasterManager::MANAGER_ID);
    IMaster* master = masters->getMaster({product, MT_SPECDEF});
    if (master == nullptr)
        return nullptr;
    auto specs = std::make_unique<SpecDefMasterOperator>(master, false);
    if (!specs->initData())
        return nullptr;
    return specs;
}

struct Structure {
    // Declared before the operator that works on it: members are destroyed in reverse order, so
    // the operator goes first.
    std::unique_ptr<IMaster> master;
    std::unique_ptr<StructMasterOperator> types;
};

// Both members stay null when the guideline has no structure master, so callers test `types`
// before using it.
Structure structureOf(SpecDefMasterOperator& specs, unsigned guideline)
{
    Structure structure;
    structure.master.reset(specs.getStructMaster(guideline));
    if (!structure.master)
        return structure;
    structure.types = std::make_unique<StructMasterOperator>(structure.master.get(), false);
    return structure;
}

void showMessage(const std::string& text, UINT icon)
{
    frameworkMessageBox(text, MB_OK | icon);
}

using brisco::checker::xmlDataOf;

// A walk from a node without children goes on past it: the walks here stop at the subtree's end.
bool inSubtree(TreeNode* node, TreeNode* root)
{
    // The climb starts at the node itself, so the root counts as part of its own subtree.
    for (TreeNode* up = node; up != nullptr; up = up->getParentNode()) {
        if (up == root)
            return true;
    }
    return false;
}

// The dialog lists only the guidelines it has a ticked spec for; every guideline the master
// defines takes part in the change, an unticked one as "NONE", in the master's order. Without
// this a project that leaves any guideline out could never change its versions.
std::vector<SpecDefItem> inEntryOrder(const std::vector<SpecDefItem>& selection)
{
    auto definitions = specDefinitions();
    if (!definitions)
        return selection;
    std::vector<SpecDefItem> current;
    definitions->getCurrentSettings(current);
    std::vector<SpecDefItem> out;
    for (const SpecDefItem& setting : current) {
        // With guidelines 1, 2, 3 in the master and 3, 1 ticked in the dialog, the result is 1
        // with its spec, 2 with "NONE" and 3 with its spec. checkLowerVersion reads the selection
        // by position and depends on this order.
        const auto chosen = std::find_if(selection.begin(), selection.end(),
                                         [&](const SpecDefItem& item) { return item.id == setting.id; });
        out.push_back(chosen != selection.end() ? *chosen : SpecDefItem{setting.id, NONE});
    }
    // A selection naming a guideline the master does not define is handed back as it came, rather
    // than silently losing that entry.
    for (const SpecDefItem& item : selection) {
        if (std::none_of(current.begin(), current.end(), [&](const SpecDefItem& setting) { return setting.id == item.id; }))
            return selection;
    }
    return out;
}

bool fileExists(const std::string& path)
{
    struct stat info {};
    // A directory, or a path that stat cannot read, counts as no file.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

SchemaConvertReciver::~SchemaConvertReciver() = default;

bool SchemaConvertReciver::action()
{
    std::vector<SpecDefItem> selection;
    // Redone, the change takes the choice it was made with, and asks nothing.
    const bool redone = keptChoice(selection);
    if (!redone) {
        pelna::ResourceModuleScope resources(frameworkModule());
        std::string caption;
        MsgLoader(frameworkModule()).loadMsg(CAPTION, caption);
        SelectSpecDlg dialog(caption.c_str(), nullptr);
        // Leaving the dialog without OK ends the command before anything is read or changed.
        if (dialog.DoModal() != IDOK)
            return false;
        selection = inEntryOrder(dialog.m_selection);
    }
    // Read before the rebuild, because the undo record and completeVersions need the specs the
    // project had, and a later read would give the chosen ones.
    std::vector<SpecDefItem> current;
    if (auto definitions = specDefinitions())
        definitions->getCurrentSettings(current);
    // Also fills m_schemaIds, by which convertRecord finds the schema of each record's type.
    takeSnapshot(m_beforeVersions, m_beforeSpecs, m_beforeRoles);
    if (!checkLowerVersion(selection))
        return false;
    // Emptied so that the schema ids come from this run; getGuidelineSchemaVersion fills it during
    // the next check.
    m_guidelineSchemaIds.clear();
    if (!checkConvertible(selection))
        return false;
    // A change refused before this point leaves the user's views and results as they were.
    closeViewsAndResults(getProductID());
    if (!prepareConversion(selection))
        return false;

    // The command's oldest record: undone after everything that runs nested in the change.
    auto record = std::make_unique<VersionChangeMement>(getProductID(), current);
    // The raw pointer stays for the steps below, while the ownership goes to the command's mement
    // in the next statement. The record is appended before the first change, so whatever is noted
    // later is already within the command's undo.
    m_record = record.get();
    if (!getMement()->appendOldest(record.release()))
        return false;
    try {
        // Lives as long as the try block, so it is gone before the message of the catch and the
        // closing message appear.
        WaitCursor cursor;
        auto* masters = fetchManager<CommonMasterManager>(getProductID(), CommonMasterManager::MANAGER_ID);
        // The names of the types have to be taken before the initializer rebuilds their master;
        // takeTypeNames compares the objects' names with them.
        const auto typesBefore = PelnaTypeRows::of(masters->getMaster({getProductID(), MT_PELNATYPE}));
        PelnaTypeMasterInitializer initializer(CoreMain::getActiveProductID());
        // Without the rebuilt type master no record could take its new version.
        if (!initializer.initData(selection) || !initializer.makePelnaTypeMaster()) {
            showMessage(loadFrameworkString(CONVERT_FAILED), MB_ICONWARNING);
            return false;
        }
        // Has to follow the rebuild, since it takes the settings that are current at the time of
        // the call.
        takeSnapshot(m_afterVersions, m_afterSpecs, m_afterRoles);
        std::vector<unsigned> guidelines;
        for (const auto& [guideline, spec] : m_beforeSpecs)
            guidelines.push_back(guideline);
        for (unsigned guideline : guidelines) {
            const std::string before = m_beforeSpecs[guideline];
            const std::string after = m_afterSpecs[guideline];
            // A guideline with a spec on both sides is converted and reshaped, or left alone when
            // the spec is the same. Where one side is "NONE" there are no records to carry over,
            // and the folder is removed or made anew. Conversion comes before reshaping, while the
            // objects still stand where the trial conversion found them.
            if (!isNone(before, NONE) && !isNone(after, NONE)) {
                if (before != after) {
                    convertGuidelineData(guideline);
                    reshapeGuideline(guideline);
                }
            } else {
                rebuildGuidelineFolder(guideline);
            }
        }
        takeTypeNames(typesBefore.get());
        // The tree shows the converted project before the new modules' commands tell it theirs.
        if (HWND main = mainwindow::handle())
            ::SendMessage(main, WM_USER, REFRESH, 0);
        // Gets the old settings and the selection, which checkConvertible found to be of equal
        // length, and compares them pair by pair.
        completeVersions(current, selection);
    } catch (...) {
        showMessage(loadFrameworkString(CONVERT_FAILED), MB_ICONWARNING);
        return false;
    }
    // A second refresh, for what completeVersions has added since the first.
    if (HWND main = mainwindow::handle())
        ::SendMessage(main, WM_USER, REFRESH, 0);
    if (!redone) {
        showMessage(loadFrameworkString(DONE), MB_ICONINFORMATION);
        // The history before the change goes: its records may be the code of modules it unloaded.
        if (!fetchManager<CommandManager>(getProductID(), CommandManager::MANAGER_ID)->clear())
            return false;
        // Noted on the first run only; on a redo the bag already holds the choice.
        keepChoice(selection);
    }
    fetchManager<CommandUtils>(getProductID(), CommandUtils::MANAGER_ID)->modified(true);
    return Reciver::action();
}

namespace {

constexpr const char* CHOSEN_GUIDELINE = "ChosenGuideline";
constexpr const char* CHOSEN_SPEC = "ChosenSpec";

// Frees a kept spec as the std::string it is, which a void pointer alone does not tell. A value
// under another key is left alone and reported as not handled.
bool releaseChosenSpec(std::string key, void* value)
{
    if (key != CHOSEN_SPEC)
        return false;
    delete static_cast<std::string*>(value);
    return true;
}

}  // namespace

void SchemaConvertReciver::keepChoice(const std::vector<SpecDefItem>& selection)
{
    CommandParameter* bag = getParameter();
    if (!bag)
        return;
    // Each guideline id and its spec are put in at the same turn, so the two lists run in parallel
    // and keptChoice can pair them by position.
    for (const SpecDefItem& item : selection) {
        bag->setParameter(CHOSEN_GUIDELINE, new unsigned(item.id), nullptr);
        bag->setParameter(CHOSEN_SPEC, new std::string(item.spec), &releaseChosenSpec);
    }
}

bool SchemaConvertReciver::keptChoice(std::vector<SpecDefItem>& selection)
{
    CommandParameter* bag = getParameter();
    std::list<void*>* ids = bag ? bag->getParameter(CHOSEN_GUIDELINE) : nullptr;
    std::list<void*>* specs = bag ? bag->getParameter(CHOSEN_SPEC) : nullptr;
    // The choice counts as kept only when both lists are there, not empty and of equal length.
    // Otherwise the command takes this for a first run and opens the dialog.
    if (!ids || !specs || ids->size() != specs->size() || ids->empty())
        return false;
    selection.clear();
    // Ids 1, 2 and specs A, B give the pairs 1 with A and 2 with B.
    for (auto id = ids->begin(), spec = specs->begin(); id != ids->end(); ++id, ++spec)
        selection.push_back({*static_cast<unsigned*>(*id), *static_cast<std::string*>(*spec)});
    return true;
}

// The modules of the versions the change went to make what those need that the earlier ones had
// no kind of; their commands' records go into the change's record, undone first.
void SchemaConvertReciver::completeVersions(const std::vector<SpecDefItem>& before, const std::vector<SpecDefItem>& after)
{
    const unsigned product = getProductID();
    auto* hierarchy = fetchManager<HierarchyManager>(product, HierarchyManager::MANAGER_ID);
    auto* rules = fetchManager<RulesFactory>(product, RulesFactory::MANAGER_ID);
    // Gathers the records of the commands that the modules run below, apart from the change's own
    // record, until they are handed over at the end.
    std::unique_ptr<MacroCommand> collected(
        fetchManager<CommandUtils>(product, CommandUtils::MANAGER_ID)->createMacroCommand(VERSION_CHANGE, true));
    // The throw ends in the catch of action(), which shows the failure message.
    if (!collected)
        throw PelnaCoreException();
    {
        // The scope makes the collecting command the executing one for the loop, and closes before
        // its records are passed on.
        ExecutingScope nested(collected.get());
        for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
            // Only a guideline that had a spec and now has a different one is completed; a folder
            // newly made or removed has no earlier version to follow on from.
            if (before[i].spec == after[i].spec || isNone(before[i].spec, NONE) || isNone(after[i].spec, NONE))
                continue;
            TreeNode* folder = findNodeByType(hierarchy->getRoot(), after[i].id);
            if (folder == nullptr || folder->getReference() == nullptr)
                continue;
            std::unique_ptr<IVersionChange> follow(
                static_cast<IVersionChange*>(rules->createExtensionRule(after[i].id, VERSION_CHANGE_RULE)));
            // A guideline for which the factory gives no such rule is passed over.
            if (follow)
                follow->complete(folder->getReference());
        }
    }
    m_record->followUps().transmit(*collected->getMement());
}

void SchemaConvertReciver::takeSnapshot(Versions& versions, Specs& specs, Roles& roles)
{
    // Without the definitions the three maps stay as they are.
    auto definitions = specDefinitions();
    if (!definitions)
        return;
    std::vector<SpecDefItem> settings;
    definitions->getCurrentSettings(settings);
    takeSnapshot(settings, versions, specs, roles);
}

// Works on any settings, so prepareConversion can look at the chosen versions before the masters
// are rebuilt.
void SchemaConvertReciver::takeSnapshot(const std::vector<SpecDefItem>& settings, Versions& versions, Specs& specs,
                                        Roles& roles)
{
    auto definitions = specDefinitions();
    if (!definitions)
        return;
    for (const SpecDefItem& setting : settings) {
        Structure structure = structureOf(*definitions, setting.id);
        if (!structure.types)
            continue;
        // With guideline 5, a dependency of 0 or 5 puts the spec into the map, and a dependency of
        // 7 leaves it out. "NONE" is put in whatever the dependency.
        const unsigned dependency = structure.types->getDependency(setting.spec);
        // A spec that depends on another guideline's spec is no guideline of its own.
        if (!(dependency != 0 && dependency != setting.id && !isNone(setting.spec, NONE)))
            specs[setting.id] = setting.spec;
        // The types are recorded even when the spec itself was left out above, as their records
        // still need a version and roles.
        std::vector<MasterData> types;
        structure.types->getPelnaTypeList(setting.spec, types);
        for (const MasterData& type : types) {
            const unsigned id = paramNumber(type, PelnaTypeMasterOperator::PRT_PELNAID);
            const std::string version = paramText(type, PelnaTypeMasterOperator::PRT_SCHEMAVERSION);
            versions[id] = version.empty() ? SCHEMANONE : version;
            // One map serves every snapshot: a later one overwrites the ids of the types it lists
            // and leaves the others, so a type that only the old versions have keeps its schema
            // id.
            m_schemaIds[id] = paramNumber(type, PelnaTypeMasterOperator::PRT_SCHEMAID);
            roles[id] = paramNumber(type, PelnaTypeMasterOperator::PRT_ROLETYPE);
        }
    }
}

bool SchemaConvertReciver::checkLowerVersion(std::vector<SpecDefItem> selection)
{
    auto definitions = specDefinitions();
    if (!definitions)
        return false;
    const unsigned count = definitions->getCount();
    // A selection of another length is refused by the next check, before any of it is read.
    if (selection.size() != count)
        return true;
    // The master's rows count from 1 and the selection from 0, hence the i - 1.
    for (unsigned i = 1; i <= count; ++i) {
        const std::string current = paramText(definitions->indexOf(i), SpecDefMasterOperator::MFM_SPEC);
        // Specs are compared as text, and the same spec passes. With "B2" set, choosing "B1" is
        // refused; a guideline set to "NONE" may take any spec.
        if (!isNone(current, NONE) && selection[i - 1].spec < current) {
            showMessage(LOWER_REFUSED, MB_ICONWARNING);
            return false;
        }
    }
    return true;
}

bool SchemaConvertReciver::checkConvertible(std::vector<SpecDefItem> selection)
{
    auto definitions = specDefinitions();
    if (!definitions)
        return false;
    std::vector<SpecDefItem> current;
    definitions->getCurrentSettings(current);
    if (current.size() != selection.size())
        return false;
    for (const SpecDefItem& item : selection) {
        m_selectedSpecs[item.id] = item.spec;
        // Both calls also store the guideline's schema id. The selection is asked second, so its
        // id, if it has a version, is the one existConvertFiles looks up.
        const std::string before = getGuidelineSchemaVersion(item.id, current);
        const std::string after = getGuidelineSchemaVersion(item.id, selection);
        if (!existConvertFiles(item.id, before, after)) {
            refuse(item.id, item.spec);
            return false;
        }
    }
    return true;
}

void SchemaConvertReciver::refuse(unsigned guideline, const std::string& spec)
{
    std::string name;
    std::string specName;
    if (auto definitions = specDefinitions()) {
        name = paramText(definitions->getSpecDataByPelnaID(guideline), SpecDefMasterOperator::MFM_NAME);
        Structure structure = structureOf(*definitions, guideline);
        // The tag has to match in length and, letter case aside, in text; without a match the
        // message has an empty spec name.
        for (unsigned i = 0; structure.types && i < structure.types->getSpecCount(); ++i) {
            if (cp932::equalsNoCase(structure.types->getSpecTag(i), spec) &&
                structure.types->getSpecTag(i).size() == spec.size()) {
                specName = structure.types->getSpecName(i);
                break;
            }
        }
    }
    std::string text = formatString(NOT_CONVERTIBLE, name.c_str(), specName.c_str());
    // The line goes in after the first line break: the sentence that the change is impossible,
    // then the missing file, then the sentence that the change is stopped.
    if (!m_missing.empty())
        text.insert(text.find('\n') + 1, m_missing + "\n");
    showMessage(text, MB_ICONWARNING);
}

// The first type in the spec's list that has a schema version speaks for the whole guideline, and
// its schema id is stored along with it. SCHEMANONE comes back when no type has one, and then the
// stored id is not touched.
std::string SchemaConvertReciver::getGuidelineSchemaVersion(unsigned guideline, std::vector<SpecDefItem> settings)
{
    auto definitions = specDefinitions();
    if (!definitions)
        return SCHEMANONE;
    for (const SpecDefItem& setting : settings) {
        if (setting.id != guideline)
            continue;
        Structure structure = structureOf(*definitions, guideline);
        if (!structure.types)
            continue;
        std::vector<MasterData> types;
        structure.types->getPelnaTypeList(setting.spec, types);
        for (const MasterData& type : types) {
            const std::string version = paramText(type, PelnaTypeMasterOperator::PRT_SCHEMAVERSION);
            if (!version.empty()) {
                m_guidelineSchemaIds[guideline] = paramNumber(type, PelnaTypeMasterOperator::PRT_SCHEMAID);
                return version;
            }
        }
    }
    return SCHEMANONE;
}

// Lists the single steps that lead from one schema version to the other and the common beginning
// of their files' names. False when the schema or one of the two versions is unknown; equal
// versions give true and no steps.
bool SchemaConvertReciver::walkSteps(unsigned schemaId, const std::string& before, const std::string& after,
                                     bool fromFirst, std::string& prefix, std::vector<ConvertStep>& steps)
{
    auto* schemas = fetchManager<SchemaMasterManager>(CoreMain::getActiveProductID(), SchemaMasterManager::MANAGER_ID);
    SchemaVersions* schema = schemas->getSchema(schemaId);
    if (schema == nullptr)
        return false;
    // The set sorts the version numbers as text, and neighbours in that order are one conversion
    // step apart.
    std::set<std::string> numbers;
    std::string first;
    for (SchemaMaster* version : *schema) {
        if (first.empty())
            first = version->getVerNo();
        numbers.insert(version->getVerNo());
    }
    auto position = numbers.find(fromFirst ? first : before);
    const auto last = numbers.find(after);
    // A version that the schema does not have cannot be converted.
    if (position == numbers.end() || last == numbers.end())
        return false;
    const bool downward = !fromFirst && before > after;
    // For a schema named "A/B" the prefix ends in "/schema/A/B/B", so the step from 01 to 02 is
    // the file "B01_02.TRX" in the folder "A/B".
    prefix = CoreMain::getMasterPath(CoreMain::getActiveProductID()) + "/schema/" + schema->getVerName() + "/" +
             getLastPathPart(schema->getVerName());
    // From 01 to 03 the steps are 01_02 and 02_03; from 03 to 01 they are 02_03 and 01_02. A step
    // keeps its lower number first in both directions, because one file serves both and the
    // direction is told to the converter.
    while (position != last) {
        if (downward) {
            const auto next = std::prev(position);
            steps.push_back({*next, *position});
            position = next;
        } else {
            const auto next = std::next(position);
            if (next == numbers.end())
                return false;
            steps.push_back({*position, *next});
            position = next;
        }
    }
    return true;
}

bool SchemaConvertReciver::existConvertFiles(unsigned guideline, const std::string& before, const std::string& after)
{
    // Equal versions, or a side without a version, need no file.
    if (before == after || before == SCHEMANONE || after == SCHEMANONE)
        return true;
    const bool fromFirst = isNone(before, SCHEMANONE);
    std::string prefix;
    std::vector<ConvertStep> steps;
    // Emptied first, so a refusal for another reason does not name a file found missing earlier.
    m_missing.clear();
    if (!walkSteps(m_guidelineSchemaIds[guideline], before, after, fromFirst, prefix, steps))
        return false;
    for (const ConvertStep& step : steps) {
        const std::string file = prefix + step.lower + "_" + step.higher + ".TRX";
        if (!fileExists(file)) {
            // Named as it stands in the master set, where the user can put it.
            const std::string masters = CoreMain::getMasterPath(CoreMain::getActiveProductID()) + "/";
            const std::string shown = file.rfind(masters, 0) == 0 ? file.substr(masters.size()) : file;
            // refuse() puts this line into its message.
            m_missing = "変換ファイル「" + shown + "」がマスタにありません。";
            return false;
        }
    }
    return true;
}

// Finds out whether a type belongs below the root type, remembering those it has accepted. The
// types must be asked in an order that has parents before children, with m_subtreeTypes emptied
// first: for root 10, type 20 under 10 is accepted and remembered, and then type 30 under 20 is
// too; asked before 20, type 30 would be turned down.
bool SchemaConvertReciver::isUnderType(unsigned rootType, unsigned type, unsigned parentType)
{
    if (type == rootType)
        return true;
    if (parentType == rootType ||
        std::find(m_subtreeTypes.begin(), m_subtreeTypes.end(), parentType) != m_subtreeTypes.end()) {
        m_subtreeTypes.push_back(type);
        return true;
    }
    return false;
}

// Converts copies of the records of each guideline whose spec changes, before the masters are
// rebuilt, so a record that cannot be converted still stops the change with the project's data as
// it was.
bool SchemaConvertReciver::prepareConversion(const std::vector<SpecDefItem>& selection)
{
    Versions after;
    Specs afterSpecs;
    Roles afterRoles;
    takeSnapshot(selection, after, afterSpecs, afterRoles);
    for (const auto& [guideline, before] : m_beforeSpecs) {
        const auto chosen = afterSpecs.find(guideline);
        // Passed over are guidelines that were or become unused, those the new snapshot does not
        // list, and those that keep their spec.
        if (isNone(before, NONE) || chosen == afterSpecs.end() || isNone(chosen->second, NONE) ||
            chosen->second == before)
            continue;
        std::vector<SpecDefItem> current;
        if (auto definitions = specDefinitions())
            definitions->getCurrentSettings(current);
        const std::string from = getGuidelineSchemaVersion(guideline, current);
        const std::string to = getGuidelineSchemaVersion(guideline, selection);
        if (!prepareGuideline(guideline, after, from, to)) {
            refuse(guideline, chosen->second);
            // Drops the copies already made for other guidelines, as none of them may be applied
            // after a refusal.
            m_converted.clear();
            return false;
        }
    }
    return true;
}

bool SchemaConvertReciver::prepareGuideline(unsigned guideline, const Versions& after, const std::string& from,
                                            const std::string& to)
{
    const unsigned product = getProductID();
    auto* hierarchy = fetchManager<HierarchyManager>(product, HierarchyManager::MANAGER_ID);
    fetchManager<ObjectManager>(product, ObjectManager::MANAGER_ID);
    TreeNode* node = findNodeByType(hierarchy->getRoot(), guideline);
    // A guideline without a node in the tree has no records to convert, which is a success.
    if (node == nullptr)
        return true;
    // For a node that is not a folder the loop stops after its first turn.
    const bool folder = node->getReference() && node->getReference()->hasRole(ROLE_FOLDER);
    NodeIterator walk(node, true, nullptr);
    for (TreeNode* at = walk.getNext(); at != nullptr && inSubtree(at, node); at = walk.getNext()) {
        IPelna* object = at->getReference();
        // An object may be referred to from several nodes; only its main node counts, so each
        // record is converted once.
        if (object != nullptr && object->getTreeMainRef() == at && object->hasRole(ROLE_XMLDATA)) {
            const unsigned type = object->getType().pelnaID;
            const auto found = after.find(type);
            std::string before = m_beforeVersions[type];
            std::string target = found == after.end() ? std::string(SCHEMANONE) : found->second;
            // A record type without a version of its own (a report file's) follows the version
            // of its guideline's schema.
            if (before == SCHEMANONE && target == SCHEMANONE && m_schemaIds[type] != 0 &&
                m_schemaIds[type] == m_guidelineSchemaIds[guideline]) {
                before = from;
                target = to;
            }
            // A type without a version on either side keeps its document as it is.
            if (before != target && !isNone(before, SCHEMANONE) && !isNone(target, SCHEMANONE)) {
                auto converted = convertRecord(at, before, target);
                if (!converted)
                    return false;
                // Kept by object id until convertGuidelineData writes it into the object.
                m_converted[object->getID()] = std::move(converted);
            }
        }
        if (!folder)
            break;
    }
    return true;
}

void SchemaConvertReciver::rebuildGuidelineFolder(unsigned guideline)
{
    if (isNone(m_beforeSpecs[guideline], NONE) && isNone(m_afterSpecs[guideline], NONE))
        return;
    const unsigned product = getProductID();
    auto* hierarchy = fetchManager<HierarchyManager>(product, HierarchyManager::MANAGER_ID);
    auto* objects = fetchManager<ObjectManager>(product, ObjectManager::MANAGER_ID);
    TreeNode* node = findNodeByType(hierarchy->getRoot(), guideline);
    // A guideline without a spec has no folder: one that gains a spec gets it below its parent.
    if (node == nullptr && isNone(m_afterSpecs[guideline], NONE))
        return;
    // Asked before the removal, while the node still has its place; the new folder goes in front
    // of this sibling.
    TreeNode* sibling = node ? node->getNextSibling() : nullptr;
    if (node != nullptr) {
        // The record is told of the node while it is still in the tree.
        m_record->keepRemoved(node);
        hierarchy->remove(node);
    }

    auto* masters = fetchManager<CommonMasterManager>(product, CommonMasterManager::MANAGER_ID);
    PelnaTypeMasterOperator types(masters->getMaster({product, MT_PELNATYPE}), false);
    if (!types.initData())
        return;
    m_subtreeTypes.clear();
    bool first = true;
    for (unsigned i = 1; i <= types.getCount(); ++i) {
        const MasterData entry = types.indexOf(i);
        const unsigned type = paramNumber(entry, PelnaTypeMasterOperator::PRT_PELNAID);
        const unsigned parent = paramNumber(entry, PelnaTypeMasterOperator::PRT_PARENTID);
        const unsigned create = paramNumber(entry, PelnaTypeMasterOperator::PRT_CREATETYPE);
        // isUnderType has to be asked first: it remembers the type even when the create bit is not
        // set, and the types below need that to be recognised.
        if (!isUnderType(guideline, type, parent) || (create & 0x1) == 0)
            continue;
        // The first object made is put where the old folder stood. Without a following sibling, or
        // for a guideline that had no folder, it is appended below its parent type's node like the
        // rest.
        if (first && sibling != nullptr) {
            IPelna* object = objects->create({product, type, paramNumber(entry, PelnaTypeMasterOperator::PRT_ROLETYPE)}, 0);
            hierarchy->insertBefore(object, sibling);
            m_record->keepMade(object);
        } else {
            // A type whose parent was not made has no place.
            TreeNode* under = findNodeByType(hierarchy->getRoot(), parent);
            if (under == nullptr)
                continue;
            IPelna* object = objects->create({product, type, paramNumber(entry, PelnaTypeMasterOperator::PRT_ROLETYPE)}, 0);
            hierarchy->appendChild(object, under);
            m_record->keepMade(object);
        }
        first = false;
    }
}

// Puts the documents made by prepareGuideline into their objects and gives each object the roles
// its type has in the new versions. Runs after the rebuild, as it needs m_afterRoles.
void SchemaConvertReciver::convertGuidelineData(unsigned guideline)
{
    const unsigned product = getProductID();
    auto* hierarchy = fetchManager<HierarchyManager>(product, HierarchyManager::MANAGER_ID);
    auto* objects = fetchManager<ObjectManager>(product, ObjectManager::MANAGER_ID);
    TreeNode* node = findNodeByType(hierarchy->getRoot(), guideline);
    if (node == nullptr)
        return;
    const bool folder = node->getReference() && node->getReference()->hasRole(ROLE_FOLDER);
    NodeIterator walk(node, true, nullptr);
    for (TreeNode* at = walk.getNext(); at != nullptr && inSubtree(at, node); at = walk.getNext()) {
        IPelna* object = at->getReference();
        if (object != nullptr && object->getTreeMainRef() == at) {
            const unsigned type = object->getType().pelnaID;
            const auto converted = m_converted.find(object->getID());
            if (converted != m_converted.end()) {
                if (PelnaXmlData* data = xmlDataOf(object); data && data->getXmlDocument()) {
                    // Noted before the document is overwritten, so the undo has the old content;
                    // the same holds for the roles below.
                    m_record->keepRecord(object);
                    *data->getXmlDocument() = *converted->second;
                }
            }
            const auto roles = m_afterRoles.find(type);
            m_record->keepRoles(object);
            // A type that the new versions do not list is changed to roles 0.
            objects->changeRoles(object, roles == m_afterRoles.end() ? 0 : roles->second);
        }
        if (!folder)
            break;
    }
}

namespace {

// True when the node itself or anything below it is a real file; reshapeGuideline keeps such a
// node even if its type is gone.
bool holdsFile(TreeNode* node)
{
    NodeIterator walk(node, true, nullptr);
    for (TreeNode* at = walk.getNext(); at != nullptr && inSubtree(at, node); at = walk.getNext()) {
        if (at->getReference() && at->getReference()->hasRole(ROLE_REALFILE))
            return true;
    }
    return false;
}

}  // namespace

// The guideline's objects take the shape of its new versions: one of a kind they no longer have
// goes when nothing below it is a file (the sub-folder a data-sheet folder had before), and the
// objects their folders are made with that the earlier versions had no kind of (a DTD) are made,
// among those made so, after the ones of the kinds before them.
void SchemaConvertReciver::reshapeGuideline(unsigned guideline)
{
    const unsigned product = getProductID();
    auto* hierarchy = fetchManager<HierarchyManager>(product, HierarchyManager::MANAGER_ID);
    auto* objects = fetchManager<ObjectManager>(product, ObjectManager::MANAGER_ID);
    auto* masters = fetchManager<CommonMasterManager>(product, CommonMasterManager::MANAGER_ID);
    PelnaTypeMasterOperator types(masters->getMaster({product, MT_PELNATYPE}), false);
    TreeNode* node = findNodeByType(hierarchy->getRoot(), guideline);
    if (node == nullptr || !types.initData())
        return;
    struct Entry {
        unsigned type;
        unsigned parent;
        bool made;
        unsigned roles;
    };
    // The rows are copied out once, as the steps below search them again for each node and each
    // type.
    std::vector<Entry> entries;
    for (unsigned i = 1; i <= types.getCount(); ++i) {
        const MasterData entry = types.indexOf(i);
        entries.push_back({paramNumber(entry, PelnaTypeMasterOperator::PRT_PELNAID),
                           paramNumber(entry, PelnaTypeMasterOperator::PRT_PARENTID),
                           (paramNumber(entry, PelnaTypeMasterOperator::PRT_CREATETYPE) & 0x1) != 0,
                           paramNumber(entry, PelnaTypeMasterOperator::PRT_ROLETYPE)});
    }
    const auto known = [&](unsigned type) {
        return std::any_of(entries.begin(), entries.end(), [type](const Entry& e) { return e.type == type; });
    };
    // The nodes are collected first and removed after the walk, since removing one during it would
    // take away the node the iterator stands on.
    std::vector<TreeNode*> gone;
    NodeIterator walk(node, true, nullptr);
    for (TreeNode* at = walk.getNext(); at != nullptr && inSubtree(at, node); at = walk.getNext()) {
        IPelna* object = at->getReference();
        // Only the top of a vanishing branch is collected; what lies below goes with it and must
        // not be removed twice.
        const bool below = std::any_of(gone.begin(), gone.end(), [at](TreeNode* top) { return inSubtree(at, top); });
        // A node goes only if it is its object's main node, its type is unknown to the new master,
        // it is neither a user folder nor a user file, and no real file is in it.
        if (!below && object && object->getTreeMainRef() == at && !known(object->getType().pelnaID) &&
            !object->hasRole(ROLE_USERFOLDER) && !object->hasRole(ROLE_USERFILE) && !holdsFile(at))
            gone.push_back(at);
    }
    for (TreeNode* top : gone) {
        m_record->keepRemoved(top);
        hierarchy->remove(top);
    }
    // Searches the guideline's own subtree at each call, so an object made in an earlier turn of
    // the loop below is found as a parent.
    const auto findBelow = [node](unsigned type) -> TreeNode* {
        NodeIterator below(node, true, nullptr);
        for (TreeNode* at = below.getNext(); at != nullptr && inSubtree(at, node); at = below.getNext()) {
            if (at->getReference() && at->getReference()->getType().pelnaID == type)
                return at;
        }
        return nullptr;
    };
    m_subtreeTypes.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        // Asked first so that the type is remembered for its children even when nothing is made.
        // The guideline's own node and types already present are left alone.
        if (!isUnderType(guideline, entry.type, entry.parent) || !entry.made || entry.type == guideline ||
            findBelow(entry.type) != nullptr)
            continue;
        TreeNode* under = findBelow(entry.parent);
        if (under == nullptr)
            continue;
        // Tells whether a child is of a created type that stands before entry i in the master.
        const auto madeBefore = [&](TreeNode* child) {
            IPelna* object = child->getReference();
            const unsigned type = object ? object->getType().pelnaID : 0;
            return std::any_of(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(i),
                               [type](const Entry& e) { return e.made && e.type == type; });
        };
        // With created types A, B, C and a folder holding A and C, B passes A, stops at C and is
        // put in front of it. If every child is of an earlier type, the new object is appended.
        TreeNode* place = under->getFirstChild();
        while (place != nullptr && madeBefore(place))
            place = place->getNextSibling();
        IPelna* object = objects->create({product, entry.type, entry.roles}, 0);
        if (place != nullptr)
            hierarchy->insertBefore(object, place);
        else
            hierarchy->appendChild(object, under);
        m_record->keepMade(object);
    }
}

// The objects named after their type (the DTDs, the folders) take the names the new versions give
// their types, as they would when the project is opened again; files keep the names they were
// registered with.
void SchemaConvertReciver::takeTypeNames(const PelnaTypeRows* before)
{
    const unsigned product = getProductID();
    auto* hierarchy = fetchManager<HierarchyManager>(product, HierarchyManager::MANAGER_ID);
    auto* objects = fetchManager<ObjectManager>(product, ObjectManager::MANAGER_ID);
    auto* masters = fetchManager<CommonMasterManager>(product, CommonMasterManager::MANAGER_ID);
    const auto types = PelnaTypeRows::of(masters->getMaster({product, MT_PELNATYPE}));
    if (!types || !hierarchy->getRoot())
        return;
    NodeIterator walk(hierarchy->getRoot(), true, nullptr);
    for (TreeNode* at = walk.getNext(); at != nullptr; at = walk.getNext()) {
        IPelna* object = at->getReference();
        // Files and the user's own folders keep their names, and an object is looked at only
        // through its main node, so it is renamed once.
        if (object == nullptr || object->getTreeMainRef() != at || object->hasRole(ROLE_REALFILE) ||
            object->hasRole(ROLE_VIRTUALFILE) || object->hasRole(ROLE_USERFOLDER) || object->hasRole(ROLE_USERFILE))
            continue;
        const PelnaTypeRows::Row* row = types->find(object->getType().pelnaID);
        // An object whose name differs from its type's old name was not named after the type and
        // is left alone. Where the old rows do not know the type, this test is skipped.
        const PelnaTypeRows::Row* old = before ? before->find(object->getType().pelnaID) : nullptr;
        if (old != nullptr && old->name != object->getName())
            continue;
        if (row != nullptr && !row->name.empty() && row->name != object->getName()) {
            m_record->keepName(object);
            objects->changeName(object, row->name);
        }
    }
}

// Takes a record through all steps on a copy, so the object's own document is untouched until
// convertGuidelineData. Null when the object has no document, the steps cannot be found, or a
// converter is not ready or fails; prepareGuideline then refuses the whole change.
std::unique_ptr<XmlDOMDocument<>> SchemaConvertReciver::convertRecord(TreeNode* node, const std::string& before,
                                                                     const std::string& after)
{
    IPelna* object = node ? node->getReference() : nullptr;
    PelnaXmlData* data = xmlDataOf(object);
    if (data == nullptr || data->getXmlDocument() == nullptr)
        return nullptr;
    std::string prefix;
    std::vector<ConvertStep> steps;
    if (!walkSteps(m_schemaIds[object->getType().pelnaID], before, after, false, prefix, steps))
        return nullptr;
    // Compared as text, as in walkSteps, so the direction given to the converter agrees with the
    // order of the steps.
    const bool downward = before > after;
    std::unique_ptr<XmlDOMDocument<>> document(XmlDocumentFactory::createDocument());
    *document = *data->getXmlDocument();
    try {
        for (const ConvertStep& step : steps) {
            XWConverter converter(prefix + step.lower + "_" + step.higher + ".TRX");
            if (!converter.isReady())
                return nullptr;
            // Each step works on the result of the one before, so their order matters.
            XmlDOMDocument<>* converted = converter.convert(*document, downward);
            if (converted == nullptr)
                return nullptr;
            *document = *converted;
        }
    } catch (const std::exception&) {
        // An exception from a converter becomes an ordinary refusal.
        return nullptr;
    }
    return document;
}

// Gives the first node in walking order whose object has the type, or null for an empty tree or an
// unknown type. Nodes without an object are passed over.
TreeNode* SchemaConvertReciver::findNodeByType(TreeNode* root, unsigned type)
{
    if (root == nullptr)
        return nullptr;
    NodeIterator walk(root, true, nullptr);
    for (TreeNode* at = walk.getNext(); at != nullptr; at = walk.getNext()) {
        if (at->getReference() && at->getReference()->getType().pelnaID == type)
            return at;
    }
    return nullptr;
}

std::string SchemaConvertReciver::getLastPathPart(const std::string& text)
{
    const std::size_t at = text.find_last_of("\\/");
    // "A/B" and "A\B" both give "B", and a text without a separator comes back whole.
    return at == std::string::npos ? text : text.substr(at + 1);
}

}  // namespace veltro
