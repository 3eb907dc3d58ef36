// Reading a delivery image back: a written image read into a new project,
// guideline versions compared, older documents converted step by step.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <type_traits>

#include "core/rules/iimagecreater.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "deliveryfixture.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace deliverytest;

namespace {

// Rule module whose readers log each call to logFile. The tests compare that log, in order, to see
// which readers ran.
constexpr const char* READ_MODULE = "fixture_read_rules.so";
// With the image made from two files, the REPORT folder's children have the types 2001, 2002, 2003
// and 2003: one CONTROL, then one RECORD for each file after the 2002.
constexpr unsigned CONTROL = 2001;
constexpr unsigned RECORD = 2003;

// Values copied out of the tree as plain strings, so they outlive the nodes they came from:
// newProject() empties the tree while the list in written must stay usable.
struct Record {
    std::string name;
    std::string fileName;
    std::string path;
};

// Makes a real image from a two-file project, then puts the logging module in place of the one
// that wrote it and starts an empty project. Each test so begins with a medium on disk, nothing in
// the tree and no log, and checks a read by three things: the tree, the logged calls and the boxes
// shown.
class ImageReading : public DeliveryFixture {
protected:
    void SetUp() override
    {
        DeliveryFixture::SetUp();
        selectGuidelines(REPORT_200);
        buildProject({100, 200});
        // Taken before newProject() removes the tree; these are the values every later read is
        // compared with.
        written = records();

        IMAGE_INFO info;
        info.outputFolder = (root / "out").string();
        info.mediaSize = 10000000 + 3000000;
        info.charCode = 1;
        info.specIDs = {INDEX_FOLDER, REPORT_FOLDER};
        info.optionIDs = {2};
        fs::create_directories(root / "out");
        ImageResultList result;
        // The image has to be written before the structure files below change, so that the usual
        // module writes it and the logging one only reads it.
        ASSERT_TRUE(ImageOperator(PRODUCT).createImage(&info, result));
        medium = root / "out" / "DISK01";
        ASSERT_TRUE(fs::exists(medium / "REPORT" / "REPORT.XML"));

        // Every REPORT version is read by the reading fixture from here on.
        const fs::path rules = fs::path(PELNA_APPLICATION_FOLDER) / "RULES";
        pelnatest::placeFile(fs::path(PELNA_TEST_BINARY_DIR) / "modules" / READ_MODULE, rules / READ_MODULE);
        const fs::path structure = userMaster("schema/REPORT/STRUCT.XML");
        // The text searched for is a pattern, hence the escaped dot in the call for the default
        // folders below. The replacement is plain text.
        writeFile(structure, pelnatest::replacedOnce(readFile(structure), RULE_MODULE, READ_MODULE));
        const fs::path userFolders = userMaster("schema/DEFAULT/STRUCT.XML");
        writeFile(userFolders, pelnatest::replacedOnce(readFile(userFolders), "rules_default_100\\.so", READ_MODULE));
        // The rewritten structure files name the module, and it is also loaded here for the folder
        // types, so the first read of a test already finds its reader.
        ASSERT_TRUE(CoreMain::loadRuleLibrary(PRODUCT, REPORT_FOLDER, READ_MODULE));
        // The root folder's reader too.
        ASSERT_TRUE(CoreMain::loadRuleLibrary(PRODUCT, 0, READ_MODULE));
        newProject();
        // Last on purpose: setting up loads modules, and those lines must not stand in the log a
        // test compares.
        fs::remove(logFile);
    }

    // Leaves a project of one root object without a parent, so whatever a read adds is all there
    // is below it. Tests that read twice call it in between, or the second read would meet the
    // nodes of the first.
    void newProject()
    {
        HierarchyManager* hierarchy = CoreMain::getHierarchyManager(PRODUCT);
        hierarchy->removeAll();
        IPelna* project = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, 0, 640}, 0);
        hierarchy->appendChild(project, nullptr);
    }

    // The record files below the REPORT folder, in tree order.
    std::vector<Record> records()
    {
        std::vector<Record> found;
        TreeNode* folder = reportFolderNode();
        if (folder == nullptr)
            return found;
        for (TreeNode* node = folder->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
            IPelna* object = node->getReference();
            // The folder also holds the CONTROL and 2002 nodes, which are no records.
            if (object->getType().pelnaID != RECORD)
                continue;
            // Casts to references throw std::bad_cast on a role of another class, which fails the
            // test at once instead of going on with a null pointer.
            auto& data = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
            found.push_back({data.getData("報告書名"), data.getData("報告書ファイル名"),
                             dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath()});
        }
        return found;
    }

    // Every direct child counts here, unlike in records(), so a missing or surplus control node
    // shows up too.
    std::vector<unsigned> childTypes()
    {
        std::vector<unsigned> types;
        if (TreeNode* folder = reportFolderNode()) {
            for (TreeNode* node = folder->getFirstChild(); node != nullptr; node = node->getNextSibling())
                types.push_back(node->getReference()->getType().pelnaID);
        }
        return types;
    }

    // The readers' calls; loading and unloading the module show only where asked for.
    std::vector<std::string> calls(bool withModule = false)
    {
        std::vector<std::string> lines;
        for (const std::string& line : readLines(logFile)) {
            // rfind with position 0 matches only at the start of the line: "load 1009" is dropped,
            // while "readAllImage 1/1" stays. "unload" has no argument and is compared whole.
            if (withModule || (line.rfind("load ", 0) != 0 && line != "unload"))
                lines.push_back(line);
        }
        return lines;
    }

    fs::path medium;
    std::vector<Record> written;
};

TEST_F(ImageReading, WholeImageReadBackGivesTheSameTreeAndData)
{
    ImageReadDataCreater preparation(PRODUCT);
    preparation.setDiskNum(1);
    // lexically_normal() works on the text alone: REPORT/../REPORT.XML becomes REPORT.XML directly
    // below the medium, the path the later tests pass as it is.
    ASSERT_TRUE(preparation.creatReadData((medium / "REPORT" / ".." / "REPORT.XML").lexically_normal().string()));
    // Files are keyed by their path relative to the medium, with forward slashes.
    ASSERT_EQ(preparation.getReadFiles().count("REPORT/REPORT.XML"), 1u);

    // Must exist before the read starts, since it records the boxes shown while it lives.
    pelna::ScriptedMessageBox boxes;
    ImageOperator image(PRODUCT);
    ASSERT_TRUE(image.readAllImage(medium.string(), preparation.getTemporaryPath(), preparation.getReadFiles(), 1, 1));

    EXPECT_EQ(childTypes(), (std::vector<unsigned>{CONTROL, 2002, RECORD, RECORD}));
    const std::vector<Record> read = records();
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, written[i].name);
        EXPECT_EQ(read[i].fileName, written[i].fileName);
        // The record refers to the file on the medium itself; the read makes no copy for the
        // project.
        EXPECT_EQ(read[i].path, (medium / "REPORT" / written[i].fileName).string());
        EXPECT_EQ(readFile(read[i].path), readFile(written[i].path)) << "the medium holds the project's file";
    }
    // The order matters: the whole image first, then the root's user folders, and the closing call
    // once both are done.
    EXPECT_EQ(calls(), (std::vector<std::string>{"readAllImage 1/1", "readAllUserFolder 0", "readAllImageAfter"}));

    const auto shown = boxes.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "イメージ読込");
    EXPECT_EQ(shown[0].text.rfind("読込イメージは、以下の要領(案)を使用しています\n\n", 0), 0u);
    EXPECT_NE(shown[0].text.find("報告書 : REPORT 2.00\n"), std::string::npos) << shown[0].text;
    EXPECT_NE(shown[0].text.find("業務管理ファイル : なし\n"), std::string::npos)
        << "the image holds no index file, so that guideline is not in use: " << shown[0].text;
}

TEST_F(ImageReading, VersionsShownFollowAStructureFileChangedBetweenReads)
{
    // Builds a new preparation and a new operator on each call, so a version text kept from an
    // earlier read could only come from state outside them. Without a box it returns an empty
    // text, in which no version is found, and the checks fail.
    auto versionsShown = [&] {
        ImageReadDataCreater preparation(PRODUCT);
        preparation.setDiskNum(1);
        EXPECT_TRUE(preparation.creatReadData((medium / "REPORT.XML").string()));
        pelna::ScriptedMessageBox boxes;
        ImageOperator image(PRODUCT);
        EXPECT_TRUE(image.readAllImage(medium.string(), preparation.getTemporaryPath(), preparation.getReadFiles(), 1, 1));
        const auto shown = boxes.shown();
        return shown.empty() ? std::string() : shown[0].text;
    };
    EXPECT_NE(versionsShown().find("報告書 : REPORT 2.00\n"), std::string::npos);
    newProject();
    // Second read with the structure file unchanged: the same name has to come again before the
    // change is tried.
    EXPECT_NE(versionsShown().find("報告書 : REPORT 2.00\n"), std::string::npos);

    const fs::path structure = userMaster("schema/REPORT/STRUCT.XML");
    writeFile(structure, pelnatest::replaced(readFile(structure), "name=\"REPORT 2.00\"",
                                            "name=\"REPORT 2.00 改\""));
    newProject();
    const std::string text = versionsShown();
    // The line break closes the name: "REPORT 2.00\n" does not occur in "REPORT 2.00 改\n", so the
    // old name cannot pass for the new one.
    EXPECT_NE(text.find("報告書 : REPORT 2.00 改\n"), std::string::npos) << text;
}

TEST_F(ImageReading, RecordNamingAFileOutsideTheMediumIsNotRead)
{
    const fs::path management = medium / "REPORT" / "REPORT.XML";
    std::string text = readFile(management);
    // Seen from root/out/DISK01/REPORT, the three steps up lead over DISK01 and out to root, so
    // the name points exactly at the secret.pdf written below.
    text = pelnatest::replaced(text, "REPORT1\\.PDF", "../../../secret.pdf");
    writeFile(management, text);
    writeFile(root / "secret.pdf", "secret");

    ImageReadDataCreater preparation(PRODUCT);
    preparation.setDiskNum(1);
    ASSERT_TRUE(preparation.creatReadData((medium / "REPORT.XML").string()));
    pelna::ScriptedMessageBox boxes;
    ImageOperator image(PRODUCT);
    ASSERT_TRUE(image.readAllImage(medium.string(), preparation.getTemporaryPath(), preparation.getReadFiles(), 1, 1));

    const std::vector<Record> read = records();
    // The refused record does not stop the read: the second one still arrives.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].fileName, "REPORT2.PDF");
    for (const std::string& line : calls())
        EXPECT_EQ(line.find("secret") != std::string::npos, line.rfind("refused", 0) == 0) << line;
    EXPECT_EQ(readFile(root / "secret.pdf"), "secret");
}

TEST_F(ImageReading, FileMapAndStructureChecksAskEveryGuidelineReader)
{
    ReadFileMap files;
    std::vector<CheckResult> results;
    ImageOperator image(PRODUCT);
    // Neither call needs a prepared read. Each one logs two lines, one per guideline that has a
    // reader.
    EXPECT_TRUE(image.findRegurationFile(files, medium.string()));
    EXPECT_TRUE(image.checkImageStruct(results, medium.string()));
    // The root folder's record and REPORT's; the index guideline has no module.
    EXPECT_EQ(calls(), (std::vector<std::string>{"findRegFile", "findRegFile", "checkStruct", "checkStruct"}));
}

TEST_F(ImageReading, VersionOfAManagementFileComesFromTheImageLoadMaster)
{
    // Hides the fixture's list of the same name within this test.
    const fs::path written = medium / "REPORT" / "REPORT.XML";
    ImageOperator image(PRODUCT);
    EXPECT_EQ(image.getReadXMLSpec(written.string(), REPORT_FOLDER), REPORT_200);

    // The pattern takes whatever stands between the quotes, so the test does not depend on the
    // version the image was written with.
    const std::string older = pelnatest::replaced(readFile(written), "DTD_version=\"[^\"]*\"",
                                                 "DTD_version=\"1.0\"");
    // Its parent folder is named REPORT like the one on the medium; the copy below OTHER differs
    // from it in the folder alone.
    writeFile(root / "REPORT" / "REPORT.XML", older);
    EXPECT_EQ(image.getReadXMLSpec((root / "REPORT" / "REPORT.XML").string(), REPORT_FOLDER), "DEF_2001_8");
    writeFile(root / "OTHER" / "REPORT.XML", older);
    EXPECT_EQ(image.getReadXMLSpec((root / "OTHER" / "REPORT.XML").string(), REPORT_FOLDER), "DEF_2001_8")
        << "by DTD version and file name when no folder matches";

    writeFile(root / "REPORT" / "NOHEAD.XML", "plain text");
    // A file without a DTD version and a file that does not exist give the same answer, an empty
    // version.
    EXPECT_EQ(image.getReadXMLSpec((root / "REPORT" / "NOHEAD.XML").string(), REPORT_FOLDER), "");
    EXPECT_EQ(image.getReadXMLSpec((root / "missing.xml").string(), REPORT_FOLDER), "");
}

// Names the files of a partial read by folder type. The index entry's path leads nowhere, so only
// the REPORT entry can serve the read. Mode 0 leads to the reader's readImageXMLFile, mode 4 to
// readImageAssistFile.
READIMAGE_INFO partInfo(const fs::path& file, unsigned mode = 0)
{
    READIMAGE_INFO info;
    info.mode = mode;
    info.files = {{INDEX_FOLDER, "unused"}, {REPORT_FOLDER, file.string()}};
    return info;
}

TEST_F(ImageReading, SameVersionInOtherLetterCaseIsReadDirectly)
{
    READIMAGE_INFO info = partInfo(medium / "REPORT" / "REPORT.XML");
    pelna::ScriptedMessageBox boxes;
    ImageOperator image(PRODUCT);
    ASSERT_TRUE(image.readPartImage(REPORT_FOLDER, &info, "def_2004_6"));
    // No createConvertList: versions that differ in letter case alone count as equal, and nothing
    // is converted.
    EXPECT_EQ(calls(), (std::vector<std::string>{"readImageXMLFile", "readPartUserFolder 2000"}));
    EXPECT_EQ(records().size(), 2u);
    EXPECT_EQ(boxes.shown().size(), 1u);

    // The log grows with each call; cleared here, it shows the second read alone.
    fs::remove(logFile);
    READIMAGE_INFO assist = partInfo(medium / "REPORT" / "REPORT.XML", 4);
    ASSERT_TRUE(image.readPartImage(REPORT_FOLDER, &assist, REPORT_200));
    EXPECT_EQ(calls(), (std::vector<std::string>{"readImageAssistFile"}));
}

TEST_F(ImageReading, NewerVersionAndMissingPathsAreRefused)
{
    ImageOperator image(PRODUCT);
    {
        READIMAGE_INFO info = partInfo(medium / "REPORT" / "REPORT.XML");
        pelna::ScriptedMessageBox boxes;
        EXPECT_FALSE(image.readPartImage(REPORT_FOLDER, &info, "DEF_2008_5"));
        const auto shown = boxes.shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "現在使用しているバージョンより、上位のバージョンは取り込めません。");
        EXPECT_EQ(shown[0].caption, "Pelnaアシスト");
    }
    READIMAGE_INFO none;
    none.files = {{INDEX_FOLDER, "x"}};
    // Files are given, but none for the REPORT folder, and the read fails although the version is
    // the one in use.
    EXPECT_FALSE(image.readPartImage(REPORT_FOLDER, &none, REPORT_200));
    EXPECT_TRUE(calls().empty()) << "nothing is read";
    EXPECT_TRUE(records().empty());
}

// Conversion files of schema 2 below the user's master set.
class Conversion : public ImageReading {
protected:
    // One file serves both directions. For "1.0" and "1.1" it is REPORT1.0_1.1.TRX, and its rules
    // name the element on the lower and on the higher side.
    void writeRule(const std::string& lower, const std::string& higher, const std::string& rules)
    {
        writeFile(userMaster("schema/REPORT/REPORT" + lower + "_" + higher + ".TRX"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<conversion>" + rules + "</conversion>\n");
    }
    // Version 1.0 uses 旧題, 1.1 uses 中題 and 2.0 uses 報告書名. No file knows both ends, so a document
    // gets from one to the other only if both steps run, in the right order.
    void renameSteps()
    {
        writeRule("1.0", "1.1", "<element lower=\"旧題\" higher=\"中題\"/>");
        writeRule("1.1", "2.0", "<element lower=\"中題\" higher=\"報告書名\"/>");
    }
    // A document with a single element below its root. The caller must keep the returned pointer
    // while a ConvertList is in use, as the list holds only the raw pointer.
    std::unique_ptr<XcsXmlDOMDocument> document(const std::string& element)
    {
        std::unique_ptr<XcsXmlDOMDocument> held(XmlDocumentFactory::createDocument());
        XcsXmlDocument dom = held->createDocument("reportdata");
        XcsXmlNode child = dom.getDocumentElement().appendChild(dom.createElement(element));
        child.appendChild(dom.createTextNode("題"));
        return held;
    }
    static bool has(XcsXmlDOMDocument& held, const std::string& element)
    {
        // Exactly one, so an element added twice fails as well as a missing one.
        return held.getDocument().getElementsByTagName(element).getLength() == 1;
    }
    // Fills the two maps convertData compares, which readPartImage otherwise sets from the
    // guidelines.
    void versions(ImageOperator& image, const std::string& from, const std::string& to)
    {
        image.imageVersions[CONTROL] = {CONTROL, 2, from};
        image.projectVersions[CONTROL] = {CONTROL, 2, to};
    }
};

TEST_F(Conversion, StepsUpAndDownThroughEveryVersionBetween)
{
    renameSteps();
    ImageOperator image(PRODUCT);
    auto up = document("旧題");
    ImageOperator::ConvertList list{{up.get(), CONTROL}};
    versions(image, "1.0", "2.0");
    ASSERT_TRUE(image.convertData(list));
    EXPECT_TRUE(has(*up, "報告書名")) << "1.0_1.1 then 1.1_2.0";

    auto down = document("報告書名");
    // A fresh list, so that the document converted upwards is not converted again.
    list = {{down.get(), CONTROL}};
    versions(image, "2.0", "1.0");
    ASSERT_TRUE(image.convertData(list));
    EXPECT_TRUE(has(*down, "旧題")) << "1.1_2.0 then 1.0_1.1, each undone";
}

TEST_F(Conversion, DocumentsOutsideTheSchemaVersionsStayAsTheyAre)
{
    renameSteps();
    ImageOperator image(PRODUCT);
    struct Case {
        std::string from, to;
    };
    // In turn: an image version the schema does not know, a project version it does not know, and
    // equal versions. Each counts as success with nothing to do, not as a failure.
    for (const Case& c : {Case{"9.9", "2.0"}, Case{"1.0", "SCHEMANONE"}, Case{"2.0", "2.0"}}) {
        auto held = document("旧題");
        ImageOperator::ConvertList list{{held.get(), CONTROL}};
        versions(image, c.from, c.to);
        EXPECT_TRUE(image.convertData(list)) << c.from << " " << c.to;
        EXPECT_TRUE(has(*held, "旧題")) << c.from << " " << c.to;
    }
    auto unknown = document("旧題");
    // Neither map has an entry for this type.
    ImageOperator::ConvertList list{{unknown.get(), 4242}};
    EXPECT_TRUE(image.convertData(list)) << "a type without versions counts as empty on both sides";
    EXPECT_TRUE(has(*unknown, "旧題"));
}

TEST_F(Conversion, MissingConversionFileStopsAfterTheStepsDone)
{
    writeRule("1.0", "1.1", "<element lower=\"旧題\" higher=\"中題\"/>");
    // The set ships this step: the user's copy loses it.
    fs::remove(userMaster("schema/REPORT/REPORT1.1_2.0.TRX"));
    ImageOperator image(PRODUCT);
    auto held = document("旧題");
    ImageOperator::ConvertList list{{held.get(), CONTROL}};
    versions(image, "1.0", "2.0");
    EXPECT_FALSE(image.convertData(list));
    // The first step is kept, not undone: after a failure the document stands at 1.1, between the
    // two versions asked for.
    EXPECT_TRUE(has(*held, "中題"));
}

TEST_F(Conversion, OlderImageIsConvertedByItsOwnModuleAndReadByTheProjects)
{
    renameSteps();
    const fs::path management = medium / "REPORT" / "REPORT.XML";
    // Replaces every occurrence, so opening and closing tags of both records change together and
    // the file stays well formed. 報告書ファイル名 does not contain the searched name and is left alone.
    writeFile(management, pelnatest::replaced(readFile(management), "報告書名", "旧題"));

    READIMAGE_INFO info = partInfo(management);
    pelna::ScriptedMessageBox boxes;
    ImageOperator image(PRODUCT);
    ASSERT_TRUE(image.readPartImage(REPORT_FOLDER, &info, "DEF_2001_8"));

    // Both maps were filled by the read itself, from the guideline given and the one in use.
    EXPECT_EQ(image.imageVersions.at(CONTROL).version, "1.0");
    EXPECT_EQ(image.projectVersions.at(CONTROL).version, "2.0");
    EXPECT_EQ(calls(), (std::vector<std::string>{"createConvertList", "readConvertFile", "readPartUserFolder 2000"}));
    std::vector<std::string> all = calls(true);
    const auto converted = std::find(all.begin(), all.end(), "createConvertList");
    // Stops the test before the iterator is moved, which must not happen from the end of the list.
    ASSERT_NE(converted, all.end());
    // Four lines: the one before the conversion, the conversion and the two after it.
    EXPECT_EQ(std::vector<std::string>(converted - 1, converted + 3),
              (std::vector<std::string>{"load 1009", "createConvertList", "unload", "readConvertFile"}))
        << "the older version's module is loaded for the conversion and freed before the project's reader reads";
    const std::vector<Record> read = records();
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i].name, written[i].name) << "converted to the version in use";
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(Conversion, RuleModulesAndFolderNames)
{
    ImageOperator image(PRODUCT);
    EXPECT_EQ(image.loadRule((root / "none.so").string()), nullptr);
    // Having nothing to free is a success, so freeRule can be called without asking first.
    EXPECT_TRUE(image.freeRule()) << "nothing loaded";
    IRule* rule = image.loadRule((fs::path(PELNA_APPLICATION_FOLDER) / "RULES" / READ_MODULE).string());
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->getProductID(), PRODUCT);
    EXPECT_TRUE(image.freeRule());
    const std::vector<std::string> all = calls(true);
    // The comparison below steps back two lines from the end, which needs at least two.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()), (std::vector<std::string>{"load 1009", "unload"}));

    // A copy does not take the loaded module: only the loader unloads and frees it, once.
    ASSERT_NE(image.loadRule((fs::path(PELNA_APPLICATION_FOLDER) / "RULES" / READ_MODULE).string()), nullptr);
    ImageOperator copy(image);
    ImageOperator assigned(PRODUCT);
    assigned = image;
    // Both calls succeed because neither object holds a module. The last line stays "load 1009",
    // which shows that nothing was unloaded on their behalf.
    EXPECT_TRUE(copy.freeRule());
    EXPECT_TRUE(assigned.freeRule());
    EXPECT_EQ(calls(true).back(), "load 1009");
    EXPECT_TRUE(image.freeRule());
    EXPECT_EQ(calls(true).back(), "unload");
    // Checked when compiling: making this interface copyable stops the build here.
    static_assert(!std::is_copy_constructible_v<IImageCreater> && !std::is_copy_assignable_v<IImageCreater>);

    // The part after the last slash: the whole text if there is none, and empty if the slash ends
    // it.
    EXPECT_EQ(image.getBottomFolder("REPORT"), "REPORT");
    EXPECT_EQ(image.getBottomFolder("A/B/REPORT"), "REPORT");
    EXPECT_EQ(image.getBottomFolder("A/"), "");
}

}  // namespace
