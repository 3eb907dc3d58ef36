#pragma once
// The soil-test module 1.20 on the shipped master set's GRNDTEST 1.20 structure and schema beside
// BORING 1.50: site and existing-hole folders, data sheets with their exchange files, store folders
// with graph and sketch images and sample photos related to their sheets, registered by the
// framework's commands as the user does.

#include <string>

#include "core/rules/assistfileoperator.h"
#include "rules/rules_soiltest_120/rule.h"
#include "rules/rules_soiltest_120/tests/soiltest120fixture.h"

namespace soiltest120 {

inline constexpr unsigned SOIL_DTD = 5015;
// the result list's DTD, delivered beside STLIST.XML
inline constexpr unsigned LIST_DTD = 5017;
inline constexpr unsigned EXCHANGE_HOLDER = 5029;
inline constexpr unsigned EXCHANGE_FILE = 5032;
inline constexpr unsigned GRAPH_FILE = 5035;
inline constexpr unsigned SKETCH_FILE = 5037;
inline constexpr unsigned PHOTO_FILE = 5039;

// A row of the schema master: a record (no parent) or an item of it.
inline std::string recordRow(const std::string& name, const std::string& parent, const std::string& section,
                             const std::string& special = "", int appearance = 0)
{
    return "<項目><項目名>" + name + "</項目名>" + (parent.empty() ? "<親項目名/>" : "<親項目名>" + parent + "</親項目名>") +
           "<属性>0</属性><データ型>" + (parent.empty() ? "0" : "1") +
           "</データ型><入力必須>0</入力必須><データ長>256</データ長><書式/><表現>0</表現><出現回数>" +
           std::to_string(appearance) + "</出現回数><最上位>" + (parent.empty() ? "1" : "0") + "</最上位><セクション>" +
           section + "</セクション>" + (special.empty() ? "<スペシャル/>" : "<スペシャル>" + special + "</スペシャル>") +
           "<デフォルト値/><繰り返し上限/><記入例/><基準項目>0</基準項目><入力方式>0</入力方式></項目>";
}

// Adds the rows before the end of the user's copy of the GRNDTEST 1.20 schema master.
inline void addSchemaRows(const fs::path& userSet, const std::string& rows)
{
    const fs::path schema = userSet / "schema" / "GTST" / "V120" / "SCHEMAMST.XML";
    const std::string text = readFile(schema);
    const std::size_t end = text.rfind("</schemamaster>");
    ASSERT_NE(end, std::string::npos);
    writeFile(schema, text.substr(0, end) + rows + text.substr(end));
}

class SoilTest120Shipped : public DataSheetFolders {
protected:
    // The user's set keeps the shipped structure and schema of the guideline.
    void prepareUserMasters() override {}

    void SetUp() override
    {
        moreGuidelines = {{BORING_FOLDER, "DEF_2008_5"}, {TEST_FOLDER, "DEF_2008_5"}};
        reporttest::ReportFixture::SetUp();
    }

    // The objects the image writer keeps go with the project; the program reloads the module
    // with the next project, the tests keep it loaded.
    void TearDown() override
    {
        rules_soiltest_120::Rule::getInstance()->clearIPelna();
        DataSheetFolders::TearDown();
    }

    std::string boringTag() override { return "DEF_2008_5"; }
    std::string bedFixture() override { return "V210/BED210.XML"; }

    // The project file written, the project closed and the file read into a new project; false
    // when a step fails.
    bool throughProjectFile()
    {
        const std::string project = (root / "project.qds").string();
        if (!AssistFileOperator(pelnatest::PRODUCT).createAssistFile(project))
            return false;
        removeProject();
        AssistFileOperator reader(pelnatest::PRODUCT);
        if (!reader.initRead(project))
            return false;
        buildProject();
        return reader.readAssistFile();
    }

    // The file registered below the target as it stands; false when the registration is refused.
    bool registerPath(IPelna* target, const fs::path& file)
    {
        return run(24682, [&](veltro::CommandParameter& bag) {
            bag.setParameter("Path", new std::string(file.string()), nullptr);
            bag.setTarget(new unsigned(target->getID()));
        });
    }

    // A site folder with one data sheet.
    void makeSiteWithSheet(IPelna*& folder, IPelna*& sheet)
    {
        folder = newFolder(36867);
        ASSERT_NE(folder, nullptr);
        sheet = registerFile(folder, "sheet.pdf", "%PDF-1.4\n%%EOF\n");
        ASSERT_NE(sheet, nullptr);
    }

    // A file of that content registered below the target; null when the registration fails.
    IPelna* registerFile(IPelna* target, const std::string& name, const std::string& content)
    {
        writeFile(root / "source" / name, content);
        return registerExisting(target, name);
    }

    // The file of the source folder registered below the target; null when that fails.
    IPelna* registerExisting(IPelna* target, const std::string& name)
    {
        const fs::path file = root / "source" / name;
        const unsigned last = lastId();
        if (!registerPath(target, file))
            return nullptr;
        return newestBelow(target, last);
    }

    // An exchange file of a data sheet of the folder: its DOCTYPE names the DTD, its position
    // block the folder's name, and `more` follows the title block.
    static std::string exchangeSheet(const std::string& folderName, const std::string& more = "",
                                     const std::string& dtd = "T_IND_02.DTD")
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE 土の液性限界塑性限界試験データシート情報 SYSTEM \"" + dtd + "\">\n"
               "<土の液性限界塑性限界試験データシート情報><標題情報><試験コード>0111</試験コード>"
               "<試験名称>土の液性限界試験</試験名称><規格番号>JIS A 1205</規格番号><基準番号>JGS 0141</基準番号>"
               "<調査件名>北川橋地質調査</調査件名><試験開始年月日>2005-04-01</試験開始年月日>"
               "<試験終了年月日>2005-04-02</試験終了年月日><試験者>試験者</試験者><調査業者名>調査会社</調査業者名>"
               "<発注機関名称>発注機関</発注機関名称>"
               "<位置情報><地点名>北川橋</地点名><フォルダ名>" +
               folderName +
               "</フォルダ名><経度><経度_度>139</経度_度><経度_分>45</経度_分><経度_秒>30.125</経度_秒></経度>"
               "<緯度><緯度_度>35</緯度_度><緯度_分>40</緯度_分><緯度_秒>12.500</緯度_秒></緯度>"
               "<経緯度取得方法><経緯度取得方法_コード>01</経緯度取得方法_コード></経緯度取得方法>"
               "<経緯度読取精度>1</経緯度読取精度><測地系>01</測地系><標高>12.35</標高><試料番号>T1</試料番号><上端深度>1.00</上端深度>"
               "<下端深度>1.80</下端深度></位置情報></標題情報>" +
               more + "</土の液性限界塑性限界試験データシート情報>";
    }

    // Tree, every record element and the files below the source folder.
    std::vector<std::string> projectState()
    {
        std::vector<std::string> rows = treeState();
        NodeIterator walk(CoreMain::getHierarchyManager(pelnatest::PRODUCT)->getRoot(), true, nullptr);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            if (!object || !object->hasRole(ROLE_XMLDATA))
                continue;
            for (const auto& element : recordOf(object).getXmlDocument()->listElements())
                rows.push_back("#" + std::to_string(object->getID()) + " " + element.name + "=" + element.text);
        }
        for (const std::string& file : filesOnDisk())
            rows.push_back(file);
        return rows;
    }

    // The names of the objects directly below.
    static std::vector<std::string> namesBelow(IPelna* object)
    {
        std::vector<std::string> names;
        for (TreeNode* child = object->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            names.push_back(child->getReference()->getName());
        return names;
    }

    IPelna* placeholder(IPelna* target, unsigned type)
    {
        const unsigned last = lastId();
        if (!run(24707, [&](veltro::CommandParameter& bag) {
                bag.setTarget(new unsigned(target->getID()));
                bag.setParameter("PelnaID", new unsigned(type), nullptr);
            }))
            return nullptr;
        return newestBelow(target, last);
    }

    bool relate(IPelna* owner, IPelna* object)
    {
        return run(32772, [&](veltro::CommandParameter& bag) {
            bag.setTarget(new unsigned(owner->getID()));
            bag.setParameter("ObjectID", new unsigned(object->getID()), nullptr);
        });
    }

    IPelna* newFolder(unsigned command)
    {
        const std::size_t before = all(DATASHEET_FOLDER).size();
        if (!registerFolder(command) || all(DATASHEET_FOLDER).size() == before)
            return nullptr;
        IPelna* made = nullptr;
        for (IPelna* folder : all(DATASHEET_FOLDER))
            if (!made || folder->getID() > made->getID())
                made = folder;
        return made;
    }

    static IPelna* childOfType(IPelna* object, unsigned type)
    {
        for (TreeNode* child = object->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            if (child->getReference() && child->getReference()->getType().pelnaID == type)
                return child->getReference();
        return nullptr;
    }

    // The store folder related to the sheet.
    static IPelna* storeOf(IPelna* sheet)
    {
        PelnaRelate::RelateList stores;
        dynamic_cast<PelnaRelate&>(sheet->getRole(ROLE_RELATE)).getRelateByPelnaID(STORE_FOLDER, stores);
        return stores.empty() ? nullptr : stores.front();
    }

    static IPelna* objectAboveOf(IPelna* object)
    {
        TreeNode* parent = object->getTreeMainRef()->getParentNode();
        return parent ? parent->getReference() : nullptr;
    }

    static IPelna* photoFolder(IPelna* folder) { return childOfType(folder, PHOTO_FOLDER); }

    // A data sheet in the folder with its exchange file, a store folder holding a graph image and
    // a sketch image (when asked), and a sample photo related to the sheet; the sheet, or null.
    IPelna* fullSheet(IPelna* folder, const std::string& stem, bool withImages = true)
    {
        const auto failed = [&](const char* step) -> IPelna* {
            ADD_FAILURE() << stem << ": " << step;
            return nullptr;
        };
        IPelna* sheet = registerFile(folder, stem + ".pdf", "%PDF-1.4\n" + stem + "\n%%EOF\n");
        if (!sheet)
            return failed("data sheet");
        // The registration gives the sheet its exchange-file place-holder and its store folder.
        IPelna* holder = childOfType(sheet, EXCHANGE_HOLDER);
        if (!holder)
            return failed("exchange place-holder");
        // Valid against the sheet's published DTD: the image delivers no exchange file its DTD refuses.
        const std::string results = "<試験情報><試験結果><液性限界>45.2</液性限界><塑性限界>22.1</塑性限界>"
                                    "<塑性指数>23.1</塑性指数></試験結果></試験情報>";
        if (!registerFile(holder, stem + ".xml",
                          exchangeSheet(vanto::DesignCommonFunction::getXMLSpecialData(folder, 1079), results, "A1205_02.DTD")))
            return failed("exchange file");
        IPelna* store = storeOf(sheet);
        if (!store)
            return failed("store folder");
        IPelna* graphs = placeholder(store, GRAPH_HOLDER);
        IPelna* sketches = placeholder(store, SKETCH_HOLDER);
        if (!graphs || !sketches)
            return failed("image place-holders");
        if (withImages
            && (!registerFile(graphs, stem + "g.jpg", "graph " + stem) || !registerFile(sketches, stem + "s.jpg", "sketch " + stem)))
            return failed("images");
        IPelna* photo = registerFile(photoFolder(folder), stem + "p.jpg", "photo " + stem);
        if (!photo)
            return failed("photo");
        if (!relate(sheet, photo))
            return failed("relation");
        return sheet;
    }

private:
    unsigned lastId()
    {
        unsigned last = 0;
        NodeIterator walk(CoreMain::getHierarchyManager(pelnatest::PRODUCT)->getRoot(), true, nullptr);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
            if (node->getReference() && node->getReference()->getID() > last)
                last = node->getReference()->getID();
        return last;
    }

    // The object made after `last` among the target's children.
    static IPelna* newestBelow(IPelna* target, unsigned last)
    {
        if (!target)
            return nullptr;
        for (TreeNode* child = target->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            if (child->getReference() && child->getReference()->getID() > last)
                return child->getReference();
        return nullptr;
    }
};

// The shipped project with a site folder holding one data sheet.
class SoilTest120SiteSheet : public SoilTest120Shipped {
protected:
    void SetUp() override
    {
        SoilTest120Shipped::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(makeSiteWithSheet(folder, sheet));
    }

    IPelna* folder = nullptr;
    IPelna* sheet = nullptr;
};

}  // namespace soiltest120
