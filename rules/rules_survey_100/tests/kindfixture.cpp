/*
 * Prepares a survey project in which kind folders, survey-info records, locations and documents
 * can be made without a real kind module. SetUp chooses the survey guideline and provides the
 * project-file master, while prepareUserMasters splices the kinds into the structure and schema
 * files of the user set. The add helpers register nodes through the framework's commands, then
 * fill in their records, and answer null when registering fails. The remaining helpers read
 * results back as plain strings for comparison.
 */
#include "kindfixture.h"

#include <list>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/rules/assistfilemaster.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "masterrows.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_100/tests/testids.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace surveytest {

namespace {

using survey100test::VIRTUAL_REGISTER;

struct KindType {
    unsigned folder;
    const char* name;
    unsigned info;
};

// Each row drives both halves of prepareUserMasters: the folder and record objects for the
// structure, and the schema rows numbered by the info type.
constexpr KindType KINDS[] = {{6004, "KITEN", rules_survey_100::KITEN_INFO},
                              {6034, "CHIKEI", rules_survey_100::CHIKEI_INFO},
                              {6500, "TISEKI", rules_survey_100::TISEKI_INFO}};

// The command reports only success or failure, so the new node is looked up afterwards as the last
// virtual file directly below the folder. This relies on new nodes being appended: with children
// folder, file A, new file B, the answer is B.
IPelna* registerVirtual(IPelna* folder, const std::string& name)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, VIRTUAL_REGISTER, 1});
    bag->setTarget(new unsigned(folder->getID()));
    // An empty name sends no "Rename" at all, which leaves the naming to the command.
    if (!name.empty())
        bag->setParameter("Rename", new std::string(name), nullptr);
    if (!veltro::processCommandWithParameter(VIRTUAL_REGISTER, bag))
        return nullptr;
    TreeNode* last = nullptr;
    for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getReference() && child->getReference()->hasRole(ROLE_VIRTUALFILE))
            last = child;
    }
    return last ? last->getReference() : nullptr;
}

}  // namespace

KindFixture::KindFixture(std::string tag, std::string schemaFolder)
    : m_tag(std::move(tag)), m_schemaFolder(std::move(schemaFolder))
{
}

void KindFixture::SetUp()
{
    // Assigned ahead of the base SetUp, so the survey folder's guideline tag is already known
    // while that one builds the project.
    moreGuidelines = {{rules_survey_100::SURVEY_FOLDER, m_tag}};
    SurveyFixture::SetUp();
    // A fatal failure inside the base SetUp leaves only that function, so the folder is checked
    // again here before anything builds on it.
    ASSERT_NE(first(rules_survey_100::SURVEY_FOLDER), nullptr);
    // The project-file master, as a new project has it.
    CommonMasterManager* masters = CoreMain::getCommonMasterManager(PRODUCT);
    // A master that already exists is kept. A new one is held by the unique_ptr until it is
    // complete, and release() then hands it to the manager.
    if (!masters->getMaster({PRODUCT, MT_ASSISTFILE})) {
        auto created = std::make_unique<AssistFileMaster>(MASTER_TYPE{PRODUCT, MT_ASSISTFILE});
        created->create();
        masters->setMasterType(MT_ASSISTFILE, created.release());
    }
}

// Cadastral schemas name this element differently, as they do the two path elements below.
// prepareUserMasters writes its schema rows with the same three functions, so tests should take
// their element names from here to match the schema.
std::string KindFixture::subdivisionElement() const
{
    return cadastral() ? "地籍調査細区分" : "測量細区分";
}

std::string KindFixture::resultPathElement() const
{
    return cadastral() ? "地籍調査成果フォルダパス名" : "測量成果フォルダパス名";
}

std::string KindFixture::recordPathElement() const
{
    return cadastral() ? "地籍調査記録フォルダパス名" : "測量記録フォルダパス名";
}

// Edits the masters as text. All anchors are looked up before STRUCT.XML is written, so a missing
// one ends the method with that file untouched.
void KindFixture::prepareUserMasters()
{
    // 1.00 names the survey-info record "測量種類細部情報": its "測量情報" is the management record's block.
    const std::string top = m_schemaFolder == "V100" ? "測量種類細部情報" : "測量情報";
    std::string objects;
    std::string rows;
    std::string relations;
    const std::string shippedSections =
        reporttest::readFile(userSet / "schema" / "SURVEY" / m_schemaFolder / "SCHEMAMST.XML");
    for (const KindType& kind : KINDS) {
        // Without the cadastral schema the 6500 folder, its record, its relation and its rows are
        // all left out together.
        if (kind.folder == 6500 && !cadastral())
            continue;
        // The fragment begins with the ">" of the tag before it and leaves its own end tag open,
        // because the file places each closing bracket at the start of the next line. It fits only
        // between two such elements.
        relations += "><relateID max=\"99\">" + std::to_string(kind.info) + "</relateID\n    ";
        objects += structEntry(kind.folder, ROLE_FOLDER, kind.name, 0, rules_survey_100::SURVEY_FOLDER, true);
        objects += structEntry(kind.info, ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE,
                               "測量情報" + std::to_string(kind.info), kind.info, kind.folder);
        // A kind module shipped with the set brings its survey-info rows itself; the cadastral kind's
        // are replaced by the fixture's below.
        if (kind.info != rules_survey_100::TISEKI_INFO &&
            shippedSections.find("<セクション>" + std::to_string(kind.info) + "</セクション>") != std::string::npos)
            continue;
        // The block element comes first and has no parent; the rows after it name it as theirs.
        rows += schemaRow(top, "", kind.info, 0);
        for (const auto& [element, special] : std::vector<std::pair<std::string, unsigned>>{
                 {"測量区分", rules_survey_100::SURVEY_CLASS},
                 {subdivisionElement(), rules_survey_100::SUBDIVISION},
                 {"測量区域No", rules_survey_100::AREA_REFERENCE},
                 {"等級", rules_survey_100::GRADE},
                 {resultPathElement(), rules_survey_100::RESULT_FOLDER_PATH},
                 {recordPathElement(), rules_survey_100::FOLDER_PATH}})
            rows += schemaRow(element, top, kind.info, special);
    }
    const fs::path survey = userSet / "schema" / "SURVEY";
    // The kind folders stand before DOC, as a kind module's do.
    std::string structure = reporttest::readFile(survey / "STRUCT.XML");
    // The blank after the tag keeps a longer tag with the same beginning from matching. Later
    // searches start at this position, so they do not hit an edition that stands earlier in the
    // file.
    const std::size_t edition = structure.find("<" + m_tag + " ");
    ASSERT_NE(edition, std::string::npos) << m_tag;
    const std::size_t doc = structure.find("  ><pelna_object\n    ><pelnaID>6087<", edition);
    ASSERT_NE(doc, std::string::npos);
    structure.insert(doc, objects);
    // A location record takes the survey-info records of the kinds.
    const std::size_t area = structure.find("<pelnaID>6003<", edition);
    ASSERT_NE(area, std::string::npos);
    // Its own relations, if the shipped structure gives it some (a kind module's), stay.
    const std::size_t description = structure.find("><説明>", area);
    ASSERT_NE(description, std::string::npos);
    const std::string none = "><relateID></relateID\n    ";
    const std::size_t relate = structure.find(none, area);
    // An empty relation counts only if it stands before this object's 説明. With the description at
    // 700 and the next empty relation at 900, that relation belongs to a later object, so the new
    // ones are inserted at 700 instead of replacing it.
    if (relate != std::string::npos && relate < description)
        structure.replace(relate, none.size(), relations);
    else
        structure.insert(description, relations);
    reporttest::writeFile(survey / "STRUCT.XML", structure);
    // The fixture's survey-info rows stand in for those the cadastral kind ships.
    removeSection(survey / m_schemaFolder / "SCHEMAMST.XML", rules_survey_100::TISEKI_INFO);
    // Has to follow the removal: the fixture's cadastral rows carry the same section number and
    // would be removed along with the shipped ones.
    insertBefore(survey / m_schemaFolder / "SCHEMAMST.XML", "</schemamaster>", rows);
}

// The name goes into the record's 測量区域名 element, not into the node's own name, which is why
// registerVirtual gets an empty one.
IPelna* KindFixture::addArea(const std::string& name)
{
    IPelna* record = registerVirtual(first(rules_survey_100::SURVEY_FOLDER), "");
    if (record)
        reporttest::recordOf(record).setData("測量区域名", name);
    return record;
}

// The values are written in the order given. If the kind folder is missing or registering fails,
// they are passed over and the answer is null.
IPelna* KindFixture::addInfo(unsigned folderType, const std::string& name,
                             const std::vector<std::pair<std::string, std::string>>& values)
{
    IPelna* folder = first(folderType);
    IPelna* record = folder ? registerVirtual(folder, name) : nullptr;
    for (const auto& [element, value] : values) {
        if (record)
            reporttest::recordOf(record).setData(element, value);
    }
    return record;
}

IPelna* KindFixture::addDocument(const std::string& name, const std::string& kind)
{
    const fs::path file = root / "source" / name;
    fs::create_directories(file.parent_path());
    // Registering takes a path, so a real file has to exist first; its content is just its own
    // name.
    reporttest::writeFile(file, name + "\n");
    IPelna* folder = first(rules_survey_100::DOC_FOLDER);
    if (!folder)
        return nullptr;
    auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
    bag->setParameter("Path", new std::string(file.string()), nullptr);
    bag->setTarget(new unsigned(folder->getID()));
    if (!veltro::processCommandWithParameter(24682, bag))
        return nullptr;
    // Takes the last document in the project as the one just registered, so it relies on `all`
    // listing the newest one last.
    IPelna* document = all(rules_survey_100::DOCUMENT_FILE).back();
    reporttest::recordOf(document).setData("ドキュメント種類", kind);
    return document;
}

XcsXmlNode KindFixture::section(const std::string& body, const std::string& rootName)
{
    // The fixture keeps the document because the returned node belongs to it. The next call
    // replaces it, so a node from an earlier section must not be used after that.
    m_document.reset(XmlDocumentFactory::createDocument());
    const fs::path file = root / "section.xml";
    reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + rootName + ">" + body + "</" + rootName + ">");
    std::list<std::string> errors;
    // ASSERT_TRUE cannot be used in a function that returns a value, so a body that does not parse
    // is recorded and the method goes on.
    EXPECT_TRUE(m_document->load(file.string(), errors, false));
    return m_document->getDocument().getDocumentElement();
}

// Empties the window's log as it reads, so each call returns only what was logged since the one
// before.
std::vector<std::string> KindFixture::takeLog()
{
    std::vector<std::string> texts;
    for (const designtest::LogEntry& entry : window.log)
        texts.push_back(entry.title + ": " + entry.content);
    window.log.clear();
    return texts;
}

// Lists direct children only, in tree order. Sub folders are passed over, and a missing folder
// gives an empty list.
std::vector<std::string> KindFixture::namesIn(unsigned folderType)
{
    std::vector<std::string> names;
    IPelna* folder = first(folderType);
    for (TreeNode* child = folder ? folder->getTreeMainRef()->getFirstChild() : nullptr; child;
         child = child->getNextSibling()) {
        if (child->getReference() && child->getReference()->hasRole(ROLE_VIRTUALFILE))
            names.push_back(child->getReference()->getName());
    }
    return names;
}

// Turns each TEMPSURVEY entry into "display|condition|data", with the data items joined by ">":
// items A and B end the text in "|A>B". A master that cannot be read gives an empty list, just
// like one without entries.
std::vector<std::string> KindFixture::exchangeEntries()
{
    CommonMasterOperator master(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_ASSISTFILE}), false);
    std::vector<std::string> found;
    if (!master.initData())
        return found;
    std::vector<MasterData> entries;
    master.getData(entries, "TEMPSURVEY", "");
    for (MasterData& entry : entries) {
        std::list<MasterItem> data;
        entry.getParam(CommonMasterOperator::PRT_DATA, data);
        std::string pair;
        // The separator depends on the text gathered so far, so an empty first item leaves no
        // leading ">": "" and B give "B".
        for (const MasterItem& item : data)
            pair += (pair.empty() ? "" : ">") + item.toString();
        found.push_back(entry.getParam(CommonMasterOperator::PRT_DISP).toString() + "|" +
                        entry.getParam(CommonMasterOperator::PRT_CONDITION).toString() + "|" + pair);
    }
    return found;
}

}  // namespace surveytest
