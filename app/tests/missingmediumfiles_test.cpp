// A survey medium read back whose management file names result files the medium lacks (their
// sub-folder gone): every edition registers each where it would stand on the medium, for the
// check to report, and the log tab names each.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "platform/mfc/cdialog.h"
#include "platform/win/scriptedmessagebox.h"
#include "roadfixture.h"

namespace {

namespace fs = std::filesystem;
using namespace apptest;

class MissingMediumFiles : public RoadTest {
protected:
    // The log lines `read` sends that name a file the medium lacks.
    std::vector<std::string> missingLinesOf(const std::function<void()>& read)
    {
        const std::vector<std::string> lines = loggedDuring(read);
        std::vector<std::string> missing;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(missing),
                     [](const std::string& line) { return line.find("は媒体にありません。") != std::string::npos; });
        std::sort(missing.begin(), missing.end());
        return missing;
    }

    // The paths of the project's registered files.
    std::set<std::string> registeredPaths()
    {
        std::set<std::string> paths;
        for (brisco::IPelna* object : objects()) {
            if (object->hasRole(brisco::ROLE_REALFILE))
                paths.insert(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath());
        }
        return paths;
    }
};

// The WORK sub-folder of the one subdivision removed from the medium: a whole read of 1.10, which
// registered such files by a path relative to no folder (control points) or not at all (levelling),
// and of 2.00 give them their place on the medium; a part read (the survey file chosen with no
// project open) does too. Each missing file is named by its path on the medium.
TEST_F(MissingMediumFiles, aFileOfASubFolderTheMediumLacksIsRegisteredInItsPlaceAndNamed)
{
    for (const char* row : {"SURVEY_KITEN_110", "SURVEY_SUIJUN_110", "SURVEY_KITEN_200"}) {
        SCOPED_TRACE(row);
        const Road& road = acceptanceRoad(row);
        const fs::path medium = runRoad(road, home / row) / "DISK01";
        const std::string kind = std::string(row).find("KITEN") != std::string::npos ? "KITEN" : "SUIJUN";
        const std::string work = "SURVEY/" + kind + "/WORK/" + kind + "_A";
        ASSERT_TRUE(fs::is_directory(medium / work));
        fs::remove_all(medium / work);
        std::set<std::string> delivered;
        std::vector<std::string> wholeRead;
        std::vector<std::string> partRead;
        for (const std::string& file : road.imageFiles) {
            const std::string below = file.substr(std::string("DISK01/").size());
            if (fs::path(file).extension() != ".PDF")
                continue;
            delivered.insert((medium / below).string());
            if (below.rfind(work, 0) == 0) {
                wholeRead.push_back("イメージ読込 「" + below + "」は媒体にありません。");
                partRead.push_back("イメージ読込 「" + (medium / below).string() + "」は媒体にありません。");
            }
        }
        ASSERT_FALSE(wholeRead.empty());

        EXPECT_EQ(missingLinesOf([&] { readBack(medium / "INDEX_D.XML"); }), wholeRead);
        EXPECT_EQ(registeredPaths(), delivered);
        closeProject();
        if (kind != "KITEN" || std::string(row).find("200") == std::string::npos)
            continue;
        chosenFile = (medium / "SURVEY" / "SURVEY.XML").string();
        EXPECT_EQ(missingLinesOf([&] {
                      pelna::ScriptedMessageBox reading;
                      pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { answerDialogs(shown); });
                      menuCommand(24584);
                  }),
                  partRead);
        EXPECT_EQ(registeredPaths(), delivered);
        closeProject();
    }
}

}  // namespace
