// DRAWING.XML 3.00 read back: the elements the writer leaves out put back into each drawing
// record, the version a file must declare, the guidelines' own example read into a project with
// its sub-folders, and a 2.00 medium read through the conversion.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/iimagereader.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "design/tests/recordingmainwindow.h"
#include "drawing300fixture.h"
#include "interfaces/xmlshim/tests/elementvalues.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_drawing_300/imagereader.h"
#include "rules/rules_drawing_300/rule.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace drawingtest;
using namespace drawing300test;

namespace {

using pelnatest::readFile;

using pelnatest::writeFile;

// Looks for the first element of that name at any depth below the parent. "(none)" means there is
// no such element, an empty string that the element is there without text; the cases below rely on
// the difference.
std::string nodeText(XcsXmlNode parent, const char* name)
{
    XcsXmlNodeList found = parent.getElementsByTagName(name);
    if (found.getLength() == 0)
        return "(none)";
    XcsXmlNode first = found.item(0).getFirstChild();
    return first.isNull() ? std::string() : first.getValue();
}

// The cast is to a reference, so an object without a real file throws instead of giving an empty
// path.
std::string sourceOf(IPelna* drawing)
{
    return dynamic_cast<PelnaRealFile&>(drawing->getRole(ROLE_REALFILE)).getPath();
}

// Gives each test a reader of the 3.00 rule and an empty document to which record() adds drawings,
// as if DRAWING.XML had just been parsed.
class Drawing300Reader : public Drawing300Fixture {
protected:
    void SetUp() override
    {
        Drawing300Fixture::SetUp();
        reader = std::make_unique<rules_drawing_300::ImageReader>(rules_drawing_300::Rule::getInstance());
        document.reset(XmlDocumentFactory::createDocument());
        content = document->createDocument("drawingdata");
    }

    // One drawing record naming its file and sub-folder (null: no element).
    XcsXmlNode record(const char* fileName, const char* subfolder, const char* addedType = nullptr)
    {
        // Each call appends one more record to the same document, so a test can hold several side
        // by side.
        XcsXmlNode drawing = content.getDocumentElement().appendChild(content.createElement("図面情報"));
        auto add = [this](XcsXmlNode parent, const char* name, const char* value) {
            XcsXmlNode element = parent.appendChild(content.createElement(name));
            // Null and an empty string both give an element without text; whether the element is
            // written at all is decided by the conditions below.
            if (value && *value)
                element.appendChild(content.createTextNode(value));
            return element;
        };
        add(drawing, "図面名", "平面図");
        if (fileName)
            add(drawing, "図面ファイル名", fileName);
        add(drawing, "図面番号", "1");
        // An empty type still writes the block, only with no text in the abbreviation. The work
        // type goes in as well, because an added type is listed together with it.
        if (addedType) {
            add(drawing, "対象工種-数値", "001");
            XcsXmlNode type = add(drawing, "追加図面種類", nullptr);
            add(type, "追加図面種類-略語", addedType);
            add(type, "追加図面種類-概要", "概要");
        }
        if (subfolder)
            add(drawing, "格納サブフォルダ", subfolder);
        return drawing;
    }

    std::unique_ptr<rules_drawing_300::ImageReader> reader;
    std::unique_ptr<XcsXmlDOMDocument> document;
    // Declared after the document that owns the nodes, so it is destroyed before it.
    XcsXmlDocument content;
};

TEST_F(Drawing300Reader, aRecordReadFromAFolderFindsItsFileInItsSubfolderWhateverTheCase)
{
    const fs::path folder = root / "medium" / "DRAWING";
    writeFile(folder / "D0PL001Z.P21", "top");
    // Folder and file are in lower case here while the record says ROAD01 and D0PL002A.P21. The
    // path has to come back as it is written on the disk.
    writeFile(folder / "road01" / "d0pl002a.p21", "in a sub-folder written in lower case");
    writeFile(root / "outside.p21", "not on the medium");
    // Two ways out of the medium: a linked file, and a linked folder through which outside.p21
    // could be reached. Both targets exist, so a refusal cannot come from a missing file.
    fs::create_symlink(root / "outside.p21", folder / "D0PL004Z.P21");
    fs::create_symlink(root, folder / "ROAD02");
    struct Case {
        const char* fileName;
        const char* subfolder;
        std::string path;  // "(none)": refused, nothing added
        const char* parts;  // life cycle, reference, type, revision
        std::string link = {};  // the link the read names
    };
    // The name is cut by position: D0PL001Z gives D, 0, PL and Z, and the serial 001 is not among
    // the added parts. A missing file still gets its path and parts, built from the record's own
    // spelling; a refused name gets no element at all.
    const Case cases[] = {
        {"D0PL001Z.P21", nullptr, (folder / "D0PL001Z.P21").string(), "D0PLZ"},
        {"D0PL001Z.P21", "", (folder / "D0PL001Z.P21").string(), "D0PLZ"},
        {"D0PL002A.P21", "ROAD01", (folder / "road01" / "d0pl002a.p21").string(), "D0PLA"},
        // missing files keep the names the record gives
        {"C1ST003B.SFC", "ROAD01", (folder / "ROAD01" / "C1ST003B.SFC").string(), "C1STB"},
        {"C1ST003B.SFC", "ROAD09", (folder / "ROAD09" / "C1ST003B.SFC").string(), "C1STB"},
        // names that would leave the DRAWING folder, or no name at all
        {"../D0PL001Z.P21", nullptr, "(none)", ""},
        {"D0PL001Z.P21", "..", "(none)", ""},
        {"D0PL001Z.P21", "ROAD01/../..", "(none)", ""},
        {"D0PL001Z.P21", "A\\B", "(none)", ""},
        // a link beside DRAWING.XML, or on the way to it, leads out of the medium
        {"D0PL004Z.P21", nullptr, "(none)", "", (folder / "D0PL004Z.P21").string()},
        {"outside.p21", "ROAD02", "(none)", "", (folder / "ROAD02").string()},
        {"", nullptr, "(none)", ""},
        {nullptr, nullptr, "(none)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileName ? c.fileName : "no name") + " in " + (c.subfolder ? c.subfolder : "-"));
        CWinApp app;
        // Made anew in each round, so it holds only the links named for this case.
        designtest::RecordingMainWindow window;
        XcsXmlNode drawing = record(c.fileName, c.subfolder);
        reader->addFilePathTag(content, drawing, folder.string(), "filepath");
        EXPECT_EQ(nodeText(drawing, "filepath"), c.path);
        // The message names the link itself. For outside.p21 in ROAD02 that is the folder ROAD02,
        // not the file behind it.
        EXPECT_EQ(window.links(), c.link.empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{"「" + c.link + "」はリンクのため読み込みません。"});
        std::string parts;
        // Joined in this order, with missing elements skipped, so a refused record gives an empty
        // string.
        for (const char* element : {"ライフサイクル", "整理番号", "図面種類", "改訂履歴"})
            if (nodeText(drawing, element) != "(none)")
                parts += nodeText(drawing, element);
        EXPECT_EQ(parts, c.parts);
        if (c.path != "(none)") {
            // For an element getValue gives its name. The new elements have to stand before those
            // the record already had, the path first and the life cycle next.
            EXPECT_EQ(drawing.getFirstChild().getValue(), "filepath") << "the path stands first";
            EXPECT_EQ(drawing.getFirstChild().getNextSibling().getValue(), "ライフサイクル");
        }
    }
}

TEST_F(Drawing300Reader, aRecordOfAMediumTakesThePathTheMediumFoundForItsFile)
{
    const fs::path medium = root / "medium";
    READFILE_INFO xml{(medium / "DRAWING" / "DRAWING.XML").string()};
    READFILE_INFO inRoad{(medium / "DRAWING" / "Road01" / "D0PL002A.p21").string()};
    READFILE_INFO atTop{(medium / "DRAWING" / "D0PL001Z.P21").string()};
    // The keys are upper-case paths relative to the medium, the values point to the names really
    // found there. The map holds plain pointers to the variables above, which have to outlive it.
    // The null entry stands for a file that is listed without information.
    ReadFileMap files{{"DRAWING/DRAWING.XML", &xml},
                      {"DRAWING/ROAD01/D0PL002A.P21", &inRoad},
                      {"DRAWING/D0PL001Z.P21", &atTop},
                      {"DRAWING/ROAD02/D0PL003A.P21", nullptr}};
    struct Case {
        const char* fileName;
        const char* subfolder;
        std::string path;
    };
    // road01 in the record meets the upper-case key, and the result is the Road01 spelling of the
    // medium. D0PL001Z.P21 asked for in ROAD01 is not replaced by the file of that name at the
    // top.
    const Case cases[] = {
        {"D0PL001Z.P21", nullptr, atTop.path},
        {"d0pl002a.P21", "road01", inRoad.path},
        // not on the medium (or no information): beside the management file
        {"D0PL003A.P21", "ROAD02", (medium / "DRAWING" / "ROAD02" / "D0PL003A.P21").string()},
        {"D0PL001Z.P21", "ROAD01", (medium / "DRAWING" / "ROAD01" / "D0PL001Z.P21").string()},
        {"D0PL001Z.P21", "../REPORT", "(none)"},
        // a link the medium's walk left out, or one on the way: nothing is taken from behind it
        {"D0PL004Z.P21", nullptr, "(none)"},
        {"outside.p21", "ROAD03", "(none)"},
    };
    // The two links are on the disk but not in the map. The reader has to notice them there, or it
    // would build a path beside DRAWING.XML that leads through the link.
    writeFile(root / "outside.p21", "not on the medium");
    fs::create_directories(medium / "DRAWING");
    fs::create_symlink(root / "outside.p21", medium / "DRAWING" / "D0PL004Z.P21");
    fs::create_directory_symlink(root, medium / "DRAWING" / "ROAD03");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileName) + " in " + (c.subfolder ? c.subfolder : "-"));
        XcsXmlNode drawing = record(c.fileName, c.subfolder);
        // The overload that takes the medium's file map instead of a folder.
        reader->addFilePathTag(content, drawing, files, "filepath");
        EXPECT_EQ(nodeText(drawing, "filepath"), c.path);
    }
    // Without the management file among the medium's files only the name is left.
    files.erase("DRAWING/DRAWING.XML");
    XcsXmlNode drawing = record("D0PL003A.P21", "ROAD02");
    reader->addFilePathTag(content, drawing, files, "filepath");
    // The entry of DRAWING.XML gives the folder that missing files are placed in. Without it the
    // sub-folder is left out of the path too.
    EXPECT_EQ(nodeText(drawing, "filepath"), "D0PL003A.P21");
}

TEST_F(Drawing300Reader, eachAddedDrawingTypeIsNamedFromItsAbbreviationAndListedOnce)
{
    const fs::path folder = root / "medium" / "DRAWING";
    // Two records share ZZ, one has YY and one has an empty abbreviation: a repeat, a second type
    // and a type with nothing to list.
    XcsXmlNode first = record("D0ZZ001Z.P21", nullptr, "ZZ");
    XcsXmlNode again = record("D0ZZ002Z.P21", nullptr, "ZZ");
    XcsXmlNode other = record("D0YY003Z.P21", nullptr, "YY");
    XcsXmlNode empty = record("D0XX004Z.P21", nullptr, "");
    // One reader takes all four records, since it gathers the added types from call to call.
    for (XcsXmlNode drawing : {first, again, other, empty})
        reader->addFilePathTag(content, drawing, folder.string(), "filepath");
    // The delivered file carries no name for an added type, so the abbreviation serves as the
    // name. An empty abbreviation gives no name element.
    EXPECT_EQ(nodeText(first, "追加図面種類-名称"), "ZZ");
    EXPECT_EQ(nodeText(other, "追加図面種類-名称"), "YY");
    EXPECT_EQ(nodeText(empty, "追加図面種類-名称"), "(none)");
    XcsXmlNode type = first.getElementsByTagName("追加図面種類").item(0);
    EXPECT_EQ(type.getFirstChild().getValue(), "追加図面種類-名称") << "the name leads its block";
    using Info = rules_drawing_300::ADDZUMEN_INFO;
    // In the order in which the types first appeared; the second ZZ and the empty one add no
    // entry.
    const std::list<Info> expected = {{"001", "ZZ", "ZZ", "概要"}, {"001", "YY", "YY", "概要"}};
    EXPECT_EQ(reader->addedDrawingTypes(), expected);

    // Writes out what the addFilePathTag calls have gathered, so it has to come after them. All
    // types share one block, with one item each.
    reader->addDrawingType(content);
    XcsXmlNodeList blocks = content.getElementsByTagName("追加図面情報");
    ASSERT_EQ(blocks.getLength(), 1);
    XcsXmlNodeList items = blocks.item(0).getElementsByTagName("masteritem");
    ASSERT_EQ(items.getLength(), 2);
    EXPECT_EQ(nodeText(items.item(1), "対象"), "001");
    EXPECT_EQ(nodeText(items.item(1), "条件"), "YY");
    EXPECT_EQ(nodeText(items.item(1), "データ"), "YY");
    EXPECT_EQ(nodeText(items.item(1), "表示"), "概要");
}

TEST_F(Drawing300Reader, onlyAFileOfVersion03IsReadAnotherVersionIsNamedInTheMessage)
{
    struct Case {
        const char* head;     // the DTD and version the file declares
        const char* refused;  // the version the message names; null: no version message
        const char* unread;   // the edition no guideline reads, named as the whole read names it
    };
    // Three outcomes. 03 is accepted. 02 is refused with a message that names the version, even
    // where the DTD is DRAW03. 3, 003 and 04 count as editions that cannot be read: the version is
    // compared as text, so a missing or an extra zero matters.
    const Case cases[] = {
        {"DRAW03.DTD\">\n<drawingdata DTD_version=\"03\"", nullptr, nullptr},
        {"DRAW03.DTD\">\n<drawingdata DTD_version=\"3\"", nullptr, "DTD_version「3」、DRAW03.DTD"},
        {"DRAW03.DTD\">\n<drawingdata DTD_version=\"003\"", nullptr, "DTD_version「003」、DRAW03.DTD"},
        {"DRAW04.DTD\">\n<drawingdata DTD_version=\"04\"", nullptr, "DTD_version「04」、DRAW04.DTD"},
        {"DRAW03.DTD\">\n<drawingdata DTD_version=\"02\"", "02", nullptr},
        {"DRAW02.DTD\">\n<drawingdata DTD_version=\"02\"", "02", nullptr},
        // without a version the DTD's name tells it
        {"DRAW03.DTD\">\n<drawingdata", nullptr, nullptr},
        {"DRAW02.DTD\">\n<drawingdata", "02", nullptr},
    };
    // One reader serves all cases, so a refusal must not affect the next file.
    std::unique_ptr<IImageReader> imageReader(rules_drawing_300::Rule::getInstance()->createImageReader());
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        // A numbered folder for each case, since the file itself has to be called DRAWING.XML.
        const fs::path file = root / "medium" / std::to_string(++count) / "DRAWING.XML";
        // The root element is left empty. Such a file may still fail for other reasons, which is
        // why an accepted version is tested only by the missing version message.
        writeFile(file, std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                                    "<!DOCTYPE drawingdata SYSTEM \"") +
                            c.head + ">\n</drawingdata>\n");
        pelna::ScriptedMessageBox boxes;
        READIMAGE_INFO info;
        std::string message;
        // The refusal comes as an exception; without one the message stays empty and the test for
        // the phrase finds nothing.
        try {
            imageReader->readImageXMLFile(file.string(), &info);
        } catch (const PelnaCoreException& e) {
            message = e.what();
        }
        const std::size_t named = message.find("使用するDTDバージョンを");
        if (c.unread) {
            // Compared in full, because it has to repeat both the declared version and the DTD
            // name.
            EXPECT_EQ(message, std::string("〔DRAWING.XML〕は、このプログラムが読み込めない版（") + c.unread +
                                   "）の管理ファイルです。\n読込みを中止します。");
        } else if (c.refused) {
            EXPECT_NE(message.find(std::string("使用するDTDバージョンを") + c.refused + "にして"), std::string::npos)
                << message;
        } else {
            EXPECT_EQ(named, std::string::npos) << message;
        }
    }
}

// The guidelines' example of DRAWING.XML 3.00 read from a medium: the common information,
// the sub-folders the project already has, the drawing registered from its sub-folder on the
// medium with every value it gives.
// A medium without DRAWING.XML holds no drawing data: the whole read goes on without it, as the
// older editions' readers let it.
TEST_F(Drawing300Reader, aMediumWithoutTheManagementFileReadsNothingAndRaisesNothing)
{
    const fs::path medium = root / "medium";
    // Both folders have their DRAWING directory, so the management file is the only thing missing.
    fs::create_directories(medium / "DRAWING");
    const fs::path work = ImageReadDataCreater(PRODUCT).getTemporaryPath();
    fs::create_directories(work / "DRAWING");
    ReadFileMap files;
    std::unique_ptr<IImageReader> imageReader(rules_drawing_300::Rule::getInstance()->createImageReader());
    const std::size_t before = all(DRAWING_FILE).size();
    pelna::ScriptedMessageBox boxes;
    // Starts as true, so the false below has to come from the reader.
    bool read = true;
    EXPECT_NO_THROW(read = imageReader->readAllImage(medium.string(), work.string(), files, 1, 1));
    EXPECT_FALSE(read);
    // No drawing has been added and no message shown: the missing file is neither an error nor a
    // question to the user.
    EXPECT_EQ(all(DRAWING_FILE).size(), before);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Drawing300Reader, theGuidelinesExampleReadsIntoItsSubfolderWithEveryValue)
{
    // Made before the read and with the names the example uses. The reader has to take these two
    // folders and not add its own; the count of two further down tests that.
    IPelna* road1 = addSubfolder("ROAD01");
    IPelna* road2 = addSubfolder("ROAD02");
    const std::string example =
        readFile(fs::path(PELNA_SOURCE_DIR) / "master/tests/examples/DRAWING/V300/DRAWING.XML");
    ASSERT_FALSE(example.empty());
    const fs::path medium = root / "medium";
    writeFile(medium / "DRAWING" / "DRAWING.XML", example);
    // Only the drawing is on the medium. The rasters and the attribute file named in the example
    // are absent, so their values below can only come from DRAWING.XML.
    writeFile(medium / "DRAWING" / "ROAD01" / "D0PL001Z.P21", "ISO-10303-21;\r\n");
    const fs::path work = ImageReadDataCreater(PRODUCT).getTemporaryPath();
    // The read is given two folders, the medium and a working folder, and DRAWING.XML is placed in
    // both.
    writeFile(work / "DRAWING" / "DRAWING.XML", example);
    READFILE_INFO xml{(medium / "DRAWING" / "DRAWING.XML").string()};
    READFILE_INFO drawingFile{(medium / "DRAWING" / "ROAD01" / "D0PL001Z.P21").string()};
    // Holds pointers to the two variables above, which have to live until the read is over.
    ReadFileMap files{{"DRAWING/DRAWING.XML", &xml}, {"DRAWING/ROAD01/D0PL001Z.P21", &drawingFile}};
    std::unique_ptr<IImageReader> imageReader(rules_drawing_300::Rule::getInstance()->createImageReader());
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(imageReader->readAllImage(medium.string(), work.string(), files, 1, 1));

    PelnaXmlData& common = recordOf(first(DRAWING_XML));
    EXPECT_EQ(common.getData("適用要領基準"), "土木201703-01");
    std::list<std::string> works;
    common.getData("対象工種-数値", works);
    // 001 is a standard work type and 100 the added one, which is described in its own group
    // below.
    EXPECT_EQ(works, (std::list<std::string>{"001", "100"}));
    EXPECT_EQ(common.getData("追加対象工種-数値"), "100");
    EXPECT_EQ(common.getData("追加対象工種-概要"), "道路網・路線計画");
    EXPECT_EQ(common.getData("サブフォルダ", 0, "追加サブフォルダ名称"), "ROAD01");
    EXPECT_EQ(common.getData("サブフォルダ", 1, "追加サブフォルダ名称"), "ROAD02");
    EXPECT_EQ(common.getData("サブフォルダ", 1, "追加サブフォルダ名称の概要"), "○○道路計画2工区");
    EXPECT_EQ(all(SUBFOLDER).size(), 2u) << "the named sub-folders are the project's own";

    const std::vector<IPelna*> drawings = all(DRAWING_FILE);
    ASSERT_EQ(drawings.size(), 1u);
    IPelna* drawing = drawings.front();
    // The drawing has to hang below the sub-folder its record names, not below the DRAWING folder.
    EXPECT_EQ(drawing->getTreeMainRef()->getParentNode()->getReference(), road1);
    EXPECT_EQ(sourceOf(drawing), drawingFile.path);
    struct Value {
        const char* element;
        const char* value;
    };
    // Life cycle, reference, type and revision are taken from the file name D0PL001Z. The datum 02
    // is kept as it stands although the data check allows only 00 to 01: reading does not judge
    // values. The two explanations are expected empty.
    const Value values[] = {
        {"図面名", "平面図"},
        {"図面ファイル名", "D0PL001Z.P21"},
        {"ライフサイクル", "D"},
        {"整理番号", "0"},
        {"図面種類", "PL"},
        {"改訂履歴", "Z"},
        {"作成者名", "○○建設コンサルタント株式会社"},
        {"図面ファイル作成ソフトウェア名", "○○CADVer1.0"},
        {"縮尺", "1:10000"},
        {"図面番号", "1"},
        {"対象工種-数値", "001"},
        {"SXFのバージョン", "3.0"},
        {"SAFファイル名", "D0PL001Z.SAF"},
        {"ラスタファイル数", "3"},
        {"格納サブフォルダ", "ROAD01"},
        {"測地系", "02"},
        {"基準点情報緯度", "0352250"},
        {"基準点情報経度", "1384115"},
        {"基準点情報平面直角座標系番号", "06"},
        {"基準点情報平面直角座標X座標", "-8298.682"},
        {"基準点情報平面直角座標Y座標", "-34857.294"},
        {"受注者説明文", ""},
        {"発注者説明文", ""},
    };
    PelnaXmlData& data = recordOf(drawing);
    for (const Value& v : values)
        EXPECT_EQ(data.getData(v.element), v.value) << v.element;
    // The file name repeats, so the list form of getData is used; it keeps the order of the
    // example.
    std::list<std::string> rasters;
    data.getData("ラスタファイル名", rasters);
    EXPECT_EQ(rasters, (std::list<std::string>{"D0PL0011.TIF", "D0PL0012.JPG", "D0PL0013.TIF"}));
    EXPECT_EQ(data.getData("新規レイヤ", 1, "新規レイヤ-略語"), "D-STR-XXXX");
    EXPECT_EQ(data.getData("新規レイヤ", 0, "新規レイヤ-概要"), "設計図面背景の○○○に関するレイヤ");
    // Nothing may land in the second sub-folder, which the example declares but does not use for
    // its drawing.
    EXPECT_TRUE(road2->getTreeMainRef()->getFirstChild() == nullptr);
}

// The example read from a medium whose drawing refers to its three rasters and its attribute
// file, as the example names them, then written into a new image: DRAWING.XML comes out with the
// example's values, element by element.
TEST_F(Drawing300Reader, theGuidelinesExampleIsWrittenAgainElementByElement)
{
    addSubfolder("ROAD01");
    addSubfolder("ROAD02");
    const fs::path exampleFile = fs::path(PELNA_SOURCE_DIR) / "master/tests/examples/DRAWING/V300/DRAWING.XML";
    const std::string example = readFile(exampleFile);
    const fs::path medium = root / "medium";
    writeFile(medium / "DRAWING" / "DRAWING.XML", example);
    const fs::path road = medium / "DRAWING" / "ROAD01";
    const std::string picture = "$$.tif$$\\X2\\753B50CF\\X0\\$$";
    // Refers to exactly the files the example's record names. The writer builds the raster and
    // attribute elements from these references, so one missing here would be missing in the new
    // DRAWING.XML.
    writeFile(road / "D0PL001Z.P21", "ISO-10303-21;\r\nDATA;\r\n#1=ATTR('$$ATRU$$D0PL001Z.SAF');\r\n#2=R('" + picture +
                                         "D0PL0011.TIF');\r\n#3=R('" + picture + "D0PL0012.JPG');\r\n#4=R('" + picture +
                                         "D0PL0013.TIF');\r\n");
    for (const char* file : {"D0PL0011.TIF", "D0PL0012.JPG", "D0PL0013.TIF"})
        writeFile(road / file, file);
    // The attribute file names the drawing it belongs to.
    writeFile(road / "D0PL001Z.SAF", "FILE D0PL001Z.P21\r\n");
    const fs::path work = ImageReadDataCreater(PRODUCT).getTemporaryPath();
    writeFile(work / "DRAWING" / "DRAWING.XML", example);
    READFILE_INFO xml{(medium / "DRAWING" / "DRAWING.XML").string()};
    READFILE_INFO drawingFile{(road / "D0PL001Z.P21").string()};
    ReadFileMap files{{"DRAWING/DRAWING.XML", &xml}, {"DRAWING/ROAD01/D0PL001Z.P21", &drawingFile}};
    std::unique_ptr<IImageReader> imageReader(rules_drawing_300::Rule::getInstance()->createImageReader());
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(imageReader->readAllImage(medium.string(), work.string(), files, 1, 1));

    // Asks for the DRAWING folder alone, with both options set. The medium is far larger than
    // these small files, so everything is looked for in DISK01.
    IMAGE_INFO image;
    image.outputFolder = (root / "out").string();
    image.mediaSize = 650LL * 1024 * 1024;
    image.charCode = 1;
    image.specIDs = {DRAWING_FOLDER};
    image.optionIDs = {1, 2};
    ImageResultList written;
    ASSERT_TRUE(ImageOperator(PRODUCT).createImage(&image, written));
    const fs::path delivered = root / "out" / "DISK01" / "DRAWING";
    // Compares element values, not bytes, so the layout of the written file is free to differ from
    // the example.
    EXPECT_EQ(xmltest::elementValues(delivered / "DRAWING.XML"), xmltest::elementValues(exampleFile));
    // The names survive the round trip because the image's naming gives them again: D0PL001 with
    // the raster's number 1, 2 or 3 and the raster's own extension. All of them go into ROAD01
    // beside the drawing.
    for (const char* file : {"D0PL001Z.P21", "D0PL0011.TIF", "D0PL0012.JPG", "D0PL0013.TIF", "D0PL001Z.SAF"})
        EXPECT_TRUE(fs::exists(delivered / "ROAD01" / file)) << file;
}

// Kept as UTF-8 here although its head declares Shift_JIS; the test converts it when writing the
// file. The first drawing has most values filled in, the second leaves out the author and has an
// empty block for the explanations.
const char* const DRAWING_200 =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE drawingdata SYSTEM \"DRAW02.DTD\">\n"
    "<drawingdata DTD_version=\"02\">\n"
    "  <ソフトウェア情報>\n    <ソフトウェア名>作図ソフト</ソフトウェア名>\n"
    "    <ソフトメーカ用TAG>T1</ソフトメーカ用TAG>\n  </ソフトウェア情報>\n"
    "  <図面情報>\n    <図面名>平面図</図面名>\n    <図面ファイル名>D0PL001Z.P21</図面ファイル名>\n"
    "    <作成者名>設計社</作成者名>\n"
    "    <図面ファイル作成ソフトウェア名>CAD1</図面ファイル作成ソフトウェア名>\n    <縮尺>1:500</縮尺>\n"
    "    <図面番号>1</図面番号>\n"
    "    <基準点情報>\n      <測地系>01</測地系>\n      <平面直角座標>\n"
    "        <基準点情報平面直角座標系番号>09</基準点情報平面直角座標系番号>\n"
    "        <基準点情報平面直角座標X座標>10.5</基準点情報平面直角座標X座標>\n"
    "      </平面直角座標>\n    </基準点情報>\n"
    "    <その他>\n      <受注者説明文>説明</受注者説明文>\n      <予備>予備1</予備>\n    </その他>\n"
    "  </図面情報>\n"
    "  <図面情報>\n    <図面名>構造図</図面名>\n    <図面ファイル名>D0ST002A.SFC</図面ファイル名>\n"
    "    <図面ファイル作成ソフトウェア名>CAD2</図面ファイル作成ソフトウェア名>\n    <図面番号>2</図面番号>\n"
    "    <その他/>\n  </図面情報>\n"
    "</drawingdata>\n";

TEST_F(Drawing300Reader, aDrawing200MediumReadsIntoA300ProjectWithEveryValueItHas)
{
    const fs::path folder = root / "medium" / "DRAWING";
    // Converted to the encoding the file declares; written unconverted, its Japanese element names
    // would be misread.
    writeFile(folder / "DRAWING.XML", *cp932::fromUtf8(DRAWING_200));
    writeFile(folder / "D0PL001Z.P21", "ISO-10303-21;\r\n");
    writeFile(folder / "D0ST002A.SFC", "sfc");
    READIMAGE_INFO info;
    info.files = {{DRAWING_FOLDER, (folder / "DRAWING.XML").string()}};
    info.flag = true;
    pelna::ScriptedMessageBox boxes;
    // The tag names the edition the medium was written in, while the project itself stands at
    // DEF_2008_5. This difference is what sends the read through the conversion.
    ASSERT_TRUE(ImageOperator(PRODUCT).readPartImage(DRAWING_FOLDER, &info, "DEF_2004_6"));

    EXPECT_EQ(recordOf(first(DRAWING_XML)).getData("ソフトメーカ用TAG"), "T1");
    const std::vector<IPelna*> drawings = all(DRAWING_FILE);
    ASSERT_EQ(drawings.size(), 2u);
    // The drawing is an index into the list above, in the order the records have in the file.
    struct Value {
        std::size_t drawing;
        const char* element;
        const char* value;
    };
    // Type and revision are not elements of the 2.00 text; they come from the names D0PL001Z and
    // D0ST002A. getData gives an empty string for a value the file did not have.
    const Value values[] = {
        {0, "図面名", "平面図"},
        {0, "図面ファイル名", "D0PL001Z.P21"},
        {0, "作成者名", "設計社"},
        {0, "図面ファイル作成ソフトウェア名", "CAD1"},
        {0, "縮尺", "1:500"},
        {0, "図面番号", "1"},
        {0, "測地系", "01"},
        {0, "基準点情報平面直角座標系番号", "09"},
        {0, "基準点情報平面直角座標X座標", "10.5"},
        {0, "受注者説明文", "説明"},
        {0, "予備", "予備1"},
        {0, "図面種類", "PL"},
        // the 3.00 elements a 2.00 file has no value for
        {0, "対象工種-数値", ""},
        {0, "格納サブフォルダ", ""},
        {0, "基準点情報緯度", ""},
        {1, "図面名", "構造図"},
        {1, "図面ファイル名", "D0ST002A.SFC"},
        {1, "改訂履歴", "A"},
        {1, "受注者説明文", ""},
    };
    for (const Value& v : values) {
        SCOPED_TRACE(std::string(v.element) + " of drawing " + std::to_string(v.drawing));
        EXPECT_EQ(recordOf(drawings[v.drawing]).getData(v.element), v.value);
    }
    // Both drawings keep the path of their file on the medium, beside DRAWING.XML.
    EXPECT_EQ(sourceOf(drawings[0]), (folder / "D0PL001Z.P21").string());
    EXPECT_EQ(sourceOf(drawings[1]), (folder / "D0ST002A.SFC").string());
    // The 2.00 records name no sub-folder, so both drawings belong directly below the DRAWING
    // folder.
    for (IPelna* drawing : drawings)
        EXPECT_EQ(drawing->getTreeMainRef()->getParentNode()->getReference(), first(DRAWING_FOLDER));
}

}  // namespace
