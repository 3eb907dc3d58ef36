// A medium read into an open project (File > 納品媒体読込 with a project open): a management file
// of a guideline or kind the project does not hold is refused, naming it, before anything is read.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "platform/mfc/cdialog.h"
#include "platform/win/messagebox.h"
#include "platform/win/scriptedmessagebox.h"
#include "roadfixture.h"

namespace {

namespace fs = std::filesystem;
using namespace apptest;

class OpenProjectRead : public RoadTest {
protected:
    // Reads `chosen` through File > 納品媒体読込, every dialog after the file dialog answered OK
    // (the read-from-media dialog with every file it lists ticked); the warnings shown.
    std::vector<std::string> readIntoTheProject(const fs::path& chosen)
    {
        chosenFile = chosen.string();
        pelna::ScriptedMessageBox boxes;
        {
            pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { answerDialogs(shown); });
            menuCommand(24584);
        }
        std::vector<std::string> warned;
        for (const auto& box : boxes.shown()) {
            if (box.type & MB_ICONWARNING)
                warned.push_back(box.text);
        }
        return warned;
    }
};

// A control-point medium (SURVEY 2.00 and KITEN 2.00) read into an open levelling project,
// chosen by its index file or its survey file: KITEN.XML is named as a kind the project does not
// follow and nothing of the medium is read, SURVEY.XML neither (its areas would join the
// project's as areas of their own, its kind folder as a user folder without its files).
TEST_F(OpenProjectRead, aMediumOfAKindTheProjectDoesNotHoldIsRefusedNamingItAndNothingIsRead)
{
    const fs::path medium = runRoad(acceptanceRoad("SURVEY_KITEN_200"), home / "kiten") / "DISK01";
    closeProject();
    ASSERT_TRUE(startRoad(acceptanceRoad("SURVEY_SUIJUN_200")));
    const Snapshot before = snapshot();
    for (const fs::path& chosen : {medium / "INDEX_D.XML", medium / "SURVEY" / "SURVEY.XML"}) {
        SCOPED_TRACE(chosen.filename().string());
        EXPECT_EQ(readIntoTheProject(chosen),
                  std::vector<std::string>{"納品媒体読込を正常に終了することができませんでした。\n"
                                           "「KITEN.XML」の「基準点測量」は、プロジェクトの要領・基準で選ばれていないため読み込めません。"});
        EXPECT_EQ(snapshot(), before);
    }
}

}  // namespace
