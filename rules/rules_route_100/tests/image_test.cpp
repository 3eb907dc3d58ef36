// The route kind's part of the delivery image: ROSEN.XML valid against its DTD beside the files of
// both sides, and the image list: which class folders it holds, the existence test of every result
// file and the medium breaks of each side.

#include <algorithm>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/iimagecreater.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/messagebox.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_route_100/routetypes.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/imagecreater.h"
#include "routefixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_route_100;

namespace {

using topotest::PRODUCT;

// Makes the topographic creater's list step callable by itself, so the tests can see the chosen
// objects without writing an image or dividing it into media.
class ListProbe : public rules_topo_100::ImageCreater {
public:
    using ImageCreater::createImageList;
    using ImageCreater::ImageCreater;
};

// Gives the text of each element of that name in document order. An element without text adds an
// empty string, so an empty result means that the document has no such element at all.
std::vector<std::string> texts(XcsXmlDOMDocument& document, const std::string& element)
{
    std::vector<std::string> found;
    XcsXmlNodeList list = document.getDocument().getDocumentElement().getElementsByTagName(element);
    for (int i = 0; i < list.getLength(); ++i) {
        XcsXmlNode text = list.item(i).getFirstChild();
        found.push_back(text.isNull() ? "" : text.getValue());
    }
    return found;
}

class RouteImage : public routetest::RouteFixture {
protected:
    // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    std::vector<IPelna*> listed()
    {
        ListProbe probe(rule());
        std::list<IPelna*> objects;
        EXPECT_TRUE(probe.createImageList(objects));
        return {objects.begin(), objects.end()};
    }

    // The list is built anew on each call, so changes made to the tree between two calls are seen.
    bool holds(IPelna* object)
    {
        const std::vector<IPelna*> objects = listed();
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }

    // Gives the path the file was registered under, which the tests use to take the file off the
    // disk while its object stays in the project.
    static std::string pathOf(IPelna* file)
    {
        return dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
    }
};

TEST_F(RouteImage, theImageHoldsTheFilesOfBothSidesAndARosenXmlValidAgainstItsDtd)
{
    ASSERT_TRUE(locateSubdivisions());
    IMAGE_INFO image = imageInfo();
    image.specIDs = {rules_survey_100::SURVEY_FOLDER, KIND.folder};
    ImageResultList written;
    // The box is given no answers and must exist before the image is made; the last check of this
    // test then shows that nothing was asked.
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(PRODUCT).createImage(&image, written));
    const fs::path kindFolder = root / "out" / "DISK01" / "SURVEY" / "ROSEN";
    // The files arrive under their delivery names, not the names they were registered from, each
    // inside the class folder of its side.
    for (const fs::path& file : {kindFolder / "ROSEN.XML", kindFolder / "ROSEN01.DTD", kindFolder / "ROSEN01.XSL",
                                 kindFolder / "WORK" / "SENKEI_A" / "SNAREC01.DAT",
                                 kindFolder / "WORK" / "SENKEI_A" / "SNAREC02.DAT",
                                 kindFolder / "DATA" / "SENKEI_A" / "SNADAT01.SIM"})
        EXPECT_TRUE(fs::exists(file)) << file;
    std::unique_ptr<XcsXmlDOMDocument> delivered(XmlDocumentFactory::createDocument());
    std::list<std::string> errors;
    ASSERT_TRUE(delivered->load((kindFolder / "ROSEN.XML").string(), errors, true)) << ::testing::PrintToString(errors);
    XcsXmlNode root = delivered->getDocument().getDocumentElement();
    // Both literals pin what the VERSION table of the route kind holds for the root element and
    // its version.
    EXPECT_EQ(root.getValue(), "SURV_DATA");
    EXPECT_EQ(root.getAttribute("DTD_version"), "1.0");
    // File names come one for each file, but the folder name below comes once for each record: the
    // WORK record with its two files gives a single "WORK".
    EXPECT_EQ(texts(*delivered, "測量成果ファイル名"),
              (std::vector<std::string>{"SNAREC01.DAT", "SNAREC02.DAT", "SNADAT01.SIM"}));
    EXPECT_EQ(texts(*delivered, "測量成果区分フォルダ名"), (std::vector<std::string>{"WORK", "DATA"}));
    // These two elements must be left out of the delivered document altogether; an element that
    // was merely emptied would give one empty string and fail.
    EXPECT_TRUE(texts(*delivered, "filepath").empty());
    EXPECT_TRUE(texts(*delivered, "測量細区分情報").empty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(RouteImage, aWorkClassFolderIsListedForItsOwnFilesOrThoseOfItsDataTwin)
{
    // CHUSIN_A holds nothing in WORK but its DATA twin holds a result; JUDAN_A nothing on either side.
    IPelna* chusin = addClassFolder(6098, "CHUSIN_A");
    // 6098 and 6110 are the second entries of the WORK and DATA class folder lists in the route
    // tables, and both folders bear the same name, which makes them twins.
    IPelna* twin = addClassFolder(data(), 6110, "CHUSIN_A");
    addFile(addRecord(twin, "中心線測量データ"), "C.SIM");
    IPelna* judan = addClassFolder(6101, "JUDAN_A");
    IPelna* emptyTwin = addClassFolder(data(), 6113, "JUDAN_A");
    EXPECT_TRUE(holds(workFolder));
    EXPECT_TRUE(holds(dataFolder));
    EXPECT_TRUE(holds(chusin));
    EXPECT_TRUE(holds(twin));
    // Having a twin is not enough: with no file on either side both folders stay out.
    EXPECT_FALSE(holds(judan));
    EXPECT_FALSE(holds(emptyTwin));
    // Records and subdivision folders never go onto the media.
    EXPECT_FALSE(holds(workRecord));
    EXPECT_FALSE(holds(subdivision));
}

TEST_F(RouteImage, aDataClassFolderOutsideARegulationFolderIsNotListed)
{
    // The folder gets a record and a file like a proper class folder, so only its place, under a
    // subdivision folder instead of DATA, can keep it off the list.
    IPelna* stray = make(6107, ROLE_FOLDER | ROLE_REGULATIONFOLDER, subdivision, "SENKEI_B");
    IPelna* record = make(6108, ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE, stray, "線形決定データ");
    make(6109, ROLE_REALFILE | ROLE_XMLDATA, record, "B.SIM");
    EXPECT_FALSE(holds(stray));
    // Shows that the list still holds the proper DATA class folder, so the check above does not
    // pass on an empty list.
    EXPECT_TRUE(holds(dataFolder));
}

// Builds the project on the topographic fixture directly, with the route edition but without the
// results that the route fixture adds.
class RouteBare : public topotest::TopoFixture {
protected:
    RouteBare() : TopoFixture(routetest::EDITION) {}
};

TEST_F(RouteBare, aKindWithoutResultFilesListsItsFoldersButNoManagementFile)
{
    ListProbe probe(rule());
    std::list<IPelna*> objects;
    ASSERT_TRUE(probe.createImageList(objects));
    std::vector<unsigned> types;
    for (IPelna* object : objects)
        types.push_back(object->getType().pelnaID);
    // The kind's folder comes before the three folders inside it. KIND.xml is absent because there
    // is no result to describe.
    EXPECT_EQ(types, (std::vector<unsigned>{KIND.folder, KIND.work, KIND.data, KIND.othrs}));
}

TEST_F(RouteImage, aMissingFileOfEitherSideThatTheUserIgnoresIsNeitherListedNorCounted)
{
    TreeNode* firstWork = workRecord->getTreeMainRef()->getFirstChild();
    IPelna* missingWork = firstWork->getReference();
    IPelna* missingData = dataRecord->getTreeMainRef()->getFirstChild()->getReference();
    // Only the files on disk go; their objects stay in the project, which is the state the
    // existence test has to notice.
    fs::remove(pathOf(missingWork));
    fs::remove(pathOf(missingData));
    std::unique_ptr<IImageCreater> writer(rule()->createImageCreater());
    IMAGE_INFO image = imageInfo({});
    ImageList list;
    // The room left on the medium, lowered by setImageData through the reference. 1000 bytes are
    // ample for three files of 16, so no medium break disturbs the counts.
    std::int64_t rest = 1000;
    // The first missing file is asked about; "ignore" lets every later one pass unasked.
    pelna::ScriptedMessageBox boxes({IDIGNORE});
    ASSERT_TRUE(writer->setImageData(list, 1000, rest, &image));
    // Two files are missing, one on each side, yet one box appears: the answer given for the WORK
    // file also holds for the DATA file.
    EXPECT_EQ(boxes.shown().size(), 1u);
    for (const auto& [type, kind] : reporttest::entries(list)) {
        EXPECT_NE(type, 6109u) << "the missing DATA file";
    }
    std::size_t workFiles = 0;
    for (const auto& entry : reporttest::entries(list))
        workFiles += entry.first == 6097u ? 1 : 0;
    // Two WORK files are registered and one was removed, so exactly one entry of type 6097 may
    // remain.
    EXPECT_EQ(workFiles, 1u);
    // Only the one remaining file of 16 bytes is counted.
    EXPECT_EQ(rest, 1000 - 16);
}

TEST_F(RouteImage, aFileThatDoesNotFitOpensAMediumWithItsSidesFolders)
{
    std::unique_ptr<IImageCreater> writer(rule()->createImageCreater());
    IMAGE_INFO image = imageInfo({});
    ImageList list;
    // The first medium starts with all its 40 bytes free. Two WORK files leave 40 - 16 - 16 = 8,
    // too little for the DATA file's 16.
    std::int64_t rest = 40;
    // Every result file has 16 bytes: the third one, inside DATA, opens the second medium.
    ASSERT_TRUE(writer->setImageData(list, 40, rest, &image));
    // The entry {0, 0} parts the two media. The DATA folders were already listed on the first when
    // the file did not fit, so they appear again on the second; WORK and the management file do
    // not, and OTHRS follows on the medium then open.
    const std::vector<std::pair<unsigned, IMAGETYPE>> want = {
        {KIND.folder, 2}, {KIND.xml, 2}, {KIND.work, 2}, {6095, 2}, {6097, 2}, {6097, 2}, {KIND.data, 2},
        {6107, 2},        {0, 0},        {KIND.folder, 2}, {KIND.data, 2}, {6107, 2}, {6109, 2}, {KIND.othrs, 2}};
    EXPECT_EQ(reporttest::entries(list), want);
    // The count starts again from the full 40 on the new medium and only the DATA file is taken
    // from it, giving 24; the folders cost nothing.
    EXPECT_EQ(rest, 40 - 16);
}

}  // namespace
