// The module frame of each version: the rule the core loads, the survey base edition it follows,
// the operators it hands out, the order in which the kind's objects are listed, the global flag and
// the move hook.

#include <list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/rules/iassistfilecreater.h"
#include "core/rules/iassistfilereader.h"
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
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_topo_100/topotypes.h"
#include "topofixture.h"

using namespace brisco;
using namespace rules_topo_100;

namespace {

using topotest::PRODUCT;
using topotest::TopoEditions;

// The values that differ from one edition to the next; the first test compares them with what the
// loaded rule answers.
struct Expected {
    std::string classMaster;
    std::string root;
    std::string dtdVersion;
};

Expected expected(const std::string& edition)
{
    if (edition == "100")
        return {"conf/surveyclass_def_2002_7.xml", "CHIKEI", "1.0"};
    if (edition == "110")
        return {"conf/surveyclass_def_2003_3.xml", "SURV_DATA", "1.1"};
    return {"conf/surveyclass_def_2004_6.xml", "SURV_DATA", "2.0"};
}

// Serves the failure message of the sequence test: type numbers show which object is missing or
// misplaced, where bare pointers would not.
std::vector<unsigned> typesIn(const std::list<IPelna*>& objects)
{
    std::vector<unsigned> types;
    for (IPelna* object : objects)
        types.push_back(object->getType().pelnaID);
    return types;
}

TEST_P(TopoEditions, theModuleOfTheVersionLoadsOnItsSurveyBaseEdition)
{
    IRule* loaded = rule();
    // typeid on the dereferenced pointer gives the dynamic type of the rule. The text of name()
    // depends on the compiler, so the test looks for the module name as a part of it instead of
    // comparing the whole string.
    EXPECT_NE(std::string(typeid(*loaded).name()).find(m_edition.module), std::string::npos) << typeid(*loaded).name();
    const Expected want = expected(m_edition.name);
    EXPECT_EQ(rules_survey_100::editionOf(loaded).classMasterFile, want.classMaster);
    const TopoVersion& version = topoOf(loaded).topoVersion();
    EXPECT_EQ(version.root, want.root);
    EXPECT_EQ(version.dtdVersion, want.dtdVersion);
    EXPECT_EQ(loaded->getProductID(), PRODUCT);
    EXPECT_EQ(loaded->createRepeatParentElement(), nullptr);
    EXPECT_EQ(loaded->createExtensionRule(1), nullptr);
}

TEST_P(TopoEditions, everyOperatorReportsTheRuleThatMadeIt)
{
    IRule* loaded = rule();
    // The create calls hand out raw pointers, and each unique_ptr deletes its operator when the
    // test ends. The rule itself is not owned here.
    std::unique_ptr<INamingRule> naming(loaded->createNamingRule());
    std::unique_ptr<IRelate> relate(loaded->createRelater(kind()));
    std::unique_ptr<IImageCreater> image(loaded->createImageCreater());
    std::unique_ptr<IDataChecker> checker(loaded->createDataChecker());
    std::unique_ptr<IAssistFileCreater> section(loaded->createAssistFileCreater());
    std::unique_ptr<IPelnaSequenceOperator> sequence(loaded->createPelnaSequenceOperator());
    std::unique_ptr<IFileRegister> registration(loaded->createFileRegister());
    std::unique_ptr<IFileMover> mover(loaded->createFileMover());
    for (IRuleOperator* op : std::initializer_list<IRuleOperator*>{naming.get(), relate.get(), image.get(), checker.get(),
                                                                   section.get(), sequence.get(), registration.get(),
                                                                   mover.get()}) {
        // ASSERT rather than EXPECT, because the next line dereferences the operator.
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->getIRule(), loaded);
    }
    EXPECT_EQ(sequence->getSpecFolderID(), CHIKEI_KIND.xml);
    EXPECT_EQ(image->getXMLID(), CHIKEI_KIND.xml);
    EXPECT_EQ(image->getSchemaType(), CHIKEI_KIND.schemaType);
    // Relating is limited only by the core's other rules.
    EXPECT_TRUE(relate->checkCondition(kind()));
    EXPECT_TRUE(relate->checkCondition(nullptr));
}

TEST_P(TopoEditions, theGlobalFlagAnswersItsPreviousValue)
{
    TopoVersionSource& source = topoOf(rule());
    // The flag's value at this point is not known, so the first call only brings it to false and
    // its answer is ignored. From there each answer is the value set by the call before: false,
    // true, then true again for the last change back to false.
    source.setGlobalFlag(false);
    EXPECT_FALSE(source.setGlobalFlag(true));
    EXPECT_TRUE(source.setGlobalFlag(true));
    EXPECT_TRUE(source.getGlobalFlag());
    EXPECT_TRUE(source.setGlobalFlag(false));
    EXPECT_FALSE(source.getGlobalFlag());
}

// Builds a small tree on both the WORK and the DATA side and compares the whole list, order
// included. The class folders 6039 and 6200 and the subdivision folder are made too but are not
// expected in the list, which holds the management object, the records and their files.
TEST_P(TopoEditions, theSequenceListsTheKindsRecordsAndFilesOnceInTreeOrder)
{
    const unsigned roles = ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE;
    IPelna* management = first(CHIKEI_KIND.xml);
    ASSERT_NE(management, nullptr);
    IPelna* subdivision = make(CHIKEI_KIND.subdivision, roles, kind(), "GENCHI_A", work());
    IPelna* folder = make(6039, ROLE_FOLDER | ROLE_REGULATIONFOLDER, work(), "GENCHI_A");
    IPelna* record = make(6040, roles, folder, "現地測量記録");
    IPelna* file = make(6041, ROLE_REALFILE | ROLE_XMLDATA, record, "a.dat");
    IPelna* second = make(6041, ROLE_REALFILE | ROLE_XMLDATA, record, "b.dat");
    // A record of the same type directly in the subdivision folder is not listed.
    make(6040, roles, subdivision, "下位");
    // Made in every edition but expected only in 2.00, so the older editions also show that an
    // object of this type is passed over.
    IPelna* mms = make(6201, roles, make(6200, ROLE_FOLDER | ROLE_REGULATIONFOLDER, work(), "MMS_A"), "MMS記録");
    IPelna* dataRecord = make(CHIKEI_KIND.dataRecord, roles, data(), "数値地形図データ");
    IPelna* dataFile = make(CHIKEI_KIND.dataFile, ROLE_REALFILE | ROLE_XMLDATA, dataRecord, "d.dat");
    // The second place of an object leaves it where its first place put it.
    CoreMain::getHierarchyManager(PRODUCT)->appendChild(file, othrs()->getTreeMainRef());

    std::unique_ptr<IPelnaSequenceOperator> sequence(rule()->createPelnaSequenceOperator());
    std::list<IPelna*> listed;
    // Management object first, then the WORK side, then the DATA side. In 2.00 this comes to 4 + 1
    // + 2 = 7 objects, in the other editions to 6, and getSequenceList has to answer the same
    // number.
    std::vector<IPelna*> want = {management, record, file, second};
    if (twoHundred())
        want.push_back(mms);
    want.insert(want.end(), {dataRecord, dataFile});
    EXPECT_EQ(sequence->getSequenceList(listed), want.size());
    EXPECT_EQ(std::vector<IPelna*>(listed.begin(), listed.end()), want) << ::testing::PrintToString(typesIn(listed));
}

TEST_P(TopoEditions, aProjectWithoutTheKindFolderListsNothing)
{
    std::unique_ptr<IPelnaSequenceOperator> sequence(rule()->createPelnaSequenceOperator());
    CoreMain::getHierarchyManager(PRODUCT)->remove(kind()->getTreeMainRef());
    // The list goes in with one entry, so the empty list at the end shows that the call clears
    // what the caller left in it and does not merely add nothing.
    std::list<IPelna*> listed = {kind()};
    EXPECT_EQ(sequence->getSequenceList(listed), 0u);
    EXPECT_TRUE(listed.empty());
}

// Neither a move of the WORK folder to DATA nor one of the management object concerns a
// subdivision folder, so both hooks have to answer true without doing subdivision work.
TEST_P(TopoEditions, aMoveOfAnythingButASubdivisionFolderIsAcceptedAsItIs)
{
    std::unique_ptr<IFileMover> mover(rule()->createFileMover());
    EXPECT_TRUE(mover->action(work(), data()));
    // The subdivision updates would find no related folder to move.
    EXPECT_TRUE(mover->afterAction(work(), data()));
    EXPECT_TRUE(mover->afterAction(first(CHIKEI_KIND.xml), kind()));
}

// Runs each test above once for each of the three editions; editionName makes the suffixes V100,
// V110 and V200.
INSTANTIATE_TEST_SUITE_P(Topo, TopoEditions, ::testing::ValuesIn(topotest::EDITIONS), topotest::editionName);

}  // namespace
