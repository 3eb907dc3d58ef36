// The acceptance run of the main road, one CTest case per guideline selection
// (AcceptanceRun.<kind>_<version>): each row walks the road headless through the program's
// commands, and the first row walks it once more as the user does through the menus and dialogs
// (a PDF registered into REPORT, its record edited with undo and redo, the data check, the
// delivery image from dialog 180 with PelnaLog.CSV, the project file saved and opened again, and
// DISK01 read back). A row is a selection, a file generator per guideline folder and a filler of
// the required elements; each row walks again with every element typed
// (AcceptanceEveryElement.<kind>_<version>). With PELNA_ACCEPTANCE_OUTPUT set each row's images
// stay in a sub-folder named after the row.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/corvelapp.h"
#include "app/mainframe.h"
#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "core/tests/runprogram.h"
#include "everyelement.h"
#include "programfixture.h"
#include "roadfixture.h"
#include "deliveryfiles.h"
#include "framework/tests/imagedialoguser.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "core/tests/runprogram.h"
#include "core/rules/irepeatparentelement.h"
#include "core/rules/rulesfactory.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/dialogs/imagecreatedlg.h"
#include "framework/dialogs/insertfromdlg.h"
#include "framework/kernel/commandparameter.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/subjectfilter.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "framework/xmlinput/xmlinputview.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "platform/mfc/afxwin.h"
#include "platform/text/cp932.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/ctreectrl.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using brisco::TreeNode;
using namespace apptest;

constexpr int OPTION_LIST = 1033;
using apptest::DRAWING_FOLDER;
using apptest::DRAWING_XML;
using apptest::DRAWING_FILE;
constexpr unsigned PHOTO_FOLDER_ID = 4000;
constexpr UINT ADD_SUBFOLDER = 36875;

// A one-page PDF.
fs::path writePdf(const fs::path& folder)
{
    const fs::path pdf = folder / "設計報告書.pdf";
    std::ofstream(pdf) << "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                          "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
                          "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >> endobj\n"
                          "trailer << /Root 1 0 R >>\n%%EOF\n";
    return pdf;
}

// The required elements of REPORT.XML 2.00 and 3.00: those of the report file (the
// management record has none).
void fillReportFile(RoadTest& road)
{
    IPelna* report = road.first(REPORT_FILE);
    ASSERT_NE(report, nullptr);
    road.edit(report, "報告書名", "第1編 設計報告書");
    road.edit(report, "報告書ファイル作成ソフトウェア名", "PDF作成ソフト");
}

// The row of an index and a report edition with one report file: the editions' tags, the fillers
// of the two records and the DTD stems of the two management files.
Road reportRoad(std::string name, const char* indexTag, const char* reportTag, void (*fillIndexRecord)(RoadTest&),
                void (*fillReportRecords)(RoadTest&), const std::string& indexDtd, const std::string& reportDtd)
{
    return {std::move(name),
            {{0, "DEFAULT"}, {INDEX_FOLDER, indexTag}, {REPORT_FOLDER, reportTag}},
            {INDEX_FOLDER, REPORT_FOLDER},
            {{REPORT_FOLDER, [](const fs::path& folder) { return writeDeliverablePdf(folder / "設計報告書.pdf"); }}},
            [fillIndexRecord, fillReportRecords](RoadTest& road) {
                fillIndexRecord(road);
                fillReportRecords(road);
            },
            {"DISK01/INDEX_D.XML", "DISK01/" + indexDtd + ".DTD", "DISK01/" + indexDtd + ".XSL",
             "DISK01/REPORT/REPORT.XML", "DISK01/REPORT/" + reportDtd + ".DTD", "DISK01/REPORT/" + reportDtd + ".XSL",
             "DISK01/REPORT/REPORT01.PDF", "DISK01/PelnaLog.CSV"},
            "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\nREPORT01.PDF,設計報告書.pdf,REPORT,1\r\n"};
}

void fillIndex300(RoadTest& road)
{
    fillIndexValues(road, false);
}


fs::path writeDrawing(const fs::path& folder)
{
    return writeDrawingNamed(folder, "平面図.P21");
}

// The required elements of a drawing: the parts of its delivery name D0PL00<number>Z, its title
// and the software that made it.
void fillDrawingOf(RoadTest& road, IPelna* drawing, const char* number)
{
    const std::pair<const char*, const char*> values[] = {
        {"ライフサイクル", "D"}, {"整理番号", "0"}, {"図面種類", "PL"}, {"改訂履歴", "Z"}, {"図面番号", number},
        {"図面名", "平面図"}, {"図面ファイル作成ソフトウェア名", "○○CAD"},
    };
    for (const auto& [element, value] : values)
        road.edit(drawing, element, value);
}

void fillDrawing(RoadTest& road)
{
    IPelna* drawing = road.first(DRAWING_FILE);
    ASSERT_NE(drawing, nullptr);
    fillDrawingOf(road, drawing, "1");
}

// From 2.00 on a drawing states its reference point in full: geodetic system, plane rectangular
// coordinate system and the point's coordinates.
void fillDrawing200Of(RoadTest& road, IPelna* drawing, const char* number)
{
    fillDrawingOf(road, drawing, number);
    const std::pair<const char*, const char*> values[] = {
        {"測地系", "02"}, {"基準点情報平面直角座標系番号", "06"}, {"基準点情報平面直角座標X座標", "-8298.682"},
        {"基準点情報平面直角座標Y座標", "-34857.294"},
    };
    for (const auto& [element, value] : values)
        road.edit(drawing, element, value);
}

void fillDrawing200(RoadTest& road)
{
    IPelna* drawing = road.first(DRAWING_FILE);
    ASSERT_NE(drawing, nullptr);
    fillDrawing200Of(road, drawing, "1");
}

// From 3.00 each drawing names its work type.
void fillDrawing300Of(RoadTest& road, IPelna* drawing, const char* number)
{
    fillDrawing200Of(road, drawing, number);
    road.edit(drawing, "対象工種-数値", "001");
    // 3.00 knows the geodetic systems 00 and 01 only
    road.edit(drawing, "測地系", "01");
}

// Dialog 101 from the tree's menu on the DRAWING folder, typed into and confirmed with the mouse.
void addSubFolder(RoadTest& road, const std::string& name, const std::string& summary)
{
    IPelna* folder = road.first(DRAWING_FOLDER);
    ASSERT_NE(folder, nullptr);
    int shown = 0;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        ++shown;
        RoadTest::typeInto(dialog.GetDlgItem(1009), name);
        RoadTest::typeInto(dialog.GetDlgItem(1010), summary);
        RoadTest::clickOn(dialog.GetDlgItem(IDOK));
    });
    road.chooseInContextMenu(folder, ADD_SUBFOLDER);
    apptest::settle();
    EXPECT_EQ(shown, 1) << name;
}

// A new drawing type entered in dialog 102, as the input view asks the module for it; the user
// agrees to register it in the master of added types.
void addDrawingType(IPelna* drawing, const std::string& name, const std::string& abbreviation,
                    const std::string& summary)
{
    std::unique_ptr<brisco::IRepeatParentElement> editor(veltro::GuidelineLookup(PRODUCT).findOperator(
        drawing, &brisco::RulesFactory::createRepeatParentElement));
    ASSERT_NE(editor, nullptr);
    pelna::ScriptedMessageBox boxes({IDOK});
    int shown = 0;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        ++shown;
        RoadTest::typeInto(dialog.GetDlgItem(1003), name);
        RoadTest::typeInto(dialog.GetDlgItem(1009), abbreviation);
        RoadTest::typeInto(dialog.GetDlgItem(1010), summary);
        RoadTest::clickOn(dialog.GetDlgItem(IDOK));
    });
    std::string element = "追加図面種類-名称";
    EXPECT_TRUE(editor->action(drawing, element, 0));
    apptest::settle();
    EXPECT_EQ(shown, 1);
}

// The management file declares the work types; the drawing in SUBB is of a drawing type added
// for its work type.
void fillDrawings300(RoadTest& road)
{
    fillIndex300(road);
    IPelna* management = road.first(DRAWING_XML);
    const std::vector<IPelna*> drawings = road.all(DRAWING_FILE);
    ASSERT_NE(management, nullptr);
    ASSERT_EQ(drawings.size(), 2u);
    road.edit(management, "対象工種-数値", "001");
    fillDrawing300Of(road, drawings[0], "1");
    fillDrawing300Of(road, drawings[1], "2");
    addDrawingType(drawings[1], "配筋詳細図", "HK", "鉄筋の配置");
    // A drawing of a type other than the plans states its reference point in full.
    road.edit(drawings[1], "基準点情報緯度", "0352250");
    road.edit(drawings[1], "基準点情報経度", "1394516");
    EXPECT_EQ(recordOf(drawings[1]).getData("図面種類"), "HK");
}

// The row of an index and a drawing edition with one drawing: its two raster files are delivered
// beside it under its delivery name with their numbers in the place of its revision mark.
Road drawingRoad(std::string name, const char* indexTag, const char* drawingTag, void (*fillIndexRecord)(RoadTest&),
                 void (*fillDrawingRecord)(RoadTest&), const std::string& indexDtd, const std::string& drawingDtd)
{
    return {std::move(name),
            {{0, "DEFAULT"}, {INDEX_FOLDER, indexTag}, {DRAWING_FOLDER, drawingTag}},
            {INDEX_FOLDER, DRAWING_FOLDER},
            {{DRAWING_FOLDER, writeDrawing}},
            [fillIndexRecord, fillDrawingRecord](RoadTest& road) {
                fillIndexRecord(road);
                fillDrawingRecord(road);
            },
            {"DISK01/INDEX_D.XML", "DISK01/" + indexDtd + ".DTD", "DISK01/" + indexDtd + ".XSL",
             "DISK01/DRAWING/DRAWING.XML", "DISK01/DRAWING/" + drawingDtd + ".DTD",
             "DISK01/DRAWING/" + drawingDtd + ".XSL", "DISK01/DRAWING/D0PL001Z.P21", "DISK01/DRAWING/D0PL0011.TIF",
             "DISK01/DRAWING/D0PL0012.JPG", "DISK01/PelnaLog.CSV"},
            "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\nD0PL001Z.P21,平面図.P21,DRAWING,1\r\n",
            {"工種", "ライフサイクル", "整理番号", "図面種類", "改訂履歴"}};
}

// From 3.00 the drawings go into two sub-folders the user makes first, each with its rasters.
Road drawingRoad300()
{
    Road road = drawingRoad("DRAWING_300", "DEF_2008_5", "DEF_2008_5", fillIndex300, fillDrawing200, "INDE_D03",
                            "DRAW03");
    road.prepare = [](RoadTest& walker) {
        addSubFolder(walker, "SUBA", "一般図");
        addSubFolder(walker, "SUBB", "詳細図");
    };
    road.files = {{DRAWING_FOLDER, writeDrawing, "SUBA"},
                  {DRAWING_FOLDER, [](const fs::path& folder) { return writeDrawingNamed(folder / "詳細", "配筋図.P21"); },
                   "SUBB"}};
    road.fill = fillDrawings300;
    // DRAWING.XML carries an added type's abbreviation and summary only, an added work type's
    // number and summary only: read back, the abbreviation and the number stand for their names.
    road.notDelivered.insert({"追加図面種類-名称", "追加対象工種-名称"});
    // Each drawing's rasters, named in DRAWING.XML from what the drawing refers to.
    road.madeByTheImage = {"ラスタファイル数", "ラスタファイル名"};
    road.imageFiles = {"DISK01/INDEX_D.XML", "DISK01/INDE_D03.DTD", "DISK01/INDE_D03.XSL",
                       "DISK01/DRAWING/DRAWING.XML", "DISK01/DRAWING/DRAW03.DTD", "DISK01/DRAWING/DRAW03.XSL",
                       "DISK01/DRAWING/SUBA/D0PL001Z.P21", "DISK01/DRAWING/SUBA/D0PL0011.TIF",
                       "DISK01/DRAWING/SUBA/D0PL0012.JPG", "DISK01/DRAWING/SUBB/D0HK002Z.P21",
                       "DISK01/DRAWING/SUBB/D0HK0021.TIF", "DISK01/DRAWING/SUBB/D0HK0022.JPG", "DISK01/PelnaLog.CSV"};
    road.log = "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\n"
               "D0PL001Z.P21,平面図.P21,DRAWING/SUBA,1\r\nD0HK002Z.P21,配筋図.P21,DRAWING/SUBB,1\r\n";
    return road;
}

constexpr unsigned PIC_FOLDER = 4003;
constexpr unsigned PHOTO_FILE = 4004;
constexpr unsigned DRA_FOLDER = 4005;
constexpr unsigned PHOTO_DRAWING = 4006;
constexpr unsigned PHOTO_XML = 4001;

// A small JPEG photo, as a camera writes one.

// A sketch beside the photos that shows where one was taken.
fs::path writeSketch(const fs::path& folder)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const fs::path sketch = folder / "撮影位置図.jpg";
    fs::create_directories(folder);
    EXPECT_TRUE(picture.save(QString::fromStdString(sketch.string()), "JPG"));
    return sketch;
}

// The file related to its owner as the user relates them: the relate dialog then renews the
// delivery names of the file and of those of its type after it.
void relateTo(IPelna* owner, IPelna* file)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, 32772, 1});
    bag->setTarget(new unsigned(owner->getID()));
    bag->setParameter("ObjectID", new unsigned(file->getID()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(32772, bag));
    brisco::PelnaIDFilter sameType(file->getType().pelnaID, true);
    brisco::NodeIterator walk(file->getTreeMainRef(), false, &sameType);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        auto* update = new veltro::CommandParameter({PRODUCT, 32822, 0});
        update->setTarget(new unsigned(node->getReference()->getID()));
        ASSERT_TRUE(veltro::processCommandWithParameter(32822, update));
    }
    apptest::settle();
}

// The required elements of PHOTO.XML: the works' name, and of the photo its serial number,
// class, title and day; the sketch is related to the photo as its reference drawing.
void fillPhoto(RoadTest& road, bool namedByUser)
{
    IPelna* management = road.first(PHOTO_XML);
    IPelna* photo = road.first(PHOTO_FILE);
    IPelna* sketch = road.first(PHOTO_DRAWING);
    ASSERT_NE(management, nullptr);
    ASSERT_NE(photo, nullptr);
    ASSERT_NE(sketch, nullptr);
    road.edit(management, "工事件名", "国道改良工事");
    // 1.00 leaves the delivery names to the user, in capitals and at most 8.3
    if (namedByUser) {
        road.edit(photo, "写真ファイル名", "P0000001.JPG");
        road.edit(sketch, "参考図", "D0000001.JPG");
    }
    const std::pair<const char*, const char*> values[] = {
        {"シリアル番号", "1"}, {"写真-大分類", "工事"}, {"写真タイトル", "床掘り状況"}, {"撮影年月日", "2004-06-01"},
    };
    for (const auto& [element, value] : values)
        road.edit(photo, element, value);
    relateTo(photo, sketch);
}

// The row of an index and a photo edition with one photo and the sketch related to it.
Road photoRoad(std::string name, const char* indexTag, const char* photoTag, const std::string& indexDtd,
               const std::string& photoDtd, bool namedByUser)
{
    const std::string photoName = "P0000001.JPG";
    const std::string sketchName = "D0000001.JPG";
    return {std::move(name),
            {{0, "DEFAULT"}, {INDEX_FOLDER, indexTag}, {PHOTO_FOLDER_ID, photoTag}},
            {INDEX_FOLDER, PHOTO_FOLDER_ID},
            {{PIC_FOLDER, writePhoto}, {DRA_FOLDER, writeSketch}},
            [namedByUser](RoadTest& road) {
                fillIndex100(road);
                fillPhoto(road, namedByUser);
            },
            {"DISK01/INDEX_D.XML", "DISK01/" + indexDtd + ".DTD", "DISK01/" + indexDtd + ".XSL",
             "DISK01/PHOTO/PHOTO.XML", "DISK01/PHOTO/" + photoDtd + ".DTD", "DISK01/PHOTO/" + photoDtd + ".XSL",
             "DISK01/PHOTO/PIC/" + photoName, "DISK01/PHOTO/DRA/" + sketchName, "DISK01/PelnaLog.CSV"},
            "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\n" + photoName + ",現場写真.jpg,PHOTO/PIC,1\r\n" +
                sketchName + ",撮影位置図.jpg,PHOTO/DRA,1\r\n",
            // the path a drawing was registered from
            {"参考図filepath"}};
}

// From 3.00 the management record holds no works' name, and a works photo names its category.
void fillPhoto300(RoadTest& road)
{
    fillIndex300(road);
    IPelna* photo = road.first(PHOTO_FILE);
    IPelna* sketch = road.first(PHOTO_DRAWING);
    ASSERT_NE(photo, nullptr);
    ASSERT_NE(sketch, nullptr);
    const std::pair<const char*, const char*> values[] = {
        {"シリアル番号", "1"}, {"写真-大分類", "工事"}, {"写真区分", "着手前及び完成写真"},
        {"写真タイトル", "着手前全景"}, {"撮影年月日", "2008-05-01"},
    };
    for (const auto& [element, value] : values)
        road.edit(photo, element, value);
    relateTo(photo, sketch);
}

Road photoRoad300(std::string name, const char* photoTag, const std::string& photoDtd)
{
    Road road = photoRoad(std::move(name), "DEF_2008_5", photoTag, "INDE_D03", photoDtd, false);
    road.fill = fillPhoto300;
    return road;
}

// The row of the survey guideline 2.00 (HNB) with its cadastral kind: a location record, a
// survey-info record whose subdivision gives it its WORK and DATA folders, and a result record
// with one file in each.
constexpr unsigned SURVEY_FOLDER_ID = 6000;
constexpr unsigned CADASTRE_FOLDER = 6500;
constexpr unsigned CADASTRE_WORK_RECORD = 6507;
constexpr unsigned CADASTRE_DATA_FOLDER = 6542;
constexpr unsigned CADASTRE_DATA_RECORD = 6543;

IPelna* registerRecord(IPelna* folder, const std::string& name)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, 24707, 1});
    bag->setTarget(new unsigned(folder->getID()));
    if (!name.empty())
        bag->setParameter("Rename", new std::string(name), nullptr);
    if (!veltro::processCommandWithParameter(24707, bag))
        return nullptr;
    apptest::settle();
    TreeNode* last = nullptr;
    for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
        if (child->getReference() && child->getReference()->hasRole(brisco::ROLE_VIRTUALFILE))
            last = child;
    return last ? last->getReference() : nullptr;
}

// The name and bounds of a survey area's location record.
void fillArea(RoadTest& road, IPelna* area)
{
    const std::pair<const char*, const char*> bounds[] = {
        {"測量区域名", "本町地区"}, {"西側境界座標経度", "1393000"}, {"東側境界座標経度", "1394500"},
        {"北側境界座標緯度", "0354500"}, {"南側境界座標緯度", "0353000"}};
    for (const auto& [element, value] : bounds)
        road.edit(area, element, value);
}

// The index record, the survey's standard and its one location record, as the survey rows fill them.
void fillSurveyBase(RoadTest& road, const char* standard)
{
    // A project made without an index file has none to fill; the rows' images name INDEX_D.XML.
    if (road.first(INDEX_FOLDER))
        fillIndex100(road);
    IPelna* survey = road.first(6001);
    ASSERT_NE(survey, nullptr);
    road.edit(survey, "適用要領基準", standard);
    IPelna* area = road.first(6003);
    ASSERT_NE(area, nullptr);
    fillArea(road, area);
}

Road cadastreRoad()
{
    return {"SURVEY_TISEKI_HNB200",
            {{0, "DEFAULT"}, {INDEX_FOLDER, "DEF_2004_6"}, {SURVEY_FOLDER_ID, "DEF_2005_4"}, {CADASTRE_FOLDER, "DEF_2005_4"}},
            {INDEX_FOLDER, SURVEY_FOLDER_ID, CADASTRE_FOLDER},
            {{CADASTRE_WORK_RECORD, [](const fs::path& folder) { return writeDeliverablePdf(folder / "調査図素図.pdf"); }},
             {CADASTRE_DATA_RECORD, [](const fs::path& folder) { return writeDeliverablePdf(folder / "地籍図.pdf"); }}},
            [](RoadTest& road) {
                ASSERT_NO_FATAL_FAILURE(fillSurveyBase(road, "土木200504-01"));
                IPelna* area = road.first(6003);
                ASSERT_NE(area, nullptr);
                IPelna* info = road.first(6505);
                ASSERT_NE(info, nullptr);
                road.edit(info, "測量区域No", recordOf(area).getData("測量区域番号"));
                road.edit(info, "等級", "11");
                IPelna* record = road.first(CADASTRE_WORK_RECORD);
                ASSERT_NE(record, nullptr);
                road.edit(record, "地籍調査成果名称", "調査図素図");
                IPelna* map = road.first(CADASTRE_DATA_RECORD);
                ASSERT_NE(map, nullptr);
                road.edit(map, "地籍調査成果名称", "地籍図");
            },
            {"DISK01/INDEX_D.XML", "DISK01/INDE_D02.DTD", "DISK01/INDE_D02.XSL", "DISK01/SURVEY/SURVEY.XML",
             "DISK01/SURVEY/SURV04.DTD", "DISK01/SURVEY/SURV04.XSL", "DISK01/SURVEY/TISEKI/TISEKI.XML",
             "DISK01/SURVEY/TISEKI/TISEKI01.DTD", "DISK01/SURVEY/TISEKI/TISEKI01.XSL",
             "DISK01/SURVEY/TISEKI/WORK/ITPITU_A/ITAZU01.PDF", "DISK01/SURVEY/TISEKI/DATA/ITPITU_A/ITACZ01.PDF",
             "DISK01/PelnaLog.CSV"},
            "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\nITAZU01.PDF,調査図素図.pdf,SURVEY/TISEKI/WORK/ITPITU_A,1\r\n"
            "ITACZ01.PDF,地籍図.pdf,SURVEY/TISEKI/DATA/ITPITU_A,1\r\n",
            {},
            [](RoadTest& road) {
                IPelna* area = registerRecord(road.first(SURVEY_FOLDER_ID), "本町地区");
                ASSERT_NE(area, nullptr);
                IPelna* info = registerRecord(road.first(CADASTRE_FOLDER), "一筆地調査A");
                ASSERT_NE(info, nullptr);
                IPelna* folder = road.first(6506);
                ASSERT_NE(folder, nullptr) << "the subdivision's WORK folder";
                ASSERT_NE(registerRecord(folder, "調査図素図"), nullptr);
                IPelna* data = road.first(CADASTRE_DATA_FOLDER);
                ASSERT_NE(data, nullptr) << "the subdivision's DATA folder";
                ASSERT_NE(registerRecord(data, "地籍図"), nullptr);
            }};
}

// The rows of the topographic kind over the survey guideline of its version: a location record,
// a subdivision folder whose subdivision makes its class folder inside WORK, a record there and
// one in DATA with one file each.
constexpr unsigned TOPO_FOLDER = 6034;
constexpr unsigned TOPO_SUBDIVISION = 6037;
constexpr unsigned TOPO_CLASS_FOLDER = 6039;
constexpr unsigned TOPO_WORK_RECORD = 6040;
constexpr unsigned TOPO_DATA_FOLDER = 6060;
constexpr unsigned TOPO_DATA_RECORD = 6061;

Road topoRoad(std::string name, const char* tag, const char* indexTag, const std::string& indexDtd,
              const std::string& surveyDtd, const std::string& kindDtd, bool grade)
{
    const std::string survey = "DISK01/SURVEY/";
    const std::string kind = survey + "CHIKEI/";
    return {std::move(name),
            {{0, "DEFAULT"}, {INDEX_FOLDER, indexTag}, {SURVEY_FOLDER_ID, tag}, {TOPO_FOLDER, tag}},
            {INDEX_FOLDER, SURVEY_FOLDER_ID, TOPO_FOLDER},
            {{TOPO_WORK_RECORD, [](const fs::path& folder) { return writeDeliverablePdf(folder / "現地測量記録.pdf"); }},
             {TOPO_DATA_RECORD, [](const fs::path& folder) { return writeDeliverablePdf(folder / "数値地形図.pdf"); }}},
            [grade](RoadTest& road) {
                fillIndex100(road);
                IPelna* area = road.first(6003);
                ASSERT_NE(area, nullptr);
                fillArea(road, area);
                IPelna* subdivision = road.first(TOPO_SUBDIVISION);
                ASSERT_NE(subdivision, nullptr);
                road.edit(subdivision, "測量区域No", recordOf(area).getData("測量区域番号"));
                // The first edition's survey-info record has no grade.
                if (grade)
                    road.edit(subdivision, "等級", "1級");
                IPelna* record = road.first(TOPO_WORK_RECORD);
                ASSERT_NE(record, nullptr);
                road.edit(record, "測量成果名称", "現地測量記録");
                IPelna* map = road.first(TOPO_DATA_RECORD);
                ASSERT_NE(map, nullptr);
                road.edit(map, "測量成果名称", "数値地形図データ");
            },
            {"DISK01/INDEX_D.XML", "DISK01/" + indexDtd + ".DTD", "DISK01/" + indexDtd + ".XSL", survey + "SURVEY.XML",
             survey + surveyDtd + ".DTD", survey + surveyDtd + ".XSL", kind + "CHIKEI.XML", kind + kindDtd + ".DTD",
             kind + kindDtd + ".XSL", kind + "WORK/GENCHI_A/GNAREC01.PDF", kind + "DATA/DMADAT01.PDF",
             "DISK01/PelnaLog.CSV"},
            "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\nGNAREC01.PDF,現地測量記録.pdf,SURVEY/CHIKEI/WORK/GENCHI_A,1\r\n"
            "DMADAT01.PDF,数値地形図.pdf,SURVEY/CHIKEI/DATA,1\r\n",
            {},
            [](RoadTest& road) {
                ASSERT_NE(registerRecord(road.first(SURVEY_FOLDER_ID), "本町地区"), nullptr);
                ASSERT_NE(registerRecord(road.first(TOPO_FOLDER), "GENCHI_A"), nullptr);
                IPelna* folder = road.first(TOPO_CLASS_FOLDER);
                ASSERT_NE(folder, nullptr) << "the subdivision's class folder inside WORK";
                ASSERT_NE(registerRecord(folder, "現地測量記録"), nullptr);
                IPelna* map = registerRecord(road.first(TOPO_DATA_FOLDER), "数値地形図データ");
                ASSERT_NE(map, nullptr);
                // The subdivision is chosen before the file comes, which takes its letter.
                road.edit(map, "測量細区分情報", road.first(TOPO_SUBDIVISION)->getName());
            }};
}

// The rows of the levelling kind beside the survey guideline of each edition: a location record,
// a subdivision record whose WORK and DATA folders take a result entry with one file each.
constexpr unsigned LEVEL_FOLDER = 6019;
constexpr unsigned LEVEL_WORK_SUBFOLDER = 6024;
constexpr unsigned LEVEL_WORK_ENTRY = 6025;
constexpr unsigned LEVEL_DATA_SUBFOLDER = 6028;
constexpr unsigned LEVEL_DATA_ENTRY = 6029;

Road levelRoad(std::string name, const char* indexTag, const char* tag, const char* standard,
               const std::string& indexDtd, const std::string& surveyDtd, const std::string& levelDtd, bool graded)
{
    return {std::move(name),
            {{0, "DEFAULT"}, {INDEX_FOLDER, indexTag}, {SURVEY_FOLDER_ID, tag}, {LEVEL_FOLDER, tag}},
            {INDEX_FOLDER, SURVEY_FOLDER_ID, LEVEL_FOLDER},
            {{LEVEL_WORK_ENTRY, [](const fs::path& folder) { return writeDeliverablePdf(folder / "観測手簿.pdf"); }},
             {LEVEL_DATA_ENTRY, [](const fs::path& folder) { return writeDeliverablePdf(folder / "成果表.pdf"); }}},
            [graded, standard](RoadTest& road) {
                ASSERT_NO_FATAL_FAILURE(fillSurveyBase(road, standard));
                IPelna* area = road.first(6003);
                IPelna* subdivision = road.first(6022);
                ASSERT_NE(subdivision, nullptr);
                road.edit(subdivision, "測量区域No", recordOf(area).getData("測量区域番号"));
                // from 1.10 on the subdivision names its grade
                if (graded)
                    road.edit(subdivision, "等級", "11");
            },
            {"DISK01/INDEX_D.XML", "DISK01/" + indexDtd + ".DTD", "DISK01/" + indexDtd + ".XSL", "DISK01/SURVEY/SURVEY.XML",
             "DISK01/SURVEY/" + surveyDtd + ".DTD", "DISK01/SURVEY/" + surveyDtd + ".XSL", "DISK01/SURVEY/SUIJUN/SUIJUN.XML",
             "DISK01/SURVEY/SUIJUN/" + levelDtd + ".DTD", "DISK01/SURVEY/SUIJUN/" + levelDtd + ".XSL",
             "DISK01/SURVEY/SUIJUN/WORK/SUIJUN_A/SKAKB001.PDF", "DISK01/SURVEY/SUIJUN/DATA/SUIJUN_A/SDASH001.PDF",
             "DISK01/PelnaLog.CSV"},
            "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\nSKAKB001.PDF,観測手簿.pdf,SURVEY/SUIJUN/WORK/SUIJUN_A,1\r\n"
            "SDASH001.PDF,成果表.pdf,SURVEY/SUIJUN/DATA/SUIJUN_A,1\r\n",
            {},
            [](RoadTest& road) {
                ASSERT_NE(registerRecord(road.first(SURVEY_FOLDER_ID), "本町地区"), nullptr);
                ASSERT_NE(registerRecord(road.first(LEVEL_FOLDER), ""), nullptr);
                IPelna* folder = road.first(LEVEL_WORK_SUBFOLDER);
                ASSERT_NE(folder, nullptr) << "the subdivision's WORK folder";
                IPelna* entry = registerRecord(folder, "");
                ASSERT_NE(entry, nullptr);
                road.edit(entry, "測量成果名称", "観測手簿");
                IPelna* data = road.first(LEVEL_DATA_SUBFOLDER);
                ASSERT_NE(data, nullptr) << "the subdivision's DATA folder";
                IPelna* result = registerRecord(data, "");
                ASSERT_NE(result, nullptr);
                road.edit(result, "測量成果名称", "成果表");
            }};
}

// The rows of the survey kinds over their SURVEY edition: a location record, a subdivision entry
// whose subdivision gives it its WORK and DATA sub-folders, a result entry of the WORK sub-folder
// with two files and one of the DATA sub-folder with one.
struct SurveyKind {
    unsigned folder;
    unsigned entry;
    unsigned workSub;
    unsigned workResult;
    unsigned dataSub;
    unsigned dataResult;
    std::string folderName;
    // The entry's name, its subdivision; the sub-folders it gives; the stems of its result files.
    std::string subdivision;
    std::string subFolder;
    std::string workStem;
    std::string dataStem;
};

constexpr unsigned KITEN_FOLDER_ID = 6004;
constexpr unsigned KITEN_WORK_RESULT = 6010;

// The control-point kind (KITEN) and the river kind (KASEN 1.00, subdivision class 水準基標測量).
const SurveyKind KITEN_KIND = {KITEN_FOLDER_ID, 6007, 6009, KITEN_WORK_RESULT, 6013, 6014, "KITEN",
                               "基準点測量細区分A", "KITEN_A", "W1A", "D1A"};
const SurveyKind KASEN_KIND = {6073, 6123, 6124, 6125, 6139, 6140, "KASEN", "水準基標測量A", "SUIHYO_A", "WAA", "DAA"};

void fillSurveyKind(RoadTest& road, const SurveyKind& kind, const char* surveyStandard, bool graded)
{
    ASSERT_NO_FATAL_FAILURE(fillSurveyBase(road, surveyStandard));
    IPelna* area = road.first(6003);
    ASSERT_NE(area, nullptr);
    IPelna* entry = road.first(kind.entry);
    ASSERT_NE(entry, nullptr);
    road.edit(entry, "測量区域No", recordOf(area).getData("測量区域番号"));
    // The grade is kept from 1.10 on.
    if (graded)
        road.edit(entry, "等級", "11");
    IPelna* result = road.first(kind.workResult);
    ASSERT_NE(result, nullptr);
    road.edit(result, "測量成果名称", "観測手簿");
    IPelna* table = road.first(kind.dataResult);
    ASSERT_NE(table, nullptr);
    road.edit(table, "測量成果名称", "成果表");
}

Road surveyKindRoad(std::string name, const SurveyKind& kind, const char* indexTag, const char* surveyTag,
                    const char* surveyStandard, const std::string& indexDtd, const std::string& surveyDtd,
                    const std::string& kindDtd, bool graded)
{
    const std::string folder = "SURVEY/" + kind.folderName + "/";
    const std::string stem = "DISK01/" + folder;
    const std::string work = kind.workStem, data = kind.dataStem, sub = kind.subFolder;
    return {std::move(name),
            {{0, "DEFAULT"}, {INDEX_FOLDER, indexTag}, {SURVEY_FOLDER_ID, surveyTag}, {kind.folder, surveyTag}},
            {INDEX_FOLDER, SURVEY_FOLDER_ID, kind.folder},
            {{kind.workResult, [](const fs::path& folder) { return writeDeliverablePdf(folder / "観測手簿1.pdf"); }},
             {kind.workResult, [](const fs::path& folder) { return writeDeliverablePdf(folder / "観測手簿2.pdf"); }},
             {kind.dataResult, [](const fs::path& folder) { return writeDeliverablePdf(folder / "成果表.pdf"); }}},
            [kind, surveyStandard, graded](RoadTest& road) { fillSurveyKind(road, kind, surveyStandard, graded); },
            {"DISK01/INDEX_D.XML", "DISK01/" + indexDtd + ".DTD", "DISK01/" + indexDtd + ".XSL",
             "DISK01/SURVEY/SURVEY.XML", "DISK01/SURVEY/" + surveyDtd + ".DTD", "DISK01/SURVEY/" + surveyDtd + ".XSL",
             stem + kind.folderName + ".XML", stem + kindDtd + ".DTD", stem + kindDtd + ".XSL",
             stem + "WORK/" + sub + "/" + work + "001.PDF", stem + "WORK/" + sub + "/" + work + "002.PDF",
             stem + "DATA/" + sub + "/" + data + "001.PDF", "DISK01/PelnaLog.CSV"},
            "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\n" + work + "001.PDF,観測手簿1.pdf," + folder + "WORK/" +
                sub + ",1\r\n" + work + "002.PDF,観測手簿2.pdf," + folder + "WORK/" + sub + ",1\r\n" + data +
                "001.PDF,成果表.pdf," + folder + "DATA/" + sub + ",1\r\n",
            {},
            [kind](RoadTest& road) {
                ASSERT_NE(registerRecord(road.first(SURVEY_FOLDER_ID), "本町地区"), nullptr);
                // The entry named as its subdivision, which gives the result files their code letter.
                ASSERT_NE(registerRecord(road.first(kind.folder), kind.subdivision), nullptr);
                IPelna* folder = road.first(kind.workSub);
                ASSERT_NE(folder, nullptr) << "the subdivision's WORK folder";
                ASSERT_NE(registerRecord(folder, "観測手簿"), nullptr);
                IPelna* data = road.first(kind.dataSub);
                ASSERT_NE(data, nullptr) << "the subdivision's DATA folder";
                ASSERT_NE(registerRecord(data, "成果表"), nullptr);
            }};
}

Road kitenRoad(std::string name, const char* indexTag, const char* surveyTag, const char* surveyStandard,
               const std::string& indexDtd, const std::string& surveyDtd, const std::string& kitenDtd, bool graded)
{
    return surveyKindRoad(std::move(name), KITEN_KIND, indexTag, surveyTag, surveyStandard, indexDtd, surveyDtd,
                          kitenDtd, graded);
}

// The rows of the boring-log guidelines: a boring exchange data file in DATA, its log PDF in LOG
// and its SXF log drawing in DRA, both related to the boring.
constexpr unsigned BORING_FOLDER_ID = 5000;
constexpr unsigned BORING_DATA = 5003;
constexpr unsigned BORING_BED = 5005;
constexpr unsigned BORING_LOG_FOLDER = 5006;
constexpr unsigned BORING_LOG = 5007;
constexpr unsigned BORING_DRA_FOLDER = 5008;
constexpr unsigned BORING_DRA = 5009;


fs::path writeBed(const fs::path& folder)
{
    return writeBedFrom(folder, "V200/BED200.XML");
}

// The boring's values; the log and the drawing related in the given order unless they stay
// unrelated.
void fillBoringWith(RoadTest& road, const std::vector<std::pair<const char*, const char*>>& values,
                    bool drawingFirst, bool related = true)
{
    IPelna* bed = road.first(BORING_BED);
    IPelna* log = road.first(BORING_LOG);
    IPelna* drawing = road.first(BORING_DRA);
    ASSERT_NE(bed, nullptr);
    ASSERT_NE(log, nullptr);
    ASSERT_NE(drawing, nullptr);
    for (const auto& [element, value] : values)
        road.edit(bed, element, value);
    if (!related)
        return;
    relateTo(bed, drawingFirst ? drawing : log);
    relateTo(bed, drawingFirst ? log : drawing);
}

void fillBoring(RoadTest& road)
{
    fillBoringWith(road, {{"ボーリング名", "BH-1"}, {"ボーリング連番", "1"}, {"経度", "139.7454"}, {"緯度", "35.6586"}},
                   false);
}

// The index edition a boring row delivers beside its boring logs.
struct IndexEdition {
    const char* tag;
    std::string dtd;
    void (*fill)(RoadTest&);
};

const IndexEdition INDEX_100_EDITION = {GUIDELINE_100, "INDE_D01", fillIndex100};
const IndexEdition INDEX_200_EDITION = {"DEF_2004_6", "INDE_D02", fillIndex100};
const IndexEdition INDEX_300_EDITION = {"DEF_2008_5", "INDE_D03", fillIndex300};

// The row on the index edition: its choice, its files in the image and its values filled first.
Road onIndex(Road road, const IndexEdition& index)
{
    road.selection.insert(road.selection.begin() + 1, {INDEX_FOLDER, index.tag});
    road.specIds.insert(road.specIds.begin(), INDEX_FOLDER);
    road.imageFiles.insert({"DISK01/INDEX_D.XML", "DISK01/" + index.dtd + ".DTD", "DISK01/" + index.dtd + ".XSL"});
    road.fill = [fillIndex = index.fill, fillGuidelines = road.fill](RoadTest& walker) {
        ASSERT_NO_FATAL_FAILURE(fillIndex(walker));
        fillGuidelines(walker);
    };
    return road;
}

// The boring logs' files, without the index.
Road boringRoad(std::string name, const char* boringTag, const std::string& boringDtd)
{
    return {std::move(name),
            {{0, "DEFAULT"}, {BORING_FOLDER_ID, boringTag}},
            {BORING_FOLDER_ID},
            {{BORING_DATA, writeBed},
             {BORING_LOG_FOLDER, [](const fs::path& folder) { return writeDeliverablePdf(folder / "柱状図.pdf"); }},
             {BORING_DRA_FOLDER, [](const fs::path& folder) { return writeDrawingNamed(folder, "簡略柱状図.P21", "site.tif"); }}},
            fillBoring,
            {"DISK01/BORING/BORING.XML",
             "DISK01/BORING/" + boringDtd + ".DTD", "DISK01/BORING/" + boringDtd + ".XSL",
             "DISK01/BORING/DATA/BED0001.XML", "DISK01/BORING/LOG/BRG0001.PDF", "DISK01/BORING/DRA/BRG0001.P21",
             "DISK01/BORING/DRA/BRG0001.TIF", "DISK01/PelnaLog.CSV"},
            "",
            // the paths the files were registered from
            {"DATAfilepath", "LOGfilepath", "DRAfilepath"}};
}

// The boring logs 1.00 and 1.20 deliver the DTD of their BED files beside them in every image.
Road earlyBoringRoad(std::string name, const char* boringTag, const std::string& boringDtd)
{
    Road road = boringRoad(std::move(name), boringTag, boringDtd);
    road.imageFiles.insert("DISK01/BORING/DATA/BED0200.DTD");
    return road;
}

// From 1.30 on the boring logs come with the folders of the core photos, soil tests and other
// files (PIC, TEST and OTHRS below BORING) of their generation, whose editions the check asks for
// also of a medium read back: each folder delivers a file. The soil test holds a data sheet in the
// folder that the boring's registration made.
constexpr unsigned COREPIC_FOLDER = 5010;
constexpr unsigned CORE_PHOTO = 5011;
constexpr unsigned SOILTEST_FOLDER = 5012;
constexpr unsigned DATASHEET_FOLDER = 5018;
constexpr unsigned DATA_SHEET = 5019;
constexpr unsigned EXCHANGE_HOLDER = 5029;
constexpr unsigned OTHRS_FOLDER = 5022;
constexpr unsigned OTHER_FILE = 5025;

void editAll(RoadTest& road, IPelna* object, std::initializer_list<std::pair<const char*, const char*>> values)
{
    for (const auto& [element, value] : values)
        road.edit(object, element, value);
}

// The core photo, the data-sheet folder with its sheets and the other file of a filled boring.
// From BORING 1.50 on the folder takes its place part by part from the BED file, a sheet names
// the sample of the result list, and the other file has no software version or maker.
void fillGeotechnicalFolders(RoadTest& road, bool later)
{
    IPelna* bed = road.first(BORING_BED);
    const std::vector<IPelna*> photos = road.all(CORE_PHOTO);
    IPelna* folder = road.first(DATASHEET_FOLDER);
    const std::vector<IPelna*> sheets = road.all(DATA_SHEET);
    const std::vector<IPelna*> others = road.all(OTHER_FILE);
    ASSERT_FALSE(photos.empty());
    ASSERT_NE(folder, nullptr);
    ASSERT_FALSE(sheets.empty());
    ASSERT_FALSE(others.empty());
    for (IPelna* photo : photos) {
        // The photo takes the boring's name and serial from its relation.
        relateTo(bed, photo);
        road.edit(photo, "コア上端深度", "0.00");
        road.edit(photo, "コア下端深度", "5.00");
    }
    // The folder took the boring's place in degrees; its minutes and seconds are the user's.
    if (!later)
        editAll(road, folder, {{"経度_分", "0"}, {"経度_秒", "0.0"}, {"緯度_分", "0"}, {"緯度_秒", "0.0"}, {"測地系", "1"}});
    for (IPelna* sheet : sheets) {
        if (!later) {
            editAll(road, sheet,
                    {{"電子データシート作成ソフトウェア名", "データシートソフト"}, {"試験コード", "A1202"},
                     {"試験名称", "土粒子の密度試験"}, {"試験開始年月日", "2004-07-01"}, {"試験終了年月日", "2004-07-02"},
                     {"試験者", "土質 太郎"}});
            continue;
        }
        // The test of the exchange file on the first sheet's place-holder, which the check
        // compares the sheet with.
        editAll(road, sheet,
                {{"電子データシート作成ソフトウェア名", "データシートソフト"}, {"試験コード", "A1205"},
                 {"試験名称", "土の液性限界・塑性限界試験"}, {"試験開始年月日", "2004-06-01"},
                 {"試験終了年月日", "2004-06-02"}, {"試験者", "試験太郎"}, {"試料番号", "T-1"}, {"試料採取情報", "0"},
                 {"試験上端深度", "1.00"}, {"試験下端深度", "1.80"}});
    }
    for (IPelna* other : others) {
        editAll(road, other, {{"電子データ用ソフトウェア名", "解析ソフト"}, {"電子データファイル内容", "液状化解析結果"}});
        if (!later)
            editAll(road, other, {{"電子データ用ソフトウェアバージョン情報", "1.0"}, {"電子データ用ソフトウェアメーカ名", "解析工房"}});
    }
}

void fillGeotechnical(RoadTest& road)
{
    // The place comes from the BED file, which the check compares BORING.XML with.
    ASSERT_NO_FATAL_FAILURE(fillBoringWith(road, {{"ボーリング名", "BH-1"}, {"ボーリング連番", "1"}}, false));
    fillGeotechnicalFolders(road, false);
}

// The folders of a boring log's generation at the edition `tag` names, each with its first file:
// a core photo, a data sheet in the boring's data-sheet folder and another file.
void addGeotechnicalFolders(Road& road, const char* tag)
{
    for (unsigned folder : {COREPIC_FOLDER, SOILTEST_FOLDER, OTHRS_FOLDER})
        road.selection.push_back({folder, tag});
    road.specIds.insert(road.specIds.end(), {COREPIC_FOLDER, SOILTEST_FOLDER, OTHRS_FOLDER});
    road.files.push_back({COREPIC_FOLDER, [](const fs::path& folder) { return writePhoto(folder / "core"); }});
    road.files.push_back(
        {DATASHEET_FOLDER, [](const fs::path& folder) { return writeDeliverablePdf(folder / "土粒子の密度試験.pdf"); }});
    road.files.push_back(
        {OTHRS_FOLDER, [](const fs::path& folder) { return writeDeliverablePdf(folder / "kaiseki.pdf"); }});
}

// What a row adds of its folder: a second core photo, data sheet or other file.
enum class SecondFile { none, photo, sheet, other };

void addSecondFile(Road& road, SecondFile second)
{
    if (second == SecondFile::photo) {
        // under a name of its own: the tree shows each photo by the name it was registered from
        road.files.push_back({COREPIC_FOLDER, [](const fs::path& folder) {
                                  const fs::path photo = writePhoto(folder / "core2");
                                  const fs::path named = photo.parent_path() / "コア写真2.jpg";
                                  fs::rename(photo, named);
                                  return named;
                              }});
        road.imageFiles.insert("DISK01/BORING/PIC/C0001002.JPG");
    } else if (second == SecondFile::sheet) {
        // delivered under the next number of the boring's sheets (numbered from 1 up to BORING 1.40)
        road.files.push_back(
            {DATASHEET_FOLDER, [](const fs::path& folder) { return writeDeliverablePdf(folder / "含水比試験.pdf"); }});
        road.imageFiles.insert("DISK01/BORING/TEST/BRG0001/TS000002.PDF");
    } else if (second == SecondFile::other) {
        road.files.push_back(
            {OTHRS_FOLDER, [](const fs::path& folder) { return writeDeliverablePdf(folder / "ekijoka.pdf"); }});
        road.imageFiles.insert("DISK01/BORING/OTHRS/EKIJOKA.PDF");
    }
}

// A soil-test result list as guideline 1.00 delivers it: the list of 2.10 under the version and
// DTD name of 1.00.
std::string soilTestList100()
{
    std::string list = readFile(fs::path(PELNA_SOURCE_DIR) / "rules/borecheck/tests/data/ST/V210/STLIST210.XML");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"ST0210.DTD", "ST0100.DTD"},
                                   {"DTD_version=\"2.10\"", "DTD_version=\"1.00\""}}) {
        const std::size_t at = list.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            list.replace(at, from.size(), to);
    }
    return list;
}

Road geotechnicalRoad(std::string name, SecondFile second = SecondFile::none, const IndexEdition& index = INDEX_100_EDITION)
{
    Road road = boringRoad(std::move(name), "DEF_2004_6", "BRG0130");
    addGeotechnicalFolders(road, "DEF_2004_6");
    addSecondFile(road, second);
    // a result list of guideline 1.00, whose DTD is not published
    road.files.push_back({SOILTEST_FOLDER, [](const fs::path& folder) {
                              fs::create_directories(folder);
                              const fs::path list = folder / "STLIST.XML";
                              pelnatest::writeFile(list, soilTestList100());
                              return list;
                          }});
    road.imageFiles.insert("DISK01/BORING/TEST/STLIST.XML");
    road.notDelivered.insert("test_stlist_filepath");
    road.notices.push_back(": 土質試験結果一覧表データファイル バージョン1.00の土質試験結果一覧表データファイルは"
                           "DTDが公開されていないため、DTDによる検証ができません。");
    road.fill = fillGeotechnical;
    // the exchange file's DTD beside it, then each folder's management file with its DTD and style sheet
    road.imageFiles.insert({"DISK01/BORING/DATA/BED0200.DTD", "DISK01/BORING/PIC/COREPIC.XML",
                            "DISK01/BORING/PIC/CPIC0100.DTD", "DISK01/BORING/PIC/CPIC0100.XSL",
                            "DISK01/BORING/PIC/C0001001.JPG", "DISK01/BORING/TEST/GRNDTST.XML",
                            "DISK01/BORING/TEST/GTST0120.DTD", "DISK01/BORING/TEST/GTST0120.XSL",
                            "DISK01/BORING/TEST/BRG0001/TS000001.PDF", "DISK01/BORING/OTHRS/OTHRFLS.XML",
                            "DISK01/BORING/OTHRS/OTHR0100.DTD", "DISK01/BORING/OTHRS/OTHR0100.XSL",
                            "DISK01/BORING/OTHRS/KAISEKI.PDF"});
    return onIndex(std::move(road), index);
}

// The rows of the boring-log guidelines 1.40 and 1.50: the same files, a BED file of the
// guideline's exchange-data version (whose place, in degrees, minutes and seconds, and datum fill
// the boring) and the values BORING.XML requires from 1.40 on.
void fillLaterBoringWith(RoadTest& road, bool related)
{
    // The drawing related first: BORING.XML still names the log before it.
    fillBoringWith(road, {{"ボーリング名", "BH-1"}, {"ボーリング連番", "1"}, {"孔口標高", "12.50"}, {"掘進長", "20.00"},
                          {"柱状図区分", "土質"}, {"ボーリング交換用データ作成ソフトウェア名", "柱状図ソフト"}},
                   true, related);
    road.edit(road.first(BORING_LOG), "電子柱状図作成ソフトウェア名", "柱状図ソフト");
    road.edit(road.first(BORING_DRA), "電子簡略柱状図作成ソフトウェア名", "作図ソフト");
}

void fillLaterBoring(RoadTest& road)
{
    fillLaterBoringWith(road, true);
}

Road laterBoringRoad(std::string name, const char* boringTag, const std::string& boringDtd, const char* bedFixture,
                     const char* bedDtd)
{
    Road road = boringRoad(std::move(name), boringTag, boringDtd);
    // the exchange files' DTD beside them
    road.imageFiles.insert("DISK01/BORING/DATA/" + std::string(bedDtd) + ".DTD");
    const std::string fixture = bedFixture;
    road.files.front().generate = [fixture](const fs::path& folder) { return writeBedFrom(folder, fixture); };
    road.fill = fillLaterBoring;
    return road;
}

// The boring logs 1.40 with the folders of their generation beside them (core photos, soil tests
// and other files), each at the edition the check asks for.
struct BoringGeneration {
    const char* tag;
    const char* boringDtd;
    const char* bedFixture;
    const char* bedDtd;
    std::string photoDtd;
    std::string soilTestDtd;
    std::string otherDtd;
};

const BoringGeneration BORING_140_GENERATION = {"DEF_2005_4", "BRG0140",  "V201/BED201.XML", "BED0201",
                                                "CPIC0100",   "GTST0120", "OTHR0101"};

void fillLaterGeotechnical(RoadTest& road)
{
    ASSERT_NO_FATAL_FAILURE(fillLaterBoring(road));
    IPelna* bed = road.first(BORING_BED);
    for (IPelna* photo : road.all(CORE_PHOTO)) {
        // the photo takes the boring's name and serial from its relation
        relateTo(bed, photo);
        editAll(road, photo, {{"コア上端深度", "0.00"}, {"コア下端深度", "5.00"}});
    }
    const std::vector<IPelna*> sheets = road.all(DATA_SHEET);
    ASSERT_FALSE(sheets.empty());
    for (IPelna* sheet : sheets)
        editAll(road, sheet,
                {{"電子データシート作成ソフトウェア名", "データシートソフト"}, {"試験コード", "A1202"},
                 {"試験名称", "土粒子の密度試験"}, {"試験開始年月日", "2005-07-01"},
                 {"試験終了年月日", "2005-07-02"}, {"試験者", "土質 太郎"}});
    // the other files 1.01 carry their software's version and maker
    for (IPelna* other : road.all(OTHER_FILE))
        editAll(road, other,
                {{"電子データ用ソフトウェア名", "解析ソフト"}, {"電子データファイル内容", "液状化解析結果"},
                 {"電子データ用ソフトウェアバージョン情報", "1.0"}, {"電子データ用ソフトウェアメーカ名", "解析工房"}});
}

Road laterGeotechnicalRoad(std::string name, const BoringGeneration& generation, SecondFile second = SecondFile::none)
{
    Road road = laterBoringRoad(std::move(name), generation.tag, generation.boringDtd, generation.bedFixture,
                                generation.bedDtd);
    addGeotechnicalFolders(road, generation.tag);
    addSecondFile(road, second);
    road.fill = fillLaterGeotechnical;
    for (const std::string& file :
         {std::string("PIC/COREPIC.XML"), "PIC/" + generation.photoDtd + ".DTD", "PIC/" + generation.photoDtd + ".XSL",
          std::string("PIC/C0001001.JPG"), std::string("OTHRS/OTHRFLS.XML"), "OTHRS/" + generation.otherDtd + ".DTD",
          "OTHRS/" + generation.otherDtd + ".XSL", std::string("OTHRS/KAISEKI.PDF")})
        road.imageFiles.insert("DISK01/BORING/" + file);
    for (const std::string& file :
         {std::string("TEST/GRNDTST.XML"), "TEST/" + generation.soilTestDtd + ".DTD",
          "TEST/" + generation.soilTestDtd + ".XSL", std::string("TEST/BRG0001/TS000001.PDF")})
        road.imageFiles.insert("DISK01/BORING/" + file);
    return onIndex(std::move(road), INDEX_100_EDITION);
}

// The soil-test row of guideline 1.20 beside BORING 1.50, with core photos 1.10 and other files
// 1.10: the boring's data-sheet folder holds a data sheet, the soil-test folder its result list
// (of the sample the sheet names).
void fillGeotechnical150(RoadTest& road)
{
    ASSERT_NO_FATAL_FAILURE(fillLaterBoring(road));
    fillGeotechnicalFolders(road, true);
}


Road geotechnical150Road(std::string name, SecondFile second = SecondFile::none,
                         const IndexEdition& index = INDEX_100_EDITION)
{
    Road road = laterBoringRoad(std::move(name), "DEF_2008_5", "BRG0150", "V210/BED210.XML", "BED0210");
    addGeotechnicalFolders(road, "DEF_2008_5");
    road.files.push_back({SOILTEST_FOLDER, [](const fs::path& folder) {
                              fs::create_directories(folder);
                              const fs::path list = folder / "STLIST.XML";
                              pelnatest::writeFile(list, withoutTestCodes(readFile(fs::path(PELNA_SOURCE_DIR) /
                                                                                   "rules/borecheck/tests/data/ST/V210/STLIST210.XML")));
                              return list;
                          }});
    road.files.push_back(
        {SOILTEST_FOLDER, [](const fs::path& folder) { return writeDeliverablePdf(folder / "STLIST.PDF"); }});
    // The data sheet's exchange file on its place-holder: the test's exchange data are published.
    road.files.push_back({EXCHANGE_HOLDER, [](const fs::path& folder) { return writeExchangeFile(folder / "exchange"); }});
    // the exchange file's path, which the read gives as the medium's
    road.notDelivered.insert("orgfilepath");
    addSecondFile(road, second);
    road.fill = fillGeotechnical150;
    road.notDelivered.insert("test_stlist_filepath");
    road.imageFiles.insert({"DISK01/BORING/PIC/COREPIC.XML", "DISK01/BORING/PIC/CPIC0110.DTD",
                            "DISK01/BORING/PIC/CPIC0110.XSL", "DISK01/BORING/PIC/C0001001.JPG",
                            "DISK01/BORING/TEST/GRNDTST.XML", "DISK01/BORING/TEST/GTST0200.DTD",
                            "DISK01/BORING/TEST/GTST0200.XSL", "DISK01/BORING/TEST/STLIST.XML", "DISK01/BORING/TEST/STLIST.PDF",
                            "DISK01/BORING/TEST/ST0210.DTD", "DISK01/BORING/TEST/BRG0001/TS001001.PDF",
                            "DISK01/BORING/TEST/BRG0001/TS001001.XML", "DISK01/BORING/TEST/BRG0001/T_IND_02.DTD",
                            "DISK01/BORING/TEST/BRG0001/T_GRP_02.DTD", "DISK01/BORING/TEST/BRG0001/A1205_02.DTD",
                            "DISK01/BORING/OTHRS/OTHRFLS.XML",
                            "DISK01/BORING/OTHRS/OTHR0110.DTD", "DISK01/BORING/OTHRS/OTHR0110.XSL",
                            "DISK01/BORING/OTHRS/KAISEKI.PDF"});
    return onIndex(std::move(road), index);
}

// The rows of the survey guidelines with the route and land kinds: a location record, a
// subdivision folder whose registration gives it its class folders inside WORK and inside DATA,
// and a result record with one file in each.
struct ClassFolderKind {
    unsigned folder;
    unsigned subdivision;
    unsigned workClass;
    unsigned dataClass;
    std::string name;        // "ROSEN"
    std::string subFolder;   // "SENKEI_A"
    std::string workResult;  // "線形決定記録"
    std::string dataResult;
    std::string workFile;    // "SNAREC01"
    std::string dataFile;
};

const ClassFolderKind ROUTE_KIND = {6066,           6094,           6095,      6107, "ROSEN",
                                    "SENKEI_A",         "線形決定記録", "線形決定データ", "SNAREC01", "SNADAT01"};
const ClassFolderKind LAND_KIND = {6080,           6158,           6159,      6174, "YOUCHI",
                                   "FUKUGE_A",         "復元測量記録", "復元測量データ", "FKAREC01", "FKADAT01"};

// The survey edition a class-folder row runs on.
struct ClassFolderEdition {
    const char* row;  // "100"
    const char* indexTag;
    const char* surveyTag;
    const char* surveyStandard;
    std::string indexDtd;
    std::string surveyDtd;
    std::string serial;  // of the kind's DTD: "01"
};

const ClassFolderEdition SURVEY_110_EDITION = {"100", GUIDELINE_100, "DEF_2003_3", "土木200303-01", "INDE_D01", "SURV02", "01"};
const ClassFolderEdition SURVEY_200_EDITION = {"200", "DEF_2004_6", "DEF_2004_6", "土木200406-01", "INDE_D02", "SURV03", "02"};

Road classFolderRoad(const ClassFolderKind& kind, const ClassFolderEdition& edition)
{
    const std::string folder = "SURVEY/" + kind.name;
    const std::string work = folder + "/WORK/" + kind.subFolder;
    const std::string data = folder + "/DATA/" + kind.subFolder;
    return {"SURVEY_" + kind.name + "_" + edition.row,
            {{0, "DEFAULT"},
             {INDEX_FOLDER, edition.indexTag},
             {SURVEY_FOLDER_ID, edition.surveyTag},
             {kind.folder, edition.surveyTag}},
            {INDEX_FOLDER, SURVEY_FOLDER_ID, kind.folder},
            {{kind.workClass + 1, [&kind](const fs::path& at) { return writeDeliverablePdf(at / (kind.workResult + ".pdf")); }},
             {kind.dataClass + 1, [&kind](const fs::path& at) { return writeDeliverablePdf(at / (kind.dataResult + ".pdf")); }}},
            [&kind, &edition](RoadTest& road) {
                ASSERT_NO_FATAL_FAILURE(fillSurveyBase(road, edition.surveyStandard));
                IPelna* area = road.first(6003);
                IPelna* subdivision = road.first(kind.subdivision);
                ASSERT_NE(subdivision, nullptr);
                road.edit(subdivision, "測量区域No", recordOf(area).getData("測量区域番号"));
                road.edit(subdivision, "等級", "3級");
                IPelna* record = road.first(kind.workClass + 1);
                ASSERT_NE(record, nullptr);
                road.edit(record, "測量成果名称", kind.workResult);
                IPelna* result = road.first(kind.dataClass + 1);
                ASSERT_NE(result, nullptr);
                road.edit(result, "測量成果名称", kind.dataResult);
            },
            {"DISK01/INDEX_D.XML", "DISK01/" + edition.indexDtd + ".DTD", "DISK01/" + edition.indexDtd + ".XSL",
             "DISK01/SURVEY/SURVEY.XML", "DISK01/SURVEY/" + edition.surveyDtd + ".DTD",
             "DISK01/SURVEY/" + edition.surveyDtd + ".XSL", "DISK01/" + folder + "/" + kind.name + ".XML",
             "DISK01/" + folder + "/" + kind.name + edition.serial + ".DTD",
             "DISK01/" + folder + "/" + kind.name + edition.serial + ".XSL",
             "DISK01/" + work + "/" + kind.workFile + ".PDF", "DISK01/" + data + "/" + kind.dataFile + ".PDF",
             "DISK01/PelnaLog.CSV"},
            "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\n" + kind.workFile + ".PDF," + kind.workResult +
                ".pdf," + work + ",1\r\n" + kind.dataFile + ".PDF," + kind.dataResult + ".pdf," + data + ",1\r\n",
            {},
            [&kind](RoadTest& road) {
                ASSERT_NE(registerRecord(road.first(SURVEY_FOLDER_ID), "本町地区"), nullptr);
                ASSERT_NE(registerRecord(road.first(kind.folder), kind.subFolder), nullptr);
                IPelna* workClass = road.first(kind.workClass);
                ASSERT_NE(workClass, nullptr) << "the subdivision's class folder inside WORK";
                ASSERT_NE(registerRecord(workClass, kind.workResult), nullptr);
                IPelna* dataClass = road.first(kind.dataClass);
                ASSERT_NE(dataClass, nullptr) << "the subdivision's class folder inside DATA";
                ASSERT_NE(registerRecord(dataClass, kind.dataResult), nullptr);
            }};
}

const std::vector<Road>& roads()
{
    static const std::vector<Road> table = {
        reportRoad("REPORT_100", GUIDELINE_100, GUIDELINE_100, fillIndex100, fillReport100, "INDE_D01", "REP01"),
        {"INDEX_100",
         {{0, "DEFAULT"}, {INDEX_FOLDER, GUIDELINE_100}},
         {INDEX_FOLDER},
         {},
         fillIndex100,
         {"DISK01/INDEX_D.XML", "DISK01/INDE_D01.DTD", "DISK01/INDE_D01.XSL"},
         {}},
        reportRoad("REPORT_110", GUIDELINE_100, "DEF_2003_3", fillIndex100, fillReport100, "INDE_D01", "REP02"),
        reportRoad("REPORT_200", "DEF_2004_6", "DEF_2004_6", fillIndex100, fillReportFile, "INDE_D02", "REP03"),
        reportRoad("REPORT_300", "DEF_2008_5", "DEF_2008_5", fillIndex300, fillReportFile, "INDE_D03", "REP04"),
        drawingRoad("DRAWING_100", GUIDELINE_100, GUIDELINE_100, fillIndex100, fillDrawing, "INDE_D01", "DRAW01"),
        drawingRoad("DRAWING_110", GUIDELINE_100, "DEF_2003_3", fillIndex100, fillDrawing, "INDE_D01", "DRAW01"),
        drawingRoad("DRAWING_200", "DEF_2004_6", "DEF_2004_6", fillIndex100, fillDrawing200, "INDE_D02", "DRAW02"),
        drawingRoad300(),
        photoRoad("PHOTO_100", GUIDELINE_100, GUIDELINE_100, "INDE_D01", "PHOTO01", true),
        photoRoad("PHOTO_200", "DEF_2004_6", "DEF_2004_6", "INDE_D02", "PHOTO02", false),
        photoRoad300("PHOTO_300", "DEF_2008_5", "PHOTO03"),
        photoRoad300("PHOTO_310", "DEF_2010_9", "PHOTO05"),
        cadastreRoad(),
        classFolderRoad(ROUTE_KIND, SURVEY_110_EDITION),
        classFolderRoad(ROUTE_KIND, SURVEY_200_EDITION),
        classFolderRoad(LAND_KIND, SURVEY_110_EDITION),
        classFolderRoad(LAND_KIND, SURVEY_200_EDITION),
        topoRoad("SURVEY_CHIKEI_100", "DEF_2002_7", GUIDELINE_100, "INDE_D01", "SURV01", "CHIKEI01", false),
        topoRoad("SURVEY_CHIKEI_110", "DEF_2003_3", GUIDELINE_100, "INDE_D01", "SURV02", "CHIKEI02", true),
        topoRoad("SURVEY_CHIKEI_200", "DEF_2004_6", "DEF_2004_6", "INDE_D02", "SURV03", "CHIKEI03", true),
        levelRoad("SURVEY_SUIJUN_100", GUIDELINE_100, "DEF_2002_7", "土木200207-01", "INDE_D01", "SURV01", "SUIJUN01", false),
        levelRoad("SURVEY_SUIJUN_110", GUIDELINE_100, "DEF_2003_3", "土木200303-01", "INDE_D01", "SURV02", "SUIJUN02", true),
        levelRoad("SURVEY_SUIJUN_200", "DEF_2004_6", "DEF_2004_6", "土木200406-01", "INDE_D02", "SURV03", "SUIJUN03", true),
        kitenRoad("SURVEY_KITEN_100", GUIDELINE_100, "DEF_2002_7", "土木200207-01", "INDE_D01", "SURV01", "KITEN01", false),
        kitenRoad("SURVEY_KITEN_110", GUIDELINE_100, "DEF_2003_3", "土木200303-01", "INDE_D01", "SURV02", "KITEN02", true),
        kitenRoad("SURVEY_KITEN_200", "DEF_2004_6", "DEF_2004_6", "土木200406-01", "INDE_D02", "SURV03", "KITEN03", true),
        surveyKindRoad("SURVEY_KASEN_100", KASEN_KIND, GUIDELINE_100, "DEF_2003_3", "土木200303-01", "INDE_D01", "SURV02",
                       "KASEN01", true),
        surveyKindRoad("SURVEY_KASEN_200", KASEN_KIND, "DEF_2004_6", "DEF_2004_6", "土木200406-01", "INDE_D02", "SURV03",
                       "KASEN02", true),
        onIndex(earlyBoringRoad("BORING_100", "DEF_2001_8", "BRG0100"), INDEX_100_EDITION),
        onIndex(earlyBoringRoad("BORING_120", "DEF_2003_3", "BRG0120"), INDEX_100_EDITION),
        geotechnicalRoad("BORING_130"),
        geotechnicalRoad("BORING_130_INDEX200", SecondFile::none, INDEX_200_EDITION),
        geotechnicalRoad("TEST_100", SecondFile::sheet),
        geotechnicalRoad("OTHRFLS_100", SecondFile::other),
        laterGeotechnicalRoad("BORING_140", BORING_140_GENERATION),
        laterGeotechnicalRoad("TEST_110", BORING_140_GENERATION, SecondFile::sheet),
        laterGeotechnicalRoad("COREPIC_100", BORING_140_GENERATION, SecondFile::photo),
        laterGeotechnicalRoad("OTHRFLS_101", BORING_140_GENERATION, SecondFile::other),
        // BORING.XML 1.50 depends on the soil-test folder beside it, which then holds its result
        // list: the boring log's row and the soil-test module's row walk the same generation.
        geotechnical150Road("BORING_150"),
        geotechnical150Road("BORING_150_INDEX300", SecondFile::none, INDEX_300_EDITION),
        geotechnical150Road("COREPIC_110", SecondFile::photo),
        geotechnical150Road("OTHRFLS_110", SecondFile::other),
        geotechnical150Road("TEST_120"),
    };
    return table;
}

// What a management file names: the texts of its elements "…ファイル名" and "…フォルダ名".
struct Named {
    std::set<std::string> files;
    std::set<std::string> folders;
};

void collectNames(const XcsXmlNode& node, Named& named)
{
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        const std::string element = child.getValue();
        const XcsXmlNode text = child.getFirstChild();
        if (!text.isNull() && text.getNodeType() == XcsXmlNode::TEXT_NODE && !text.getValue().empty()) {
            // PHOTO.XML 1.00 names a photo's reference drawings "参考図1" to "参考図3"
            static const pelnatest::Pattern referenceDrawing("参考図[0-9]+");
            if (element.ends_with("ファイル名") || referenceDrawing.matches(element))
                named.files.insert(text.getValue());
            else if (element.ends_with("フォルダ名"))
                named.folders.insert(text.getValue());
        }
        collectNames(child, named);
    }
}

bool isSxf(const fs::path& file)
{
    std::string extension = file.extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension == ".P21" || extension == ".SFC";
}

// The raster files an SXF drawing refers to.
std::set<std::string> rastersOf(const fs::path& drawing)
{
    const std::string text = readFile(drawing);
    static const pelnatest::Pattern reference(R"(\$\$RASTER\$\$([^'\\]+)')");
    std::set<std::string> rasters;
    for (const pelnatest::Pattern::Groups& at : reference.all(text))
        rasters.insert(at[1]);
    return rasters;
}

// A folder's own management file is named after the folder (REPORT/REPORT.XML, SURVEY/KITEN/KITEN.XML),
// but for the folders beside the boring logs.
fs::path ownManagementFile(const fs::path& folder)
{
    static const std::map<std::string, std::string> besideBorings = {
        {"PIC", "COREPIC.XML"}, {"TEST", "GRNDTST.XML"}, {"OTHRS", "OTHRFLS.XML"}};
    const auto beside = besideBorings.find(folder.filename().string());
    const fs::path file =
        folder / (beside != besideBorings.end() ? beside->second : folder.filename().string() + ".XML");
    return fs::is_regular_file(file) ? file : fs::path();
}

// A survey kind's file names its own folder and its sub-folders by name alone.
bool folderBelow(const fs::path& top, const std::string& name)
{
    for (const auto& entry : fs::recursive_directory_iterator(top))
        if (entry.is_directory() && entry.path().filename() == name)
            return true;
    return false;
}

bool surveyVersioned(const fs::path& file)
{
    const fs::path folder = file.parent_path();
    return folder.filename() == "SURVEY" || folder.parent_path().filename() == "SURVEY";
}

// One management file of a medium against the medium: its DTD_version is the serial of its DTD's
// name, what it names is there, and every file of its folder is named by it (a raster by the
// SXF drawing it belongs to).
void expectManagementFileMatchesItsMedium(const fs::path& medium, const fs::path& file)
{
    SCOPED_TRACE(file.string());
    const std::string bytes = readFile(file);
    // BORING.XML's DTDs carry the guideline's version in four digits (BRG0120.DTD)
    static const pelnatest::Pattern doctype(R"re(<!DOCTYPE\s+\S+\s+SYSTEM\s+"([A-Za-z_]+?)([0-9]{4}|[0-9]{2})\.DTD")re");
    const std::optional<pelnatest::Pattern::Groups> m = doctype.search(bytes);
    ASSERT_TRUE(m) << "no DTD named";
    const std::string stem = (*m)[1] + (*m)[2];
    const std::string serial = (*m)[2];
    std::unique_ptr<XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>> document(
        XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load(file.string(), false));
    const XcsXmlNode root = document->getDocument().getDocumentElement();
    const std::string version = root.getAttribute("DTD_version");
    static const pelnatest::Pattern surveyVersion("[0-9]\\.[0-9]{1,2}");
    static const pelnatest::Pattern firstVersion("[0-9]\\.[0-9]");
    if (serial.size() == 4) {
        // BORING.XML 1.00 carries no version, the later ones "1.20" for BRG0120
        EXPECT_EQ(version, stem == "BRG0100" ? "" : serial.substr(1, 1) + "." + serial.substr(2)) << stem;
    } else if (version.empty()) {
        // REPORT.XML of the first two editions carries no version; its DTD's name tells them apart
        EXPECT_TRUE(stem == "REP01" || stem == "REP02") << stem;
    } else if (surveyVersioned(file)) {
        // SURVEY.XML and its kinds' files carry their guideline's version, which the survey readers select by
        EXPECT_TRUE(surveyVersion.matches(version)) << version;
    } else if (firstVersion.matches(version)) {
        // the first editions write "1.0" and "1.1", which their readers ask for, with serial 01
        EXPECT_EQ(serial, "01") << version;
        EXPECT_EQ(version.substr(0, 1), "1");
    } else {
        EXPECT_EQ(version, serial) << stem;
    }

    Named named;
    collectNames(root, named);
    const fs::path folder = file.parent_path();
    for (const std::string& name : named.folders) {
        const std::string relative = name.starts_with("./") ? name.substr(2) : name;
        EXPECT_TRUE(fs::is_directory(medium / relative) || fs::is_directory(folder / relative) ||
                    (surveyVersioned(file) && folderBelow(folder.parent_path(), relative)))
            << "folder named but not on the medium: " << name;
    }
    std::set<std::string> onMedium;
    std::set<std::string> rasters;
    // the index file answers for the medium's root, a guideline's file for all below its folder
    std::vector<fs::path> files;
    if (folder == medium) {
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    } else {
        // a folder below with a management file of its own (a survey kind's) answers for itself
        for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
            if (entry->is_directory() && !ownManagementFile(entry->path()).empty())
                entry.disable_recursion_pending();
            else if (entry->is_regular_file())
                files.push_back(entry->path());
        }
    }
    // the soil-test result list has a fixed name, which GRNDTST.XML does not carry
    const auto fixedName = [&folder](const std::string& name) {
        return folder.filename() == "TEST" && fs::path(name).stem() == "STLIST";
    };
    // the DTD that a named XML file declares (the boring exchange files', the soil-test list's) stands beside it
    std::set<std::string> declared;
    std::vector<fs::path> declaredPaths;
    static const pelnatest::Pattern doctypeFile(R"re(<!DOCTYPE\s+\S+\s+SYSTEM\s+"([^"/]+)")re");
    for (const fs::path& path : files) {
        onMedium.insert(path.filename().string());
        if (isSxf(path) && named.files.count(path.filename().string()))
            for (const std::string& raster : rastersOf(path))
                rasters.insert(raster);
        const std::string head =
            named.files.count(path.filename().string()) || fixedName(path.filename().string()) ? readFile(path).substr(0, 512) : "";
        const std::optional<pelnatest::Pattern::Groups> declaration = doctypeFile.search(head);
        // a result list of 1.00 or 1.10 declares a DTD that is not published: the check of each
        // medium below takes it for well-formed XML with the list's root
        const bool unpublishedList = declaration && fixedName(path.filename().string()) &&
                                     (*declaration)[1] != "ST0210.DTD";
        if (declaration && !unpublishedList) {
            EXPECT_TRUE(fs::exists(path.parent_path() / (*declaration)[1]))
                << path.filename().string() << " declares " << (*declaration)[1] << ", which is not beside it";
            declared.insert((*declaration)[1]);
            declaredPaths.push_back(path.parent_path() / (*declaration)[1]);
        }
    }
    // a declared DTD (a data sheet's test DTD) takes in the DTDs its parameter entities name
    // (the data sheets' title and graph DTDs), which stand beside it too
    static const pelnatest::Pattern entityFile(R"re(<!ENTITY\s+%\s+\S+\s+SYSTEM\s+"([^"/]+)")re");
    for (const fs::path& dtd : declaredPaths) {
        const std::string bytes = fs::is_regular_file(dtd) ? readFile(dtd) : std::string();
        const bool utf16 = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                           static_cast<unsigned char>(bytes[1]) == 0xFE;
        const std::string text =
            utf16 ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data() + 2),
                                       static_cast<qsizetype>((bytes.size() - 2) / 2))
                        .toStdString()
                  : bytes;
        for (const pelnatest::Pattern::Groups& entity : entityFile.all(text)) {
            EXPECT_TRUE(fs::exists(dtd.parent_path() / entity[1]))
                << dtd.filename().string() << " takes in " << entity[1] << ", which is not beside it";
            declared.insert(entity[1]);
        }
    }
    // a soil-test folder names the BED file of its boring, which lies in the boring logs' DATA
    const auto besideBoring = [&folder](const std::string& name) {
        return folder.filename() == "TEST" && fs::is_regular_file(folder.parent_path() / "DATA" / name);
    };
    for (const std::string& name : named.files)
        EXPECT_TRUE(onMedium.count(name) || besideBoring(name)) << "named but not on the medium: " << name;
    // From DRAWING 3.00 on the management file names each drawing's rasters itself.
    if (stem == "DRAW03") {
        for (const std::string& raster : rasters) {
            EXPECT_TRUE(named.files.count(raster)) << "a raster DRAWING.XML does not name: " << raster;
        }
    }
    const std::set<std::string> ownFiles = {file.filename().string(), stem + ".DTD", stem + ".XSL", "PelnaLog.CSV"};
    for (const std::string& name : onMedium)
        EXPECT_TRUE(ownFiles.count(name) || named.files.count(name) || rasters.count(name) || declared.count(name) ||
                    fixedName(name))
            << "on the medium but named by no management file: " << name;
}

void expectMediaNamedByTheirManagementFiles(const fs::path& image)
{
    std::error_code missing;
    for (const auto& disk : fs::directory_iterator(image, missing)) {
        if (!disk.is_directory())
            continue;
        ASSERT_TRUE(fs::exists(disk.path() / "INDEX_D.XML")) << disk.path();
        expectManagementFileMatchesItsMedium(disk.path(), disk.path() / "INDEX_D.XML");
        for (const auto& folder : fs::directory_iterator(disk.path())) {
            if (!folder.is_directory())
                continue;
            std::size_t managed = 0;
            for (const auto& entry : fs::directory_iterator(folder.path())) {
                if (entry.is_regular_file() && entry.path().extension() == ".XML") {
                    ++managed;
                    expectManagementFileMatchesItsMedium(disk.path(), entry.path());
                }
            }
            EXPECT_EQ(managed, 1u) << folder.path();
            for (const auto& below : fs::recursive_directory_iterator(folder.path())) {
                if (!below.is_directory())
                    continue;
                const fs::path own = ownManagementFile(below.path());
                if (!own.empty())
                    expectManagementFileMatchesItsMedium(disk.path(), own);
            }
        }
    }
}

// Each medium of an image as the owner's checker takes it, alone: every XML file valid against the
// DTD it declares beside it (no catalog, no network), every folder name of at most 8 characters,
// every file name of at most 8 and its extension of at most 3.
void expectConformingImage(const fs::path& image)
{
    static const pelnatest::Pattern declaration(R"re(<!DOCTYPE\s+\S+\s+SYSTEM\s+"([^"]*)")re");
    std::error_code missing;
    for (const auto& disk : fs::directory_iterator(image, missing)) {
        if (!disk.is_directory())
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(disk.path())) {
            const fs::path path = entry.path();
            const std::string shown = fs::relative(path, image).string();
            if (entry.is_directory()) {
                EXPECT_LE(path.filename().string().size(), 8u) << "a folder name longer than 8: " << shown;
                continue;
            }
            EXPECT_LE(path.stem().string().size(), 8u) << "a file name longer than 8: " << shown;
            EXPECT_LE(path.extension().string().size(), 4u) << "an extension longer than 3: " << shown;
            if (path.extension() != ".XML")
                continue;
            const std::optional<pelnatest::Pattern::Groups> declared = declaration.search(readFile(path).substr(0, 1024));
            if (!declared) {
                ADD_FAILURE() << "declares no DTD: " << shown;
                continue;
            }
            const std::string dtd = (*declared)[1];
            EXPECT_EQ(dtd.find_first_of("/\\:"), std::string::npos) << shown << " declares a DTD off its folder: " << dtd;
            // BORING 1.00 and 1.20 deliver no DTD beside their exchange files yet
            const fs::path folder = path.parent_path();
            bool dtdInFolder = false;
            for (const auto& beside : fs::directory_iterator(folder))
                dtdInFolder = dtdInFolder || beside.path().extension() == ".DTD";
            if (folder.filename() == "DATA" && folder.parent_path().filename() == "BORING" && !dtdInFolder)
                continue;
            // a soil-test result list of 1.00 and 1.10 has no published DTD to deliver: it is
            // well-formed with the list's root, as the data check takes it
            if (folder.filename() == "TEST" && path.filename() == "STLIST.XML" && !fs::exists(folder / dtd)) {
                static const pelnatest::Pattern listRoot(R"(<SOILTESTLIST[\s>])");
                EXPECT_TRUE(listRoot.search(readFile(path))) << "no result list: " << shown;
                EXPECT_EQ(testsupport::runProgram({"xmllint", "--noout", "--nonet", "--nocatalogs", path.string()}), 0)
                    << "not well-formed: " << shown;
                continue;
            }
            EXPECT_TRUE(fs::is_regular_file(folder / dtd)) << shown << " declares a DTD not beside it: " << dtd;
            EXPECT_EQ(testsupport::runProgram({"xmllint", "--valid", "--noout", "--nonet", "--nocatalogs", path.string()}), 0)
                << "not valid against " << dtd << ": " << shown;
        }
    }
}

class AcceptanceRun : public RoadTest {
protected:
    // The road of one row, headless: the image, the project file, the image read back and written again.
    void walkTheRoad(const Road& road)
    {
        const fs::path out = home / "out" / road.name;
        const fs::path image = runRoad(road, out / "image");
        if (HasFatalFailure())
            return;
        expectDeliverableImage(image);
        expectRoundTrips(road, out, true);
    }

    // The row's project with every element typed: the image conforms, the project file and the
    // medium read back hold every value in its place, and the image written again is the same.
    void walkEveryElement(const Road& road)
    {
        const fs::path out = home / "out" / (road.name + "_everyElement");
        ASSERT_TRUE(startRoad(road)) << road.name;
        EXPECT_EQ(fillEveryElement(*this), std::vector<std::string>{}) << "edits the program did not keep";
        std::vector<std::string> messages;
        ASSERT_TRUE(writeImage(road.specIds, out / "image", 0, &messages)) << ::testing::PrintToString(messages);
        expectConformingImage(out / "image");
        // Values a generated filler types need not agree with one another as the check wants.
        expectRoundTrips(road, out, false);
    }

    // After the image in out/image (which gives the records their delivery names): the project
    // file saved and opened again holds what the project held, DISK01 read back holds what the
    // image delivers (and, with `checked`, passes the data check), and the image written again
    // from it is the same.
    void expectRoundTrips(const Road& road, const fs::path& out, bool checked)
    {
        const Snapshot before = snapshot();
        std::set<std::string> compared = road.notDelivered;
        compared.insert(road.madeByTheImage.begin(), road.madeByTheImage.end());
        const Snapshot delivered = snapshot(true, compared);

        ASSERT_NO_FATAL_FAILURE(saveAndReopen(out / "project.qds"));
        EXPECT_EQ(snapshot(), before) << "after opening the project file again";

        readBack(out / "image" / "DISK01" / "INDEX_D.XML");
        EXPECT_EQ(snapshot(false, compared), delivered) << "after reading DISK01 back";
        for (const brisco::CheckResult& finding : checked ? check(road.specIds) : std::vector<brisco::CheckResult>{})
            EXPECT_NE(finding.mark, "×") << "after reading DISK01 back: " << finding.kind << " " << finding.item << " "
                                         << finding.message;

        ASSERT_TRUE(writeImage(road.specIds, out / "reread"));
        expectSameImage(out / "image", out / "reread");
        closeProject();
    }

    // The first row's road through the menus and dialogs.
    void walkTheMenus(const Road& road);

    // The answers of the user to every dialog of the road through the menus.
    void user(CDialog& shown)
    {
        if (dynamic_cast<veltro::ImageCreateDlg*>(&shown)) {
            dialogtest::chooseFolder(shown, menuImage);
            auto* options = dynamic_cast<CCheckListBox*>(shown.GetDlgItem(OPTION_LIST));
            ASSERT_NE(options, nullptr);
            options->SetCheck(options->FindStringExact(-1, "PelnaLog.CSVを出力する"), 1);
            shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        } else {
            answerDialogs(shown);
        }
    }

    // A new project of the index and report guidelines with one report file registered.
    IPelna* projectWithOneReport()
    {
        if (!newProject() || !first(REPORT_FOLDER))
            return nullptr;
        auto* registration = new veltro::CommandParameter({PRODUCT, 24682, 1});
        registration->setParameter("Path", new std::string(writePdf(home / "source").string()), nullptr);
        registration->setTarget(new unsigned(first(REPORT_FOLDER)->getID()));
        if (!veltro::processCommandWithParameter(24682, registration))
            return nullptr;
        apptest::settle();
        return first(REPORT_FILE);
    }

    // The user double-clicks the object's row in the folder tree.
    void doubleClickInTree(IPelna* object)
    {
        selectInTree(object);
        veltro::TreeListCtrl* tree = treeObserver()->getTreeCtrl();
        RECT place{};
        ASSERT_TRUE(tree->GetItemRect(tree->GetSelectedItem(), &place, TRUE));
        ::SendMessage(tree->GetSafeHwnd(), WM_LBUTTONDBLCLK, 0x0001,
                      MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2));
        apptest::settle();
    }

    // The grid of the open XML input view; null when none is open.
    CGrid* inputGrid()
    {
        CWnd* child = nullptr;
        for (const auto& entry : windows()->getWndList()) {
            if (entry.type == 3)
                child = entry.window;
        }
        auto* view = child ? dynamic_cast<veltro::XMLInputView*>(child->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
        return view ? view->getGrid() : nullptr;
    }

    // The grid row of the object's element; -1 when it has none.
    static long rowOf(CGrid& grid, IPelna* object, const std::string& element)
    {
        long found = -1;
        for (long row = 1; row < grid.GetRows(); ++row) {
            const GridValue data = grid.GetRowData(row);
            if (std::get_if<long>(&data) && *std::get_if<long>(&data) == static_cast<long>(object->getID()) &&
                grid.GetTextMatrix(row, 0) == element)
                found = row;
        }
        return found;
    }

    fs::path menuImage;
};

class AcceptanceRow : public AcceptanceRun {
public:
    AcceptanceRow(const Road& road, bool menus) : m_road(road), m_menus(menus) {}

    void TestBody() override
    {
        walkTheRoad(m_road);
        if (m_menus && !HasFatalFailure())
            walkTheMenus(m_road);
    }

private:
    const Road& m_road;
    bool m_menus;
};

class EveryElementRow : public AcceptanceRun {
public:
    explicit EveryElementRow(const Road& road) : m_road(road) {}

    void TestBody() override { walkEveryElement(m_road); }

private:
    const Road& m_road;
};

// Each row twice: with its required elements, and in a suite of its own, which runs beside the
// first, with every element (AcceptanceEveryElement.<kind>_<version>).
[[maybe_unused]] const bool rowsRegistered = [] {
    bool menus = true;
    for (const Road& road : roads()) {
        ::testing::RegisterTest("AcceptanceRun", road.name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [&road, menus]() -> AcceptanceRun* { return new AcceptanceRow(road, menus); });
        ::testing::RegisterTest("AcceptanceEveryElement", road.name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [&road]() -> AcceptanceRun* { return new EveryElementRow(road); });
        menus = false;
    }
    return true;
}();

void AcceptanceRun::walkTheMenus(const Road& road)
{
    progressTitles.clear();
    otherDialogs.clear();
    menuImage = home / "out" / road.name / "menus";
    fs::create_directories(menuImage);
    imageOutput = menuImage;

    // File > New: the guideline choice.
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            tickFirstVersion(dialog, INDEX_FOLDER);
            tickFirstVersion(dialog, REPORT_FOLDER);
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        menuCommand(24577);
    }
    ASSERT_NE(treeObserver(), nullptr);
    ASSERT_NE(first(REPORT_FOLDER), nullptr);

    // A PDF registered into REPORT from the menu's file dialog.
    const fs::path pdf = writePdf(home / "source");
    selectInTree(first(REPORT_FOLDER));
    {
        chosenFile = pdf.string();
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { user(shown); });
        request(24682, nullptr);
    }
    ASSERT_EQ(all(REPORT_FILE).size(), 1u);
    IPelna* report = first(REPORT_FILE);

    // Its record edited as the input grid sends it, undone and done again.
    auto edit = [&](const char* element, const char* value) {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32771, 0});
        bag->setTarget(new unsigned(report->getID()));
        bag->setParameter("ElementName", new std::string(element), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        request(32771, bag);
    };
    edit("報告書名", "第1編 設計報告書");
    EXPECT_EQ(recordOf(report).getData("報告書名"), "第1編 設計報告書");
    menuCommand(24680);
    EXPECT_EQ(recordOf(report).getData("報告書名"), "");
    menuCommand(24681);
    EXPECT_EQ(recordOf(report).getData("報告書名"), "第1編 設計報告書");
    recordOf(first(2001)).setData("適用要領基準", "土木201108-01");

    // Data > Data check on the REPORT folder.
    selectInTree(first(REPORT_FOLDER));
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { user(shown); });
        menuCommand(24877);
    }
    EXPECT_EQ(progressTitles, (std::vector<std::string>{"データチェック中..."}));
    const Snapshot before = snapshot();

    // Image > Create image.
    pelna::ScriptedMessageBox boxes({IDYES});
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { user(shown); });
        menuCommand(24977);
    }
    std::vector<std::string> texts;
    for (const auto& box : boxes.shown())
        texts.push_back(box.text);
    // The index is left mostly empty here: both boxes count the check's findings.
    const std::string found = "\n\nデータチェックでエラーが22件、警告が0件見つかっています。";
    EXPECT_EQ(texts, (std::vector<std::string>{"データチェックが終了しました。\nこのまま処理を続けますか？" + found,
                                               "イメージ作成が正常に終了しました。" + found}));
    EXPECT_EQ(progressTitles,
              (std::vector<std::string>{"データチェック中...", "データチェック中...", "イメージ作成中..."}));

    const fs::path medium = menuImage / "DISK01";
    expectImage(road, menuImage);

    // File > Save as, then close and open it again.
    const fs::path project = menuImage / "project.qds";
    chosenFile = project.string();
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { user(shown); });
        menuCommand(24580);
    }
    ASSERT_TRUE(fs::exists(project));
    const std::string saved = readFile(project);
    EXPECT_NE(saved.find("<pelnadata"), std::string::npos);
    EXPECT_NE(saved.find("version=\"4.0\""), std::string::npos);
    EXPECT_NE(saved.find("productID=\"1009\""), std::string::npos);
    {
        pelna::ScriptedMessageBox closing({IDNO});
        menuCommand(24581);
    }
    EXPECT_EQ(treeObserver(), nullptr);
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { user(shown); });
        menuCommand(24578);
    }
    EXPECT_EQ(snapshot(), before) << "after opening the project file again";

    // Close, and read the medium back from its index file.
    {
        pelna::ScriptedMessageBox closing({IDNO});
        menuCommand(24581);
    }
    EXPECT_EQ(treeObserver(), nullptr);
    chosenFile = (medium / "INDEX_D.XML").string();
    {
        pelna::ScriptedMessageBox reading;
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { user(shown); });
        menuCommand(24584);
    }
    const Snapshot read = snapshot();
    EXPECT_EQ(read.records, before.records) << "after reading DISK01 back";
    // The tree is the same; the registered file is now the one on the medium, under its own name.
    std::vector<std::string> rows = before.rows;
    for (std::string& row : rows) {
        if (row == "    設計報告書.pdf")
            row = "    REPORT01.PDF";
    }
    EXPECT_EQ(read.rows, rows);
    EXPECT_EQ(otherDialogs, (std::vector<std::string>{"データチェック", "PDFチェックの設定", "PDFチェックの設定"}))
        << "the check dialog of Data > Data check, the PDF settings of each check";
}

// A boring whose log and drawing were never related: the check names the boring and the command
// that relates, and BORING.XML, which cannot hold the boring without them; the BORING.XML the
// image would deliver lacks them, which its DTD refuses, and the image says so and which file
// lacks what.
TEST_F(AcceptanceRun, anUnrelatedBoringLogIsNamedByTheCheckAndFailsTheImageNamingTheFileAndWhatItLacks)
{
    const Road road = geotechnical150Road("BORING_150");
    ASSERT_TRUE(newProject(road.selection));
    ASSERT_TRUE(registerFiles(road));
    ASSERT_NO_FATAL_FAILURE(fillLaterBoringWith(*this, false));
    ASSERT_NO_FATAL_FAILURE(fillGeotechnicalFolders(*this, true));
    std::vector<std::string> relations;
    for (const brisco::CheckResult& finding : check(road.specIds)) {
        if (finding.kind == "関連付け" && finding.mark == "×")
            relations.push_back(finding.message);
    }
    EXPECT_EQ(relations,
              (std::vector<std::string>{
                  "「BH-1」の電子柱状図がないため、BORING.XMLを作成できません。",
                  "「BH-1」の電子簡略柱状図がないため、BORING.XMLを作成できません。",
                  "電子柱状図と関連付けされていません。「BH-1」を選び、編集 > 関連付け で電子柱状図を関連付けてください。",
                  "電子簡略柱状図と関連付けされていません。「BH-1」を選び、編集 > 関連付け で電子簡略柱状図を関連付けてください。"}));
    std::vector<std::string> messages;
    EXPECT_FALSE(writeImage(road.specIds, home / "out" / "unrelated", 0, &messages));
    // The file is named as it stands on the medium, and kept where the user can open it.
    const std::string lead = "電子納品イメージ作成は正常に終了しませんでした。\n\n"
                             "DISK01/BORING/BORING.XMLはDTDに合いません。要素がありません: 電子柱状図、電子簡略柱状図\n"
                             "（このファイルは〔";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().rfind(lead, 0), 0u) << messages.front();
    const std::string kept = messages.front().substr(lead.size(), messages.front().find("〕", lead.size()) - lead.size());
    EXPECT_EQ(fs::path(kept).filename(), "BORING.XML");
    EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_FALSE(fs::exists(home / "out" / "unrelated" / "DISK01")) << "the refused image leaves no medium";
}

// A second boring, BH-2 of its own BED file, with its logs and no data sheet, beside the boring
// logs 1.30 (with soil tests 1.00), 1.40 and 1.50: its data-sheet folder BRG0002 holds nothing to
// deliver, and the medium read back gives the folder its place, datum and altitude from the boring
// as the registration did (1.30: the degrees; the minutes, seconds and datum the user's), so that
// the project read back holds what the written one held and its check finds nothing.
struct SecondBoringCase {
    const char* row;
    std::string bedFixture;
    bool later;
};

TEST_F(AcceptanceRun, aBoringWithoutADataSheetReadsBackWithThePlaceItsBedFileGives)
{
    for (const SecondBoringCase& row : {SecondBoringCase{"BORING_130", "V200/BED200.XML", false},
                                        SecondBoringCase{"BORING_140", "V201/BED201.XML", true},
                                        SecondBoringCase{"BORING_150", "V210/BED210.XML", true}}) {
        SCOPED_TRACE(row.row);
        Road road = acceptanceRoad(row.row);
        road.files.push_back({BORING_DATA, [fixture = row.bedFixture](const fs::path& folder) {
                                  // under a name of its own: the tree shows each boring by the name it was registered from
                                  const fs::path bed = folder / "second" / "柱状図データ2.xml";
                                  fs::rename(writeBedFrom(folder / "second", fixture), bed);
                                  std::string content = readFile(bed);
                                  for (const auto& [from, to] :
                                       {std::pair<const char*, const char*>{"<ボーリング名>BH-1<", "<ボーリング名>BH-2<"},
                                        {"<ボーリング連番>1<", "<ボーリング連番>2<"},
                                        {"<経度_分>30<", "<経度_分>31<"},
                                        {"<緯度_分>30<", "<緯度_分>32<"},
                                        {"<孔口標高>12.50<", "<孔口標高>15.25<"}}) {
                                      const std::string was = cp932::fromUtf8(from).value_or("");
                                      const std::size_t at = content.find(was);
                                      EXPECT_NE(at, std::string::npos) << from;
                                      if (at != std::string::npos)
                                          content.replace(at, was.size(), cp932::fromUtf8(to).value_or(""));
                                  }
                                  pelnatest::writeFile(bed, content);
                                  return bed;
                              }});
        road.files.push_back({BORING_LOG_FOLDER, [](const fs::path& folder) {
                                  return writeDeliverablePdf(folder / "second" / "柱状図2.pdf");
                              }});
        road.files.push_back({BORING_DRA_FOLDER, [](const fs::path& folder) {
                                  return writeDrawingNamed(folder / "second", "簡略柱状図2.P21", "site2.tif");
                              }});
        road.fill = [fill = road.fill, later = row.later](RoadTest& walker) {
            ASSERT_NO_FATAL_FAILURE(fill(walker));
            const std::vector<IPelna*> beds = walker.all(BORING_BED);
            const std::vector<IPelna*> logs = walker.all(BORING_LOG);
            const std::vector<IPelna*> drawings = walker.all(BORING_DRA);
            ASSERT_EQ(beds.size(), 2u);
            // the files registered last, which the first boring's relations list before them
            ASSERT_FALSE(logs.empty());
            ASSERT_FALSE(drawings.empty());
            ASSERT_EQ(logs.back()->getName(), "柱状図2.pdf");
            ASSERT_EQ(drawings.back()->getName(), "簡略柱状図2.P21");
            IPelna* second = beds.back();
            EXPECT_EQ(recordOf(second).getData("ボーリング名"), "BH-2");
            if (later)
                editAll(walker, second,
                        {{"掘進長", "20.00"}, {"柱状図区分", "土質"}, {"ボーリング交換用データ作成ソフトウェア名", "柱状図ソフト"}});
            relateTo(second, drawings.back());
            relateTo(second, logs.back());
            if (later) {
                walker.edit(logs.back(), "電子柱状図作成ソフトウェア名", "柱状図ソフト");
                walker.edit(drawings.back(), "電子簡略柱状図作成ソフトウェア名", "作図ソフト");
            }
            // The registration gave BH-2's folder its place from the BED file.
            IPelna* folder = nullptr;
            for (IPelna* each : walker.all(DATASHEET_FOLDER))
                if (each->getName() == "BRG0002")
                    folder = each;
            ASSERT_NE(folder, nullptr);
            if (!later) {
                EXPECT_EQ(recordOf(folder).getData("緯度_度"), "35.53333333");
                editAll(walker, folder, {{"経度_分", "1"}, {"経度_秒", "2.0"}, {"緯度_分", "3"}, {"緯度_秒", "4.0"}, {"測地系", "1"}});
                return;
            }
            EXPECT_EQ(recordOf(folder).getData("緯度_分"), "32");
            EXPECT_EQ(recordOf(folder).getData("標高"), "15.25");
        };
        road.imageFiles.insert({"DISK01/BORING/DATA/BED0002.XML", "DISK01/BORING/LOG/BRG0002.PDF",
                                "DISK01/BORING/DRA/BRG0002.P21", "DISK01/BORING/DRA/BRG0002.TIF"});
        if (row.later) {
            walkTheRoad(road);
            continue;
        }
        // 1.30: what the folder took from the boring comes back; the minutes, seconds and datum
        // the user types have no place on the medium for a folder without data sheets.
        const fs::path image = runRoad(road, home / "out" / row.row / "image");
        ASSERT_FALSE(HasFatalFailure());
        const auto fromTheBoring = [this] {
            std::vector<std::string> values;
            for (IPelna* each : all(DATASHEET_FOLDER)) {
                if (each->getName() != "BRG0002")
                    continue;
                for (const char* element : {"地点名", "経度_度", "緯度_度", "標高"})
                    values.push_back(std::string(element) + "=" + recordOf(each).getData(element));
                break;
            }
            return values;
        };
        const std::vector<std::string> written = fromTheBoring();
        EXPECT_EQ(written, (std::vector<std::string>{"地点名=BH-2", "経度_度=139.51666667", "緯度_度=35.53333333", "標高=15.25"}));
        readBack(image / "DISK01" / "INDEX_D.XML");
        EXPECT_EQ(fromTheBoring(), written) << "after reading DISK01 back";
        closeProject();
    }
}

// Where no file manager opens the image's folder, the image's one closing message says so and
// where the image lies; what the desktop's opener printed of its search goes nowhere.
TEST_F(AcceptanceRun, anImageWhoseFolderNoFileManagerOpensSaysWhereItLiesInItsOneMessage)
{
    ASSERT_TRUE(newProject());
    std::ofstream(home / "bin" / "xdg-open") << "#!/bin/sh\necho 'xdg-open: no method available' >&2\nexit 3\n";
    const fs::path output = home / "out" / "unopened";
    std::vector<std::string> messages;
    ASSERT_TRUE(writeImage({0, INDEX_FOLDER, REPORT_FOLDER}, output, 0, &messages));
    EXPECT_EQ(messages, std::vector<std::string>{"イメージ作成が正常に終了しました。\n\n"
                                                 "出力先フォルダを開くファイルマネージャが見つかりませんでした。\n出力先: " +
                                                 output.string()});
    EXPECT_TRUE(fs::is_regular_file(output / "DISK01" / "INDEX_D.XML"));
}

// A medium whose BORING.XML its DTD refuses is read into no project, and the user reads why in
// Japanese.
TEST_F(AcceptanceRun, aMediumWhoseBoringFileItsDtdRefusesLeavesNoProjectAndSaysWhyInJapanese)
{
    const Road road = geotechnical150Road("BORING_150");
    const fs::path image = runRoad(road, home / "out" / "refused");
    ASSERT_FALSE(HasFailure());
    closeProject();
    // The log taken out of the boring's management file.
    const fs::path boring = image / "DISK01" / "BORING" / "BORING.XML";
    std::string bytes = readFile(boring);
    const std::string open = cp932::fromUtf8("<電子柱状図>").value_or("");
    const std::string close = cp932::fromUtf8("</電子柱状図>").value_or("");
    const std::size_t at = bytes.find(open);
    ASSERT_NE(at, std::string::npos);
    bytes.erase(at, bytes.find(close, at) + close.size() - at);
    pelnatest::writeFile(boring, bytes);

    chosenFile = (image / "DISK01" / "INDEX_D.XML").string();
    pelna::ScriptedMessageBox reading;
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { answerDialogs(shown); });
        menuCommand(24584);
    }
    EXPECT_EQ(treeObserver(), nullptr) << "no half of the image stays as a project";
    ASSERT_FALSE(reading.shown().empty());
    for (const auto& box : reading.shown()) {
        const std::string text = box.text;
        int run = 0;
        bool english = false;
        for (const char c : text) {
            run = c >= 'a' && c <= 'z' ? run + 1 : 0;
            english = english || run == 3;
        }
        EXPECT_FALSE(english) << text;
    }
}

// A control-point image split over two media (a medium too small for the whole image) reads
// back whole: DISK01 chosen, DISK02 named when the read asks for the next medium.
TEST_F(AcceptanceRun, aControlPointImageOverTwoMediaReadsBackWhole)
{
    const Road road =
        kitenRoad("SURVEY_KITEN_110", GUIDELINE_100, "DEF_2003_3", "土木200303-01", "INDE_D01", "SURV02", "KITEN02", true);
    ASSERT_TRUE(startRoad(road));
    const Snapshot delivered = snapshot(true, {"メディア番号", "メディア総枚数"});

    const fs::path whole = home / "out" / "whole";
    ASSERT_TRUE(writeImage(road.specIds, whole));
    std::int64_t size = 0;
    for (const std::string& name : filesOf(whole))
        size += static_cast<std::int64_t>(fs::file_size(whole / name));
    // A medium keeps 10,000,000 bytes free: the largest size in steps of 512 bytes below the
    // whole image's at which the image takes a second medium.
    fs::path split;
    for (std::int64_t room = size; room > 0 && split.empty(); room -= 512) {
        const fs::path tried = home / "out" / ("split" + std::to_string(room));
        ASSERT_TRUE(writeImage(road.specIds, tried, 10000000 + room));
        if (fs::exists(tried / "DISK02"))
            split = tried;
    }
    ASSERT_FALSE(split.empty());
    ASSERT_TRUE(fs::exists(split / "DISK02" / "INDEX_D.XML"));
    ASSERT_FALSE(fs::exists(split / "DISK03"));
    std::set<std::string> second;
    for (const std::string& name : filesOf(split / "DISK02"))
        second.insert(name);
    EXPECT_TRUE(second.count("SURVEY/KITEN/KITEN.XML") || second.count("SURVEY/KITEN/DATA/KITEN_A/D1A001.PDF") ||
                second.count("SURVEY/KITEN/WORK/KITEN_A/W1A002.PDF"))
        << "a part of the kind on the second medium";

    closeProject();
    pelna::ScriptedMessageBox reading;
    chosenFile = (split / "DISK01" / "INDEX_D.XML").string();
    unsigned asked = 0;
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            if (CWnd* path = shown.GetDlgItem(1059); path && shown.GetDlgItem(1058)) {
                ++asked;
                path->SetWindowText((split / "DISK02" / "INDEX_D.XML").string().c_str());
                shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
                return;
            }
            answerDialogs(shown);
        });
        menuCommand(24584);
    }
    EXPECT_EQ(asked, 1u) << "the read asks once for the second medium";
    for (const auto& box : reading.shown())
        EXPECT_NE(box.text, "納品媒体読込を正常に終了することができませんでした。");
    // The index record tells the media as read: the second of two.
    IPelna* index = first(INDEX_FOLDER);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(recordOf(index).getData("メディア総枚数"), "2");
    const std::set<std::string> media = {"メディア番号", "メディア総枚数"};
    EXPECT_EQ(snapshot(false, media), delivered) << "after reading both media back";
    for (const brisco::CheckResult& finding : check(road.specIds))
        EXPECT_NE(finding.mark, "×") << finding.kind << " " << finding.item << " " << finding.message;
}

// The control-point row of 2.00 as a user makes it who ticks no index file.
Road kiten200WithoutIndex()
{
    Road road =
        kitenRoad("SURVEY_KITEN_200", "DEF_2004_6", "DEF_2004_6", "土木200406-01", "INDE_D02", "SURV03", "KITEN03", true);
    road.selection.erase(std::remove_if(road.selection.begin(), road.selection.end(),
                                        [](const SpecDefItem& item) { return item.id == INDEX_FOLDER; }),
                         road.selection.end());
    return road;
}

// A control-point project saved by this program opens in a second program run, with nothing the
// first run keeps in memory: the child run writes what it shows into a file, which must equal what
// this run showed before saving.
// A survey project made without an index file: the image dialog hands 0 for the index before
// the guideline folders, and the image of the survey is written with its management files.
TEST_F(AcceptanceRun, aControlPointImageWithoutAnIndexFileIsWrittenFromTheDialogsIds)
{
    const Road road = kiten200WithoutIndex();
    ASSERT_TRUE(startRoad(road));
    ASSERT_EQ(first(INDEX_FOLDER), nullptr);
    const fs::path out = home / "out" / "no-index";
    ASSERT_TRUE(writeImage({0, SURVEY_FOLDER_ID, KITEN_FOLDER_ID}, out));
    std::set<std::string> expected;
    for (const std::string& file : road.imageFiles) {
        if (file.rfind("DISK01/INDE", 0) != 0)
            expected.insert(file);
    }
    EXPECT_EQ(filesOf(out), expected);
    for (const char* file : {"DISK01/SURVEY/SURVEY.XML", "DISK01/SURVEY/KITEN/KITEN.XML"})
        EXPECT_EQ(testsupport::runProgram({"xmllint", "--valid", "--noout", (out / file).string()}), 0) << file;
}

// A survey image made without an index file reads back whole from its SURVEY.XML: the file is
// offered once, the kind's management file below it is read with it, and the project read back
// writes the same image again.
TEST_F(AcceptanceRun, aControlPointImageWithoutAnIndexFileReadsBackFromItsSurveyFile)
{
    const Road road = kiten200WithoutIndex();
    ASSERT_TRUE(startRoad(road));
    const Snapshot delivered = snapshot(true);
    const std::vector<unsigned> ids = {0, SURVEY_FOLDER_ID, KITEN_FOLDER_ID};
    const fs::path out = home / "out" / "no-index";
    ASSERT_TRUE(writeImage(ids, out));

    closeProject();
    chosenFile = (out / "DISK01" / "SURVEY" / "SURVEY.XML").string();
    std::vector<std::pair<std::string, int>> offered;
    pelna::ScriptedMessageBox reading;
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            if (shown.GetDlgItem(veltro::InsertFromDlg::IDC_LIST_SELECTFOLDER))
                offered = dialogtest::checks(shown, veltro::InsertFromDlg::IDC_LIST_SELECTFOLDER);
            answerDialogs(shown);
        });
        menuCommand(24584);
    }
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, int>>{{"SURVEY.XML (測量)", 1}}));
    for (const auto& box : reading.shown())
        EXPECT_EQ(box.text.find("読込イメージは、以下の要領(案)を使用しています"), 0u) << box.text;
    ASSERT_NE(treeObserver(), nullptr) << "the read makes a new project";
    EXPECT_EQ(snapshot(true), delivered);
    const fs::path again = home / "out" / "again";
    ASSERT_TRUE(writeImage(ids, again));
    expectSameImage(out, again);
}

// Read into an open project of the survey guideline alone, the same SURVEY.XML goes with its kind,
// which the project does not hold: the read is refused naming the kind's file, and nothing of the
// medium is read (its kind folder would become a user folder without its files).
TEST_F(AcceptanceRun, aSurveyFileReadIntoAProjectWithoutTheKindIsRefusedNamingTheKind)
{
    const Road road = kiten200WithoutIndex();
    ASSERT_TRUE(startRoad(road));
    const fs::path out = home / "out" / "no-index";
    ASSERT_TRUE(writeImage({0, SURVEY_FOLDER_ID, KITEN_FOLDER_ID}, out));
    closeProject();

    ASSERT_TRUE(newProject({{0, "DEFAULT"}, {SURVEY_FOLDER_ID, "DEF_2004_6"}}));
    ASSERT_EQ(first(KITEN_FOLDER_ID), nullptr);
    const Snapshot before = snapshot();
    chosenFile = (out / "DISK01" / "SURVEY" / "SURVEY.XML").string();
    pelna::ScriptedMessageBox reading;
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { answerDialogs(shown); });
        menuCommand(24584);
    }
    ASSERT_EQ(reading.shown().size(), 1u);
    EXPECT_EQ(reading.shown().front().text,
              "納品媒体読込を正常に終了することができませんでした。\n"
              "「KITEN.XML」の「基準点測量」は、プロジェクトの要領・基準で選ばれていないため読み込めません。");
    EXPECT_EQ(snapshot(), before);
}

// The findings with a mark, as the check-result tab shows them.
std::vector<std::string> markedRows(const std::vector<brisco::CheckResult>& findings)
{
    std::vector<std::string> rows;
    for (const brisco::CheckResult& finding : findings) {
        if (!finding.mark.empty())
            rows.push_back(finding.mark + " " + finding.kind + " | " + finding.item + " | " + finding.message);
    }
    return rows;
}

// The survey project of a control-point delivery as a user makes it without an index file: the
// data check run alone with the SURVEY folder selected finds what the check before the image
// finds, in the kind's folder too.
TEST_F(AcceptanceRun, theCheckOfTheSelectedSurveyFolderFindsWhatTheImagesCheckFinds)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> findings;
    };
    const std::vector<Case> cases = {
        {"a DATA result entry left at its default name, with its file",
         [this] {
             IPelna* unnamed = registerRecord(first(KITEN_KIND.dataSub), "");
             ASSERT_NE(unnamed, nullptr);
             ASSERT_TRUE(registerFileInto(unnamed, home / "source" / "result.csv"));
         },
         // The entry's result name is the name it was registered under until one is picked.
         {"× ファイル名 | 測量成果ファイル名 | ファイル名を作成できません。成果「新規DATA成果」の名前を成果名称の一覧にある名前にし、「測量細区分情報」を選んでください。"}},
        // A name the program makes no file name of leaves the file unnamed: the image stops there.
        {"a DATA result entry named outside the list, with its file",
         [this] {
             IPelna* entry = registerRecord(first(KITEN_KIND.dataSub), "");
             ASSERT_NE(entry, nullptr);
             ASSERT_TRUE(registerFileInto(entry, home / "source" / "result.csv"));
             edit(entry, "測量成果名称", "独自の成果");
         },
         {"× ファイル名 | 測量成果ファイル名 | ファイル名を作成できません。成果「独自の成果」の名前を成果名称の一覧にある名前にし、「測量細区分情報」を選んでください。"}},
        // The image writes the name the file is delivered under: the value the program fills
        // in is no finding while the file has that name.
        {"a result file's recorded file name emptied",
         [this] { edit(first(KITEN_KIND.dataResult + 1), "測量成果ファイル名", ""); },
         {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const Road road = kiten200WithoutIndex();
        ASSERT_TRUE(startRoad(road));
        ASSERT_NO_FATAL_FAILURE(row.change());

        const std::vector<std::string> alone = markedRows(findingsOf([&] {
            selectInTree(first(SURVEY_FOLDER_ID));
            pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { answerDialogs(shown); });
            menuCommand(24877);
        }));
        // The image dialog's ids for a project without an index file.
        const std::vector<std::string> beforeImage = markedRows(findingsOf([&] {
            writeImage({0, SURVEY_FOLDER_ID, KITEN_FOLDER_ID}, home / "out" / "checked", 0, nullptr, true);
        }));
        EXPECT_EQ(beforeImage, row.findings);
        EXPECT_EQ(alone, beforeImage) << "the check of the selected SURVEY folder";
        closeProject();
    }
}

TEST_F(AcceptanceRun, aControlPointProjectFileOpensInANewProgramRunAsItWasSaved)
{
    const Road road =
        kitenRoad("SURVEY_KITEN_110", GUIDELINE_100, "DEF_2003_3", "土木200303-01", "INDE_D01", "SURV02", "KITEN02", true);
    ASSERT_TRUE(startRoad(road));
    std::ostringstream before;
    PrintTo(snapshot(), &before);
    const fs::path project = home / "out" / "kiten.qds";
    auto* save = new veltro::CommandParameter({PRODUCT, 24580, 0});
    save->setParameter("Path", new std::string(project.string()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(24580, save));
    closeProject();

    const fs::path shown = home / "out" / "shown.txt";
    const std::string filter = "--gtest_filter=AcceptanceReopen.theProjectFileTheParentRunNames";
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    environment.push_back("PELNA_REOPEN_PROJECT=" + project.string());
    environment.push_back("PELNA_REOPEN_SHOWN=" + shown.string());
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string arg = filter;
    char* argv[] = {self.data(), arg.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second run opens the project";
    std::ifstream in(shown);
    ASSERT_TRUE(in.good()) << "the second run wrote what it shows";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(before.str().find("KITEN"), std::string::npos) << "the kind's folder is among what is compared";
    EXPECT_NE(before.str().find("観測手簿"), std::string::npos) << "and its result entries";
    EXPECT_EQ(text, before.str());
}

// The second run of the case above: it opens the project file the parent names and writes what it
// shows. Without the parent's file it has nothing to do.
class AcceptanceReopen : public RoadTest {};

TEST_F(AcceptanceReopen, theProjectFileTheParentRunNames)
{
    const char* project = std::getenv("PELNA_REOPEN_PROJECT");
    const char* shown = std::getenv("PELNA_REOPEN_SHOWN");
    if (!project || !shown)
        GTEST_SKIP() << "run by AcceptanceRun.aControlPointProjectFileOpensInANewProgramRunAsItWasSaved";
    auto* open = new veltro::CommandParameter({PRODUCT, 24578, 0});
    open->setParameter("Path", new std::string(project), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(24578, open));
    settle();
    std::ostringstream text;
    PrintTo(snapshot(), &text);
    std::ofstream(shown) << text.str();
}

// A boring medium whose log drawing names a raster the medium lacks: the read names the missing
// file, and so does the image written from what was read.
TEST_F(AcceptanceRun, aBoringMediumLackingTheRasterItsDrawingNamesNamesTheFileAtTheReadAndAtTheImage)
{
    const Road* row = nullptr;
    for (const Road& road : roads())
        if (road.name == "BORING_130")
            row = &road;
    ASSERT_NE(row, nullptr);
    const fs::path image = runRoad(*row, home / "out" / "image");
    ASSERT_FALSE(HasFatalFailure());
    const fs::path raster = image / "DISK01" / "BORING" / "DRA" / "BRG0001.TIF";
    ASSERT_TRUE(fs::remove(raster));

    closeProject();
    chosenFile = (image / "DISK01" / "INDEX_D.XML").string();
    std::vector<std::string> lines;
    auto* changes = brisco::fetchManager<veltro::ChangeManager>(PRODUCT, veltro::ChangeManager::MANAGER_ID);
    auto* log = new LogLines(&lines);
    changes->appendSubject(log);
    std::vector<std::string> readTexts;
    {
        pelna::ScriptedMessageBox reading;
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { answerDialogs(shown); });
        menuCommand(24584);
        for (const auto& box : reading.shown())
            readTexts.push_back(box.text);
    }
    ASSERT_NE(treeObserver(), nullptr);
    const std::vector<std::string> readLog = lines;
    lines.clear();
    const auto names = [](const std::vector<std::string>& texts) {
        for (const std::string& text : texts)
            if (text.find("BRG0001.TIF") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(names(readLog) || names(readTexts)) << ::testing::PrintToString(readLog) << ::testing::PrintToString(readTexts);

    // The image asks about the missing file by its path and, whatever the answer, its log names it.
    writeImage(row->specIds, home / "out" / "again");
    changes->removeSubject(log);
    EXPECT_TRUE(names(lines)) << ::testing::PrintToString(lines);
}

// The XML input view of a control-point result entry offers the result names of its sub-folder's
// class in a choice list; the list open is drawn into xmlview-kiten-choice.png beside the test.
TEST_F(AcceptanceRun, theXMLInputViewOfAControlPointResultOffersItsResultNames)
{
    const Road road =
        kitenRoad("SURVEY_KITEN_110", GUIDELINE_100, "DEF_2003_3", "土木200303-01", "INDE_D01", "SURV02", "KITEN02", true);
    ASSERT_TRUE(newProject(road.selection));
    road.prepare(*this);
    ASSERT_FALSE(HasFatalFailure());
    IPelna* result = first(KITEN_WORK_RESULT);
    ASSERT_NE(result, nullptr);
    // 表示 > XML入力 on the entry selected in the tree.
    selectInTree(result);
    menuCommand(24781);

    CGrid* grid = inputGrid();
    ASSERT_NE(grid, nullptr) << "the XML input view";
    const long name = rowOf(*grid, result, "測量成果名称");
    ASSERT_GT(name, 0);
    grid->Select(name, 1);
    apptest::settle();
    const std::string list = grid->GetComboList();
    for (const char* offered : {"観測手簿", "観測記簿", "計算簿"})
        EXPECT_NE(list.find(offered), std::string::npos) << list;
    EXPECT_EQ(list.find("成果表"), std::string::npos) << "a DATA class is not offered in WORK: " << list;
    grid->EditCell();
    QWidget* table = pelna::mfc::widgetOf(grid->m_hWnd);
    auto* box = table->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    box->showPopup();
    apptest::settle();
    // The open list is a window of its own: drawn over the frame where it stands.
    QWidget* frameWidget = pelna::mfc::widgetOf(frame->GetSafeHwnd());
    QImage image = frameWidget->grab().toImage();
    QWidget* popup = box->view()->window();
    QPainter painter(&image);
    painter.drawImage(popup->mapToGlobal(QPoint(0, 0)) - frameWidget->mapToGlobal(QPoint(0, 0)), popup->grab().toImage());
    painter.end();
    const char* dir = std::getenv("PELNA_SHOT_DIR");
    const std::string shots = dir ? dir : QCoreApplication::applicationDirPath().toStdString();
    EXPECT_TRUE(image.save(QString::fromStdString(shots + "/xmlview-kiten-choice.png")));
    // Choosing the second class names the entry's result so.
    const int chosen = box->findText(QString::fromUtf8("観測記簿"));
    ASSERT_GE(chosen, 0);
    box->hidePopup();
    box->setCurrentIndex(chosen);
    emit box->activated(chosen);
    apptest::settle();
    EXPECT_EQ(recordOf(result).getData("測量成果名称"), "観測記簿");
}

// The grade of a control-point and of a levelling subdivision in SURVEY 2.00: the XML input view
// shows the grade's name while the record keeps its code, and both kinds pick it from the same
// drop-down list that takes no typing. A levelling result file's record shows no row of its path.
// The view is drawn into xmlview-grade-KITEN.png and xmlview-grade-SUIJUN.png beside the test.
TEST_F(AcceptanceRun, eitherSurveyKindsGradeShowsItsNameKeepsItsCodeAndIsPickedFromTheSameList)
{
    struct Kind {
        Road road;
        unsigned subdivision;
        const char* shot;
        const char* name;
    };
    const Kind kinds[] = {
        {kitenRoad("SURVEY_KITEN_200", "DEF_2004_6", "DEF_2004_6", "土木200406-01", "INDE_D02", "SURV03", "KITEN03", true),
         KITEN_KIND.entry, "xmlview-grade-KITEN.png", "3級基準点"},
        {levelRoad("SURVEY_SUIJUN_200", "DEF_2004_6", "DEF_2004_6", "土木200406-01", "INDE_D02", "SURV03", "SUIJUN03", true),
         6022, "xmlview-grade-SUIJUN.png", "3級水準"},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.road.name);
        ASSERT_TRUE(newProject(kind.road.selection));
        kind.road.prepare(*this);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(registerFiles(kind.road));
        IPelna* subdivision = first(kind.subdivision);
        ASSERT_NE(subdivision, nullptr);
        edit(subdivision, "等級", "11");
        // The survey-information record is a record of the survey management file.
        selectInTree(first(6001));
        menuCommand(24781);
        CGrid* grid = inputGrid();
        ASSERT_NE(grid, nullptr) << "the XML input view";
        const long row = rowOf(*grid, subdivision, "等級");
        ASSERT_GT(row, 0);
        EXPECT_EQ(grid->GetTextMatrix(row, 1), "11");
        EXPECT_EQ(grid->GetShownText(row, 1), kind.road.name == "SURVEY_KITEN_200" ? "1等基準点" : "1等水準");
        grid->Select(row, 1);
        apptest::settle();
        grid->EditCell();
        QWidget* table = pelna::mfc::widgetOf(grid->m_hWnd);
        auto* box = table->findChild<QComboBox*>();
        ASSERT_NE(box, nullptr) << "the grade is picked from a list";
        EXPECT_FALSE(box->isEditable()) << "the list takes no typing";
        EXPECT_EQ(box->currentText().toStdString(), kind.road.name == "SURVEY_KITEN_200" ? "1等基準点" : "1等水準")
            << "the list opens at the grade the record holds";
        const int chosen = box->findText(QString::fromUtf8(kind.name));
        ASSERT_GE(chosen, 0);
        box->showPopup();
        apptest::settle();
        box->hidePopup();
        box->setCurrentIndex(chosen);
        emit box->activated(chosen);
        apptest::settle();
        EXPECT_EQ(recordOf(subdivision).getData("等級"), "23") << "the record keeps the code";
        EXPECT_EQ(grid->GetShownText(row, 1), kind.name) << "the cell shows the name";
        const char* dir = std::getenv("PELNA_SHOT_DIR");
        const std::string shots = dir ? dir : QCoreApplication::applicationDirPath().toStdString();
        EXPECT_TRUE(pelna::mfc::widgetOf(frame->GetSafeHwnd())->grab().save(QString::fromStdString(shots + "/" + kind.shot)));
        if (kind.subdivision == 6022) {
            // A result file's record: its path is the system's, not a row of the view.
            IPelna* file = nullptr;
            for (IPelna* object : objects()) {
                if (!file && object->hasRole(brisco::ROLE_XMLDATA) && !recordOf(object).getData("filepath").empty())
                    file = object;
            }
            ASSERT_NE(file, nullptr) << "a registered result file";
            selectInTree(file);
            menuCommand(24781);
            CGrid* files = inputGrid();
            ASSERT_NE(files, nullptr);
            EXPECT_GT(rowOf(*files, file, "測量成果ファイル名"), 0) << "the file's own rows show";
            EXPECT_EQ(rowOf(*files, file, "filepath"), -1);
        }
        closeProject();
    }
}

// The tree controller takes the double click's bag and deletes it; the tree
// does not delete it again (the sanitizer build catches a second delete).
TEST_F(AcceptanceRun, aDoubleClickOnAFileWithTheDefaultOptionsAsksForAPreviewAndOpensNoXMLInputView)
{
    IPelna* report = projectWithOneReport();
    ASSERT_NE(report, nullptr);
    doubleClickInTree(report);
    for (const auto& entry : windows()->getWndList())
        EXPECT_NE(entry.type, 3u);
    EXPECT_TRUE(::IsWindow(frame->GetSafeHwnd()));
}

TEST_F(AcceptanceRun, doubleClickingAReportFileOpensTheXMLInputViewWhereTypingEditsItsRecordWithUndo)
{
    IPelna* report = projectWithOneReport();
    ASSERT_NE(report, nullptr);
    // The user has unticked the environment option that makes a double click preview the file.
    brisco::CommonMasterOperator environment(
        brisco::CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, brisco::MT_CODE}), true);
    ASSERT_TRUE(environment.initData());
    std::vector<brisco::MasterData> options;
    environment.getData(options, "その他オプション", "");
    for (brisco::MasterData& option : options) {
        if (option.getParam(brisco::CommonMasterOperator::PRT_DATA).toString() == "1")
            option.setParam(brisco::CommonMasterOperator::PRT_CONDITION, "");
    }

    doubleClickInTree(report);

    CGrid* grid = inputGrid();
    ASSERT_NE(grid, nullptr);
    const long title = rowOf(*grid, report, "報告書名");
    ASSERT_GT(title, 0);
    // The tree's file is the view's current record; its required name is red.
    EXPECT_EQ(grid->GetRow(), title);
    EXPECT_EQ(grid->GetCell(gridCellForeColor, title, 0), GridValue(0x0101FFL));
    if (const char* dir = std::getenv("PELNA_SHOT_DIR"))
        pelna::mfc::widgetOf(frame->GetSafeHwnd())->grab().toImage().save(QString::fromUtf8(dir) +
                                                                          "/xmlview-program.png");

    QWidget* table = pelna::mfc::widgetOf(grid->m_hWnd);
    table->setFocus();
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(table, &typed);
    ASSERT_NE(grid->GetEditWindow(), nullptr);
    grid->SetEditText("第2編 調査報告書");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &enter);
    apptest::settle();
    EXPECT_EQ(recordOf(report).getData("報告書名"), "第2編 調査報告書");
    menuCommand(24680);
    EXPECT_EQ(recordOf(report).getData("報告書名"), "");
    EXPECT_EQ(grid->GetTextMatrix(title, 1), "");
}

}  // namespace

namespace apptest {

const Road& acceptanceRoad(const std::string& name)
{
    for (const Road& road : roads()) {
        if (road.name == name)
            return road;
    }
    throw std::out_of_range("no acceptance row " + name);
}

void expectDeliverableImage(const fs::path& image)
{
    expectMediaNamedByTheirManagementFiles(image);
    expectConformingImage(image);
}

}  // namespace apptest
