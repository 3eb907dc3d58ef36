// The river module of 2.00 as the core loads it: the river classes of 1.00 over the SURVEY 2.00
// edition with the 2.00 steps; an OTHRS result gives its subdivision the OTHRS path, clearing that
// path removes the results in one step, the OTHRS path and the coded element have their own lists.

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "core/rules/irelate.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/commandmanager.h"
#include "rules/designbase/designcommonfunction.h"
#include "riverfixture.h"
#include "rules/rules_river_100/riverkinds.h"
#include "rules/rules_river_200/rule.h"
#include "rules/rules_survey_200/rule.h"

using namespace brisco;
using namespace rivertest;

namespace {

using Texts = std::vector<std::string>;

// Taking the object by reference lets typeid report the class behind an interface: an IRelate made
// by the rule shows as surveykind::Relate.
template <class T>
const std::type_info& typeOf(T& object)
{
    return typeid(object);
}

// The tests edit a project through the loaded module and compare snapshots of it, with undo and
// redo showing how far a single edit reached.
class River200 : public RiverFixture {
protected:
    River200() : RiverFixture("DEF_2004_6") {}

    // Turns a special number into the element name that edit() takes. In these tests 1091 is the
    // result's element that names its subdivision, and 1103 the entry's element that holds the
    // OTHRS path.
    std::string element(IPelna* object, unsigned special)
    {
        return vanto::DesignCommonFunction::getXMLSpecialElement(object, special);
    }

    // A subdivision entry and an OTHRS result with a file that names it; null when one is missing.
    IPelna* othrsResultOf(IPelna*& entry)
    {
        // The entry is handed back through the reference even when the method returns null. The
        // condition below tests it before its name is used, and the edit that ties the result to
        // it comes last, so it is the newest step on the stack.
        entry = addSubdivision("水準基標測量A");
        IPelna* result = addResult(first(OTHRS), "精度管理表");
        if (!entry || !result || !addFile(result, "o1.pdf") || !edit(result, element(result, 1091), entry->getName()))
            return nullptr;
        return result;
    }

    // The last edit was one step: undo gives `before` back, redo `after`.
    void expectOneStep(const Texts& before, const Texts& after)
    {
        // A single undo has to restore everything: had the edit left two steps on the stack, a
        // remainder would show in the first comparison. The redo leaves the project in its edited
        // state, so a test can go on from there. Both snapshots are taken before this runs.
        ASSERT_TRUE(stack->undo());
        EXPECT_EQ(changes(before, snapshot()), Texts{});
        ASSERT_TRUE(stack->redo());
        EXPECT_EQ(changes(after, snapshot()), Texts{});
    }
};

TEST_F(River200, theModuleTakesTheRiverClassesOfOneHundredOverTheTwoHundredEdition)
{
    // The core hands out the module's entry function as a plain pointer. It is cast back to its
    // type and must be tested for null before the call below.
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(controltest::PRODUCT, KASEN_FOLDER));
    ASSERT_NE(getRules, nullptr);
    IRule* rule = getRules();
    EXPECT_EQ(rule, rules_river_200::Rule::getInstance());
    // Addresses are compared, not contents: the edition has to be the 2.00 object itself and the
    // kind the very object of the 1.00 river module.
    EXPECT_EQ(&rules_survey_100::editionOf(rule), &rules_survey_200::EDITION);
    EXPECT_EQ(&surveykind::kindOf(rule), &rules_river_100::KASEN);
    // The create methods pass ownership to the caller, so each product is held by a unique_ptr.
    // All are tested for null together before any is dereferenced.
    std::unique_ptr<IRelate> relate(rule->createRelater(first(KASEN_FOLDER)));
    std::unique_ptr<IPelnaSequenceOperator> sequence(rule->createPelnaSequenceOperator());
    std::unique_ptr<IFileRegister> regist(rule->createFileRegister());
    std::unique_ptr<IFileRemover> remover(rule->createFileRemover());
    std::unique_ptr<IFileMover> mover(rule->createFileMover());
    std::unique_ptr<IDataEditValidatation> edit(rule->createDataEditValidation());
    std::unique_ptr<INamingRule> naming(rule->createNamingRule());
    std::unique_ptr<IComboSelectDataCreater> choices(rule->createComboSelectDataCreater());
    std::unique_ptr<IDataChecker> checker(rule->createDataChecker());
    ASSERT_TRUE(relate && sequence && regist && remover && mover && edit && naming && choices && checker);
    // The first five classes are those shared by the survey kinds, the next three are this
    // module's own, and the checker is the one of the 2.00 control rules.
    EXPECT_EQ(typeOf(*relate), typeid(surveykind::Relate));
    EXPECT_EQ(typeOf(*sequence), typeid(surveykind::SequenceOperator));
    EXPECT_EQ(typeOf(*regist), typeid(surveykind::FileRegister));
    EXPECT_EQ(typeOf(*remover), typeid(surveykind::FileRemover));
    EXPECT_EQ(typeOf(*mover), typeid(surveykind::FileMover));
    EXPECT_EQ(typeOf(*edit), typeid(rules_river_200::DataEditValidatation));
    EXPECT_EQ(typeOf(*naming), typeid(rules_river_200::NamingRule));
    EXPECT_EQ(typeOf(*choices), typeid(rules_river_200::ComboSelectDataCreater));
    EXPECT_EQ(typeOf(*checker), typeid(rules_control_200::DataChecker));
    EXPECT_EQ(relate->getIRule(), rule);
    EXPECT_EQ(regist->getIRule(), rule);
}

TEST_F(River200, aSubdivisionStillMakesTheSubFoldersOfItsClassKind)
{
    IPelna* entry = addSubdivision("定期縦断測量A");
    ASSERT_NE(entry, nullptr);
    // One entry makes a folder of the same name on both sides, WORK and DATA; the folders of the
    // other class stay absent.
    EXPECT_EQ(namesOf(WORK_JUDAN), Texts{"JUDAN_A"});
    EXPECT_EQ(namesOf(DATA_JUDAN), Texts{"JUDAN_A"});
    EXPECT_TRUE(namesOf(WORK_SUIHYO).empty());
}

TEST_F(River200, anOthrsResultGivesItsSubdivisionTheOthrsPathAndTheCheckAsksForIt)
{
    IPelna* entry = addSubdivision("水準基標測量A");
    IPelna* result = addResult(first(OTHRS), "精度管理表");
    ASSERT_TRUE(entry && result);
    // With the name set, the subdivision is what is still missing. The check gives two rows for
    // that one gap, and both are gone once 1091 is filled.
    ASSERT_TRUE(edit(result, element(result, 1089), "精度管理表"));
    ASSERT_NE(addFile(result, "o1.pdf"), nullptr);
    // Without its subdivision the file gets no name either, which would stop the image.
    EXPECT_EQ(check(), (Texts{"入力必須|必須項目に入力されていません。|測量細区分情報|×",
                              "ファイル名|ファイル名を作成できません。成果「精度管理表」の名前を成果名称の一覧にある名前にし、「測量細区分情報」を選んでください。|測量成果ファイル名|×"}));
    const Texts before = snapshot();
    // The edit is made on the result, but the path appears on the entry it names, so one step has
    // to cover both objects.
    ASSERT_TRUE(edit(result, element(result, 1091), entry->getName()));
    EXPECT_EQ(special(entry, 1103), "SURVEY/KASEN/OTHRS");
    expectOneStep(before, snapshot());
    EXPECT_EQ(check(), Texts{});
}

TEST_F(River200, clearingTheOthrsPathRemovesTheEntrysOthrsResultsInOneStep)
{
    IPelna* entry = nullptr;
    ASSERT_NE(othrsResultOf(entry), nullptr);
    const Texts before = snapshot();
    // Here the edit goes the other way: the entry's path is cleared and the result under OTHRS
    // disappears, to come back with one undo.
    ASSERT_TRUE(edit(entry, element(entry, 1103), ""));
    EXPECT_TRUE(all(OTHRS_RESULT).empty());
    expectOneStep(before, snapshot());
    // An entry that has no OTHRS result takes the cleared path as it is.
    IPelna* second = addSubdivision("定期縦断測量A");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(edit(second, element(second, 1103), ""));
}

TEST_F(River200, aSubdivisionInformationNoEntryBearsOnlyUnrelatesTheResultInOneStep)
{
    IPelna* entry = nullptr;
    IPelna* result = othrsResultOf(entry);
    ASSERT_NE(result, nullptr);
    const Texts before = snapshot();
    // No entry ends in Z. The edit is still accepted and the result stays; what it loses is its
    // relation to the former entry.
    EXPECT_TRUE(edit(result, element(result, 1091), "水準基標測量Z"));
    const Texts after = snapshot();
    // Makes sure that the edit changed something before its parts are looked at.
    EXPECT_NE(after, before);
    // Relations stand in the snapshot lines that list an object's roles, so the result's own line
    // must no longer point to 6123.
    for (const std::string& line : after) {
        if (line.find("精度管理表") != std::string::npos && line.find("roles") != std::string::npos) {
            EXPECT_EQ(line.find("->6123"), std::string::npos) << line;
        }
    }
    expectOneStep(before, after);
}

TEST_F(River200, theOthrsPathOffersTheOthrsFolderAndTheCodedElementNothing)
{
    IPelna* entry = addSubdivision("水準基標測量A");
    ASSERT_NE(entry, nullptr);
    // Each offer reads as value|shown text, so "|設定無し" is the choice with an empty value, the one
    // that clears the path.
    EXPECT_EQ(offered(entry, 1103), (Texts{"SURVEY/KASEN/OTHRS|SURVEY/KASEN/OTHRS", "|設定無し"}));
    EXPECT_EQ(offered(entry, 1094), Texts{});
    EXPECT_EQ(offered(entry, 1075),
              (Texts{"SURVEY/KASEN/DATA/SUIHYO_A|SURVEY/KASEN/DATA/SUIHYO_A", "|設定無し"}));
}

TEST_F(River200, theFilesOfAResultStillNamedNewGetNoName)
{
    ASSERT_NE(addSubdivision("水準基標測量A"), nullptr);
    IPelna* fresh = addResult(first(WORK_SUIHYO), "新規");
    ASSERT_NE(fresh, nullptr);
    IPelna* file = addFile(fresh, "n1.pdf");
    ASSERT_NE(file, nullptr);
    // A result still named 新規 has no name to build file names from, so its file is registered with
    // an empty image name.
    EXPECT_EQ(file->getImageName(), "");
    IPelna* named = addResult(first(WORK_SUIHYO), "観測手簿");
    ASSERT_NE(named, nullptr);
    IPelna* second = addFile(named, "w1.pdf");
    ASSERT_NE(second, nullptr);
    // The number is 001 although the folder already holds a file: the unnamed one has not used up
    // a number.
    EXPECT_EQ(second->getImageName(), "WAA001.PDF");
}

}  // namespace
