/*
 * Builds a project whose guideline holds the soil-test folder beside the boring folder and gives
 * tests the means to act on it like a user. prepareUserMasters() writes the structure, DTD and
 * schema that SetUp() relies on, so the master files and the two guideline tags have to agree.
 * Tests then send commands by number through run(), which hands a filled parameter bag to the
 * command system, and look at the result through the tree. treeState() and filesOnDisk() turn
 * project and disk into plain strings, so a state taken before a command can still be compared
 * after undo or redo. Two longer scenarios are kept here as members and are run by test bodies.
 */
#pragma once
// The boring-log tests' project with the soil-test module 1.00's TEST folder beside BORING: its
// guideline (data-sheet folders with their records and "ORG" folders, data sheets, the result
// list) added to the user's master set, the managers its load registers into, BED files
// registered as the user does, and the tree as rows to compare before and after.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/assistfileoperator.h"
#include "core/rules/iassistfilecreater.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imageoperator.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "core/rules/idatachecker.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/kernel/subject.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/win/menu.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_130/tests/soiltestmanagers.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_soiltest_100/comboselectdatacreater.h"
#include "rules/rules_soiltest_100/foldercontrollers.h"
#include "rules/rules_soiltest_100/menucomponent.h"
#include "rules/rules_soiltest_100/relatedlgsubjectex.h"
#include "rules/rules_soiltest_100/rule.h"

namespace boringtest {

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_boring_100;
using reporttest::readFile;
using reporttest::recordOf;
using reporttest::writeFile;
using Entries = std::vector<std::pair<unsigned, IMAGETYPE>>;


// These three numbers repeat the pelnaID values in SOIL_STRUCT below. A type renumbered there has
// to be renumbered here too, or all(DATASHEET_FILE) and the like look for a type the guideline
// does not have.
inline constexpr unsigned ORG_FOLDER = 5020;
inline constexpr unsigned DATASHEET_FILE = 5019;
inline constexpr unsigned STLIST_FILE = 5016;

// The soil-test guideline of the fixture: the TEST folder below BORING with its data-sheet
// folders (records of kind, name, BED file, place and altitude) and their "ORG" folders.
inline const char* const SOIL_STRUCT = R"(<?xml version="1.0" encoding="UTF-8"?>
<structure><NONE></NONE><DEF_2004_6 name="GRNDTEST 1.00" lib="rules_soiltest_100.so" target="1">
<pelna_object><pelnaID>5012</pelnaID><roletype>384</roletype><createtype>1</createtype><typename>TEST</typename>
<parentID>5000</parentID><regulation>TEST</regulation><schemaID></schemaID><schemaVersion></schemaVersion>
<schemaSectionID></schemaSectionID><relateID></relateID><説明>土質試験フォルダ</説明><registMax>0</registMax></pelna_object>
<pelna_object><pelnaID>5014</pelnaID><roletype>36</roletype><createtype>1</createtype><typename>GRNDTST.XML</typename>
<parentID>5012</parentID><regulation>GRNDTST.XML</regulation><schemaID>9</schemaID><schemaVersion>1.00</schemaVersion>
<schemaSectionID>5014</schemaSectionID><relateID></relateID><説明>土質試験管理ファイル</説明><registMax>0</registMax></pelna_object>
<pelna_object><pelnaID>5016</pelnaID><roletype>33</roletype><createtype>0</createtype><typename>土質試験結果一覧表</typename>
<parentID>5012</parentID><regulation></regulation><schemaID>9</schemaID><schemaVersion>1.00</schemaVersion>
<schemaSectionID>5016</schemaSectionID><relateID></relateID><説明>土質試験結果一覧表</説明><registMax>1</registMax></pelna_object>
<pelna_object><pelnaID>5018</pelnaID><roletype>4576</roletype><createtype>0</createtype><typename>電子データシートフォルダ</typename>
<parentID>5012</parentID><regulation></regulation><schemaID>9</schemaID><schemaVersion>1.00</schemaVersion>
<schemaSectionID>5018</schemaSectionID><relateID></relateID><説明>電子データシートフォルダ</説明><registMax>9999</registMax></pelna_object>
<pelna_object><pelnaID>5020</pelnaID><roletype>4480</roletype><createtype>0</createtype><typename>ORG</typename>
<parentID>5018</parentID><regulation>ORG</regulation><schemaID></schemaID><schemaVersion></schemaVersion>
<schemaSectionID></schemaSectionID><relateID></relateID><説明>ORGフォルダ</説明><registMax>0</registMax></pelna_object>
<pelna_object><pelnaID>5019</pelnaID><roletype>97</roletype><createtype>0</createtype><typename>電子データシート</typename>
<parentID>5018</parentID><regulation></regulation><schemaID>9</schemaID><schemaVersion>1.00</schemaVersion>
<schemaSectionID>5019</schemaSectionID><relateID></relateID><説明>電子データシート</説明><registMax>9999</registMax></pelna_object>
</DEF_2004_6></structure>
)";

// Groups and containers are passed type 0 and items that hold a value type 1. An empty parent
// starts a group of its own. The section ties the row to the object type with the same
// schemaSectionID in SOIL_STRUCT: the default 5018 is the data-sheet folder, 5019 the sheet, 5016
// the list and 5014 the management file.
inline std::string soilRow(const std::string& name, const std::string& parent, int type, const std::string& special,
                    const std::string& section = "5018")
{
    return "<項目><項目名>" + name + "</項目名><親項目名>" + parent + "</親項目名><属性>0</属性><データ型>" +
           std::to_string(type) + "</データ型><入力必須>0</入力必須><データ長>64</データ長><書式/><表現>0</表現>"
           "<出現回数>0</出現回数><最上位>0</最上位><セクション>" + section + "</セクション><スペシャル>" + special +
           "</スペシャル><デフォルト値/><繰り返し上限/><記入例/><基準項目>0</基準項目><入力方式>0</入力方式></項目>";
}

// A row that repeats (appearance 3).
inline std::string repeated(std::string row)
{
    // Relies on the "<出現回数>0" that soilRow() writes: the row "…<出現回数>0</出現回数>…" becomes
    // "…<出現回数>3</出現回数>…". If the text were not in the row, find() would give npos and replace()
    // would throw std::out_of_range. The row is taken by value, so the caller's string stays as it
    // was.
    return row.replace(row.find("<出現回数>0"), std::string("<出現回数>0").size(), "<出現回数>3");
}

// The rows of two tree states that differ, for a failure message.
inline std::string differences(const std::vector<std::string>& expected, const std::vector<std::string>& actual)
{
    // Looks only at whether a row occurs in the other state, not at where or how often. For {a, b}
    // against {a, c} it reports b as lost and c as new; for {a, b} against {b, a} the text is
    // empty although the vectors differ, which then means that only the order changed.
    std::string text;
    for (const std::string& row : expected)
        if (std::find(actual.begin(), actual.end(), row) == actual.end())
            text += "\n  lost: " + row;
    for (const std::string& row : actual)
        if (std::find(expected.begin(), expected.end(), row) == expected.end())
            text += "\n  new:  " + row;
    return text;
}

// The message is built only when the comparison fails, and `actual` is then evaluated a second
// time. An argument such as treeState() is therefore called twice on failure and must not change
// the project.
#define EXPECT_SAME_TREE(expected, actual) EXPECT_TRUE((expected) == (actual)) << differences(expected, actual)

// boringTag() and bedFixture() are virtual, so a derived fixture can run the same scenarios
// against another boring guideline. Both have to be overridden together, as the BED file
// registered must be of the version the guideline expects.
class DataSheetFolders : public reporttest::ReportFixture {
protected:
    // The three files written here belong together: the schema's version 1.00 is the schemaVersion
    // of the objects in SOIL_STRUCT, its XMLNAME is the typename of object 5014, and its NAME is
    // the DTD file written beside it.
    void prepareUserMasters() override
    {
        // The master set names the TEST folder and schema 9; the fixture's own guideline replaces its
        // structure and schema master in the user's copy.
        const fs::path schema = userSet / "schema";
        writeFile(schema / "GRNDTEST" / "STRUCT.XML", SOIL_STRUCT);
        // A DTD that takes every element of the records in any order.
        std::string dtd = "<!ATTLIST GRNDTEST DTD_version CDATA #IMPLIED>\n";
        // ANY accepts declared elements in any order, but a validating parser still rejects an
        // element that has no declaration. An element that is to pass validation therefore needs
        // its name in this list.
        for (const char* name : {"GRNDTEST", "ソフトウェア情報", "基礎情報", "ソフトウェア名", "バージョン情報", "コメント", "試験情報",
                                 "フォルダ名", "ボーリング交換用データファイル名", "地点名", "経度", "緯度", "標高",
                                 "各種試験情報", "電子データシートファイル名", "試料番号", "試験上端深度", "試験下端深度"})
            dtd += std::string("<!ELEMENT ") + name + " ANY>\n";
        writeFile(schema / "GTST" / "V100" / "GTST.DTD", dtd);
        // A row's special number is what special() asks for later: 1079 leads to "フォルダ名", 1080 to
        // the BED file name and 1009 to "地点名". "コメント" is the one row wrapped in repeated(),
        // because the management record holds several comments.
        writeFile(schema / "GTST" / "V100" / "SCHEMAMST.XML",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schemamaster><DATE>2004-06-01</DATE><COMMENT>c</COMMENT>"
                  "<VERSIONDATA>1.00</VERSIONDATA><VERSION>1.00</VERSION><NAME>GTST.DTD</NAME>"
                  "<XMLNAME>GRNDTST.XML</XMLNAME><XSLNAME/><PREVIEWXSLNAME/><example>" + soilRow("", "", 0, "") +
                  "</example>" + soilRow("GRNDTEST", "", 0, "", "5014") +
                  soilRow("ソフトウェア情報", "GRNDTEST", 0, "", "5014") +
                  soilRow("ソフトウェア名", "ソフトウェア情報", 1, "", "5014") +
                  soilRow("バージョン情報", "ソフトウェア情報", 1, "", "5014") +
                  soilRow("test_stlist", "GRNDTEST", 0, "", "5014") + repeated(soilRow("コメント", "GRNDTEST", 1, "", "5014")) +
                  soilRow("試験情報", "", 0, "") +
                  soilRow("電子データシートフォルダ種類", "試験情報", 1, "1078") +
                  soilRow("フォルダ名", "試験情報", 1, "1079") +
                  soilRow("ボーリング交換用データファイル名", "試験情報", 1, "1080") +
                  soilRow("地点名", "試験情報", 1, "1009") + soilRow("経度", "試験情報", 1, "1011") +
                  soilRow("緯度", "試験情報", 1, "1010") + soilRow("標高", "試験情報", 1, "1012") +
                  soilRow("各種試験情報", "", 0, "", "5019") +
                  soilRow("filepath", "各種試験情報", 1, "11", "5019") +
                  soilRow("電子データシートファイル名", "各種試験情報", 1, "1", "5019") +
                  soilRow("試料番号", "各種試験情報", 1, "1081", "5019") +
                  soilRow("試験上端深度", "各種試験情報", 1, "", "5019") +
                  soilRow("試験下端深度", "各種試験情報", 1, "", "5019") + soilRow("一覧表情報", "", 0, "", "5016") +
                  soilRow("一覧表ファイル名", "一覧表情報", 1, "", "5016") +
                  soilRow("test_stlist_filepath", "一覧表情報", 1, "11", "5016") + "</schemamaster>\n");
    }

    // The guidelines are put in place before the base class runs, so that its set-up finds them.
    // boringTag() is asked here and not in a constructor, where a derived fixture's override would
    // not be reached yet.
    void SetUp() override
    {
        moreGuidelines = {{BORING_FOLDER, boringTag()}, {TEST_FOLDER, "DEF_2004_6"}};
        ReportFixture::SetUp();
    }

    // The boring-log guideline beside the soil-test folder, and the BED file of its version.
    virtual std::string boringTag() { return "DEF_2004_6"; }
    // The path is relative to the BED test-data folder from which registerBoring() copies.
    virtual std::string bedFixture() { return "V200/BED200.XML"; }

    // The soil-test module registers its controllers and its tree menu when it is loaded.
    void installManagers() override { installSoilTestManagers(); }

    // Runs in the reverse order of the set-up: the base class tears down while the soil-test
    // managers are still registered, and they go last.
    void TearDown() override
    {
        ReportFixture::TearDown();
        removeSoilTestManagers();
    }

    veltro::CommandManager* stack()
    {
        return fetchManager<veltro::CommandManager>(pelnatest::PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    // The answer is that of the command: false means it did not go through. The callers look at
    // the tree straight after the call, so the command has to be finished on return. `fill` sets
    // the target and the named parameters as values made with new; nothing is deleted here, and
    // the bag is not touched again once it has been passed on.
    bool run(unsigned id, const std::function<void(veltro::CommandParameter&)>& fill)
    {
        auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, id, 1});
        fill(*bag);
        return veltro::processCommandWithParameter(id, bag);
    }

    // A BED file of the guideline's version registered into DATA as the user does.
    IPelna* registerBoring(const std::string& name)
    {
        // The file is copied below the project's source folder under the given name, so tests that
        // register several borings use a different name for each; a repeated name would overwrite
        // the earlier file.
        const fs::path file = root / "source" / name;
        writeFile(file, readFile(fs::path(PELNA_SOURCE_DIR) / "rules/borecheck/tests/data/BED" / bedFixture()));
        // The number of BED files is taken before the command, since a command that answers true
        // need not have added an object. Only a larger number afterwards counts as registered. The
        // new file is then the last one in all(), which holds as long as a file is added behind
        // those already in the folder.
        const std::size_t before = all(BED_FILE).size();
        if (!run(24682, [&](veltro::CommandParameter& bag) {
                bag.setParameter("Path", new std::string(file.string()), nullptr);
                bag.setTarget(new unsigned(first(DATA_FOLDER)->getID()));
            }))
            return nullptr;
        const auto made = all(BED_FILE);
        return made.size() > before ? made.back() : nullptr;
    }

    // The target is given by ID, read from the pointer here, so the object has to be non-null and
    // still in the tree.
    bool removeFile(IPelna* object)
    {
        return run(24684, [&](veltro::CommandParameter& bag) { bag.setTarget(new unsigned(object->getID())); });
    }

    // Neither target nor parameter is set: the command works out place and number of the new
    // folder by itself. The tests use 36865 for an existing hole and 36867 for a site.
    bool registerFolder(unsigned id)
    {
        return run(id, [](veltro::CommandParameter&) {});
    }

    // Keeps the order in which all() gives the folders. Tests compare the whole vector, so a
    // folder with the right name at the wrong place fails as well.
    std::vector<std::string> folderNames()
    {
        std::vector<std::string> names;
        for (IPelna* folder : all(DATASHEET_FOLDER))
            names.push_back(folder->getName());
        return names;
    }

    // Reads an item by the special number its schema row carries, not by its Japanese name, so the
    // same number works on a folder and on a BED file when both schemas use it.
    static std::string special(IPelna* object, unsigned id)
    {
        return vanto::DesignCommonFunction::getXMLSpecialData(object, id);
    }

    // The tree as rows "depth type name #id" with the folders' records, to compare before and after.
    std::vector<std::string> treeState()
    {
        // The ID is part of the row, so undo has to bring back an object under its former ID and
        // not merely one that looks alike. A folder with two ancestors, type 5018 and ID 12 gives
        // "2 5018 BRG0001 #12" followed by its seven record values.
        std::vector<std::string> rows;
        auto* hierarchy = CoreMain::getHierarchyManager(pelnatest::PRODUCT);
        NodeIterator walk(hierarchy->getRoot(), true, nullptr);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            // A node without an object gives no row, yet it still counts as an ancestor in the
            // depth of the nodes below it.
            if (!object)
                continue;
            int depth = 0;
            for (TreeNode* up = node->getParentNode(); up; up = up->getParentNode())
                ++depth;
            std::string row = std::to_string(depth) + " " + std::to_string(object->getType().pelnaID) + " " +
                              object->getName() + " #" + std::to_string(object->getID());
            if (object->getType().pelnaID == DATASHEET_FOLDER)
                for (unsigned id : {1078u, 1079u, 1080u, 1009u, 1010u, 1011u, 1012u})
                    row += " " + special(object, id);
            // Only the number of relations goes into the row; who is related to whom is tested
            // with isRelate() where it matters.
            if (object->hasRole(ROLE_RELATE))
                row += " relations " +
                       std::to_string(dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateCount());
            rows.push_back(row);
        }
        return rows;
    }

    // The files below the project's source folder with their contents.
    std::vector<std::string> filesOnDisk()
    {
        // The directory iterator promises no order, so the rows are sorted; otherwise two
        // unchanged states could compare as different. Folders are left out, so an empty one does
        // not show.
        std::vector<std::string> rows;
        for (const auto& entry : fs::recursive_directory_iterator(root / "source"))
            if (entry.is_regular_file())
                rows.push_back(entry.path().string() + " " + readFile(entry.path()));
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Removing the second of three BED files removes its folder and renames the third's; undo
    // and redo restore tree, records and files.
    void removeSecondOfThreeBorings()
    {
        IPelna* first = registerBoring("data1.xml");
        IPelna* second = registerBoring("data2.xml");
        IPelna* third = registerBoring("data3.xml");
        ASSERT_NE(third, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0002", "BRG0003"}));
        const auto before = treeState();
        const auto files = filesOnDisk();
        ASSERT_TRUE(removeFile(second));
        EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0002"}));
        // The last folder was BRG0003 before the removal. Its new name alone would not show that
        // the right folder survived, so the relation to the third BED file and the file name in
        // its record are tested too.
        IPelna* renamed = all(DATASHEET_FOLDER).back();
        EXPECT_TRUE(dynamic_cast<PelnaRelate&>(third->getRole(ROLE_RELATE)).isRelate(renamed));
        EXPECT_EQ(special(renamed, 1079), "BRG0002");
        EXPECT_EQ(special(renamed, 1080), third->getImageName());
        const auto after = treeState();
        ASSERT_TRUE(stack()->undo());
        EXPECT_SAME_TREE(before, treeState());
        EXPECT_EQ(filesOnDisk(), files);
        ASSERT_TRUE(stack()->redo());
        EXPECT_SAME_TREE(after, treeState());
    }

    // Moving the second BED file before the first moves its folder along and renames both.
    void moveSecondBoringBeforeFirst()
    {
        IPelna* first = registerBoring("data1.xml");
        IPelna* second = registerBoring("data2.xml");
        ASSERT_NE(second, nullptr);
        // The folder names read BRG0001, BRG0002 both before and after the move, because the
        // folders are renumbered by place. Only the ID shows that the folder now in front is the
        // one that used to be second.
        const unsigned firstFolder = all(DATASHEET_FOLDER)[0]->getID();
        const auto before = treeState();
        // The target is the file that moves, and "ObjectID" names the file it is to stand before.
        ASSERT_TRUE(run(32803, [&](veltro::CommandParameter& bag) {
            bag.setTarget(new unsigned(second->getID()));
            bag.setParameter("ObjectID", new unsigned(first->getID()), nullptr);
        }));
        const auto folders = all(DATASHEET_FOLDER);
        ASSERT_EQ(folders.size(), 2u);
        EXPECT_NE(folders[0]->getID(), firstFolder);
        EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0002"}));
        EXPECT_EQ(special(folders[0], 1080), second->getImageName());
        const auto after = treeState();
        ASSERT_TRUE(stack()->undo());
        EXPECT_SAME_TREE(before, treeState());
        ASSERT_TRUE(stack()->redo());
        EXPECT_SAME_TREE(after, treeState());
    }
};

}  // namespace boringtest
