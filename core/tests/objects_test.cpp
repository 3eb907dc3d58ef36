// Delivery objects, their roles, and the object manager.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/classcast.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelnacore.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/ipelnacorerole.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnahascadreffile.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaschema.h"
#include "core/runtime/pelnauserfolder.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "objectmodelfixture.h"

namespace {

using namespace brisco;
using namespace objectmodeltest;
namespace fs = std::filesystem;

using Objects = ProductFixture;

// Ids start at 1. The name comes from the type's row in the type master. An object is not in the
// tree until it is appended, hence no references and no main node.
TEST_F(Objects, NewObjectHasIdNameAndNoReferences)
{
    IPelna* object = make(T_FILE, 0x1);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getID(), 1u);
    EXPECT_FALSE(object->isLock());
    EXPECT_EQ(object->getName(), "報告書ファイル");
    EXPECT_EQ(object->getRefCount(), 0u);
    EXPECT_EQ(object->getTreeMainRef(), nullptr);
}

// Creates objects with given role bits and tests all 32 positions, so a role too many is found as
// well as one too few. 0x280, for example, must give 0x80 and 0x200 and nothing else.
TEST_F(Objects, RolesFollowTheRoleBitsExactly)
{
    struct Case {
        unsigned roles;
        std::vector<unsigned> present;
    };
    const Case cases[] = {
        {0x1 | 0x40 | 0x80, {0x1, 0x40, 0x80}},
        {0x280, {0x80, 0x200}},
        {0x2 | 0x4 | 0x10 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000 | 0x8000 | 0x10000 | 0x100,
         {0x2, 0x4, 0x10, 0x100, 0x400, 0x800, 0x1000, 0x2000, 0x4000, 0x8000, 0x10000}},
        {0x20000, {}},
    };
    for (const Case& c : cases) {
        IPelna* object = make(T_MIXED, c.roles);
        ASSERT_NE(object, nullptr) << c.roles;
        // The type keeps the bits as requested, even 0x20000, for which no role object is made;
        // getType() and hasRole() can therefore differ.
        EXPECT_EQ(object->getType().roleType, c.roles);
        for (unsigned position = 0; position < 32; ++position) {
            const unsigned bit = 1u << position;
            const bool expected = std::find(c.present.begin(), c.present.end(), bit) != c.present.end();
            EXPECT_EQ(object->hasRole(bit), expected) << std::hex << c.roles << " bit " << bit;
        }
        // hasRole() asks for exactly one role. 0x280 answers false although both of its bits are
        // present; 0x20000 is a single bit and answers false because it has no role.
        EXPECT_FALSE(object->hasRole(c.roles)) << "combinations of bits answer false";
    }
}

// A role of a subclass of a role class, as a module may make one.
class CastRealFile : public PelnaRealFile {
public:
    using PelnaRealFile::PelnaRealFile;
};

// The checked cast answers as dynamic_cast does for the exact class, a subclass and another class.
TEST_F(Objects, ClassCastAnswersAsTheDynamicCast)
{
    IPelna* object = make(T_MIXED, 0x1 | 0x40 | 0x80);
    ASSERT_NE(object, nullptr);
    // getRole() returns the role object, not the object that holds it. So the cast to IPelnaCore
    // fails for `file` below but succeeds for `object`.
    IPelna& file = object->getRole(ROLE_REALFILE);
    EXPECT_EQ(&classCast<PelnaRealFile>(file), dynamic_cast<PelnaRealFile*>(&file));
    EXPECT_EQ(classCast<PelnaRealFile>(&file), &file);
    EXPECT_EQ(classCast<IPelnaCore>(object), object);
    EXPECT_EQ(&classCast<IPelnaCore>(*object), object);
    // Another class: null, or std::bad_cast for a reference.
    EXPECT_EQ(classCast<PelnaRelate>(&file), nullptr);
    EXPECT_EQ(classCast<IPelnaCore>(&file), nullptr);
    // A reference can't be null, so the reference form reports a mismatch by throwing, where the
    // pointer form gives null.
    EXPECT_THROW(classCast<PelnaRelate>(file), std::bad_cast);
    EXPECT_THROW(classCast<IPelnaCore>(file), std::bad_cast);
    // A null pointer passes through as null instead of being asked for its class.
    EXPECT_EQ(classCast<PelnaRealFile>(static_cast<IPelna*>(nullptr)), nullptr);
    // A subclass answers for its base and its base's base, not for a sibling class.
    CastRealFile derived({PRODUCT, T_FILE, ROLE_REALFILE});
    // This role lies on the stack and belongs to no object. Only casts are tried on it, since a
    // question such as getID() needs a core behind the role.
    IPelna& role = derived;
    EXPECT_EQ(classCast<PelnaRealFile>(&role), &derived);
    EXPECT_EQ(&classCast<IPelnaCoreRole>(role), &derived);
    EXPECT_EQ(classCast<PelnaRelate>(&role), nullptr);
}

// A role passes questions about identity, name, lock and tree on to its core, so it makes no
// difference which of the object's faces a caller holds. Only getType() answers for the role
// itself: 0x40 for the relate role of an object with 0xC1.
TEST_F(Objects, RolePointersAnswerLikeTheCore)
{
    IPelna* object = make(T_MIXED, 0xC1);
    IPelna& relate = object->getRole(ROLE_RELATE);
    IPelna& file = object->getRole(ROLE_REALFILE);
    TreeNode* node = add(object, nullptr);
    relate.setLock(true);
    // getName() returns a reference, so assigning through one role renames the object for all of
    // them.
    file.getName() = "改名";
    EXPECT_TRUE(object->isLock());
    EXPECT_EQ(object->getName(), "改名");
    EXPECT_EQ(relate.getID(), object->getID());
    EXPECT_EQ(relate.getRefCount(), 1u);
    EXPECT_EQ(file.getTreeMainRef(), node);
    EXPECT_EQ(relate.getType().roleType, 0x40u);
    EXPECT_EQ(&relate.getRole(ROLE_FOLDER), &object->getRole(ROLE_FOLDER));
    EXPECT_TRUE(file.hasRole(ROLE_FOLDER));
    // An object reached through a role lands on the same core in the tree.
    TreeNode* second = add(&relate, node);
    // The first node was added through the object, the second through a role. Both count on the
    // same core, which makes 2 references.
    EXPECT_EQ(second->getReference()->getRefCount(), 2u);
}

TEST_F(Objects, ErasingAndFreeingRoles)
{
    IPelna* object = make(T_MIXED, 0xC1);
    // Erasing takes the role and its bit away together: 0xC1 without 0x40 is 0x81.
    object->eraseRole(ROLE_RELATE);
    EXPECT_FALSE(object->hasRole(ROLE_RELATE));
    EXPECT_EQ(object->getType().roleType, 0x81u);
    EXPECT_THROW(object->getRole(ROLE_RELATE), PelnaCoreException);
    auto& core = dynamic_cast<IPelnaCore&>(*object);
    // free() drops the role objects but leaves the type's bits alone, so the type still says 0x81
    // while hasRole() answers false for both.
    core.free();
    EXPECT_EQ(object->getType().roleType, 0x81u);
    EXPECT_FALSE(object->hasRole(ROLE_REALFILE));
    EXPECT_FALSE(object->hasRole(ROLE_FOLDER));
}

// Roles leave the list and join it at its front, middle and end; each stays found by its bits and
// is the same role as before.
TEST_F(Objects, RolesComeAndGoAnywhereInTheListAndStayFoundByTheirBits)
{
    // Six roles whose list, in the order of their bits, is 0x2, 0x4, 0x40, 0x80, 0x400, 0x1000.
    // The steps below pick their places in it.
    IPelna* object = make(T_MIXED, 0x2 | 0x4 | 0x40 | 0x80 | 0x400 | 0x1000);
    ASSERT_NE(object, nullptr);
    std::map<unsigned, IPelna*> roles;
    for (unsigned bit : {0x2u, 0x4u, 0x40u, 0x80u, 0x400u, 0x1000u})
        roles[bit] = &object->getRole(bit);
    // Compares the object with the map over all 32 bits, by address, so a role that was copied or
    // replaced shows up. An ASSERT in here leaves only the lambda.
    const auto expectRoles = [&roles, object](const char* step) {
        for (unsigned position = 0; position < 32; ++position) {
            const unsigned bit = 1u << position;
            const auto it = roles.find(bit);
            ASSERT_EQ(object->hasRole(bit), it != roles.end()) << step << " bit " << std::hex << bit;
            if (it == roles.end())
                continue;
            EXPECT_EQ(&object->getRole(bit), it->second) << step << " bit " << std::hex << bit;
            EXPECT_EQ(object->getRole(bit).getType().roleType, bit) << step;
        }
    };
    // 0x2 is at the front and 0x1000 at the end; 0x40 then lies between 0x4 and 0x80. The map
    // drops the same entries, so their pointers are not used again.
    for (unsigned bit : {0x2u, 0x1000u, 0x40u}) {
        object->eraseRole(bit);
        roles.erase(bit);
    }
    expectRoles("after erasing front, end and middle");
    // The list is now 0x4, 0x80, 0x400. The real-file role (0x1) goes before all of them and the
    // media role (0x10) between 0x4 and 0x80. The object takes the new roles over; the test never
    // deletes them.
    auto* file = new PelnaRealFile({PRODUCT, T_MIXED, ROLE_REALFILE});
    object->addRole(file);
    roles[ROLE_REALFILE] = file;
    auto* media = new PelnaMedia({PRODUCT, T_MIXED, ROLE_MEDIA});
    object->addRole(media);
    roles[ROLE_MEDIA] = media;
    expectRoles("after adding at the front and in the middle");
    // Joining a role also sets its bit: 0x1, 0x4, 0x10, 0x80 and 0x400 make 0x495.
    EXPECT_EQ(object->getType().roleType, 0x1u | 0x4 | 0x10 | 0x80 | 0x400);
    object->eraseRole(ROLE_REALFILE);
    roles.erase(ROLE_REALFILE);
    object->eraseRole(0x400);
    roles.erase(0x400);
    expectRoles("after erasing the new front and the end");
}

// An object's role list has room for the roles of its type; roles added later make it grow,
// once or more, at its front, middle and end.
TEST_F(Objects, RolesAddedBeyondTheRoomOfTheTypeAreKeptInPlace)
{
    struct Growth {
        const char* name;
        unsigned typeRoles;
        std::vector<unsigned> added;
    };
    // The bits are deliberately out of order. In the first case 0x40 opens the list, 0x1 goes
    // before it, 0x80 behind it and 0x10 into the middle, so growing and shifting meet in one run.
    const Growth cases[] = {
        {"no roles, then four", 0x0, {0x40, 0x1, 0x80, 0x10}},
        {"one role, then three after it", 0x1, {0x10, 0x40, 0x80}},
        {"one role, then three before it", 0x80, {0x40, 0x1, 0x10}},
        {"two roles, then two between and after", 0x1 | 0x40, {0x10, 0x80}},
    };
    // Makes a role that belongs to no object yet. The folder class is the default branch because
    // 0x80 is the only other bit in the cases.
    const auto detached = [](unsigned bit) -> IPelna* {
        const PELNA_TYPE type{PRODUCT, T_MIXED, bit};
        switch (bit) {
        case ROLE_REALFILE: return new PelnaRealFile(type);
        case ROLE_MEDIA: return new PelnaMedia(type);
        case ROLE_RELATE: return new PelnaRelate(type);
        default: return new PelnaFolder(type);
        }
    };
    for (const Growth& c : cases) {
        SCOPED_TRACE(c.name);
        IPelna* object = make(T_MIXED, c.typeRoles);
        ASSERT_NE(object, nullptr);
        std::map<unsigned, IPelna*> roles;
        // Records the addresses of the roles the object was created with, so that the checks below
        // notice if growing the list replaces one.
        for (unsigned bit : {0x1u, 0x10u, 0x40u, 0x80u}) {
            if (c.typeRoles & bit)
                roles[bit] = &object->getRole(bit);
        }
        for (unsigned bit : c.added) {
            IPelna* role = detached(bit);
            object->addRole(role);
            roles[bit] = role;
            // All four bits are checked after each addition, not just the new one, because a
            // growing list could lose or misplace its neighbours.
            for (unsigned each : {0x1u, 0x10u, 0x40u, 0x80u}) {
                const auto it = roles.find(each);
                ASSERT_EQ(object->hasRole(each), it != roles.end()) << std::hex << bit << " " << each;
                if (it != roles.end()) {
                    EXPECT_EQ(&object->getRole(each), it->second) << std::hex << bit << " " << each;
                }
            }
        }
        // The map runs in ascending order, so the front role is the one erased each time. Only the
        // object changes, not the map, which keeps the loop's iterator valid.
        for (const auto& entry : roles) {
            const unsigned bit = entry.first;
            object->eraseRole(bit);
            EXPECT_FALSE(object->hasRole(bit));
        }
        EXPECT_EQ(object->getType().roleType, 0u);
    }
}

// A single role lies in the object's own list: it leaves, another takes its place, one more
// joins before it, and a role added for bits already there replaces the one there.
TEST_F(Objects, TheRoleOfASingleRoleObjectLeavesAndIsFollowedByOthers)
{
    IPelna* object = make(T_FILE, ROLE_REALFILE);
    ASSERT_NE(object, nullptr);
    object->eraseRole(ROLE_REALFILE);
    EXPECT_FALSE(object->hasRole(ROLE_REALFILE));
    EXPECT_EQ(object->getType().roleType, 0u);
    // A missing role is reported by an exception, not by a null result; callers that are unsure
    // must ask hasRole() first.
    EXPECT_THROW(object->getRole(ROLE_REALFILE), PelnaCoreException);

    auto* media = new PelnaMedia({PRODUCT, T_FILE, ROLE_MEDIA});
    object->addRole(media);
    EXPECT_EQ(&object->getRole(ROLE_MEDIA), media);
    EXPECT_FALSE(object->hasRole(ROLE_REALFILE));

    auto* file = new PelnaRealFile({PRODUCT, T_FILE, ROLE_REALFILE});
    object->addRole(file);
    EXPECT_EQ(&object->getRole(ROLE_REALFILE), file);
    EXPECT_EQ(&object->getRole(ROLE_MEDIA), media);

    // The object already has a media role. Adding another puts the new one in its place, so
    // `media` must not be used from here on. The set of bits stays 0x1 | 0x10.
    auto* otherMedia = new PelnaMedia({PRODUCT, T_FILE, ROLE_MEDIA});
    object->addRole(otherMedia);
    EXPECT_EQ(&object->getRole(ROLE_MEDIA), otherMedia);
    EXPECT_EQ(&object->getRole(ROLE_REALFILE), file);
    EXPECT_EQ(object->getType().roleType, ROLE_REALFILE | ROLE_MEDIA);
}

TEST_F(Objects, DetachedRoleJoinsThroughAddRole)
{
    IPelna* object = make(T_FILE, 0x1);
    auto* media = new PelnaMedia({PRODUCT, T_FILE, ROLE_MEDIA});
    // A detached role has no core to pass the question to, so getID() throws. After addRole() the
    // same call gives the object's id.
    EXPECT_THROW(media->getID(), PelnaCoreException);
    object->addRole(media);
    EXPECT_TRUE(object->hasRole(ROLE_MEDIA));
    EXPECT_EQ(object->getType().roleType, 0x11u);
    EXPECT_EQ(media->getID(), object->getID());
    EXPECT_EQ(media->getMediaNum(), 0);
    EXPECT_TRUE(media->setMediaNum(3));
    // Reads the number back through the object, which shows that the role it holds is the one
    // created above and not a copy.
    EXPECT_EQ(dynamic_cast<PelnaMedia&>(object->getRole(ROLE_MEDIA)).getMediaNum(), 3);
}

TEST_F(Objects, RoleOfABitTheCoreLacksIsRefused)
{
    IPelna* object = make(T_FILE, 0x1);
    // This constructor ties the role to an object at once and insists that the object's type has
    // the bit; a T_FILE object with 0x1 lacks 0x10. A role with a new bit has to go through
    // addRole() instead, as in the test above.
    EXPECT_THROW(PelnaMedia({PRODUCT, T_FILE, ROLE_MEDIA}, object), PelnaCoreException);
    EXPECT_FALSE(object->hasRole(ROLE_MEDIA));
}

TEST_F(Objects, IdsAreCountedAndBroughtBack)
{
    IPelna* one = make(T_FILE, 0x1);
    IPelna* two = make(T_FILE, 0x1);
    IPelna* three = make(T_FILE, 0x1);
    EXPECT_EQ(one->getID(), 1u);
    EXPECT_EQ(three->getID(), 3u);
    // Id 2 is in use, so the existing object comes back unchanged; the folder type asked for is
    // ignored.
    EXPECT_EQ(objects->create({PRODUCT, T_FOLDER, 0x80}, 2), two);

    std::stringstream captured;
    // The message goes to std::cout, so its buffer is swapped for the one call. It is put back
    // before the checks, so that their own output isn't caught and no pointer to the local stream
    // remains.
    auto* old = std::cout.rdbuf(captured.rdbuf());
    // Three ids have been given out, so 4 lies beyond the counter and is refused. An id given by
    // the caller can only bring back a number already used.
    IPelna* tooHigh = objects->create({PRODUCT, T_FILE, 0x1}, 4);
    std::cout.rdbuf(old);
    EXPECT_EQ(tooHigh, nullptr);
    EXPECT_EQ(captured.str(), "obj_counterより大きいnObjIDは付けられません。\n");

    // remove() hides the object but keeps it for undo. Asking for id 2 again returns the same
    // object, still with its real-file role and not the folder role requested.
    objects->remove(two);
    EXPECT_EQ(objects->getIPelna(2), nullptr);
    EXPECT_EQ(objects->create({PRODUCT, T_FOLDER, 0x80}, 2), two);
    EXPECT_TRUE(two->hasRole(ROLE_REALFILE));

    objects->remove(two);
    // removeInstance() destroys the kept object and frees the slot. The next create() with id 2
    // therefore builds a new one with the requested folder role. Only roles are compared, as the
    // new object may happen to get the old address.
    EXPECT_TRUE(objects->removeInstance(2));
    IPelna* again = objects->create({PRODUCT, T_FOLDER, 0x80}, 2);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->hasRole(ROLE_FOLDER));
    EXPECT_FALSE(again->hasRole(ROLE_REALFILE));

    objects->removeAll();
    EXPECT_EQ(objects->getIPelna(1), nullptr);
    // removeAll() also resets the counter, so numbering begins at 1 again.
    EXPECT_EQ(make(T_FILE, 0x1)->getID(), 1u);
}

TEST_F(Objects, ChangingRoles)
{
    IPelna* object = make(T_MIXED, 0x81);
    // The argument is the full set wanted, not a difference: 0x81 changed to 0x80 loses the
    // real-file role, and 0x80 changed to 0xC0 gains the relate role.
    objects->changeRoles(object, 0x80);
    EXPECT_FALSE(object->hasRole(ROLE_REALFILE));
    EXPECT_TRUE(object->hasRole(ROLE_FOLDER));
    objects->changeRoles(object, 0x80 | 0x40);
    EXPECT_TRUE(object->hasRole(ROLE_RELATE));
    EXPECT_EQ(object->getType().roleType, 0xC0u);
}

TEST_F(Objects, CreationFailsCleanlyWithoutTheTypeMaster)
{
    // Creation needs the type's row in this master. Without it create() gives null, writes a
    // message to std::cout and leaves no half-made object behind under id 1.
    common->unloadMaster({PRODUCT, MT_PELNATYPE});
    std::stringstream captured;
    auto* old = std::cout.rdbuf(captured.rdbuf());
    EXPECT_EQ(make(T_FILE, 0x1), nullptr);
    std::cout.rdbuf(old);
    EXPECT_EQ(objects->getIPelna(1), nullptr);
    EXPECT_FALSE(captured.str().empty());
}

TEST_F(Objects, SchemaRoleTakesTheTypesSchema)
{
    // The type's row assigns schema 1, and the role picks that up at creation. The role bits come
    // from this call, so the object has the schema role alone.
    IPelna* object = objects->create({PRODUCT, T_RECORD, 0x8}, 0);
    auto& schema = dynamic_cast<PelnaSchema&>(object->getRole(ROLE_SCHEMA));
    EXPECT_EQ(schema.getSchemaType(), 1u);
    // Versions 1.00 and 2.00 both exist; the current one, set by the fixture, is returned.
    EXPECT_EQ(schema.getSchemaMaster()->getVerNo(), "1.00");
    // An unknown schema number is accepted here and fails only when the schema is looked up.
    schema.setSchemaType(77);
    EXPECT_THROW(schema.getSchemaMaster(), PelnaCoreException);
}

TEST_F(Objects, RealFileIsNamedAfterItsFile)
{
    IPelna* object = make(T_FILE, 0x1);
    auto& file = dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE));
    // No such file is made in this test: name and extension are taken from the text of the path.
    // The object's name, which was the type's name until now, follows the file.
    file.setPath("/data/報告書/REPORT01.pdf");
    EXPECT_EQ(object->getName(), "REPORT01.pdf");
    EXPECT_EQ(file.getPath(), "/data/報告書/REPORT01.pdf");
    EXPECT_EQ(file.getExt(), "pdf");
}

TEST_F(Objects, RelatedObjectsKeepOrderAndDuplicates)
{
    IPelna* holder = make(T_MIXED, 0xC1);
    IPelna* x = make(T_FILE, 0x1);
    IPelna* y = make(T_FOLDER, 0x80);
    auto& relate = dynamic_cast<PelnaRelate&>(holder->getRole(ROLE_RELATE));
    EXPECT_FALSE(relate.addRelate(nullptr));
    // The first argument is inserted before the second. y is not in the list yet, so x is simply
    // appended: x. Then x is added again: x, x. Then y goes before the first x: y, x, x.
    EXPECT_TRUE(relate.insertBeforeRelate(x, y));
    EXPECT_TRUE(relate.addRelate(x));
    EXPECT_TRUE(relate.insertBeforeRelate(y, x));
    EXPECT_EQ(relate.getRelateList(), (PelnaRelate::RelateList{y, x, x}));
    // Takes out one occurrence only, so y and a single x remain.
    EXPECT_TRUE(relate.removeRelate(x));
    EXPECT_EQ(relate.getRelateCount(), 2u);
    // `out` starts with an entry in it to show that the call clears the list before filling it,
    // also when nothing matches.
    PelnaRelate::RelateList out{holder};
    EXPECT_EQ(relate.getRelateByPelnaID(T_FILE, out), 1u);
    EXPECT_EQ(out.front(), x);
    EXPECT_EQ(relate.getRelateByPelnaID(9999, out), 0u);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(relate.removeRelate(holder));
}

TEST_F(Objects, UserFolderAndMediaDefaults)
{
    IPelna* object = make(T_MIXED, 0x400 | 0x10);
    auto& folder = dynamic_cast<PelnaUserFolder&>(object->getRole(ROLE_USERFOLDER));
    EXPECT_TRUE(folder.isCreateImage());
    // The switch is true by default, and the answer here is not that old value.
    EXPECT_FALSE(folder.setCreate(false));
    folder.setFolderName("自作");
    EXPECT_EQ(object->getName(), "自作");
    EXPECT_EQ(dynamic_cast<PelnaMedia&>(object->getRole(ROLE_MEDIA)).getMediaNum(), 0);
}

TEST_F(Objects, CadRoleCopiesAndOwnsItsTemporaryFiles)
{
    const fs::path source = root / "src";
    writeFile(source / "keep.dwg", "k");
    writeFile(source / "temp.dwg", "t");
    writeFile(source / "cad.tmp", "c");
    {
        IPelna* object = make(T_MIXED, ROLE_HASCADREFFILE);
        auto& cad = dynamic_cast<PelnaHasCadRefFile&>(object->getRole(ROLE_HASCADREFFILE));
        // With no files registered there is nothing to copy, so even a folder that doesn't exist
        // is no failure.
        EXPECT_TRUE(cad.fileCopy((root / "nowhere").string()));
        // The three fields are a flag, the source path and the name to be used in the target
        // folder. addRefFile() returns the new length of the list. The flag decides the file's
        // fate at the end of the test: 0 stays, 1 is removed with the role.
        EXPECT_EQ(cad.addRefFile({0, (source / "keep.dwg").string(), "K.DWG"}), 1u);
        EXPECT_EQ(cad.addRefFile({1, (source / "temp.dwg").string(), "T.DWG"}), 2u);
        cad.setCadTmpPath((source / "cad.tmp").string());
        // The same missing folder fails now that there are files to copy; fileCopy() does not
        // create its target, so the test does.
        EXPECT_FALSE(cad.fileCopy((root / "nowhere").string()));
        fs::create_directories(root / "out");
        EXPECT_TRUE(cad.fileCopy((root / "out").string()));
        EXPECT_EQ(readFile(root / "out" / "T.DWG"), "t");
        // A file that is gone keeps none of the later ones from the folder.
        IPelna* other = make(T_MIXED, ROLE_HASCADREFFILE);
        auto& gone = dynamic_cast<PelnaHasCadRefFile&>(other->getRole(ROLE_HASCADREFFILE));
        gone.addRefFile({0, (source / "gone.dwg").string(), "G.DWG"});
        gone.addRefFile({0, (source / "keep.dwg").string(), "K.DWG"});
        fs::create_directories(root / "out2");
        EXPECT_FALSE(gone.fileCopy((root / "out2").string()));
        EXPECT_EQ(readFile(root / "out2" / "K.DWG"), "k");
        std::vector<RefFile> list;
        // Copying doesn't use the list up: both reference files are still in it.
        EXPECT_EQ(cad.getRefList(list), 2u);
        // Erasing the role removes what it owns: temp.dwg, registered with flag 1, and the CAD
        // temporary file. keep.dwg was registered with flag 0 and survives. The end of the block
        // itself destroys nothing.
        object->eraseRole(ROLE_HASCADREFFILE);
    }
    EXPECT_TRUE(fs::exists(source / "keep.dwg"));
    EXPECT_FALSE(fs::exists(source / "temp.dwg"));
    EXPECT_FALSE(fs::exists(source / "cad.tmp"));
}

TEST_F(Objects, NoNamingRuleGivesNoDeliveryName)
{
    TreeNode* rootNode = add(make(T_ROOT, 0x280), nullptr);
    TreeNode* folder = add(make(T_FOLDER, 0x180), rootNode);
    IPelna* file = make(T_FILE, 0x1);
    add(file, folder);
    // No rule has been set up that could name the file for delivery, and the result is an empty
    // name, not an error. The role still answers with an empty name after one has been set on the
    // object.
    EXPECT_EQ(file->getImageName(), "");
    file->setImageName("report01.pdf");
    EXPECT_EQ(file->getRole(ROLE_REALFILE).getImageName(), "");
}

TEST_F(Objects, ClosingAProjectEmptiesTheTreeThenTheObjects)
{
    TreeNode* rootNode = add(make(T_ROOT, 0x280), nullptr);
    TreeNode* folder = add(make(T_FOLDER, 0x180), rootNode);
    IPelna* shared = make(T_FILE, 0x1);
    add(shared, folder);
    // The same object hangs in the tree twice, so both references have to be given back.
    add(shared, rootNode);
    // The tree goes first, because its nodes point to the objects; the count of 0 shows that
    // nothing refers to the object when the manager then destroys it. Its id is 3, after the root
    // and the folder.
    hierarchy->removeAll();
    EXPECT_EQ(shared->getRefCount(), 0u);
    objects->removeAll();
    EXPECT_EQ(objects->getIPelna(3), nullptr);
}

// Every object the manager holds goes at the close, wherever its slot lies among empty ones and
// objects kept for undo, whatever roles it has: an object whose role owns a temporary file
// removes the file as it goes.
TEST_F(Objects, ClosingDestroysEveryObjectWhereverItLies)
{
    // Ids run from 1 to `count`. Those in `kept` are removed but stay stored, those in `erased`
    // leave an empty slot, and the rest stay in use until the close.
    struct Layout {
        const char* name;
        unsigned count;
        std::vector<unsigned> kept;    // removed, kept for undo
        std::vector<unsigned> erased;  // removed for good: an empty slot
    };
    const Layout layouts[] = {
        {"one object", 1, {}, {}},
        {"a short run with an empty slot", 5, {}, {2}},
        {"empty slots at the start and the end", 40, {3}, {1, 2, 38, 39, 40}},
        {"empty slots and kept objects in the last few", 60, {44, 52, 59}, {45, 46, 47, 53, 58}},
        {"every other slot empty", 33, {}, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32}},
        {"all kept for undo", 20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        std::vector<IPelna*> made;
        std::vector<fs::path> owned;
        // The remainder by 3 sets the kind: 0 has no roles, 1 is a real file, 2 owns a temporary
        // file. With a count of 5, ids 2 and 5 own cad2.tmp and cad5.tmp. The file names rely on
        // `i` being equal to the object's id.
        for (unsigned i = 1; i <= layout.count; ++i) {
            // Files with and without roles among those whose role owns a temporary file.
            if (i % 3 == 0) {
                made.push_back(make(T_FILE, 0));
                continue;
            }
            if (i % 3 == 1) {
                made.push_back(make(T_FILE, 0x1));
                continue;
            }
            IPelna* object = make(T_MIXED, ROLE_HASCADREFFILE);
            const fs::path temporary = root / ("cad" + std::to_string(i) + ".tmp");
            writeFile(temporary, "c");
            dynamic_cast<PelnaHasCadRefFile&>(object->getRole(ROLE_HASCADREFFILE)).setCadTmpPath(temporary.string());
            made.push_back(object);
            owned.push_back(temporary);
        }
        for (unsigned id : layout.kept)
            objects->remove(objects->getIPelna(id));
        for (unsigned id : layout.erased) {
            IPelna* object = objects->getIPelna(id);
            objects->remove(object);
            EXPECT_TRUE(objects->removeInstance(id));
            // An object removed for good takes its temporary file along at once, not only at the
            // close.
            if (id % 3 == 2) {
                EXPECT_FALSE(fs::exists(root / ("cad" + std::to_string(id) + ".tmp")));
            }
        }

        objects->removeAll();

        // This covers objects still in use as well as those kept for undo, whose files must also
        // be gone now. The files of erased objects went earlier and pass as well.
        for (const fs::path& temporary : owned)
            EXPECT_FALSE(fs::exists(temporary)) << temporary;
        for (unsigned id = 1; id <= layout.count; ++id)
            EXPECT_EQ(objects->getIPelna(id), nullptr) << id;
        // Nothing is kept for undo either: the ids start again.
        IPelna* next = make(T_FILE, 0x1);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getID(), 1u);
        // Clears the extra object, so that the next layout counts from id 1 again and its lists of
        // ids fit.
        objects->removeAll();
    }
}

}  // namespace
