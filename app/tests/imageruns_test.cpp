// The program and the image runs its user's data folder knows of: its start puts right a run that
// a kill left unfinished, wherever its output folder is, says so and removes the run's temporary
// files; a project opened again whose files an image moved without the project being saved after
// finds them there, is to be saved, and once saved needs no record of that image.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "core/rules/commitjournal.h"
#include "core/rules/imagerunrecord.h"
#include "core/runtime/pelnarealfile.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "platform/win/scriptedmessagebox.h"
#include "programfixture.h"

namespace {

namespace fs = std::filesystem;
using namespace apptest;

class ImageRunsProgram : public ProgramTest {
protected:
    void SetUp() override { makeHome("/tmp/pelnaruns-XXXXXX", {"out"}); }

    void runWithPath(unsigned id, const fs::path& path)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, id, 0});
        bag->setParameter("Path", new std::string(path.string()), nullptr);
        ASSERT_TRUE(veltro::processCommandWithParameter(id, bag));
        settle();
    }

    std::string reportPath()
    {
        return dynamic_cast<brisco::PelnaRealFile&>(first(REPORT_FILE)->getRole(brisco::ROLE_REALFILE)).getPath();
    }
};

TEST_F(ImageRunsProgram, theStartPutsRightAKilledRunItKnowsOfSaysWhereAndRemovesTheTemporaryFiles)
{
    // Killed with the earlier medium put aside, the new one not yet in its place.
    const fs::path output = home / "out" / "image";
    const fs::path staging = output / ".pelna-image-killed";
    pelnatest::writeFile(staging / ".earlier" / "DISK01" / "INDEX_D.XML", "earlier");
    pelnatest::writeFile(staging / "DISK01" / "INDEX_D.XML", "new");
    brisco::CommitJournal journal;
    journal.steps.push_back({false, (output / "DISK01").string(), (staging / ".earlier" / "DISK01").string()});
    journal.steps.push_back({false, (staging / "DISK01").string(), (output / "DISK01").string()});
    ASSERT_TRUE(journal.relativeTo(output.string()));
    ASSERT_TRUE(journal.write((staging / "commit.journal").string()));
    brisco::ImageRunRecord record;
    record.outputFolder = output.string();
    record.stagingName = ".pelna-image-killed";
    ASSERT_FALSE(record.create().empty());
    pelnatest::writeFile(home / "tmp" / "XQN1F.tmp", "<INDEX/>");
    pelnatest::writeFile(home / "tmp" / "kept.tmp", "not the image's");

    pelna::ScriptedMessageBox boxes;
    startProgram();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "出力先フォルダ〔" + output.string() +
                                         "〕：\n前回中断されたイメージ作成を取り消し、出力先フォルダを以前のイメージに戻しました。");
    EXPECT_EQ(readFile(output / "DISK01" / "INDEX_D.XML"), "earlier");
    EXPECT_FALSE(fs::exists(staging));
    EXPECT_TRUE(brisco::ImageRunRecord::all().empty());
    EXPECT_FALSE(fs::exists(home / "tmp" / "XQN1F.tmp"));
    EXPECT_TRUE(fs::exists(home / "tmp" / "kept.tmp"));

    // Said once: the start-up line of a later start the program is handed says nothing of it.
    const std::string line;
    ::SendMessage(frame->GetSafeHwnd(), WM_USER, 32878, reinterpret_cast<LPARAM>(line.c_str()));
    settle();
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(ImageRunsProgram, aProjectOpenedAgainFindsItsFileWhereAnUnsavedImageMovedItUntilItIsSaved)
{
    startProgram();
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerFileInto(first(REPORT_FOLDER), home / "out" / "image" / "DISK01" / "REPORT" / "REPORT01.PDF"));
    const fs::path project = home / "project.qds";
    runWithPath(24580, project);
    // The image over that folder moved the file beside the media, and the project was not saved.
    const fs::path kept = home / "out" / "image" / "以前のイメージから移したファイル" / "DISK01" / "REPORT" / "REPORT01.PDF";
    fs::create_directories(kept.parent_path());
    fs::rename(reportPath(), kept);
    pelnatest::writeFile(home / "out" / "image" / "DISK01" / "REPORT" / "REPORT01.PDF", "another file's bytes");
    brisco::ImageRunRecord record;
    record.outputFolder = (home / "out" / "image").string();
    record.stagingName = ".pelna-image-done";
    record.projectFile = fs::canonical(project).string();
    record.moves.push_back({reportPath(), kept.string()});
    record.markPlaced();
    ASSERT_FALSE(record.create().empty());
    {
        pelna::ScriptedMessageBox answers({IDNO});
        menuCommand(24581);
    }

    pelna::ScriptedMessageBox boxes;
    runWithPath(24578, project);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "このプロジェクトから〔" + (home / "out" / "image").string() +
                                         "〕に作成したイメージで以前のイメージから移したファイルは、"
                                         "プロジェクトファイルに保存されていませんでした。\n"
                                         "それぞれのファイルを移した先を参照するようにしました。保存すると、"
                                         "プロジェクトファイルに残ります。");
    EXPECT_EQ(reportPath(), kept.string());
    EXPECT_TRUE(veltro::getManagerAs<veltro::CommandUtils>()->modified());

    // Saved, the project file holds the place: opened again, nothing is said or changed.
    runWithPath(24580, project);
    EXPECT_TRUE(brisco::ImageRunRecord::all().empty());
    menuCommand(24581);
    runWithPath(24578, project);
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(reportPath(), kept.string());
    EXPECT_FALSE(veltro::getManagerAs<veltro::CommandUtils>()->modified());
}

}  // namespace
