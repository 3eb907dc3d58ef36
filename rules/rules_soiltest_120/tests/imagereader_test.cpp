// The soil-test module 1.20's image reader: data-sheet folders renumbered beside the project's
// (a boring's after the name the boring-log read gave its BED file), the working elements the
// section reader needs (paths on the medium or from the whole read's file map, exchange-file DTDs,
// store-folder images, result lists), a 1.10 medium split into the sections the core converts,
// records converted from an older guideline put together, a
// written image read back into a new project and written again the same, and broken, hostile or
// linked media leaving the project as it was.

#include <unistd.h>

#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <set>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnacoreexception.h"
#include "design/tests/recordingmainwindow.h"
#include "framework/tests/refusedchange.h"
#include "core/tests/runprogram.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "platform/text/cp932.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_soiltest_110/rule.h"
#include "rules/rules_soiltest_120/imagereader.h"
#include "rules/rules_soiltest_120/tests/shippedfixture.h"

namespace {

using namespace soiltest120;

// The reader with its steps open to the tests.
class OpenImageReader : public rules_soiltest_120::ImageReader {
public:
    OpenImageReader() : ImageReader(rules_soiltest_120::Rule::getInstance()) {}
    using ImageReader::readSection;
    using ImageReader::takeProjectNumbers;
};

std::unique_ptr<XcsXmlDOMDocument> loadDocument(const fs::path& file, const std::string& text)
{
    writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text);
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    EXPECT_TRUE(document->load(file.string(), false));
    return document;
}

// The children of an element as "name=text" (nested elements in brackets).
std::string outline(const XcsXmlNode& element)
{
    std::string text;
    for (XcsXmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == XcsXmlNode::TEXT_NODE) {
            text += child.getValue();
            continue;
        }
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        const XcsXmlNode first = child.getFirstChild();
        if (first.isNull() || (first.getNodeType() == XcsXmlNode::TEXT_NODE && first.getNextSibling().isNull()))
            text += " " + child.getValue() + "=" + (first.isNull() ? std::string() : first.getValue());
        else
            text += " " + child.getValue() + "[" + outline(child) + " ]";
    }
    return text;
}

XcsXmlNode firstNamed(XcsXmlDOMDocument& document, const char* tag, int index = 0)
{
    const XcsXmlNodeList found = document.getDocument().getDocumentElement().getElementsByTagName(tag);
    return found.getLength() > index ? found.item(index) : XcsXmlNode();
}

std::string entryText(const std::string& folder, const std::string& bed = "", const std::string& sheets = "")
{
    return "<試験情報><地点名>P</地点名>" + (folder == "-" ? std::string() : "<フォルダ名>" + folder + "</フォルダ名>") +
           (bed.empty() ? std::string() : "<ボーリング交換用データファイル名>" + bed + "</ボーリング交換用データファイル名>") +
           sheets + "</試験情報>";
}

class SoilTest120ImageRead : public SoilTest120Shipped {
protected:
    // "name as read?name given" entries of the boring-log read, TAB-separated.
    void setBedNames(const std::string& text)
    {
        auto* masters = fetchManager<CommonMasterManager>(pelnatest::PRODUCT, CommonMasterManager::MANAGER_ID);
        // Made as opening a project file makes it.
        if (!masters->getMaster({pelnatest::PRODUCT, MT_ASSISTFILE}))
            AssistFileOperator::initAssistFileVoz();
        CommonMasterOperator master(masters->getMaster({pelnatest::PRODUCT, MT_ASSISTFILE}), true);
        ASSERT_TRUE(master.initData());
        MasterData added = master.appendData();
        ASSERT_FALSE(added.isNull());
        added.setParam(CommonMasterOperator::PRT_TARGET, std::string("AFMST_TEMP_BED150_NAME_KEY"));
        added.setParam(CommonMasterOperator::PRT_DATA, text);
    }

    // The renumbered entry after the reader's working elements, and the log entries written.
    struct Renumbered {
        std::string entry;
        std::vector<std::string> log;
    };
    Renumbered renumber(const std::string& entry)
    {
        CWinApp app;
        designtest::RecordingMainWindow window;
        auto document = loadDocument(root / "renumber.xml", "<GRNDTEST><基礎情報/>" + entry + "</GRNDTEST>");
        OpenImageReader reader;
        reader.takeProjectNumbers();
        reader.addPathElements(*document, (root / "medium" / "BORING" / "TEST").string(), nullptr);
        Renumbered result{outline(firstNamed(*document, "試験情報")), {}};
        for (const designtest::LogEntry& logged : window.log)
            result.log.push_back(logged.title + ": " + logged.content);
        return result;
    }

    fs::path medium() { return root / "medium" / "BORING" / "TEST"; }

    // The section of the medium's GRNDTST.XML in BORING/TEST read by the section reader alone, its
    // paths added, into a new project.
    bool readSectionIntoNewProject(const fs::path& test)
    {
        removeProject();
        buildProject();
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(document->load((test / "GRNDTST.XML").string(), false));
        OpenImageReader reader;
        reader.addPathElements(*document, test.string(), nullptr);
        XcsXmlNode section = document->getDocument().getDocumentElement();
        return reader.readSection(section, true);
    }

    // The medium's BORING/TEST folder read through its GRNDTST.XML into a new project.
    bool readIntoNewProject(const fs::path& test)
    {
        removeProject();
        buildProject();
        READIMAGE_INFO info;
        info.mode = 1;
        info.flag = true;
        std::unique_ptr<IImageReader> reader(
            fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID)->createImageReader(TEST_FOLDER));
        return reader && reader->readImageXMLFile((test / "GRNDTST.XML").string(), &info);
    }

    // A site folder and an existing hole each with a sheet, its exchange file and a related
    // sample photo (no graph or sketch images: they have no delivery names yet), values filled.
    void buildDelivery()
    {
        IPelna* site = newFolder(36867);
        ASSERT_NE(site, nullptr);
        IPelna* hole = newFolder(36865);
        ASSERT_NE(hole, nullptr);
        IPelna* first = fullSheet(site, "ts010001", false);
        IPelna* second = fullSheet(hole, "ts020001", false);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        recordOf(site).setData("地点名", "堤防左岸");
        recordOf(hole).setData("地点名", "既存孔");
        recordOf(first).setData("試験者", "試験太郎");
        recordOf(second).setData("試験名称", "土の含水比試験");
        // The sample photo has its own record.
        ASSERT_EQ(all(PHOTO_FILE).size(), 2u);
        recordOf(all(PHOTO_FILE).front()).setData("写真内容", "供試体");
    }

    // The image written into `folder`; its BORING/TEST folder.
    fs::path writeDelivery(const fs::path& folder)
    {
        IMAGE_INFO image = imageInfo({1, 2});
        image.specIDs = {1001, BORING_FOLDER, TEST_FOLDER};
        image.outputFolder = folder.string();
        ImageResultList written;
        pelna::ScriptedMessageBox boxes;
        const bool made = ImageOperator(pelnatest::PRODUCT).createImage(&image, written);
        std::string asked;
        for (const auto& box : boxes.shown())
            asked += "\n" + box.text;
        EXPECT_TRUE(made) << asked;
        rules_soiltest_120::Rule::getInstance()->clearIPelna();
        return folder / "DISK01" / "BORING" / "TEST";
    }

    // A site folder with a sheet whose exchange file names its graph image "G001.JPG", the image
    // registered on the sheet's graph place-holder; the image.
    IPelna* graphSheet()
    {
        IPelna* site = newFolder(36867);
        EXPECT_NE(site, nullptr);
        IPelna* sheet = site ? registerFile(site, "液性限界.pdf", "%PDF-1.4\nlimits\n%%EOF\n") : nullptr;
        EXPECT_NE(sheet, nullptr);
        if (!sheet)
            return nullptr;
        const std::string results =
            "<試験情報><試験結果><液性限界>45.2</液性限界><塑性限界>22.1</塑性限界><塑性指数>23.1</塑性指数>"
            "<グラフ><グラフ基本情報><グラフ番号>1</グラフ番号><グラフタイトル>流動曲線</グラフタイトル>"
            "</グラフ基本情報><イメージファイル名>G001.JPG</イメージファイル名></グラフ></試験結果></試験情報>";
        EXPECT_NE(registerFile(childOfType(sheet, EXCHANGE_HOLDER), "limits.xml",
                               exchangeSheet(vanto::DesignCommonFunction::getXMLSpecialData(site, 1079), results,
                                             "A1205_02.DTD")),
                  nullptr);
        IPelna* graphs = childOfType(storeOf(sheet), GRAPH_HOLDER);
        EXPECT_NE(graphs, nullptr);
        return graphs ? registerFile(graphs, "流動曲線.jpg", "the flow curve") : nullptr;
    }

    // The soil-test objects GRNDTST.XML names by delivery name, with the values that were filled
    // and relations.
    std::vector<std::string> delivered()
    {
        std::vector<std::string> rows;
        for (unsigned type : {DATASHEET_FOLDER, DATASHEET_FILE, PHOTO_FOLDER, STORE_FOLDER, PHOTO_FILE}) {
            for (IPelna* object : all(type)) {
                // A file's own name is the one it had where it was registered from.
                const bool file = type == DATASHEET_FILE || type == PHOTO_FILE;
                std::string row = std::to_string(type) + " " + object->getImageName() + " " +
                                  (file ? std::string() : object->getName());
                if (IPelna* above = objectAboveOf(object))
                    row += " in " + above->getName();
                if (object->hasRole(ROLE_XMLDATA))
                    for (const char* element : {"地点名", "フォルダ名", "試験者", "試験名称", "電子データシートファイル名", "写真内容"})
                        row += std::string(" ") + element + "=" + recordOf(object).getData(element);
                if (type == STORE_FOLDER || type == PHOTO_FILE)
                    row += " related " +
                           std::to_string(dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateCount());
                rows.push_back(row);
            }
        }
        return rows;
    }
};

// The image of a project read into a new project gives the same folders and sheets with their
// values, store folders and relations, and that project writes the same image again.
TEST_F(SoilTest120ImageRead, AWrittenImageReadsBackIntoANewProjectAndIsWrittenAgainTheSame)
{
    ASSERT_NO_FATAL_FAILURE(buildDelivery());
    const std::vector<std::string> before = delivered();
    const fs::path test = writeDelivery(root / "first");
    ASSERT_TRUE(fs::exists(test / "GRNDTST.XML"));
    ASSERT_TRUE(readIntoNewProject(test));
    EXPECT_EQ(delivered(), before);
    // GRNDTST.XML named each sample photo, whose record now holds that name.
    ASSERT_EQ(all(PHOTO_FILE).size(), 2u);
    for (IPelna* photo : all(PHOTO_FILE))
        EXPECT_EQ(recordOf(photo).getData("デジタル試料供試体写真ファイル名"), photo->getImageName());
    for (IPelna* sheet : all(DATASHEET_FILE)) {
        EXPECT_EQ(fs::path(dynamic_cast<PelnaRealFile&>(sheet->getRole(ROLE_REALFILE)).getPath()).parent_path().parent_path(),
                  test);
    }
    const fs::path again = writeDelivery(root / "second");
    EXPECT_EQ(readFile(again / "GRNDTST.XML"), readFile(test / "GRNDTST.XML"));
    const auto sheets = [](const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".PDF")
                names.push_back(fs::relative(entry.path(), folder).string() + " " + readFile(entry.path()));
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(sheets(again), sheets(test));
    EXPECT_EQ(sheets(test).size(), 2u);
}

// A sheet with two sample photos, each with a content of its own: the medium and the project file
// each bring both back, every photo with its own values and related to the sheet.
TEST_F(SoilTest120ImageRead, EverySamplePhotoOfASheetComesBackWithItsOwnValues)
{
    IPelna* site = newFolder(36867);
    ASSERT_NE(site, nullptr);
    IPelna* sheet = fullSheet(site, "ts010001", false);
    ASSERT_NE(sheet, nullptr);
    IPelna* second = registerFile(photoFolder(site), "ts010001q.jpg", "second photo");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(relate(sheet, second));
    ASSERT_EQ(all(PHOTO_FILE).size(), 2u);
    recordOf(all(PHOTO_FILE).front()).setData("写真内容", "供試体の上面");
    recordOf(all(PHOTO_FILE).back()).setData("写真内容", "供試体の側面");
    const std::vector<std::string> before = delivered();

    const fs::path test = writeDelivery(root / "first");
    ASSERT_TRUE(readIntoNewProject(test));
    EXPECT_EQ(delivered(), before) << "the medium";
    ASSERT_TRUE(throughProjectFile());
    EXPECT_EQ(delivered(), before) << "the project file";
    EXPECT_EQ(readFile(writeDelivery(root / "second") / "GRNDTST.XML"), readFile(test / "GRNDTST.XML"));
}

// A graph image goes on the medium under the name its sheet's exchange file refers to it by,
// beside the exchange file that names it, both valid; read back into a new project it bears that
// name again and the project writes the same medium.
TEST_F(SoilTest120ImageRead, AGraphNamedByItsExchangeFileIsDeliveredReadBackAndWrittenAgainTheSame)
{
    IPelna* graph = nullptr;
    ASSERT_NO_FATAL_FAILURE(graph = graphSheet());
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->getImageName(), "G001.JPG");

    const fs::path test = writeDelivery(root / "first");
    const fs::path image = test / "SIT0001" / "TS001001" / "G001.JPG";
    ASSERT_TRUE(fs::exists(image));
    EXPECT_EQ(readFile(image), "the flow curve");
    for (const fs::path& xml : {test / "GRNDTST.XML", test / "SIT0001" / "TS001001.XML"})
        EXPECT_EQ(testsupport::runProgram({"xmllint", "--valid", "--noout", xml.string()}), 0) << xml;

    ASSERT_TRUE(readIntoNewProject(test));
    ASSERT_EQ(all(GRAPH_FILE).size(), 1u);
    EXPECT_EQ(all(GRAPH_FILE).front()->getImageName(), "G001.JPG");
    EXPECT_EQ(objectAboveOf(objectAboveOf(all(GRAPH_FILE).front()))->getName(), "TS001001");
    const fs::path again = writeDelivery(root / "second");
    const auto files = [](const fs::path& folder) {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                found.push_back(fs::relative(entry.path(), folder).string() + " " + readFile(entry.path()));
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(files(again), files(test));
}

// The section reader of a medium's GRNDTST.XML answers false when a registration of a folder or
// place-holder, or a store folder's renaming, fails inside it: each such command of the read
// refused in turn (it answered true with the sheet's graph place-holder and image missing).
TEST_F(SoilTest120ImageRead, ASectionReadWhoseRegistrationOrRenamingInsideFailsFails)
{
    IPelna* graph = nullptr;
    ASSERT_NO_FATAL_FAILURE(graph = graphSheet());
    ASSERT_NE(graph, nullptr);
    const fs::path test = writeDelivery(root / "first");
    ASSERT_TRUE(fs::exists(test / "GRNDTST.XML"));
    const auto readSection = [&] { return readSectionIntoNewProject(test); };

    for (const unsigned refusedId : {36867u, 24707u, 32835u}) {
        for (unsigned passing = 0;; ++passing) {
            SCOPED_TRACE(std::to_string(refusedId) + " after " + std::to_string(passing));
            bool read = false;
            unsigned refusals = 0;
            {
                fwtest::RefusedChange refused(pelnatest::PRODUCT, refusedId, passing);
                read = readSection();
                refusals = refused.refused();
            }
            if (refusals == 0) {
                EXPECT_TRUE(read);
                break;
            }
            EXPECT_FALSE(read);
        }
    }
    ASSERT_TRUE(readSection());
    ASSERT_EQ(all(GRAPH_FILE).size(), 1u);
    EXPECT_EQ(objectAboveOf(objectAboveOf(all(GRAPH_FILE).front()))->getName(), "TS001001");
}

// A sample photo the section read registers is related to its data sheet inside the read: when
// that relation fails, the read fails (it answered true with the photo left beside the sheet).
// The sheet's registration relates its store folder first; the photo's relation is the second.
TEST_F(SoilTest120ImageRead, ASectionReadWhosePhotoCannotBeRelatedToItsSheetFails)
{
    IPelna* site = newFolder(36867);
    ASSERT_NE(site, nullptr);
    ASSERT_NE(fullSheet(site, "ts010001", false), nullptr);
    const fs::path test = writeDelivery(root / "first");
    ASSERT_TRUE(fs::exists(test / "GRNDTST.XML"));
    const auto readSection = [&] { return readSectionIntoNewProject(test); };
    const auto photosOfSheets = [&] {
        std::size_t related = 0;
        for (IPelna* sheet : all(DATASHEET_FILE)) {
            PelnaRelate::RelateList photos;
            dynamic_cast<PelnaRelate&>(sheet->getRole(ROLE_RELATE)).getRelateByPelnaID(PHOTO_FILE, photos);
            related += photos.size();
        }
        return related;
    };

    {
        fwtest::RefusedChange refused(pelnatest::PRODUCT, 32772, 1, 1);
        EXPECT_FALSE(readSection());
        EXPECT_EQ(refused.refused(), 1u);
        EXPECT_EQ(photosOfSheets(), 0u);
    }
    ASSERT_TRUE(readSection());
    ASSERT_EQ(all(DATASHEET_FILE).size(), 1u);
    ASSERT_EQ(all(PHOTO_FILE).size(), 1u);
    EXPECT_EQ(photosOfSheets(), 1u);
}

// Every soil-test object with its name and record values: what a refused read leaves.
std::string soilTree(const std::function<std::vector<IPelna*>(unsigned)>& all)
{
    std::string text;
    for (unsigned type : {TEST_FOLDER, DATASHEET_FOLDER, DATASHEET_FILE, EXCHANGE_FILE, PHOTO_FILE, 5014u, 5016u})
        for (IPelna* object : all(type)) {
            text += std::to_string(type) + " " + object->getName();
            if (object->hasRole(ROLE_XMLDATA))
                text += " " + recordOf(object).getData("適用要領基準") + " " + recordOf(object).getData("地点名");
            text += "\n";
        }
    return text;
}

// A broken, truncated or invalid GRNDTST.XML, or one reaching outside through an entity, is
// refused by the validating parse and changes nothing; a valid one is read.
TEST_F(SoilTest120ImageRead, ABrokenManagementFileIsRefusedAndLeavesTheProjectAsItWas)
{
    const std::string good = readFile(fs::path(PELNA_SOURCE_DIR) /
                                      "rules/rules_soiltest_120/fuzz/corpus/grndtstxml120/full-120.xml");
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE GRNDTEST SYSTEM \"GTST0200.DTD\">";
    const struct {
        const char* what;
        std::string text;
    } refused[] = {
        {"not XML", "\x01\x02 no xml"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"an element the DTD does not know",
         head + "<GRNDTEST DTD_version=\"2.00\"><基礎情報><適用要領基準>x</適用要領基準></基礎情報><unknown/></GRNDTEST>"},
        {"no folder entry", head + "<GRNDTEST DTD_version=\"2.00\"><基礎情報><適用要領基準>x</適用要領基準></基礎情報></GRNDTEST>"},
        {"an outside entity",
         readFile(fs::path(PELNA_SOURCE_DIR) / "rules/rules_soiltest_120/fuzz/corpus/grndtstxml120/entity-120.xml")},
        {"empty", ""},
    };
    const auto everything = [this](unsigned type) { return all(type); };
    const std::string before = soilTree(everything);
    std::unique_ptr<IImageReader> reader(
        fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID)->createImageReader(TEST_FOLDER));
    READIMAGE_INFO info;
    info.mode = 1;
    info.flag = true;
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        writeFile(medium() / "GRNDTST.XML", c.text);
        bool read = true;
        try {
            read = reader->readImageXMLFile((medium() / "GRNDTST.XML").string(), &info);
        } catch (const PelnaCoreException&) {
            read = false;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(soilTree(everything), before);
    }
    // The good file gives the boring's folder; its sheet is named where the medium lacks it, for
    // the check to report.
    writeFile(medium() / "GRNDTST.XML", good);
    ASSERT_TRUE(reader->readImageXMLFile((medium() / "GRNDTST.XML").string(), &info));
    EXPECT_NE(soilTree(everything).find("5018 BRG0001  P"), std::string::npos) << soilTree(everything);
}

// The soil-test item of a project file reaches the section reader wherever it stands; a project
// file without one gives true and changes nothing.
TEST_F(SoilTest120ImageRead, TheProjectFilesSoilTestItemIsReadWhereverItStands)
{
    const auto everything = [this](unsigned type) { return all(type); };
    const std::string before = soilTree(everything);
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><pelnadata version=\"4.0\" productID=\"1009\">"
                             "<pelnaitem pelnaid=\"0\" specdef=\"NONE\"/><pelnaitem pelnaid=\"5000\" specdef=\"DEF_2008_5\"/>";
    std::unique_ptr<IImageReader> reader(
        fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID)->createImageReader(TEST_FOLDER));
    READIMAGE_INFO info;
    info.mode = 2;
    info.flag = true;
    writeFile(root / "none.qds", head + "</pelnadata>");
    EXPECT_TRUE(reader->readImageAssistFile((root / "none.qds").string(), &info));
    EXPECT_EQ(soilTree(everything), before);
    writeFile(root / "broken.qds", head);
    EXPECT_FALSE(reader->readImageAssistFile((root / "broken.qds").string(), &info));
    writeFile(root / "soil.qds", head + "<pelnaitem pelnaid=\"5012\" specdef=\"DEF_2008_5\"><GRNDTEST><基礎情報>"
                                        "<適用要領基準>土木200805-01</適用要領基準></基礎情報>" +
                                        "<試験情報><電子データシートフォルダ種類>3</電子データシートフォルダ種類><地点名>P</地点名>"
                                        "<フォルダ名>SIT0001</フォルダ名></試験情報></GRNDTEST></pelnaitem></pelnadata>");
    ASSERT_TRUE(reader->readImageAssistFile((root / "soil.qds").string(), &info));
    EXPECT_NE(soilTree(everything).find("5018 SIT0001  P"), std::string::npos) << soilTree(everything);
}

TEST(SoilTest120ImageFiles, AStoreFoldersFileIsAGraphOrASketchByItsTitle)
{
    const struct {
        const char* title;
        int type;
    } cases[] = {{"GR0100", 1}, {"GR9999", 1}, {"GR01", 0},   {"GR01000", 0}, {"GR01A0", 0}, {"gr0100", 0},
                 {"SK01", 2},   {"sh03", 2},   {"XY12", 2},   {"SK1", 0},     {"SK0A", 0},   {"", 0},
                 {"GRAB", 0},   {"README", 0}, {"SHUU", 2},   {"SHCUb", 2},   {"shcd", 2},   {"SH", 0},
                 {"SKUU", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(rules_soiltest_120::ImageReader::getFileType(c.title), c.type) << c.title;
    }
}

// A test-method sketch is named after its test-method code; read back from the store folder, every
// code the master gives the sheet's DTD comes back with the sketch's kind, and named again from the
// kind and code read the sketch gets the name it was written under.
TEST_F(SoilTest120ImageRead, EveryShippedTestMethodSketchIsReadBackWithTheKindAndCodeItWasNamedFrom)
{
    IPelna* site = newFolder(36867);
    ASSERT_NE(site, nullptr);
    std::unique_ptr<brisco::IComboSelectDataCreater> lists(
        fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID)->createComboSelectDataCreater(TEST_FOLDER));
    ASSERT_NE(lists, nullptr);
    const auto edit = [&](IPelna* object, const std::string& element, const std::string& value) {
        return run(32771, [&](veltro::CommandParameter& bag) {
            bag.setTarget(new unsigned(object->getID()));
            bag.setParameter("ElementName", new std::string(element), nullptr);
            bag.setParameter("ElementData", new std::string(value), nullptr);
        });
    };
    struct Named {
        IPelna* sketch;
        std::string code;
        std::string name;
        int sheet;
    };
    std::vector<Named> named;
    const struct {
        const char* dtd;
        std::size_t codes;
    } sheets[] = {{"B0521_02.DTD", 4}, {"B1314_02.DTD", 3}};
    int sheetNo = 0;
    for (const auto& c : sheets) {
        SCOPED_TRACE(c.dtd);
        const std::string stem = "sheet" + std::to_string(++sheetNo);
        IPelna* sheet = registerFile(site, stem + ".pdf", "%PDF-1.4\n%%EOF\n");
        ASSERT_NE(sheet, nullptr);
        ASSERT_NE(registerFile(childOfType(sheet, EXCHANGE_HOLDER), stem + ".xml",
                               exchangeSheet(vanto::DesignCommonFunction::getXMLSpecialData(site, 1079), "", c.dtd)),
                  nullptr);
        IPelna* store = storeOf(sheet);
        ASSERT_NE(store, nullptr);
        std::list<brisco::SelectListItem> codes;
        for (std::size_t i = 0; i == 0 || i < codes.size(); ++i) {
            IPelna* holder = placeholder(store, SKETCH_HOLDER);
            ASSERT_NE(holder, nullptr);
            IPelna* sketch = registerFile(holder, stem + "s" + std::to_string(i) + ".jpg", "sketch");
            ASSERT_NE(sketch, nullptr);
            ASSERT_TRUE(edit(sketch, "スケッチ種類", "試験方法"));
            // The codes the user chooses from.
            if (i == 0) {
                ASSERT_EQ(lists->getSelectList(sketch, "試験方法コード", codes), c.codes);
            }
            const std::string code = std::next(codes.begin(), static_cast<long>(i))->data;
            ASSERT_TRUE(edit(sketch, "試験方法コード", code));
            // Delivery names are upper-cased.
            EXPECT_TRUE(cp932::equalsNoCase(sketch->getImageName(), "SH" + code + ".JPG")) << sketch->getImageName();
            named.push_back({sketch, code, sketch->getImageName(), sheetNo});
        }
    }

    // On the medium each sheet's store folder holds its sketches under their names, beside the
    // sheet and its exchange file.
    const fs::path folder = medium() / "SIT0001";
    std::string entries;
    for (int i = 0; i < sheetNo; ++i) {
        const std::string stem = "TS00100" + std::to_string(i + 1);
        writeFile(folder / (stem + ".PDF"), "%PDF-1.4\n%%EOF\n");
        writeFile(folder / (stem + ".XML"), exchangeSheet("SIT0001", "", sheets[i].dtd));
        for (const Named& each : named)
            if (each.sheet == i + 1)
                writeFile(folder / stem / each.name, "sketch");
        entries += "<各種試験情報><電子データシートファイル名>" + stem + ".PDF</電子データシートファイル名>"
                   "<データシート交換用データファイル名>" + stem + ".XML</データシート交換用データファイル名><試験者>t</試験者></各種試験情報>";
    }
    CWinApp app;
    designtest::RecordingMainWindow window;
    auto document =
        loadDocument(root / "sketches.xml", "<GRNDTEST><基礎情報/>" + entryText("SIT0001", "", entries) + "</GRNDTEST>");
    OpenImageReader reader;
    reader.takeProjectNumbers();
    reader.addPathElements(*document, medium().string(), nullptr);
    const auto valueBelow = [](const XcsXmlNode& element, const char* tag) {
        const XcsXmlNodeList found = element.getElementsByTagName(tag);
        const XcsXmlNode text = found.getLength() > 0 ? found.item(0).getFirstChild() : XcsXmlNode();
        return text.isNull() ? std::string() : text.getValue();
    };
    std::map<std::string, std::pair<std::string, std::string>> read;
    for (int i = 0; !firstNamed(*document, "sketch_image_file", i).isNull(); ++i) {
        const XcsXmlNode file = firstNamed(*document, "sketch_image_file", i);
        read[valueBelow(file, "スケッチイメージファイル名")] = {valueBelow(file, "スケッチ種類"), valueBelow(file, "試験方法コード")};
    }
    ASSERT_EQ(read.size(), named.size());
    for (const Named& each : named) {
        SCOPED_TRACE(each.name);
        const auto found = read.find(each.name);
        ASSERT_NE(found, read.end());
        EXPECT_EQ(found->second, std::make_pair(std::string("試験方法"), each.code));
        // Named again from what was read.
        ASSERT_TRUE(edit(each.sketch, "スケッチ種類", "供試体"));
        ASSERT_TRUE(edit(each.sketch, "スケッチ種類", found->second.first));
        ASSERT_TRUE(edit(each.sketch, "試験方法コード", found->second.second));
        EXPECT_EQ(each.sketch->getImageName(), each.name);
    }
}

// Each entry's folder gets its name in the project and its kind as the first element; a rename
// is logged; the folder rename map leads from the project's name back to the medium's.
TEST_F(SoilTest120ImageRead, FoldersAreNumberedAfterTheProjectsOfTheirKindAndABoringsAfterItsBedFile)
{
    const std::string renamedLog = "更新: データシートフォルダ\"%s\"は\"%s\"として取込みました。";
    const auto logOf = [&](const std::string& from, const std::string& to) {
        return std::vector<std::string>{veltro::formatString(renamedLog.c_str(), from.c_str(), to.c_str())};
    };
    {
        SCOPED_TRACE("an empty project keeps the medium's names");
        for (const char* name : {"BRG0001", "SIT0001", "BRG0001A"}) {
            const Renumbered read = renumber(entryText(name));
            EXPECT_EQ(read.entry.substr(0, read.entry.find(" 地点名")),
                      std::string(" 電子データシートフォルダ種類=") +
                          (std::string(name) == "BRG0001" ? "1" : std::string(name) == "SIT0001" ? "3" : "2"));
            EXPECT_NE(read.entry.find(std::string("フォルダ名=") + name), std::string::npos) << read.entry;
            EXPECT_TRUE(read.log.empty()) << ::testing::PrintToString(read.log);
        }
    }
    ASSERT_NE(registerBoring("one.xml"), nullptr);
    ASSERT_NE(registerBoring("two.xml"), nullptr);
    ASSERT_NE(newFolder(36865), nullptr);
    ASSERT_NO_FATAL_FAILURE(setBedNames("BED0001.XML?BED0004.XML\tBED0007.XML?BED0007.XML\tBED0009.XML"));
    const struct {
        const char* what;
        std::string entry;
        std::string folder;
        std::vector<std::string> log;
        std::string bed;
    } cases[] = {
        {"a boring without BED file follows the project's two", entryText("BRG0001"), "BRG0003",
         logOf("BRG0001", "BRG0003"), ""},
        {"a boring whose BED file was renamed takes its number", entryText("BRG0001", "BED0001.XML"), "BRG0004",
         logOf("BRG0001", "BRG0004"), "BED0004.XML"},
        {"a BED file that kept its name", entryText("BRG0002", "BED0007.XML"), "BRG0007", logOf("BRG0002", "BRG0007"),
         "BED0007.XML"},
        {"a BED file without a pair keeps the folder's name", entryText("BRG0005", "BED0009.XML"), "BRG0005", {},
         "BED0009.XML"},
        {"a BED file the boring-log read did not rename", entryText("BRG0006", "BED0006.XML"), "BRG0006", {},
         "BED0006.XML"},
        {"an existing hole after the project's one", entryText("BRG0001A"), "BRG0002A", logOf("BRG0001A", "BRG0002A"),
         ""},
        {"a site in a project without sites", entryText("SIT0001"), "SIT0001", {}, ""},
        {"a name of no kind", entryText("ABC"), "ABC", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Renumbered read = renumber(c.entry);
        EXPECT_NE((read.entry + " ").find(" フォルダ名=" + c.folder + " "), std::string::npos) << read.entry;
        EXPECT_EQ(read.log, c.log);
        if (!c.bed.empty()) {
            EXPECT_NE(read.entry.find("ボーリング交換用データファイル名=" + c.bed), std::string::npos) << read.entry;
        }
    }
    {
        SCOPED_TRACE("a name of no kind is kind 0, an entry without a name kind 1 and left alone");
        EXPECT_EQ(renumber(entryText("ABC")).entry.rfind(" 電子データシートフォルダ種類=0 ", 0), 0u);
        const Renumbered nameless = renumber(entryText("-", "", "<各種試験情報><電子データシートファイル名>A.PDF</電子データシートファイル名></各種試験情報>"));
        EXPECT_EQ(nameless.entry.rfind(" 電子データシートフォルダ種類=1 地点名=P", 0), 0u) << nameless.entry;
        EXPECT_EQ(nameless.entry.find("filepath"), std::string::npos) << nameless.entry;
        EXPECT_TRUE(nameless.log.empty());
    }
    {
        SCOPED_TRACE("the counts go on within one read");
        CWinApp app;
        designtest::RecordingMainWindow window;
        auto document = loadDocument(root / "two.xml", "<GRNDTEST><基礎情報/>" + entryText("BRG0001") + entryText("BRG0002") +
                                                           entryText("SIT0003") + "</GRNDTEST>");
        OpenImageReader reader;
        reader.takeProjectNumbers();
        reader.addPathElements(*document, medium().string(), nullptr);
        EXPECT_EQ(reader.folderNames(), (std::map<std::string, std::string>{
                                            {"BRG0003", "BRG0001"}, {"BRG0004", "BRG0002"}, {"SIT0001", "SIT0003"}}));
    }
}

// A sheet's files are found where the medium has them, under the folder's name on the medium, in
// any case; the store folder beside the sheet gives its graph and sketch images.
TEST_F(SoilTest120ImageRead, ASheetsFilesAreFoundUnderTheMediumsFolderWithTheStoreFoldersImages)
{
    ASSERT_NE(registerBoring("one.xml"), nullptr);
    const fs::path folder = medium() / "BRG0001";
    writeFile(folder / "TS001001.PDF", "%PDF-1.4\n%%EOF\n");
    writeFile(folder / "ts001001.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE DataSheet SYSTEM \"T_IND_02.DTD\"><DataSheet/>");
    for (const char* image : {"GR0100.JPG", "GR0201.JPG", "sk01.jpg", "SH03.JPG", "README.TXT", "GR01.JPG"})
        writeFile(folder / "TS001001" / image, image);
    fs::create_directories(folder / "TS001001" / "SK02");
    writeFile(folder / "TESTPIC" / "S0010011.JPG", "photo");
    writeFile(medium() / "STLIST.XML", "<a/>");
    writeFile(medium() / "STLIST.PDF", "%PDF-1.4\n%%EOF\n");
    ASSERT_NE(registerFile(first(TEST_FOLDER), "STLIST.XML", "<a/>"), nullptr);
    const std::string sheet =
        "<各種試験情報><電子データシートファイル名>TS001001.PDF</電子データシートファイル名><電子データシート作成ソフトウェア名>s"
        "</電子データシート作成ソフトウェア名><データシート交換用データファイル名>TS001001.XML</データシート交換用データファイル名>"
        "<試験コード>0010</試験コード><試験名称>n</試験名称><試験開始年月日>2008-01-01</試験開始年月日><試験終了年月日>2008-01-02"
        "</試験終了年月日><試験者>t</試験者><試料供試体写真情報><デジタル試料供試体写真ファイル名>S0010011.JPG"
        "</デジタル試料供試体写真ファイル名><写真内容>c</写真内容></試料供試体写真情報><各種試験コメント>x</各種試験コメント></各種試験情報>";
    CWinApp app;
    designtest::RecordingMainWindow window;
    // On the medium the folder is BRG0003; the project has one boring, so it becomes BRG0002.
    fs::rename(folder, medium() / "BRG0003");
    const fs::path moved = medium() / "BRG0003";
    auto document = loadDocument(root / "sheet.xml", "<GRNDTEST><基礎情報/>" + entryText("BRG0003", "", sheet) + "</GRNDTEST>");
    OpenImageReader reader;
    reader.takeProjectNumbers();
    reader.addPathElements(*document, medium().string(), nullptr);
    const std::string store = moved.string() + "/TS001001/";
    EXPECT_EQ(outline(firstNamed(*document, "各種試験情報")),
              " orgfilepath=" + (moved / "ts001001.xml").string() + " filepath=" + (moved / "TS001001.PDF").string() +
                  " 電子データシートファイル名=TS001001.PDF 電子データシート作成ソフトウェア名=s"
                  " データシート交換用データファイル名=TS001001.XML datasheet_dtd_filename=T_IND_02.DTD 試験コード=0010"
                  " 試験名称=n 試験開始年月日=2008-01-01 試験終了年月日=2008-01-02 試験者=t store_folder[ graph_image["
                  " graph_image_virtual=1 graph_image_file[ graph_filepath=" + store + "GR0100.JPG グラフ種類=1 繰返し=無し"
                  " グラフイメージファイル名=GR0100.JPG ] graph_image_file[ graph_filepath=" + store + "GR0201.JPG グラフ種類=2"
                  " 繰返し=有り グラフイメージファイル名=GR0201.JPG ] ] sketch_image[ sketch_image_virtual=1 sketch_image_file["
                  " sketch_filepath=" + store + "SH03.JPG スケッチ種類=試験方法 試験方法コード=03 スケッチイメージファイル名=SH03.JPG ]"
                  " sketch_image_file[ sketch_filepath=" + store + "sk01.jpg スケッチ種類=供試体 試験方法コード="
                  " スケッチイメージファイル名=sk01.jpg ] ] ] 試料供試体写真情報[ photofilepath=" + (moved / "TESTPIC" / "S0010011.JPG").string() +
                  " 電子データシートフォルダ名称=BRG0002 デジタル試料供試体写真ファイル名=S0010011.JPG 写真内容=c ] 各種試験コメント=x");
    // The list already in the project is not taken again; the user is told to edit it.
    EXPECT_EQ(outline(firstNamed(*document, "test_stlist")),
              " test_stlist_file[ test_stlist_filepath=" + (medium() / "STLIST.PDF").string() +
                  " test_stlist_imagename=STLIST.PDF ]");
    std::vector<std::string> log;
    for (const designtest::LogEntry& logged : window.log)
        log.push_back(logged.title + ": " + logged.content + " (" + logged.remarks + ")");
    EXPECT_EQ(log, (std::vector<std::string>{
                       "更新: データシートフォルダ\"BRG0003\"は\"BRG0002\"として取込みました。 ()",
                       "更新: STLIST.XMLは既にに登録されているため取込みを行っておりません。直接ファイルを開きお客様にて編集してください。 (STLIST.XML)"}));
}

// In a whole read the files come from the map of the medium's files; a file the map lacks is
// looked for beside the management file, and named bare without it.
TEST_F(SoilTest120ImageRead, AWholeReadTakesTheFilesFromTheMapOfTheMedium)
{
    ReadFileMap files;
    READFILE_INFO sheetInfo, listInfo, xmlInfo;
    sheetInfo.path = "/disc/BORING/TEST/SIT0002/TS020001.PDF";
    listInfo.path = "/disc/BORING/TEST/STLIST.PDF";
    xmlInfo.path = "/disc/BORING/TEST/GRNDTST.XML";
    files["BORING/TEST/SIT0002/TS020001.PDF"] = &sheetInfo;
    files["BORING/TEST/STLIST.PDF"] = &listInfo;
    const std::string sheet = "<各種試験情報><電子データシートファイル名>TS020001.PDF</電子データシートファイル名>"
                              "<データシート交換用データファイル名>TS020001.XML</データシート交換用データファイル名><試験者>t</試験者>"
                              "<試料供試体写真情報><デジタル試料供試体写真ファイル名>S0200011.JPG</デジタル試料供試体写真ファイル名>"
                              "</試料供試体写真情報></各種試験情報>";
    const std::string text = "<GRNDTEST><基礎情報/>" + entryText("SIT0002", "", sheet) + "</GRNDTEST>";
    for (bool withManagementFile : {true, false}) {
        SCOPED_TRACE(withManagementFile);
        if (withManagementFile)
            files["BORING/TEST/GRNDTST.XML"] = &xmlInfo;
        else
            files.erase("BORING/TEST/GRNDTST.XML");
        auto document = loadDocument(root / "whole.xml", text);
        OpenImageReader reader;
        reader.addPathElements(*document, std::string(), &files);
        const std::string beside = withManagementFile ? "/disc/BORING/TEST/SIT0002/" : "";
        const std::string photos = withManagementFile ? "/disc/BORING/TEST/SIT0002/TESTPIC/" : "";
        const std::string read = outline(firstNamed(*document, "各種試験情報"));
        EXPECT_EQ(read.substr(0, read.find(" 電子データシートファイル名")),
                  " orgfilepath=" + beside + "TS020001.XML filepath=/disc/BORING/TEST/SIT0002/TS020001.PDF");
        EXPECT_NE(read.find("photofilepath=" + photos + "S0200011.JPG 電子データシートフォルダ名称=SIT0001"), std::string::npos)
            << read;
        EXPECT_EQ(outline(firstNamed(*document, "test_stlist")),
                  " test_stlist_file[ test_stlist_filepath=/disc/BORING/TEST/STLIST.PDF test_stlist_imagename=STLIST.PDF ]");
    }
}

// Names that leave their folder, a folder name that does, and files or store folders that are
// links on the medium give no path: nothing is read from where they lead.
TEST_F(SoilTest120ImageRead, NamesLeavingTheirFolderAndLinksGiveNoPath)
{
    const fs::path outside = root / "outside";
    writeFile(outside / "secret.pdf", "secret");
    writeFile(outside / "GR0100.JPG", "secret");
    writeFile(medium() / "SIT0001" / "TS010001.PDF", "%PDF-1.4\n%%EOF\n");
    ASSERT_EQ(symlink((outside / "secret.pdf").c_str(), (medium() / "SIT0001" / "TS010002.PDF").c_str()), 0);
    ASSERT_EQ(symlink(outside.c_str(), (medium() / "SIT0001" / "TS010001").c_str()), 0);
    ASSERT_EQ(symlink((outside / "secret.pdf").c_str(), (medium() / "STLIST.PDF").c_str()), 0);
    const auto sheet = [](const std::string& name) {
        return "<各種試験情報><電子データシートファイル名>" + name + "</電子データシートファイル名><試験者>t</試験者></各種試験情報>";
    };
    const std::string text = "<GRNDTEST><基礎情報/>" +
                             entryText("SIT0001", "", sheet("../../../outside/secret.pdf") + sheet("TS010002.PDF") +
                                                          sheet("TS010001.PDF") + sheet("/etc/passwd")) +
                             entryText("../SIT0001", "", sheet("TS010001.PDF")) + "</GRNDTEST>";
    auto document = loadDocument(root / "hostile.xml", text);
    OpenImageReader reader;
    CWinApp app;
    designtest::RecordingMainWindow window;
    reader.addPathElements(*document, medium().string(), nullptr);
    // The part read names each link it leaves out.
    const std::vector<std::string> links = window.links();
    std::set<std::string> named(links.begin(), links.end());
    std::set<std::string> expected;
    for (const fs::path& link : {medium() / "SIT0001" / "TS010002.PDF", medium() / "SIT0001" / "TS010001", medium() / "STLIST.PDF"})
        expected.insert("「" + link.string() + "」はリンクのため読み込みません。");
    EXPECT_EQ(named, expected);
    const XcsXmlNodeList paths = document->getDocument().getDocumentElement().getElementsByTagName("filepath");
    std::vector<std::string> found;
    for (int i = 0; i < paths.getLength(); ++i)
        found.push_back(paths.item(i).getFirstChild().getValue());
    EXPECT_EQ(found, std::vector<std::string>{(medium() / "SIT0001" / "TS010001.PDF").string()});
    const std::string all = outline(document->getDocument().getDocumentElement());
    EXPECT_EQ(all.find(outside.string()), std::string::npos) << all;
    EXPECT_EQ(all.find("graph_image_virtual=1"), std::string::npos) << all;
    EXPECT_EQ(outline(firstNamed(*document, "test_stlist")), "");
}

// A GRNDTST.XML of 1.10 splits into the base part, then each test folder followed by its data
// sheets; every run of a repeated element stays whole, once, in its order, in its own section.
TEST_F(SoilTest120ImageRead, A110MediumSplitsIntoSectionsThatKeepEveryRun)
{
    const auto entry = [](const std::string& folder, const std::string& sheets) {
        return "<試験情報><地点名>P" + folder + "</地点名><フォルダ名>" + folder +
               "</フォルダ名><位置情報><経度><経度_度>139</経度_度><経度_分>1</経度_分><経度_秒>2.0</経度_秒></経度>"
               "<緯度><緯度_度>35</緯度_度><緯度_分>1</緯度_分><緯度_秒>2.0</緯度_秒></緯度><測地系>01</測地系><標高>1.0</標高>"
               "<位置情報コメント>" + folder + "位置1</位置情報コメント><位置情報コメント>" + folder + "位置2</位置情報コメント>"
               "</位置情報>" + sheets + "</試験情報>";
    };
    const auto sheet = [](const std::string& name) {
        return "<各種試験情報><電子データシートファイル名>" + name + ".PDF</電子データシートファイル名>"
               "<電子データシート作成ソフトウェア名>S</電子データシート作成ソフトウェア名><試験コード>0</試験コード>"
               "<試験名称>N</試験名称><試験開始年月日>2005-01-01</試験開始年月日><試験終了年月日>2005-01-02</試験終了年月日>"
               "<試験者>T</試験者><各種試験コメント>" + name + "注1</各種試験コメント><各種試験コメント>" + name +
               "注2</各種試験コメント></各種試験情報>";
    };
    const std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><!DOCTYPE GRNDTEST SYSTEM \"GTST0120.DTD\">"
                            "<GRNDTEST DTD_version=\"1.20\"><基礎情報><適用要領基準>土木200504-01</適用要領基準></基礎情報>" +
                            entry("SIT0001", sheet("A") + sheet("B")) + entry("SIT0002", sheet("C")) +
                            "<コメント>全体1</コメント><コメント>全体2</コメント><ソフトメーカ用TAG>札1</ソフトメーカ用TAG>"
                            "<ソフトメーカ用TAG>札2</ソフトメーカ用TAG></GRNDTEST>";
    writeFile(medium() / "GRNDTST.XML", cp932::fromUtf8(xml).value_or(""));
    rules_soiltest_110::ImageReader older(rules_soiltest_110::Rule::getInstance());
    IImageReader::ConvertList list;
    ASSERT_TRUE(older.createConvertList((medium() / "GRNDTST.XML").string(), list));
    std::vector<unsigned> types;
    std::vector<std::string> runs;
    for (auto& [document, type] : list) {
        types.push_back(type);
        std::string line;
        for (const char* element : {"適用要領基準", "コメント", "ソフトメーカ用TAG", "フォルダ名", "位置情報コメント",
                                    "電子データシートファイル名", "各種試験コメント"}) {
            std::list<std::string> values;
            document->getXmlData(element, values);
            for (const std::string& value : values) {
                if (!value.empty())
                    line += " " + value;
            }
        }
        runs.push_back(line);
        delete document;
    }
    EXPECT_EQ(types, (std::vector<unsigned>{rules_soiltest_120::SOILTEST_RECORD, 5018, 5019, 5019, 5018, 5019}));
    EXPECT_EQ(runs, (std::vector<std::string>{" 土木200504-01 全体1 全体2 札1 札2", " SIT0001 SIT0001位置1 SIT0001位置2",
                                              " A.PDF A注1 A注2", " B.PDF B注1 B注2",
                                              " SIT0002 SIT0002位置1 SIT0002位置2", " C.PDF C注1 C注2"}));
}

// Converted records come together behind the base information, each sheet in the folder before
// it with its sample-collection code of guideline 1.20; the user is told to register the
// exchange files and the list again.
TEST_F(SoilTest120ImageRead, ConvertedRecordsArePutTogetherAndTheirSampleCollectionCoded)
{
    std::vector<std::unique_ptr<XcsXmlDOMDocument>> kept;
    const auto record = [&](const std::string& text) {
        kept.push_back(loadDocument(root / ("record" + std::to_string(kept.size()) + ".xml"), text));
        return kept.back().get();
    };
    const auto sheet = [](const std::string& name, const std::string& sampling) {
        return "<各種試験情報><電子データシートファイル名>" + name + "</電子データシートファイル名>" +
               (sampling.empty() ? std::string("<試料採取情報/>") : "<試料採取情報>" + sampling + "</試料採取情報>") +
               "<graph_image/><sketch_image/></各種試験情報>";
    };
    rules_soiltest_120::ImageReader::ConvertList list = {
        {record("<x DTD_version=\"2.00\"><基礎情報><適用要領基準>old</適用要領基準></基礎情報><コメント>c</コメント>"
                "<test_stlist/></x>"),
         rules_soiltest_120::SOILTEST_RECORD},
        {record(entryText("SIT0001")), 5018},
        {record(sheet("A.PDF", "乱れの少ない試料")), 5019},
        {record("<graph_image_file><graph_filepath>g</graph_filepath></graph_image_file>"), GRAPH_FILE},
        {record(sheet("B.PDF", "乱した試料")), 5019},
        {record("<試料供試体写真情報><photofilepath>p</photofilepath></試料供試体写真情報>"), PHOTO_FILE},
        {record(entryText("SIT0002")), 5018},
        {record(sheet("C.PDF", "0")), 5019},
        {record(sheet("D.PDF", "何か")), 5019},
        {record(sheet("E.PDF", "")), 5019},
        {record("<test_stlist_file><test_stlist_filepath>l</test_stlist_filepath></test_stlist_file>"), rules_soiltest_120::STLIST_FILE},
        {record("<x/>"), 5018},
        {record(entryText("SIT0009")), 5018},
    };
    // The merged document as the section reader receives it.
    class Merging : public OpenImageReader {
    public:
        std::string merged;

    protected:
        bool readSection(XcsXmlNode& section, bool) override
        {
            merged = section.getAttribute("DTD_version") + outline(section);
            return true;
        }
    };
    pelna::ScriptedMessageBox boxes;
    Merging reader;
    ASSERT_TRUE(reader.readConvertFile(list, "", false));
    EXPECT_EQ(reader.merged,
              "2.00 基礎情報[ 適用要領基準=old ] 試験情報[ 地点名=P フォルダ名=SIT0001 各種試験情報[ 電子データシートファイル名=A.PDF"
              " 試料採取情報=0 graph_image[ graph_image_file[ graph_filepath=g ] ] sketch_image= ] 各種試験情報[ 電子データシートファイル名=B.PDF"
              " 試料採取情報=1 graph_image= sketch_image= 試料供試体写真情報[ photofilepath=p ] ] ] 試験情報[ 地点名=P フォルダ名=SIT0002"
              " 各種試験情報[ 電子データシートファイル名=C.PDF 試料採取情報=0 graph_image= sketch_image= ] 各種試験情報[ 電子データシートファイル名=D.PDF"
              " 試料採取情報=1 graph_image= sketch_image= ] 各種試験情報[ 電子データシートファイル名=E.PDF 試料採取情報= graph_image= sketch_image= ] ]"
              " コメント=c test_stlist[ test_stlist_file[ test_stlist_filepath=l ] ]");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text.rfind("【 データシート交換用データファイル:TS******.XML 】\n", 0), 0u);
    rules_soiltest_120::ImageReader::ConvertList none;
    pelna::ScriptedMessageBox refused;
    EXPECT_FALSE(reader.readConvertFile(none, "", false));
    ASSERT_EQ(refused.shown().size(), 1u);
    EXPECT_EQ(refused.shown()[0].text, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。");
}

}  // namespace
