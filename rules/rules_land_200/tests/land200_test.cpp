// The land module of 2.00: the rule the core loads for "YOUCHI" on the survey base 2.00, making the
// classes of the 1.00 module over the 2.00 version (and the 2.00 forms of the river family's
// operators); the names of a new record's files and of a result of no subdivision; the OTHRS path
// offered, followed and, cleared, taking the subdivision's OTHRS results along in one step.

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/idatachecker.h"
#include "core/rules/idataeditvalidatation.h"
#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/iimagereader.h"
#include "core/rules/inamingrule.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irelate.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "land200fixture.h"
#include "rules/rules_land_100/landtypes.h"
#include "rules/rules_land_200/rule.h"
#include "rules/rules_survey_200/rule.h"

using namespace brisco;
using namespace rules_land_100;

namespace {

using topotest::DATA_PATH;
using topotest::INFO;
using topotest::Lines;
using topotest::OTHER_DATA_PATH;
using topotest::SUBDIVISION;
using topotest::WORK_PATH;

// Gives the tests two helpers: the file name an object gets from the loaded rule, and the exact
// class of an object the rule has made.
class Land200 : public land200test::Land200Fixture {
protected:
    // Goes through a naming rule made by the loaded rule, so the result depends on that module and
    // not on a class picked here. A file that cannot be named yields an empty string, which the
    // tests compare like any other name.
    std::string nameOf(IPelna* object)
    {
        // The created object belongs to the caller, and the unique_ptr frees it on return.
        std::unique_ptr<INamingRule> naming(rule()->createNamingRule());
        return naming->getImageFileName(object);
    }

    // For a polymorphic interface, typeid of the reference gives the class of the object itself,
    // not of the interface. A comparison with it therefore asks for the exact class; a class
    // derived from the expected one would fail.
    template <class T>
    static const std::type_info& typeOf(const T& object)
    {
        return typeid(object);
    }
};

// Covers first which rule was loaded and over which version, then which class each create method
// makes. The classes come from several modules, so a change of one base module can break a single
// line here.
TEST_F(Land200, theModuleLoadsOnTheSurveyBaseOf200AndMakesTheLandClassesOfOneHundred)
{
    IRule* loaded = rule();
    EXPECT_EQ(loaded, rules_land_200::Rule::getInstance());
    // Compared by address: an edition with equal values but another object would not pass.
    EXPECT_EQ(&rules_survey_100::editionOf(loaded), &rules_survey_200::EDITION);
    EXPECT_EQ(rules_topo_100::topoOf(loaded).topoVersion().dtdVersion, "2.0");
    EXPECT_TRUE(rules_topo_100::topoOf(loaded).topoVersion().twoHundred);
    EXPECT_EQ(rules_topo_100::kindOf(loaded).name, "YOUCHI");
    EXPECT_EQ(surveykind::kindOf(loaded).folderName, "YOUCHI");
    std::unique_ptr<IRelate> relate(loaded->createRelater(kind()));
    std::unique_ptr<IPelnaSequenceOperator> sequence(loaded->createPelnaSequenceOperator());
    std::unique_ptr<IFileRegister> regist(loaded->createFileRegister());
    std::unique_ptr<IFileRemover> remover(loaded->createFileRemover());
    std::unique_ptr<IFileMover> mover(loaded->createFileMover());
    std::unique_ptr<IDataEditValidatation> edit(loaded->createDataEditValidation());
    std::unique_ptr<IComboSelectDataCreater> choices(loaded->createComboSelectDataCreater());
    std::unique_ptr<IDataChecker> checker(loaded->createDataChecker());
    std::unique_ptr<IImageCreater> image(loaded->createImageCreater());
    std::unique_ptr<IImageReader> reader(loaded->createImageReader());
    // An ASSERT, because the lines below dereference these pointers and must not be reached with a
    // null one.
    ASSERT_TRUE(relate && sequence && regist && remover && mover && edit && choices && checker && image && reader);
    // The five classes of the 1.00 module, made by this rule.
    EXPECT_EQ(typeOf(*relate), typeid(rules_land_100::Operators::For<IRelate>));
    EXPECT_EQ(typeOf(*sequence), typeid(rules_land_100::Operators::For<IPelnaSequenceOperator>));
    EXPECT_EQ(typeOf(*regist), typeid(rules_land_100::Operators::For<IFileRegister>));
    EXPECT_EQ(typeOf(*remover), typeid(rules_land_100::Operators::For<IFileRemover>));
    EXPECT_EQ(typeOf(*mover), typeid(rules_land_100::Operators::For<IFileMover>));
    // The class belongs to the 1.00 module, so its type alone does not tell which rule it works
    // for; the rule it holds must be the one of 2.00.
    EXPECT_EQ(relate->getIRule(), loaded);
    EXPECT_EQ(regist->getIRule(), loaded);
    // These classes are the 2.00 forms of the river, control and topo modules, in contrast to the
    // five above.
    EXPECT_EQ(typeOf(*edit), typeid(rules_river_200::DataEditValidatation));
    EXPECT_EQ(typeOf(*choices), typeid(rules_river_200::ComboSelectDataCreater));
    EXPECT_EQ(typeOf(*checker), typeid(rules_control_200::DataChecker));
    EXPECT_EQ(typeOf(*reader), typeid(rules_topo_200::ImageReader));
    EXPECT_EQ(image->getXMLID(), KIND.xml);
    EXPECT_EQ(image->getSchemaType(), 17u);
    EXPECT_EQ(reader->getSchemaType(), 17u);
}

// Sets the flag through one interface and reads it through the other, in both directions, so two
// separate copies of the flag could not pass.
TEST_F(Land200, theFollowUpAndTheNamingRuleShareOneFlag)
{
    rules_topo_100::TopoVersionSource& topo = rules_topo_100::topoOf(rule());
    surveykind::KindModelSource& kindRule = surveykind::kindRuleOf(rule());
    // The setter returns the value held before: false here while setting true, then true below
    // while setting false. The last call also leaves the flag as the test found it.
    EXPECT_FALSE(kindRule.setGlobalFlag(true));
    EXPECT_TRUE(topo.getGlobalFlag());
    EXPECT_TRUE(topo.setGlobalFlag(false));
    EXPECT_FALSE(kindRule.getGlobalFlag());
}

TEST_F(Land200, aNewRecordAndAResultOfNoSubdivisionGiveTheirFilesNoName)
{
    // The file hangs as a child node under its record in the tree, so the first child of the
    // record's node is the file to name.
    TreeNode* firstFile = workRecord->getTreeMainRef()->getFirstChild();
    ASSERT_NE(firstFile, nullptr);
    EXPECT_EQ(nameOf(firstFile->getReference()), "FKAREC01.DAT");
    EXPECT_EQ(nameOf(first(6176)), "FKADAT01.SIM");
    EXPECT_EQ(nameOf(first(KIND.schema)), "YOUCHI02.DTD");
    // The record is added and not edited afterwards, so its file has to get the empty name instead
    // of one made up from the folder.
    IPelna* fresh = addRecord(workFolder, "新規復元測量記録");
    IPelna* freshFile = addFile(fresh, "FRESH.DAT");
    EXPECT_EQ(nameOf(freshFile), "");
    // The project's one subdivision is "FUKUGE_A", so no subdivision stands behind a record in a
    // class folder "KYOKAI_A".
    IPelna* loose = addRecord(addClassFolder(6162, "KYOKAI_A"), "境界確認記録");
    EXPECT_EQ(nameOf(addFile(loose, "LOOSE.DAT")), "");
}

TEST_F(Land200, theOthrsPathOffersTheOthrsFolderAndTheCodedElementNothing)
{
    // Each choice reads value, bar, shown text. The last one has an empty value: choosing it
    // clears the path, as the next test does by writing "".
    EXPECT_EQ(listOf(subdivision, OTHER_DATA_PATH), (std::vector<std::string>{"SURVEY/YOUCHI/OTHRS|SURVEY/YOUCHI/OTHRS", "|設定無し"}));
    // The list must be wholly empty, without even the choice that clears the value.
    EXPECT_TRUE(listOf(subdivision, 1094).empty());
    // The OTHRS record is a result entry: its subdivision information lists the subdivisions.
    IPelna* other = addRecord(othrs(), "用地測量その他資料");
    EXPECT_EQ(listOf(other, INFO), (std::vector<std::string>{"FUKUGE_A|FUKUGE_A"}));
}

// Two edits on the two ends of one relation: choosing the subdivision on the record writes the
// path into the subdivision, and clearing that path removes the record. Each is compared with its
// own snapshot.
TEST_F(Land200, anOthrsResultGivesItsSubdivisionTheOthrsPathAndClearingItRemovesThemEachInOneStep)
{
    IPelna* other = addRecord(othrs(), "用地測量その他資料");
    ASSERT_NE(other, nullptr);
    set(other, "測量成果名称", "用地測量その他資料");
    ASSERT_NE(addFile(other, "NOTE.PDF"), nullptr);
    // Without its subdivision the file gets no name either, which would stop the image.
    EXPECT_EQ(findings(), (std::vector<std::string>{"用地測量その他資料: 入力必須|必須項目に入力されていません。|測量細区分情報|×",
                                                    "NOTE.PDF: ファイル名|ファイル名を作成できません。成果「用地測量その他資料」の名前を成果名称の一覧にある名前にし、「測量細区分情報」を選んでください。|測量成果ファイル名|×"}));
    // Taken after the record and its file were added, so that one undo has to give back exactly
    // this state, with the record still there but unrelated.
    const Lines before = state();
    ASSERT_TRUE(edit(other, INFO, "FUKUGE_A"));
    EXPECT_EQ(special(subdivision, OTHER_DATA_PATH), "SURVEY/YOUCHI/OTHRS");
    EXPECT_EQ(relations(other), (Lines{"6158 FUKUGE_A"}));
    expectOneStep(before, state());
    EXPECT_EQ(findings(), std::vector<std::string>{});

    // A new snapshot with the relation in place: undoing the clearing must bring back the path,
    // the record, its file and the relation, but not take back the first edit as well.
    const Lines related = state();
    ASSERT_TRUE(edit(subdivision, OTHER_DATA_PATH, ""));
    // The folder must be empty, so clearing the path has removed the records and not merely the
    // text of the path.
    EXPECT_TRUE(children(othrs()).empty());
    expectOneStep(related, state());
}

TEST_F(Land200, aSubdivisionOfAnotherClassGivesItsClassFoldersOnBothSidesInOneStep)
{
    const Lines before = state();
    ASSERT_TRUE(edit(subdivision, SUBDIVISION, "KYOKAI_A"));
    EXPECT_EQ(special(subdivision, WORK_PATH), "SURVEY/YOUCHI/WORK/KYOKAI_A");
    EXPECT_EQ(special(subdivision, DATA_PATH), "SURVEY/YOUCHI/DATA/KYOKAI_A");
    // The local variable hides the fixture's method of the same name already in its own
    // initializer, so the call needs "this->".
    const Lines work = children(this->work());
    // Searched for instead of comparing the whole list, because the folder of the former class
    // "FUKUGE_A" stays beside the new one. The class has its own type on each side: 6162 under
    // WORK and 6177 under DATA.
    EXPECT_NE(std::find(work.begin(), work.end(), "6162 KYOKAI_A"), work.end()) << ::testing::PrintToString(work);
    const Lines data = children(this->data());
    EXPECT_NE(std::find(data.begin(), data.end(), "6177 KYOKAI_A"), data.end()) << ::testing::PrintToString(data);
    expectOneStep(before, state());
}

TEST_F(Land200, aSubdivisionFolderTakesItsClassFoldersOfBothSidesAlongInOneStep)
{
    // Holds the class folders with their records and files, so the single undo must restore the
    // contents too and not only the subdivision folder.
    const Lines edited = state();
    ASSERT_TRUE(remove(subdivision));
    EXPECT_TRUE(children(this->work()).empty()) << ::testing::PrintToString(children(this->work()));
    EXPECT_TRUE(children(this->data()).empty()) << ::testing::PrintToString(children(this->data()));
    expectOneStep(edited, state());
}

// After a class change the subdivision folder owns the class folders of both classes on each side:
// its removal takes all four, and its undo brings back every one of them.
TEST_F(Land200, aSubdivisionFolderOfAChangedClassTakesTheFoldersOfBothClassesAlongInOneStep)
{
    ASSERT_TRUE(edit(subdivision, SUBDIVISION, "KYOKAI_A"));
    // Taken after the class change, which is a step of its own: undoing the removal must bring
    // back the folders of both classes and leave the change itself in force.
    const Lines edited = state();
    ASSERT_TRUE(remove(subdivision));
    EXPECT_TRUE(children(this->work()).empty()) << ::testing::PrintToString(children(this->work()));
    EXPECT_TRUE(children(this->data()).empty()) << ::testing::PrintToString(children(this->data()));
    expectOneStep(edited, state());
}

}  // namespace
