// Registrations into the cadastral kind, each one undo step: undo and redo give back the tree, the
// records, the files' paths and delivery names, and leave every file on disk as it was. A refused
// step changes nothing and the step before it still undoes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cadastrefixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_cadastre_hnb_200;

namespace {

struct KindSnapshot {
    std::vector<std::string> tree;   // names, types, record values
    std::vector<std::string> files;  // each registered file: delivery name and path
    std::vector<std::string> disk;   // every file below the test folder with its bytes
    bool operator==(const KindSnapshot&) const = default;
};

class CadastreRegistration : public cadastretest::CadastreFixture {
protected:
    KindSnapshot snapshot()
    {
        KindSnapshot state{kindState(), {}, {}};
        for (unsigned k = 0; k < RESULT_KINDS; ++k)
            for (IPelna* file : all(resultFileOf(k)))
                state.files.push_back(file->getImageName() + " " +
                                      dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath());
        for (IPelna* file : all(OTHRS_FILE))
            state.files.push_back(file->getImageName() + " " +
                                  dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath());
        // The program's own data folder (its log) is no file of the user's.
        for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
            if (entry->path() == root / "data") {
                entry.disable_recursion_pending();
                continue;
            }
            if (!entry->is_regular_file())
                continue;
            std::ifstream in(entry->path(), std::ios::binary);
            state.disk.push_back(entry->path().string() + "\n" +
                                 std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
        std::sort(state.disk.begin(), state.disk.end());
        return state;
    }

    // Lines only one side has, each marked with the side: readable where whole vectors are not.
    static std::string differences(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
    {
        std::string text;
        for (const std::string& line : actual)
            if (std::find(expected.begin(), expected.end(), line) == expected.end())
                text += "+ " + line.substr(0, line.find('\n')) + "\n";
        for (const std::string& line : expected)
            if (std::find(actual.begin(), actual.end(), line) == actual.end())
                text += "- " + line.substr(0, line.find('\n')) + "\n";
        return text;
    }

    static void expectSame(const KindSnapshot& actual, const KindSnapshot& expected, const char* what)
    {
        EXPECT_EQ(actual.tree, expected.tree) << what << "\n" << differences(actual.tree, expected.tree);
        EXPECT_EQ(actual.files, expected.files) << what << "\n" << differences(actual.files, expected.files);
        EXPECT_TRUE(actual.disk == expected.disk) << what << "\n" << differences(actual.disk, expected.disk);
    }

    void expectUndoRedo(const KindSnapshot& before, const KindSnapshot& after)
    {
        ASSERT_TRUE(undo());
        expectSame(snapshot(), before, "undone");
        ASSERT_TRUE(redo());
        expectSame(snapshot(), after, "redone");
    }
};

TEST_F(CadastreRegistration, aResultFileBeforeTheOthersIsOneUndoStepAndTouchesNoFileOnDisk)
{
    ASSERT_NO_FATAL_FAILURE(buildKind());
    IPelna* record = first(resultRecordOf(0));
    ASSERT_NE(record, nullptr);
    const KindSnapshot before = snapshot();
    IPelna* file = addFile(record, "sozu0.pdf");
    ASSERT_NE(file, nullptr);
    const KindSnapshot after = snapshot();
    ASSERT_NE(after.files, before.files) << "the registration names its file";
    // The source file was written before the snapshot; the registration itself writes nothing.
    KindSnapshot withoutSource = after;
    std::erase_if(withoutSource.disk, [](const std::string& line) { return line.find("sozu0.pdf\n") != std::string::npos; });
    KindSnapshot beforeWithoutSource = before;
    EXPECT_EQ(withoutSource.disk, beforeWithoutSource.disk);
    // Undo drops the file and gives the followers their numbers back; the source stays on disk.
    ASSERT_TRUE(undo());
    // The source file the test wrote stays: the registration never owned it.
    expectSame(snapshot(), {before.tree, before.files, after.disk}, "undone");
    ASSERT_TRUE(redo());
    expectSame(snapshot(), after, "redone");
}

TEST_F(CadastreRegistration, aRecordRegisteredUnderAClassNameComesWithItsFoldersInOneUndoStep)
{
    ASSERT_NO_FATAL_FAILURE(buildKind());
    const KindSnapshot before = snapshot();
    IPelna* info = addRecord(first(KIND_FOLDER), "地籍測量A");
    ASSERT_NE(info, nullptr);
    const KindSnapshot after = snapshot();
    ASSERT_GT(after.tree.size(), before.tree.size() + 2) << "the record and its WORK and DATA folders";
    expectUndoRedo(before, after);
}

TEST_F(CadastreRegistration, aRefusedEditChangesNothingAndTheStepBeforeStillUndoes)
{
    ASSERT_NO_FATAL_FAILURE(buildKind());
    IPelna* one = addRecord(first(OTHRS_FOLDER), "作業記録簿");
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(edit(one, "地籍調査成果名称", "作業記録簿"));
    const KindSnapshot beforeRecord = snapshot();
    IPelna* two = addRecord(first(OTHRS_FOLDER), "記録");
    ASSERT_NE(two, nullptr);
    const KindSnapshot beforeRefusal = snapshot();
    EXPECT_FALSE(edit(two, "地籍調査成果名称", "作業記録簿")) << "a sibling bears the name";
    expectSame(snapshot(), beforeRefusal, "the refused edit leaves everything as it was");
    // The refused step is no step: one undo takes back the registration of the second record.
    ASSERT_TRUE(undo());
    expectSame(snapshot(), beforeRecord, "undone");
    ASSERT_TRUE(redo());
    expectSame(snapshot(), beforeRefusal, "redone");
}

TEST_F(CadastreRegistration, aFileRefusedByItsFolderChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(buildKind());
    const KindSnapshot before = snapshot();
    // The kind folder itself takes no result file: only a result record does.
    EXPECT_EQ(addFile(first(KIND_FOLDER), "loose.pdf"), nullptr);
    KindSnapshot after = snapshot();
    std::erase_if(after.disk, [](const std::string& line) { return line.find("loose.pdf\n") != std::string::npos; });
    expectSame(after, before, "refused");
}

}  // namespace
