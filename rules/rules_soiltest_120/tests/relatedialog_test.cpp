// The relate dialog in the soil-test folder of guideline 1.20: the module's subject offers as
// owners the sheets of the data-sheet folder concerned, opens on the sample photos rather than the
// store folder, and offers as candidates the photos of that folder's "TESTPIC" not yet related to
// the owner. Tested through the subject the dialog shows.

#include "rules/rules_soiltest_120/tests/shippedfixture.h"

#include "framework/dialogs/relatedlg.h"
#include "framework/dialogs/relatedlgsubject.h"
#include "rules/rules_soiltest_120/relatedlgsubjectex.h"

namespace {

using namespace soiltest120;

class SoilTest120RelateDialog : public SoilTest120Shipped {
protected:
    // A site folder with sheets a and b (each related to its own photo) and a photo x related to
    // nothing; a second site folder with sheet c and an empty "TESTPIC".
    void SetUp() override
    {
        SoilTest120Shipped::SetUp();
        site = newFolder(36867);
        ASSERT_NE(site, nullptr);
        a = fullSheet(site, "a");
        b = fullSheet(site, "b");
        ASSERT_NE(b, nullptr);
        ASSERT_NE(a, nullptr);
        x = registerFile(photoFolder(site), "x.jpg", "photo x");
        ASSERT_NE(x, nullptr);
        other = newFolder(36867);
        ASSERT_NE(other, nullptr);
        c = registerFile(other, "c.pdf", "%PDF-1.4\nc\n%%EOF\n");
        ASSERT_NE(c, nullptr);
    }

    std::unique_ptr<veltro::RelateDlgSubject> subjectOpenedOn(IPelna* object)
    {
        auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
        std::unique_ptr<veltro::RelateDlgSubject> subject(
            static_cast<veltro::RelateDlgSubject*>(static_cast<veltro::Subject*>(rules->createExtensionRule(TEST_FOLDER, 101))));
        if (!subject)
            return subject;
        filter.reset(subject->createFilter());
        veltro::CommandParameter open({pelnatest::PRODUCT, veltro::relatedlg::DIALOG_INIT, 0});
        open.setTarget(new unsigned(object->getID()));
        EXPECT_TRUE(filter->get(&open));
        return subject;
    }

    static std::vector<std::string> names(const std::list<IPelna*>& objects)
    {
        std::vector<std::string> found;
        for (IPelna* object : objects)
            found.push_back(object->getName());
        return found;
    }

    IPelna* site = nullptr;
    IPelna* other = nullptr;
    IPelna* a = nullptr;
    IPelna* b = nullptr;
    IPelna* c = nullptr;
    IPelna* x = nullptr;
    std::unique_ptr<veltro::SubjectFilter> filter;
};

TEST_F(SoilTest120RelateDialog, TheSubjectIsTheModulesForItsExtensionIdOnly)
{
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    EXPECT_EQ(rules->createExtensionRule(TEST_FOLDER, 100), nullptr);
    std::unique_ptr<veltro::Subject> subject(static_cast<veltro::Subject*>(rules->createExtensionRule(TEST_FOLDER, 101)));
    ASSERT_NE(dynamic_cast<rules_soiltest_120::RelateDlgSubjectEx*>(subject.get()), nullptr);
    std::unique_ptr<veltro::SubjectFilter> made(subject->createFilter());
    EXPECT_NE(dynamic_cast<rules_soiltest_120::RelateDlgSubjectFilterEx*>(made.get()), nullptr);
}

// Opened on a sheet (an owner) the framework lists its siblings; opened on a photo of the folder's
// "TESTPIC" (the module's own step) the owners come from the folder two levels up.
TEST_F(SoilTest120RelateDialog, OwnersAreTheSheetsOfTheFolderConcernedAndTheDialogOpensOnThePhotos)
{
    for (const bool onPhoto : {false, true}) {
        SCOPED_TRACE(onPhoto ? "photo" : "sheet");
        std::unique_ptr<veltro::RelateDlgSubject> subject = subjectOpenedOn(a);
        ASSERT_NE(subject, nullptr);
        if (onPhoto) {
            subject->getOwners().clear();
            subject->getSubCategory().clear();
            ASSERT_TRUE(dynamic_cast<veltro::RelateDlgSubjectFilter&>(*filter).initSub(x));
        }
        EXPECT_EQ(subject->getOwnerPelnaID(), DATASHEET_FILE);
        EXPECT_EQ(names(subject->getOwners()), (std::vector<std::string>{"a.pdf", "b.pdf"}));
        // The store folder is the sheet's first sub-category; the dialog starts on the photos.
        EXPECT_EQ(subject->getSubCategory(), (std::list<unsigned>{STORE_FOLDER, PHOTO_FILE}));
        EXPECT_EQ(subject->getSelectSubCategory(), PHOTO_FILE);
    }
}

TEST_F(SoilTest120RelateDialog, TheCandidatesAreTheFoldersPhotosNotYetRelatedToTheOwner)
{
    const struct {
        IPelna* owner;
        std::vector<std::string> related;
        std::vector<std::string> unrelated;
    } cases[] = {
        {a, {"ap.jpg"}, {"bp.jpg", "x.jpg"}},
        {b, {"bp.jpg"}, {"ap.jpg", "x.jpg"}},
    };
    std::unique_ptr<veltro::RelateDlgSubject> subject = subjectOpenedOn(a);
    ASSERT_NE(subject, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner->getName());
        veltro::CommandParameter choose({pelnatest::PRODUCT, veltro::relatedlg::OWNER_CHANGED, 0});
        choose.setTarget(new unsigned(c.owner->getID()));
        EXPECT_TRUE(filter->get(&choose));
        EXPECT_EQ(names(subject->getRelatedSubs()), c.related);
        EXPECT_EQ(names(subject->getUnRelatedSubs()), c.unrelated);
    }
}

TEST_F(SoilTest120RelateDialog, AnOwnerWhoseTestpicIsEmptyLeavesTheCandidatesAsTheyWere)
{
    std::unique_ptr<veltro::RelateDlgSubject> subject = subjectOpenedOn(c);
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(names(subject->getOwners()), std::vector<std::string>{"c.pdf"});
    subject->getUnRelatedSubs().push_back(x);
    veltro::CommandParameter choose({pelnatest::PRODUCT, veltro::relatedlg::OWNER_CHANGED, 0});
    choose.setTarget(new unsigned(c->getID()));
    EXPECT_FALSE(filter->get(&choose));
    EXPECT_EQ(names(subject->getUnRelatedSubs()), std::vector<std::string>{"x.jpg"});
}

}  // namespace
