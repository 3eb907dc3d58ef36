// The delivery names of the kind's objects in each version: subdivision folders by class and
// letter, result files by their result's pattern, letter and place, the management file and DTD
// by the object-type master, everything else by its own name.

#include <memory>
#include <string>
#include <vector>

#include "core/rules/inamingrule.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_topo_100/namingrule.h"
#include "rules/rules_topo_100/topotypes.h"
#include "topofixture.h"

using namespace brisco;
using namespace rules_topo_100;

namespace {

// The relation role matters most here: link() casts it to PelnaRelate, so an object must carry it
// to be the owner in link().
constexpr unsigned RECORD_ROLES = ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE;

// Each test starts with one class folder, one record in it and one subdivision folder, none of
// them related yet. The tests add the files and relations they need and ask the naming rule for
// the result, so a missing relation is a case of its own.
class TopoNaming : public topotest::TopoEditions {
protected:
    void SetUp() override
    {
        TopoEditions::SetUp();
        // The cast gives null for a rule of another class, and the assertion then ends the setup
        // before a test can use it.
        naming.reset(dynamic_cast<NamingRule*>(rule()->createNamingRule()));
        ASSERT_NE(naming, nullptr);
        folder = make(6039, ROLE_FOLDER | ROLE_REGULATIONFOLDER, work(), "GENCHI_B");
        record = make(6040, RECORD_ROLES, folder, "現地測量記録");
        subdivision = make(CHIKEI_KIND.subdivision, RECORD_ROLES, kind(), "GENCHI_B", work());
    }

    // The path supplies the extension of the delivery name. The object's own name stays empty, so
    // it can't pass for a computed one.
    IPelna* file(IPelna* owner, const std::string& path)
    {
        IPelna* made = make(6041, ROLE_REALFILE | ROLE_XMLDATA, owner, "");
        dynamic_cast<PelnaRealFile&>(made->getRole(ROLE_REALFILE)).setPath(path);
        return made;
    }

    // The relation is entered on the owner, so the direction counts: a record points to its
    // subdivision folder, a subdivision folder to its class folder.
    static void link(IPelna* owner, IPelna* related)
    {
        dynamic_cast<PelnaRelate&>(owner->getRole(ROLE_RELATE)).addRelate(related);
    }

    // The fixture owns the naming rule but never deletes the objects below, which it only points
    // to.
    std::unique_ptr<NamingRule> naming;
    IPelna* folder = nullptr;
    IPelna* record = nullptr;
    IPelna* subdivision = nullptr;
};

TEST_P(TopoNaming, aResultFileTakesItsPatternWithTheSubdivisionLetterAndItsPlace)
{
    link(record, subdivision);
    IPelna* one = file(record, "/src/one.dat");
    // This file is needed only for its place: it is the second in the record, so the next one gets
    // 03.
    file(record, "/src/two.dat");
    IPelna* third = file(record, "/src/三.tif");
    IPelna* bare = file(record, "/src/noextension");
    EXPECT_EQ(naming->getImageFileName(one), "GNBREC01.dat");
    EXPECT_EQ(naming->getImageFileName(third), "GNBREC03.tif");
    // The dot stands also without an extension.
    EXPECT_EQ(naming->getImageFileName(bare), "GNBREC04.");
}

TEST_P(TopoNaming, aResultWithoutSubdivisionKeepsTheMarkOnlyInTheFirstVersion)
{
    IPelna* one = file(record, "/src/one.dat");
    // With no letter to put in, the first version leaves the "?" of the pattern standing and still
    // fills in place and extension.
    EXPECT_EQ(naming->getImageFileName(one), oneHundred() ? "GN?REC01.dat" : "");
}

TEST_P(TopoNaming, aSubdivisionWhoseNameEndsInNoSequenceCharacterGivesNoName)
{
    // The letter is read from the end of the name, and "_" is none.
    subdivision->getName() = "GENCHI_";
    link(record, subdivision);
    EXPECT_EQ(naming->getImageFileName(file(record, "/src/one.dat")), "");
}

TEST_P(TopoNaming, aRecordNotNamedByTheUserGivesItsFilesNoNameBut110KeepsTheRecordedName)
{
    record->getName() = "新規現地測量記録";
    link(record, subdivision);
    IPelna* one = file(record, "/src/one.dat");
    set(one, "測量成果ファイル名", "KEEP.DAT");
    EXPECT_EQ(naming->getImageFileName(one), oneHundred() || twoHundred() ? "" : "KEEP.DAT");
}

TEST_P(TopoNaming, aResultNameTheClassMasterDoesNotKnowKeepsTheRecordedName)
{
    record->getName() = "自由な成果";
    link(record, subdivision);
    IPelna* one = file(record, "/src/one.dat");
    // With neither a pattern nor a recorded name there is nothing to fall back on.
    EXPECT_EQ(naming->getImageFileName(one), "");
    set(one, "測量成果ファイル名", "OWN0001.DAT");
    // The recorded name comes back whole, with its own ".DAT" and not the ".dat" of the source
    // path.
    EXPECT_EQ(naming->getImageFileName(one), "OWN0001.DAT");
}

TEST_P(TopoNaming, aRecordedNameOfAnotherBeginningStaysUntilTheResultNameChanges)
{
    link(record, subdivision);
    IPelna* one = file(record, "/src/one.dat");
    set(one, "測量成果ファイル名", "ABCDE001.DAT");
    EXPECT_EQ(naming->getImageFileName(one), "ABCDE001.DAT");
    // A name that begins like the pattern is renewed.
    set(one, "測量成果ファイル名", "GNBREC99.DAT");
    // "GNBREC99.DAT" shares the beginning "GNBREC", so number and extension are worked out anew
    // from the first place and "/src/one.dat".
    EXPECT_EQ(naming->getImageFileName(one), "GNBREC01.dat");
    // The result-name follow-up's flag renews any name once and is taken down.
    set(one, "測量成果ファイル名", "ABCDE001.DAT");
    topoOf(rule()).setGlobalFlag(true);
    EXPECT_EQ(naming->getImageFileName(one), "GNBREC01.dat");
    EXPECT_FALSE(topoOf(rule()).getGlobalFlag());
    // The flag is down and the old name returns, which shows that the renewal was only answered
    // and not written into the recorded value.
    EXPECT_EQ(naming->getImageFileName(one), "ABCDE001.DAT");
}

TEST_P(TopoNaming, theRunOfHashesTakesTheNumberZeroPaddedOrWhole)
{
    EXPECT_EQ(naming->getRegulationString("GN?REC###", 7), "GN?REC007");
    // Five digits don't fit the three hashes; the number is kept whole, not cut.
    EXPECT_EQ(naming->getRegulationString("GN?REC###", 12345), "GN?REC12345");
    // The run reaches from the first "#" to the last, whatever stands between.
    EXPECT_EQ(naming->getRegulationString("A##B#C", 42), "A0042C");
    // Without a "#" the answer is empty, not the unchanged pattern.
    EXPECT_EQ(naming->getRegulationString("NOHASH", 1), "");
}

TEST_P(TopoNaming, subdivisionFoldersTakeTheirClassAndTheirSequenceCharacter)
{
    // Only subdivision folders that stand for something are named after their class.
    IPelna* unrelated = make(CHIKEI_KIND.subdivision, RECORD_ROLES, kind(), "GENCHI_Q", work());
    // It has the relation role but no relation yet, so its own name stands.
    EXPECT_EQ(naming->getImageFileName(unrelated), "GENCHI_Q");
    std::vector<IPelna*> folders = {subdivision, unrelated};
    for (int i = 0; i < 34; ++i)
        folders.push_back(make(CHIKEI_KIND.subdivision, RECORD_ROLES, kind(), "GENCHI_X", work()));
    // All 36 folders are related before the first name is asked for, since a name depends on the
    // folder's place among them.
    for (IPelna* each : folders)
        link(each, folder);
    // The place decides, not the old letter: this folder was made as "GENCHI_B" and the third as
    // "GENCHI_X".
    EXPECT_EQ(naming->getImageFileName(folders[0]), "GENCHI_A");
    EXPECT_EQ(naming->getImageFileName(folders[1]), "GENCHI_B");
    EXPECT_EQ(naming->getImageFileName(folders[2]), "GENCHI_C");
    // Index 0 to 25 take A to Z and 26 to 34 take 1 to 9, so 35 folders can be named and index 35
    // gets nothing.
    EXPECT_EQ(naming->getImageFileName(folders[26]), "GENCHI_1");
    EXPECT_EQ(naming->getImageFileName(folders[34]), "GENCHI_9");
    EXPECT_EQ(naming->getImageFileName(folders[35]), "") << "the 36th of a class";
}

TEST_P(TopoNaming, theManagementFileAndDtdTakeTheirRegulationAndOtherObjectsTheirOwnName)
{
    const std::string dtd = oneHundred() ? "CHIKEI01.DTD" : twoHundred() ? "CHIKEI03.DTD" : "CHIKEI02.DTD";
    EXPECT_EQ(naming->getImageFileName(first(CHIKEI_KIND.xml)), "CHIKEI.XML");
    EXPECT_EQ(naming->getImageFileName(first(CHIKEI_KIND.schema)), dtd);
    EXPECT_EQ(naming->getImageFileName(work()), "WORK");
    EXPECT_EQ(naming->getImageFileName(record), "現地測量記録");
    // The class folder keeps its own letter; only subdivision folders are lettered by place.
    EXPECT_EQ(naming->getImageFileName(folder), "GENCHI_B");
    // The call reports success yet leaves the record's name as it was.
    EXPECT_TRUE(naming->setImageFileName(record, "ELSE"));
    EXPECT_EQ(record->getName(), "現地測量記録");
}

TEST_P(TopoNaming, aBrokenPlaceGivesAnEmptyNameAndNoException)
{
    // A result file outside any record's folder.
    IPelna* stray = make(6041, ROLE_REALFILE | ROLE_XMLDATA, kind(), "stray");
    // The object has a name, "stray", but a result file doesn't fall back on it.
    EXPECT_EQ(naming->getImageFileName(stray), "");
    // A subdivision folder with no relation role.
    IPelna* plain = make(CHIKEI_KIND.subdivision, ROLE_VIRTUALFILE | ROLE_XMLDATA, kind(), "GENCHI_Z", work());
    // Unlike a folder whose relation role is merely empty, one without the role doesn't keep its
    // own name.
    EXPECT_EQ(naming->getImageFileName(plain), "");
}

// Each test runs once per edition, and oneHundred() and twoHundred() pick the expected value where
// the versions differ.
INSTANTIATE_TEST_SUITE_P(Topo, TopoNaming, ::testing::ValuesIn(topotest::EDITIONS), topotest::editionName);

}  // namespace
