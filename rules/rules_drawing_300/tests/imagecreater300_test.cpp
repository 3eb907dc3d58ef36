// The DRAWING 3.00 part of the delivery image: what DRAWING.XML leaves out, and the copy list
// split over media, each new medium repeating the folder, DRAWING.XML, DTD, style sheet and the
// sub-folder of the drawing that opened it.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/rules/imageinfo.h"
#include <filesystem>
#include <fstream>
#include <map>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnahascadreffile.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "drawing300fixture.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_drawing_300/rule.h"

using namespace brisco;
using namespace drawingtest;
using namespace drawing300test;

namespace {

// A fixed size instead of a written DRAWING.XML keeps the sums exact: with the two drawings of 100
// bytes a project needs 210.
constexpr std::int64_t XML_SIZE = 10;
const std::string DRAWING_100(100, 'x');

class Drawing300Image : public Drawing300Fixture {
protected:
    void SetUp() override
    {
        Drawing300Fixture::SetUp();
        // The top drawing is registered before the sub-folder is made, and the expected lists keep
        // that order: a.P21, then ROAD01 with b.P21. The serials given below run the other way, so
        // the list follows the tree and not the drawing numbers.
        atTop = registerDrawing("a.P21", DRAWING_100);
        road = addSubfolder("ROAD01");
        inRoad = registerInto(road, "b.P21", DRAWING_100);
        // fill300 works on both pointers, so a failed registration has to stop the set-up here.
        ASSERT_TRUE(inRoad && atTop);
        fill300(inRoad, "PL", "1", "ROAD01");
        fill300(atTop, "PL", "2");
    }

    // The copy list as names: "|" a new medium, "xsl" the style sheet.
    std::vector<std::string> list(std::int64_t mediaSize, std::list<unsigned> options, bool* answer = nullptr)
    {
        rules_drawing_300::ImageCreater creater(rules_drawing_300::Rule::getInstance());
        // Has to be known before setImageData, which charges this size to the medium ahead of the
        // drawings.
        creater.setXMLFileSize(XML_SIZE);
        IMAGE_INFO info;
        info.optionIDs = std::move(options);
        ImageList entries;
        // Starts as the whole medium. It is a variable of its own because the call keeps its
        // running remainder in it.
        std::int64_t rest = mediaSize;
        const bool done = creater.setImageData(entries, mediaSize, rest, &info);
        if (answer)
            *answer = done;
        std::vector<std::string> names;
        // Kind 0 is a break and kind 1 the style sheet. The object is asked for its name only for
        // the other kinds.
        for (const auto& [object, kind] : entries)
            names.push_back(kind == 0 ? "|" : kind == 1 ? "xsl" : object->getName());
        return names;
    }

    // The DTD and style-sheet sizes the creater finds for the project's DRAWING.XML.
    std::int64_t fileSizes(bool dtd, bool styleSheet)
    {
        rules_drawing_300::ImageCreater creater(rules_drawing_300::Rule::getInstance());
        IMAGE_INFO info;
        ImageList entries;
        // Large enough that no break falls. The sizes can be asked only after setImageData has
        // run; the options stay empty, and the sizes are expected above zero all the same.
        std::int64_t rest = 1 << 30;
        creater.setImageData(entries, rest, rest, &info);
        return (dtd ? creater.getSchemaFileSize() : 0) + (styleSheet ? creater.getStyleSheetSize() : 0);
    }

    IPelna* road = nullptr;
    IPelna* inRoad = nullptr;
    IPelna* atTop = nullptr;
};

TEST_F(Drawing300Image, theMediaBreaksFallBeforeTheFileThatOverflows)
{
    using Names = std::vector<std::string>;
    // Needs 10 + 100 + 100 = 210 bytes, so it holds for 250 and also for exactly 210.
    const Names oneMedium = {"DRAWING", "DRAWING.XML", "a.P21", "ROAD01", "b.P21"};
    EXPECT_EQ(list(250, {}), oneMedium);
    // Exactly full is no break.
    EXPECT_EQ(list(XML_SIZE + 200, {}), oneMedium);
    // A drawing of a sub-folder brings its sub-folder onto the new medium.
    EXPECT_EQ(list(XML_SIZE + 199, {}),
              (Names{"DRAWING", "DRAWING.XML", "a.P21", "ROAD01", "|", "DRAWING", "DRAWING.XML", "ROAD01", "b.P21"}));
    // A drawing at the top of the folder opens a medium without sub-folder.
    EXPECT_EQ(list(105, {}), (Names{"DRAWING", "DRAWING.XML", "|", "DRAWING", "DRAWING.XML", "a.P21", "ROAD01", "|",
                                   "DRAWING", "DRAWING.XML", "ROAD01", "b.P21"}));
}

TEST_F(Drawing300Image, theDtdAndTheStyleSheetGoWhereTheOptionsAskAndOnEveryNewMedium)
{
    using Names = std::vector<std::string>;
    const std::int64_t both = fileSizes(true, true);
    // Each size is tested alone: with a size of zero the sum used below would not show whether
    // that file is charged.
    ASSERT_GT(fileSizes(true, false), 0);
    ASSERT_GT(fileSizes(false, true), 0);
    // Option 1 asks for the DTD and option 2 for the style sheet, as the next line shows with 2
    // alone.
    EXPECT_EQ(list(1 << 20, {1, 2}), (Names{"DRAWING", "DRAWING.XML", "DRAW03.DTD", "xsl", "a.P21", "ROAD01", "b.P21"}));
    EXPECT_EQ(list(1 << 20, {2}), (Names{"DRAWING", "DRAWING.XML", "xsl", "a.P21", "ROAD01", "b.P21"}));
    // Behind DRAWING.XML, the DTD and the style sheet 150 bytes are left. a.P21 takes 100, and the
    // remaining 50 are too few for b.P21.
    EXPECT_EQ(list(XML_SIZE + both + 150, {1, 2}),
              (Names{"DRAWING", "DRAWING.XML", "DRAW03.DTD", "xsl", "a.P21", "ROAD01", "|", "DRAWING", "DRAWING.XML",
                     "DRAW03.DTD", "xsl", "ROAD01", "b.P21"}));
}

TEST_F(Drawing300Image, aSubFolderNameThatNamesNoSubFolderRepeatsNone)
{
    // The drawing still lies in ROAD01 in the tree; only its record names another folder. The
    // first walk lists ROAD01 as before, but the repeat on a new medium goes by the record's name
    // and finds nothing to repeat.
    recordOf(inRoad).setData("格納サブフォルダ", "NOPE");
    EXPECT_EQ(list(105, {}), (std::vector<std::string>{"DRAWING", "DRAWING.XML", "|", "DRAWING", "DRAWING.XML",
                                                       "a.P21", "ROAD01", "|", "DRAWING", "DRAWING.XML", "b.P21"}));
}

// The copier writes a drawing's rasters beside it, on the medium the drawing goes to: a break
// between the two would leave the rasters uncounted there.
TEST_F(Drawing300Image, aDrawingAndItsRastersAreChargedToOneMedium)
{
    namespace fs = std::filesystem;
    // The registered file itself is rewritten below, so the drawing gains its raster reference
    // without being registered again. The raster has to lie in the same folder to be found.
    const fs::path drawing = dynamic_cast<PelnaRealFile&>(atTop->getRole(ROLE_REALFILE)).getPath();
    std::string content = "ISO-10303-21;\r\nDATA;\r\n#1=RASTER('$$RASTER$$r.tif');\r\n";
    // The text is 53 bytes long and is padded to 100. Were it to grow past 100, the count would
    // wrap round to a huge size and the string could not be made.
    content += std::string(100 - content.size(), ' ');
    std::ofstream(drawing, std::ios::binary) << content;
    // The list is thrown away. The run is needed for the temporary copy it leaves, whose size, not
    // that of the source file, is used from here on.
    list(1 << 20, {});
    const std::int64_t copy = static_cast<std::int64_t>(
        fs::file_size(dynamic_cast<PelnaHasCadRefFile&>(atTop->getRole(0x10000)).getCadTmpPath()));
    ASSERT_GE(copy, 95);
    std::ofstream(drawing.parent_path() / "r.tif", std::ios::binary) << std::string(static_cast<std::size_t>(copy), 'r');

    // The raster alone would still fit beside DRAWING.XML; with its drawing it does not.
    const std::int64_t mediaSize = 2 * copy + 5;
    // With a copy of 100 bytes the medium holds 205, and DRAWING.XML leaves 195. The raster alone
    // would fit, the pair of 200 would not, so the break stands before a.P21. The pair then leaves
    // too little for b.P21, which opens a third medium.
    const std::vector<std::string> names = list(mediaSize, {});
    EXPECT_EQ(names, (std::vector<std::string>{"DRAWING", "DRAWING.XML", "|", "DRAWING", "DRAWING.XML", "a.P21",
                                               "ROAD01", "|", "DRAWING", "DRAWING.XML", "ROAD01", "b.P21"}));
    // The list does not name rasters, so the raster's bytes are counted under the drawing that
    // brings it.
    const std::map<std::string, std::int64_t> bytes = {{"a.P21", 2 * copy}, {"b.P21", 100}};
    std::int64_t onMedium = 0;
    for (const std::string& name : names) {
        // A break starts the count again at zero; names without an entry in the map, such as
        // folders, count nothing.
        onMedium = name == "|" ? 0 : onMedium + (bytes.count(name) ? bytes.at(name) : 0);
        EXPECT_LE(onMedium, mediaSize) << name;
    }
}

// A level-3 drawing that refers to a raster and has its attribute file beside it: DRAWING.XML names
// what the image delivers beside the drawing, whatever the record held, in the DTD's order.
TEST_F(Drawing300Image, drawingXmlNamesTheRastersAndTheAttributeFileTheImageDelivers)
{
    namespace fs = std::filesystem;
    const fs::path drawing = dynamic_cast<PelnaRealFile&>(atTop->getRole(ROLE_REALFILE)).getPath();
    std::ofstream(drawing, std::ios::binary)
        << "ISO-10303-21;\r\nDATA;\r\n#1=ATTR('$$ATRU$$a.SAF');\r\n#2=RASTER('$$.tif$$\\X2\\753B50CF\\X0\\$$r.tif');\r\n";
    std::ofstream(drawing.parent_path() / "r.tif", std::ios::binary) << "raster";
    std::ofstream(drawing.parent_path() / "a.SAF", std::ios::binary) << "file a.P21\r\n";
    // The rasters and the attribute file take their delivered names from the drawing's own image
    // name, not from r.tif and a.SAF.
    const std::string delivered = atTop->getImageName();
    const std::string stem = delivered.substr(0, delivered.rfind('.'));

    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    XcsXmlDocument content = document->createDocument("drawingdata");
    auto add = [&](XcsXmlNode parent, const char* name, const std::string& text) {
        XcsXmlNode element = parent.appendChild(content.createElement(name));
        if (!text.empty())
            element.appendChild(content.createTextNode(text));
        return element;
    };
    XcsXmlNode entry = add(content.getDocumentElement(), "図面情報", "");
    add(entry, "図面ファイル名", delivered);
    // A leftover count of 5 with no raster names. The writer has to replace it with what the
    // drawing refers to, and has to add the attribute file's element, which the record lacks.
    XcsXmlNode stale = add(entry, "ラスタファイル", "");
    add(stale, "ラスタファイル数", "5");
    add(entry, "格納サブフォルダ", "ROAD01");
    add(entry, "その他", "x");
    rules_drawing_300::ImageCreater creater(rules_drawing_300::Rule::getInstance());
    ASSERT_TRUE(creater.createXMLData(document.get()));

    std::vector<std::string> order;
    // The entry node was taken before createXMLData ran and shows the tree as changed by it. For
    // an element getValue gives its name.
    for (XcsXmlNode child = entry.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        order.push_back(child.getValue());
    EXPECT_EQ(order, (std::vector<std::string>{"図面ファイル名", "SAFファイル名", "ラスタファイル", "格納サブフォルダ", "その他"}));
    const auto textOf = [&](const char* name, int index) {
        const XcsXmlNode element = content.getDocumentElement().getElementsByTagName(name).item(index);
        return element.isNull() || element.getFirstChild().isNull() ? std::string() : element.getFirstChild().getValue();
    };
    EXPECT_EQ(textOf("SAFファイル名", 0), stem + ".SAF");
    EXPECT_EQ(textOf("ラスタファイル数", 0), "1");
    EXPECT_EQ(content.getDocumentElement().getElementsByTagName("ラスタファイル名").getLength(), 1);
    // The first seven characters of the stem are kept and the raster's number takes the place of
    // the eighth, as D0PL001Z has D0PL0011.TIF for its first raster.
    EXPECT_EQ(textOf("ラスタファイル名", 0), stem.substr(0, 7) + "1.TIF");

    // The image delivers both beside the drawing.
    list(1 << 20, {});
    // Filled by the list run just above. A set is enough, since the point is that the copy
    // delivers the same names as DRAWING.XML gives, in whatever order.
    std::vector<RefFile> references;
    dynamic_cast<PelnaHasCadRefFile&>(atTop->getRole(0x10000)).getRefList(references);
    std::set<std::string> names;
    for (const RefFile& reference : references)
        names.insert(reference.fileName);
    EXPECT_EQ(names, (std::set<std::string>{stem + ".SAF", stem.substr(0, 7) + "1.TIF"}));
}

TEST_F(Drawing300Image, aDrawingLargerThanAMediumStopsTheList)
{
    // Starts as true, so the false can only come from the call: 100 bytes do not go onto a medium
    // of 99.
    bool answer = true;
    list(99, {}, &answer);
    EXPECT_FALSE(answer);
}

TEST_F(Drawing300Fixture, aFolderWithoutDrawingsPutsNothingIntoTheImage)
{
    addSubfolder("ROAD01");
    rules_drawing_300::ImageCreater creater(rules_drawing_300::Rule::getInstance());
    IMAGE_INFO info;
    // Both options are set, so the DTD and the style sheet would show up here if they were listed
    // for an empty folder. Having nothing to deliver is a success and leaves the remainder
    // untouched.
    info.optionIDs = {1, 2};
    ImageList entries;
    std::int64_t rest = 1000;
    EXPECT_TRUE(creater.setImageData(entries, 1000, rest, &info));
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(rest, 1000);
}

TEST_F(Drawing300Fixture, deliveredDrawingXmlLeavesOutWhatOnlyTheProjectKeepsAtEveryDepth)
{
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    XcsXmlDocument content = document->createDocument("drawingdata");
    XcsXmlNode root = content.getDocumentElement();
    auto add = [&](XcsXmlNode parent, const char* name, const char* text) {
        XcsXmlNode element = parent.appendChild(content.createElement(name));
        // Null makes a container without text, which the elements below it are then added to.
        if (text)
            element.appendChild(content.createTextNode(text));
        return element;
    };
    XcsXmlNode common = add(root, "共通情報", nullptr);
    XcsXmlNode work = add(common, "追加工種", nullptr);
    add(work, "追加対象工種-名称", "名");
    add(work, "追加対象工種-数値", "100");
    // Two entries with the same contents, so a writer that cleaned only the first one would be
    // noticed.
    for (int i = 0; i < 2; ++i) {
        XcsXmlNode drawing = add(root, "図面情報", nullptr);
        for (const char* working : {"filepath", "ライフサイクル", "整理番号", "図面種類", "改訂履歴"})
            add(drawing, working, "x");
        add(drawing, "図面名", "平面図");
        XcsXmlNode type = add(drawing, "追加図面種類", nullptr);
        add(type, "追加図面種類-名称", "名");
        add(type, "追加図面種類-略語", "ZZ");
    }
    // This block hangs directly below the root, the added work type's name one level below the
    // common information and the added drawing type's name deeper than the drawing's own elements:
    // the removal has to work at each of these depths.
    add(root, "追加図面情報", nullptr);
    rules_drawing_300::ImageCreater creater(rules_drawing_300::Rule::getInstance());
    ASSERT_TRUE(creater.createXMLData(document.get()));
    for (const char* working : {"filepath", "ライフサイクル", "整理番号", "図面種類", "改訂履歴", "追加対象工種-名称",
                                "追加図面種類-名称", "追加図面情報"}) {
        SCOPED_TRACE(working);
        EXPECT_EQ(content.getDocumentElement().getElementsByTagName(working).getLength(), 0);
    }
    // Only the names of the added types go. Their abbreviation, one for each drawing, and the
    // added work type's number have to stay.
    EXPECT_EQ(content.getDocumentElement().getElementsByTagName("追加図面種類-略語").getLength(), 2);
    EXPECT_EQ(content.getDocumentElement().getElementsByTagName("追加対象工種-数値").getLength(), 1);
}

}  // namespace
