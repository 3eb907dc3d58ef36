// The survey base classes made for a module's rule follow that module's edition.

#include <list>
#include <map>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/rules/inamingrule.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "framework/commands/filelistsubject.h"
#include "framework/kernel/observer.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/mfc/ccmdtarget.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/filelistmovecontroller.h"
#include "rules/rules_survey_100/imagecreater.h"
#include "rules/rules_survey_100/namingrule.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "editioncases.h"
#include "editionprobe.h"
#include "surveyfixture.h"

using namespace brisco;
using surveytest::expectation;
using surveytest::PRODUCT;

namespace {

using Edition = surveytest::SurveyFixture;

// Binds the image creater to the rule under test. The using-declaration makes createImageList
// callable from the cases, which need the bare object list as well as the finished XML.
class EditionCreater : public rules_survey_100::ImageCreater {
public:
    EditionCreater() : ImageCreater(expectation().rule) {}
    using ImageCreater::createImageList;
};

// Reduces the image list to type ids in list order, so a comparison with the result checks the
// order as well. A failing createImageList is recorded as a test failure, but whatever was listed
// so far is still returned.
std::vector<unsigned> typesListed(EditionCreater& creater)
{
    std::list<IPelna*> objects;
    EXPECT_TRUE(creater.createImageList(objects));
    std::vector<unsigned> types;
    for (IPelna* object : objects)
        types.push_back(object->getType().pelnaID);
    return types;
}

TEST_F(Edition, theImageListsTheSurveyObjectsAndNamesTheStorageFoldersOfThisEdition)
{
    make(6001, 0, survey(), "SURVEY.XML");
    make(6002, 0, survey(), "SURV.DTD");
    IPelna* kind = make(6004, ROLE_FOLDER, survey(), "KITEN");
    make(6088, ROLE_REALFILE, make(6087, ROLE_FOLDER, survey(), "DOC"), "a.pdf");
    {
        // The inner scope ends this creater before the tree changes, so the second listing comes
        // from a fresh one and cannot reuse anything gathered here.
        EditionCreater creater;
        EXPECT_EQ(typesListed(creater), expectation().listedWithoutResults);
    }
    // The arguments are made from the inside out: folder 6005, then 6006, then the result file
    // 6011. With that one file present the list is the same for every edition. For 1.00 it grows
    // from {6000, 6087, 6088} by 6001 and 6002, while the kind folders and the result file itself
    // stay out.
    make(6011, ROLE_VIRTUALFILE, make(6006, ROLE_FOLDER, make(6005, ROLE_FOLDER, kind, "KITEN01"), "W01_A"), "成果");
    EditionCreater creater;
    EXPECT_EQ(typesListed(creater), (std::vector<unsigned>{6000, 6001, 6002, 6087, 6088}));
    std::list<unsigned> ids;
    creater.setDefaultFolderID(ids);
    EXPECT_EQ(std::vector<unsigned>(ids.begin(), ids.end()), expectation().folderElementTypes);
    // remakeXML has something to do only where the edition has storage-folder elements. For 1.00
    // folderElementTypes is empty, so false is expected here and the loop below checks nothing.
    EXPECT_EQ(creater.remakeXML(), !expectation().folderElementTypes.empty());
    for (unsigned type : expectation().folderElementTypes)
        EXPECT_FALSE(creater.getFolderTagName(type).empty()) << type;
    EXPECT_TRUE(creater.getFolderTagName(6002).empty());
}

TEST_F(Edition, aSurveyXmlWithoutSurveyInfoKeepsItsLocationsUnlessTheOneHundredCountSaysNone)
{
    survey();
    const std::filesystem::path file = root / "survey.xml";
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before load reads it.
    std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SURVEY><基礎情報/><場所情報>"
                           "<測量区域数>0</測量区域数></場所情報><survdoc/><surv_rosen/></SURVEY>";
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::list<std::string> errors;
    ASSERT_TRUE(document->load(file.string(), errors, false));
    EditionCreater creater;
    EXPECT_TRUE(creater.createXMLData(document.get())) << "no survey-info record: no message, no failure";
    // The three counts are taken after createXMLData has edited the document in place. With a
    // count of 0, the 1.00 edition drops both 場所情報 and surv_rosen (0 and 0), other editions keep
    // them (1 and 1), and survdoc goes in either case.
    const XcsXmlNode top = document->getDocument().getDocumentElement();
    EXPECT_EQ(top.getElementsByTagName("場所情報").getLength(), expectation().dropsUncountedAreas ? 0 : 1);
    EXPECT_EQ(top.getElementsByTagName("survdoc").getLength(), 0);
    EXPECT_EQ(top.getElementsByTagName("surv_rosen").getLength(), expectation().dropsUncountedAreas ? 0 : 1);
}

TEST_F(Edition, theOperatorsAreTheBaseClassesMadeForThisRule)
{
    std::unique_ptr<INamingRule> naming(expectation().rule->createNamingRule());
    ASSERT_NE(dynamic_cast<rules_survey_100::NamingRule*>(naming.get()), nullptr);
    EXPECT_EQ(naming->getIRule(), expectation().rule);
    // Compares addresses: editionOf has to answer the very edition object the module declares, not
    // one with equal contents.
    EXPECT_EQ(&rules_survey_100::editionOf(expectation().rule), expectation().edition);
    EXPECT_EQ(expectation().edition->schemaVersion, expectation().schemaVersion);
}

TEST_F(Edition, theSequenceListsTheKindsOfThisEdition)
{
    IPelna* xml = make(6001, 0, survey(), "SURVEY.XML");
    IPelna* area = make(6003, ROLE_RELATE, survey());
    // Pairs of kind folder and survey-info type, made in another order than listedInfoTypes uses.
    // An edition that lists several kinds therefore cannot pass by simply following the order of
    // the tree.
    const std::pair<unsigned, unsigned> kinds[] = {{6080, 6158}, {6500, 6505}, {6004, 6007}, {6066, 6094}, {6073, 6123}};
    std::map<unsigned, IPelna*> infos;
    for (auto [folder, info] : kinds)
        infos[info] = make(info, ROLE_RELATE, make(folder, ROLE_FOLDER, survey()));
    // SURVEY.XML and the location record lead, then the edition's kinds follow. For 1.00, with
    // {6007}, that makes three entries, although records of all five kinds stand in the tree.
    std::vector<IPelna*> expected{xml, area};
    for (unsigned type : expectation().listedInfoTypes)
        expected.push_back(infos[type]);
    // The product is set before the operator is made, because getSequenceList receives nothing but
    // the list to fill and has to learn the product through the rule.
    expectation().rule->setProductID(PRODUCT);
    std::unique_ptr<IPelnaSequenceOperator> sequence(expectation().rule->createPelnaSequenceOperator());
    std::list<IPelna*> out;
    EXPECT_EQ(sequence->getSequenceList(out), expected.size());
    EXPECT_EQ(std::vector<IPelna*>(out.begin(), out.end()), expected);
}

TEST_F(Edition, resultKindGroupsAndOthrsFoldersFollowTheEdition)
{
    survey();
    IPelna* cadastreOthrs = make(6578, ROLE_FOLDER, survey());
    IPelna* kitenOthrs = make(6016, ROLE_FOLDER, survey());
    surveytest::EditionProbe probe(expectation().rule, *expectation().edition);
    // The sizes count the ids each type's group gathers. For 1.00 they are 9, 0, 0 and 0: an
    // edition without a kind answers an empty group, not an error.
    EXPECT_EQ(probe.groupOf(6040).size(), expectation().topography);
    EXPECT_EQ(probe.groupOf(6201).size(), expectation().photoMap);
    EXPECT_EQ(probe.groupOf(6096).size(), expectation().route);
    EXPECT_EQ(probe.groupOf(6507).size(), expectation().cadastre);
    EXPECT_TRUE(probe.groupOf(6579).empty()) << "the cadastre's outside kind is in no group";
    EXPECT_EQ(probe.getOthrsFolder(6016), kitenOthrs);
    // Both OTHRS folders exist in the tree, so a null here comes from the edition and not from a
    // missing folder.
    EXPECT_EQ(probe.getOthrsFolder(6578), expectation().cadastralOthrs ? cadastreOthrs : nullptr);
    EXPECT_FALSE(probe.isSubFolder(make(6061, 0, survey())));
    // The same flag works the other way round here: 6579 counts as a sub folder only in an edition
    // without the cadastral OTHRS folder, whereas 6061 is none in any edition.
    EXPECT_EQ(probe.isSubFolder(make(6579, 0, survey())), !expectation().cadastralOthrs);
}

TEST_F(Edition, theFileListKeepsSurveyFoldersInPlaceButDoc)
{
    rules_survey_100::FileListMoveController controller(PRODUCT, *expectation().edition);
    const unsigned last = expectation().lockedLast;
    // The cases stand on both sides of each limit. For 1.00, lockedLast is 6065, so 6000 and 6065
    // are locked while 5999 and 6066 are not. 6087, the DOC folder, lies above the range and stays
    // free.
    const std::tuple<unsigned, unsigned, bool> cases[] = {
        {6000, ROLE_FOLDER, true},         {6004, ROLE_FOLDER, true},      {last, ROLE_FOLDER, true},
        {last + 1, ROLE_FOLDER, false},    {6087, ROLE_FOLDER, false},     {5999, ROLE_FOLDER, false},
    };
    for (auto [type, roles, locked] : cases)
        EXPECT_EQ(controller.isLockedFolder(make(type, roles, survey())), locked) << type;
}

// A file list pane without a window: its subject names the folder it shows.
class ShownFolderList : public veltro::Observer {
public:
    bool update(veltro::CommandParameter*) override { return true; }
    unsigned getType() override { return 3; }
};

// The list's controller while the list has the focus.
class FocusedListController : public rules_survey_100::FileListMoveController {
public:
    using FileListMoveController::FileListMoveController;
    // No window exists to take the focus, so the answer is fixed to make the controller respond to
    // command queries.
    bool isActive() override { return true; }
};

// Stands in for a menu item and keeps what the controller passes to Enable. The start value -1
// means Enable was not called, which differs from both FALSE and TRUE.
class EnableRecord : public CCmdUI {
public:
    void Enable(BOOL on) override { enabled = on; }
    int enabled = -1;
};

TEST_F(Edition, theFileListOffersNoSortingOrMovingWhileItShowsALockedFolder)
{
    veltro::FileListSubject list(PRODUCT);
    auto* pane = new ShownFolderList;
    list.attachObserver(pane);
    FocusedListController controller(PRODUCT, *expectation().edition);
    controller.setTargetObserver(pane);
    // Answers one command query with a fresh record, so no state carries over from the query
    // before. The return value is 1 when the controller settled the command and 0 when it left it
    // to others; in that second case `enabled` is expected to stay -1.
    const auto answer = [&](unsigned command, int& enabled) {
        EnableRecord query;
        query.m_nID = command;
        const int settled = controller.OnUpdateCmdUI(&query);
        enabled = query.enabled;
        return settled;
    };
    int enabled = -1;
    EXPECT_EQ(answer(32804, enabled), 0) << "the list shows no folder yet";

    // From here on only the list's target changes. The controller knows the pane alone, so a
    // different answer shows that it looks up the shown folder at each query.
    list.setTarget(make(6004, ROLE_FOLDER, survey(), "KITEN"));
    for (unsigned command : {32802u, 32804u, 32805u}) {
        EXPECT_EQ(answer(command, enabled), 1) << command;
        EXPECT_EQ(enabled, FALSE) << command;
    }
    // The locked folder is still shown, so this proves that the lock covers the listed commands
    // and not every command.
    EXPECT_EQ(answer(24682, enabled), 0) << "registering stays the framework's";
    EXPECT_EQ(enabled, -1);

    list.setTarget(make(6087, ROLE_FOLDER, survey(), "DOC"));
    EXPECT_EQ(answer(32804, enabled), 0) << "DOC is reordered as any folder";
    EXPECT_EQ(enabled, -1);
}

TEST_F(Edition, loadRegistersThisEditionsClassMaster)
{
    IRule* rule = expectation().rule;
    rule->setProductID(PRODUCT);
    ASSERT_TRUE(rule->load());
    // Entered in the fixture's list only after load has succeeded; a failed load leaves the case
    // at the assertion above.
    loaded.push_back(rule);
    auto classes = rules_survey_100::openClassMaster();
    ASSERT_NE(classes, nullptr);
    std::vector<std::string> kinds;
    classes->getClassName("SURVEY", "1", kinds);
    // Guards the index below: with fewer than two kinds, size() - 2 would wrap round to a huge
    // unsigned number. The last kind is the documents' one, so the edition's last survey class
    // stands just before it, 用地測量 for 1.00.
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[kinds.size() - 2], expectation().lastSurveyClass);
}

}  // namespace
