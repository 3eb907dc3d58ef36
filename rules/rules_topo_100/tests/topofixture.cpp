/*
 * Sets up a survey project with one kind folder for the edition under test and works on it mostly
 * as the application would, by filling command parameters and running the registration commands.
 * The objects made are then found again by walking the tree. Values are read and written directly
 * in an object's XML record, and snapshot() turns the whole kind folder into text lines for
 * comparisons before and after an action. The lookups by type depend on m_edition.kind, so the
 * same helpers serve every kind of the family.
 */
#include "topofixture.h"

#include <fstream>
#include <functional>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/topocommands.h"
#include "rules/rules_topo_100/topotypes.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace topotest {

// Name, guideline tag and module. SetUp enters the tag for both the survey folder and the kind
// folder, so the two always follow the same edition.
const TopoEdition EDITIONS[3] = {{"100", "DEF_2002_7", "rules_topo_100"},
                                 {"110", "DEF_2003_3", "rules_topo_110"},
                                 {"200", "DEF_2004_6", "rules_topo_200"}};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter,
// which gives a readable module name in its messages.
void PrintTo(const TopoEdition& edition, std::ostream* out)
{
    *out << edition.module;
}

// GoogleTest allows only letters, digits and underscores in these names; "110" becomes "V110".
std::string editionName(const ::testing::TestParamInfo<TopoEdition>& info)
{
    return std::string("V") + info.param.name;
}

namespace {

// addSubdivision and addRecord run the first command, addFile the second and addClassFolder the
// third.
constexpr unsigned VIRTUAL_REGISTER = 24707;
constexpr unsigned FILE_REGISTER = 24682;
constexpr unsigned FOLDER_REGISTER = 32872;

// The last child of the folder that the command made (its answer under "ObjectID" is gone with
// the command).
IPelna* lastChild(IPelna* folder)
{
    // There is no direct way to the last child here, so the siblings are walked to the end. An
    // empty folder answers null.
    TreeNode* last = nullptr;
    for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
        last = child;
    return last ? last->getReference() : nullptr;
}

// The target's id goes in as a heap object, as do the values the callers add. The bag keeps raw
// pointers and nothing in this file deletes them, so an address of a local variable must not be
// put in.
veltro::CommandParameter* bagOn(unsigned command, IPelna* target)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, command, 1});
    bag->setTarget(new unsigned(target->getID()));
    return bag;
}

}  // namespace

void TopoFixture::SetUp()
{
    // Has to be set before the base set-up runs, as that is where the project is built with its
    // guidelines.
    moreGuidelines = {{rules_survey_100::SURVEY_FOLDER, m_edition.tag}, {m_edition.kind->folder, m_edition.tag}};
    SurveyFixture::SetUp();
    ASSERT_NE(kind(), nullptr);
    ASSERT_NE(rule(), nullptr);
}

// Gets at the rule by a detour: the factory makes a sequence operator for the kind folder, and the
// operator names the rule that made it. The operator is deleted on return while the rule stays in
// use. Without a factory or an operator the answer is null, which SetUp checks.
IRule* TopoFixture::rule()
{
    auto* factory = dynamic_cast<RulesFactory*>(CoreMain::getManager({PRODUCT, RulesFactory::MANAGER_ID}));
    std::unique_ptr<IPelnaSequenceOperator> sequence(
        factory ? factory->createPelnaSequenceOperator(m_edition.kind->folder) : nullptr);
    return sequence ? sequence->getIRule() : nullptr;
}

bool TopoFixture::oneHundred() const
{
    // The kind is compared by address as well, so edition "100" of another kind answers false.
    // twoHundred() looks at the name alone and holds for every kind.
    return m_edition.kind == &rules_topo_100::CHIKEI_KIND && std::string(m_edition.name) == "100";
}

bool TopoFixture::twoHundred() const
{
    return std::string(m_edition.name) == "200";
}

IPelna* TopoFixture::kind()
{
    return first(m_edition.kind->folder);
}

IPelna* TopoFixture::work()
{
    return first(m_edition.kind->work);
}

IPelna* TopoFixture::data()
{
    return first(m_edition.kind->data);
}

IPelna* TopoFixture::othrs()
{
    return first(m_edition.kind->othrs);
}

IPelna* TopoFixture::addSubdivision(const std::string& name)
{
    veltro::CommandParameter* bag = bagOn(VIRTUAL_REGISTER, kind());
    bag->setParameter("Rename", new std::string(name), nullptr);
    EXPECT_TRUE(veltro::processCommandWithParameter(VIRTUAL_REGISTER, bag)) << name;
    IPelna* subdivision = nullptr;
    // lastChild would not do here, since the kind folder also has children of other types. The
    // loop keeps the last child of the subdivision type, which is the one just appended.
    for (TreeNode* child = kind()->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getReference()->getType().pelnaID == m_edition.kind->subdivision)
            subdivision = child->getReference();
    }
    if (subdivision)
        set(subdivision, "測量記録フォルダパス名", "SURVEY/" + m_edition.kind->name + "/WORK/" + name);
    return subdivision;
}

IPelna* TopoFixture::addClassFolder(unsigned type, const std::string& name)
{
    return addClassFolder(work(), type, name);
}

IPelna* TopoFixture::addClassFolder(IPelna* parent, unsigned type, const std::string& name)
{
    veltro::CommandParameter* bag = bagOn(FOLDER_REGISTER, parent);
    bag->setParameter("PelnaID", new unsigned(type), nullptr);
    bag->setParameter("name", new std::string(name), nullptr);
    bag->setParameter("insertID", new unsigned(0), nullptr);
    // A refused registration answers null without failing the test, so that a test can also ask
    // for a folder that must not be made. addRecord and addFile, in contrast, expect success.
    if (!veltro::processCommandWithParameter(FOLDER_REGISTER, bag))
        return nullptr;
    return lastChild(parent);
}

// Answers the existing folder if type and name both match, and registers one only otherwise, so
// repeated calls make no duplicates. Only direct children of the WORK folder are looked at.
IPelna* TopoFixture::classFolder(unsigned type, const std::string& name)
{
    for (TreeNode* child = work()->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if (object && object->getType().pelnaID == type && object->getName() == name)
            return object;
    }
    return addClassFolder(type, name);
}

// Registers one location record with the number "1" and points every existing subdivision to it.
// Subdivisions added later are not covered. False means that the survey folder or the location
// record was not found.
bool TopoFixture::locateSubdivisions()
{
    IPelna* surveyFolder = first(rules_survey_100::SURVEY_FOLDER);
    if (!surveyFolder)
        return false;
    addRecord(surveyFolder, "区域1");
    const std::vector<IPelna*> areas = all(rules_survey_100::LOCATION_RECORD);
    if (areas.empty())
        return false;
    fillLocation(areas.back(), "1");
    for (IPelna* subdivision : all(m_edition.kind->subdivision))
        set(subdivision, "測量区域No", "1");
    return true;
}

IPelna* TopoFixture::addRecord(IPelna* folder, const std::string& name)
{
    veltro::CommandParameter* bag = bagOn(VIRTUAL_REGISTER, folder);
    bag->setParameter("Rename", new std::string(name), nullptr);
    EXPECT_TRUE(veltro::processCommandWithParameter(VIRTUAL_REGISTER, bag)) << name;
    return lastChild(folder);
}

// The file has to be on disk before the command runs, because only its path is passed. It is
// filled with `bytes` times 'x'; a second call with the same name overwrites the source file.
IPelna* TopoFixture::addFile(IPelna* record, const std::string& fileName, std::size_t bytes)
{
    const fs::path file = root / "source" / fileName;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << std::string(bytes, 'x');
    veltro::CommandParameter* bag = bagOn(FILE_REGISTER, record);
    bag->setParameter("Path", new std::string(file.string()), nullptr);
    EXPECT_TRUE(veltro::processCommandWithParameter(FILE_REGISTER, bag)) << fileName;
    return lastChild(record);
}

IPelna* TopoFixture::addResult(IPelna* folder, IPelna* subdivision, const std::string& name,
                               const std::vector<std::string>& files)
{
    IPelna* record = addRecord(folder, name);
    if (!record)
        return nullptr;
    // The relation to the subdivision is made before the name is set and the files are added, so
    // the files are registered under a record that already belongs to its subdivision.
    relate(subdivision, record);
    set(record, "測量成果名称", name);
    for (const std::string& file : files)
        addFile(record, file);
    return record;
}

bool TopoFixture::relate(IPelna* owner, IPelna* related)
{
    return rules_topo_100::relateInProcess(owner, related);
}

// One line for each object in depth-first order, the kind folder at depth 0: depth, type, name,
// image name in brackets, then " ~name" for each relation and " element=text" for each XML
// element. SidesFixture::records() takes these lines apart by their spaces and " ~", so a change
// of the format has to be made there too.
std::vector<std::string> TopoFixture::snapshot()
{
    std::vector<std::string> lines;
    TreeNode* top = kind()->getTreeMainRef();
    // A std::function because the lambda calls itself by name, which `auto` would not allow.
    std::function<void(TreeNode*, int)> walk = [&](TreeNode* node, int depth) {
        IPelna* object = node->getReference();
        std::string line = std::to_string(depth) + " " + std::to_string(object->getType().pelnaID) + " " +
                           object->getName() + " [" + object->getImageName() + "]";
        // The roles are asked for first, as folders and files need not have relations or an XML
        // record.
        if (object->hasRole(ROLE_RELATE)) {
            for (IPelna* related : dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateList())
                line += " ~" + related->getName();
        }
        if (object->hasRole(ROLE_XMLDATA)) {
            for (const auto& element : recordOf(object).getXmlDocument()->listElements())
                line += " " + element.name + "=" + element.text;
        }
        lines.push_back(line);
        for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
            walk(child, depth + 1);
    };
    walk(top, 0);
    return lines;
}

// Goes through the project's own command manager, the one the registration commands belong to, and
// passes its answer on.
bool TopoFixture::undo()
{
    return dynamic_cast<veltro::CommandManager&>(*CoreMain::getManager({PRODUCT, veltro::CommandManager::MANAGER_ID}))
        .undo();
}

bool TopoFixture::redo()
{
    return dynamic_cast<veltro::CommandManager&>(*CoreMain::getManager({PRODUCT, veltro::CommandManager::MANAGER_ID}))
        .redo();
}

PelnaXmlData& TopoFixture::recordOf(IPelna* object)
{
    // The object must have an XML record. value() and set() rely on this without checking, whereas
    // snapshot() tests the role beforehand.
    return dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
}

std::string TopoFixture::value(IPelna* object, const std::string& element)
{
    return recordOf(object).getData(element);
}

void TopoFixture::set(IPelna* object, const std::string& element, const std::string& text)
{
    // Changes the record directly and runs no command, unlike the functions that add objects.
    recordOf(object).setData(element, text);
}

}  // namespace topotest
