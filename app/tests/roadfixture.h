#pragma once
// The main road of one guideline selection, walked headless through the program's commands:
// a new project, a generated file registered into every guideline folder, the required elements
// filled, the data check, the delivery image, the project file saved and opened again, the image
// read back into a new project and written again. Each step is a function of its own, so that a
// test can walk part of the road (runRoad answers the folder of the first image).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/masters/specdefitem.h"
#include "core/rules/checkresult.h"
#include "programfixture.h"

namespace apptest {

class RoadTest;

// A file generated into the source folder for one guideline folder, or for its sub-folder of that
// name; the generator answers its path.
struct FolderFile {
    unsigned folder;
    std::function<std::filesystem::path(const std::filesystem::path& sourceFolder)> generate;
    std::string subFolder = {};
};

// One row of the road: a guideline selection and what the road needs of it.
struct Road {
    // "REPORT_100": the kind and version of the row, also the sub-folder of its output.
    std::string name;
    // The new project's guideline choice (DEFAULT first), and the guidelines of its image.
    std::vector<SpecDefItem> selection;
    std::vector<unsigned> specIds;
    std::vector<FolderFile> files;
    // Fills the required elements of every record with valid values.
    std::function<void(RoadTest&)> fill;
    // The files of the image, relative to its folder, and its PelnaLog.CSV in UTF-8 (none is
    // written without a delivered file).
    std::set<std::string> imageFiles;
    std::string log;
    // Elements that the project keeps and the management file leaves out: a medium read back
    // has no value of its own for them.
    std::set<std::string> notDelivered = {};
    // Runs on the new project before the files are registered (sub-folders made by the user).
    std::function<void(RoadTest&)> prepare = {};
    // Elements the image writes from the files themselves rather than from the records: a medium
    // read back holds them, the project that wrote it not.
    std::set<std::string> madeByTheImage = {};
    // Notices ("△") the check gives on the row's data, as "item: kind message".
    std::vector<std::string> notices = {};
};

// What must survive the project file and the medium: the folder tree's rows and, per object with
// record data in tree order, its type, delivery name and element values.
struct Snapshot {
    std::vector<std::string> rows;
    std::vector<std::string> records;
    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& shot, std::ostream* out);

// The required elements of INDEX_D.XML (the folder names keep their defaults); 3.00 leaves the
// design-book code optional.
void fillIndexValues(RoadTest& road, bool designCode);
void fillIndex100(RoadTest& road);
// The required elements of REPORT.XML 1.00 and of its one report file.
void fillReport100(RoadTest& road);


// The acceptance run's row of that name ("SURVEY_KITEN_110"); raises std::out_of_range for none.
const Road& acceptanceRoad(const std::string& name);
// Every medium of the image named by its management files, with names of at most 8.3 and each
// management file valid against the DTD it declares beside it.
void expectDeliverableImage(const std::filesystem::path& image);

class RoadTest : public ProgramTest {
public:
    // What a row's filler uses.
    using ProgramTest::all;
    using ProgramTest::chooseInContextMenu;
    using ProgramTest::clickCell;
    using ProgramTest::clickOn;
    using ProgramTest::first;
    using ProgramTest::objects;
    using ProgramTest::typeInCell;
    using ProgramTest::typeInto;
    // An element edit as the input grid sends it (32771).
    void edit(brisco::IPelna* object, const std::string& element, const std::string& value);
    // The same edit, which the program may refuse; the value the element holds after it.
    std::string editAsTyped(brisco::IPelna* object, const std::string& element, const std::string& value);

protected:
    // The home with out/ and a desktop opener that records what it is asked to open, and the program.
    void SetUp() override;
    // Keeps out/ in PELNA_ACCEPTANCE_OUTPUT when that is set.
    void TearDown() override;

    // The road up to the first image, written into `output`; answers `output`.
    std::filesystem::path runRoad(const Road& road, const std::filesystem::path& output);
    // Registers each generated file; answers false when a registration fails.
    bool registerFiles(const Road& road);
    // A new project of the road's guidelines, prepared, with its files registered and its values
    // filled; false when the project or a registration fails or a step failed fatally.
    bool startRoad(const Road& road);
    // The data check (24877) of the guidelines; the findings it delivered.
    std::vector<brisco::CheckResult> check(const std::vector<unsigned>& specIds);
    // The findings that reach the check-result tab while `run` runs.
    std::vector<brisco::CheckResult> findingsOf(const std::function<void()>& run);
    // The delivery image (24977) with DTDs, style sheets and PelnaLog.CSV in Shift-JIS, on media of
    // the size (CD-R 650MB unless given); the texts of the message boxes it showed go to `messages`.
    // With `checkFirst` the image runs the data check before it (option 5).
    bool writeImage(const std::vector<unsigned>& specIds, const std::filesystem::path& output,
                    std::int64_t mediaSize = 0, std::vector<std::string>* messages = nullptr,
                    bool checkFirst = false);
    // The image holds the row's files and PelnaLog.CSV, the index file counts one medium, and
    // every management file is Shift-JIS and valid against the DTD beside it.
    void expectImage(const Road& road, const std::filesystem::path& output);
    // Saves the project file (24580), closes the project and opens the file again (24578).
    void saveAndReopen(const std::filesystem::path& project);
    // Closes the project, answering no to saving.
    void closeProject();
    // Reads the image whose index file is `index` back into a new project (24584).
    void readBack(const std::filesystem::path& index);
    // The two images hold the same files with the same bytes, but for the original names of
    // PelnaLog.CSV.
    void expectSameImage(const std::filesystem::path& first, const std::filesystem::path& second);

    // With `deliveryNames` the tree rows of registered files show their delivery names, as they
    // do once the files are read from a medium.
    // Without the values of the elements in `leftOut`.
    Snapshot snapshot(bool deliveryNames = false, const std::set<std::string>& leftOut = {});
    // The files of a folder, relative to it.
    static std::set<std::string> filesOf(const std::filesystem::path& folder);

    // The user's answers: a worker's progress dialog is closed when the worker is done, a file
    // dialog takes `chosenFile`, any other dialog is confirmed with OK and its caption noted.
    void answerDialogs(CDialog& shown);
    // 編集 > ファイル登録 on `target`, selected in the tree first: the file dialog chooses `paths`,
    // any other dialog is answered as answerDialogs does. Message boxes go to whoever answers them.
    void registerThroughFileDialog(brisco::IPelna* target, const std::vector<std::string>& paths);

    std::vector<std::string> progressTitles;
    // The files of each image's folder when its progress said that the work was done.
    std::map<std::filesystem::path, std::set<std::string>> filesWhenImageDone;
    std::filesystem::path imageOutput;
    std::vector<std::string> otherDialogs;
    std::string chosenFile;
};

}  // namespace apptest
