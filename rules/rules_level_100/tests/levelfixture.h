#pragma once
// A SURVEY project of one edition with the levelling kind chosen beside it, built from the
// shipped master set: the levelling module loads from RULES as the core loads it, and objects
// are registered, edited and removed through the framework's commands as the user does.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "design/tests/recordingmainwindow.h"
#include "rules/rules_survey_100/tests/surveyfixture.h"

namespace veltro {
class CommandManager;
}

namespace leveltest {

using surveytest::PRODUCT;

struct Edition {
    const char* name;
    const char* tag;
};

inline constexpr Edition LEVEL_100 = {"V100", "DEF_2002_7"};
inline constexpr Edition LEVEL_110 = {"V110", "DEF_2003_3"};
inline constexpr Edition LEVEL_200 = {"V200", "DEF_2004_6"};

class LevelFixture : public surveytest::SurveyFixture {
protected:
    explicit LevelFixture(Edition edition) : m_edition(edition) {}

    void SetUp() override;

    // A subdivision record registered into the kind folder (24707), before `before` when given.
    brisco::IPelna* addSubdivision(brisco::IPelna* before = nullptr);
    // A location record registered into the SURVEY folder (24707).
    brisco::IPelna* addArea();
    // A result entry registered into the folder (24707) and given its result name in the grid.
    brisco::IPelna* addEntry(brisco::IPelna* folder, const std::string& name);
    // A file of the source folder (written when it is not there) registered into the entry (24682).
    brisco::IPelna* addFile(brisco::IPelna* entry, const std::string& name, std::size_t bytes = 64);
    std::filesystem::path writeSource(const std::string& name, std::size_t bytes = 64);
    // An element of the record set through the XML update command (32771), as the grid does.
    bool edit(brisco::IPelna* record, const std::string& element, const std::string& value);
    bool remove(brisco::IPelna* object);
    // The folder of the type named `name` (the first of the type for an empty name).
    brisco::IPelna* folder(unsigned type, const std::string& name = {});
    std::string data(brisco::IPelna* object, const std::string& element);
    std::vector<std::string> names(unsigned type);

    // The whole tree as text: one line per node with its depth, name, type and record values,
    // the relations of each object and the files of the source folder; what undo and redo
    // must give back exactly.
    // Without ids (relations then name their objects), for a project read back from its file.
    std::string snapshot(bool withIds = true);
    // Only the lines in which two snapshots differ, for a readable failure.
    static std::string difference(const std::string& expected, const std::string& actual);

    bool undo();
    bool redo();

    CWinApp app;
    designtest::RecordingMainWindow window;
    veltro::CommandManager* stack = nullptr;
    Edition m_edition;

private:
    brisco::IPelna* lastNew(brisco::IPelna* parent, unsigned roles);
};

}  // namespace leveltest
