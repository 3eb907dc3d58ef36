// The record checks of a data-check run over 10,000 and 100,000 records of one type, each with a
// file of its own, against validating the management file that holds the records with `xmllint
// --valid` and a stat of every registered file, in the same run.

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "benchenvironment.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/idatachecker.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnainfofactory.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

// A product of its own: the managers below are made by hand, beside the core's product of the
// other benchmarks of the run.
constexpr unsigned PRODUCT = 9002;
// Both benchmarks take their sizes from here, and grow() writes a management file only when the
// record count reaches one of them. A size passed to Arg that is not in this list would leave
// xmllint without a file to read.
constexpr int RUNS[] = {10000, 100000};

void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// One item of the schema master. An empty `parent` makes a top item, and `extra` goes in verbatim
// before the closing tag. Nothing is escaped, so the arguments must already be valid XML text.
std::string row(const std::string& name, const std::string& parent, int dataType, const std::string& extra)
{
    return "<項目><項目名>" + name + "</項目名><親項目名>" + parent + "</親項目名><属性>0</属性><データ型>"
           + std::to_string(dataType) + "</データ型><セクション>2</セクション>" + extra + "</項目>";
}

// Answers null for every part a rule can make. RunChecker needs a rule only for its base class,
// and the Project gives this one its product ID.
class NullRule : public IRule {
public:
    HINSTANCE getModuleHandle() override { return nullptr; }
    INamingRule* createNamingRule() override { return nullptr; }
    IRelate* createRelater(IPelna*) override { return nullptr; }
    IImageCreater* createImageCreater() override { return nullptr; }
    IImageReader* createImageReader() override { return nullptr; }
    IDataChecker* createDataChecker() override { return nullptr; }
    IAssistFileCreater* createAssistFileCreater() override { return nullptr; }
    IAssistFileReader* createAssistFileReader() override { return nullptr; }
    IComboSelectDataCreater* createComboSelectDataCreater() override { return nullptr; }
    IPelnaSequenceOperator* createPelnaSequenceOperator() override { return nullptr; }
    IFileRegister* createFileRegister() override { return nullptr; }
    IFileRemover* createFileRemover() override { return nullptr; }
    IFileMover* createFileMover() override { return nullptr; }
    IDataEditValidatation* createDataEditValidation() override { return nullptr; }
};

// Works through its own queue of records, one per call. The three maps live as long as the
// checker, so a new checker starts with nothing remembered from an earlier pass.
class RunChecker : public IDataChecker {
public:
    RunChecker(IRule* rule, const std::list<IPelna*>& targets) : IDataChecker(rule) { m_targets = targets; }
    // The first call checks one record, not the whole run: the caller goes on with checkNextData()
    // until it answers false. Two records give true, true, false.
    bool checkData() override { return checkNextData(); }
    bool checkNextData() override
    {
        // The results hold one record's findings at a time, so a caller must read them before it
        // asks for the next record.
        m_results.clear();
        if (m_targets.empty())
            return false;
        m_currentObject = m_targets.front();
        m_targets.pop_front();
        checkXmlData(m_currentObject);
        checkFileExist(m_currentObject);
        checkOverLapFile(m_currentObject);
        checkOverLapFileName(m_currentObject);
        checkOverLapSerial(m_currentObject);
        checkSerialHeadZero(m_currentObject);
        return true;
    }
    // The maps are kept per type and handed out by reference; the first request for a type makes
    // an empty one.
    KeyMap& getSerialMap(unsigned typeId) override { return m_maps[0][typeId]; }
    KeyMap& getFileMap(unsigned typeId) override { return m_maps[1][typeId]; }
    KeyMap& getFileNameMap(unsigned typeId) override { return m_maps[2][typeId]; }

private:
    std::map<unsigned, KeyMap> m_maps[3];
};

// A product of report records, grown as the runs ask.
struct Project : benchenv::Project {
    Project()
    {
        root = benchenv::home() / "datacheck-bench";
        masters = root / "masters";
        // One type, 300, whose numbers must agree with what follows: role type 97 is 0x61 (0x40 +
        // 0x20 + 0x1), the value grow() creates records with and takes roles 0x1 and 0x20 from;
        // schema 1 is the id in SCHEMAVER.XML, and section 2 is the one row() writes.
        writeText(masters / "PELNATYPE.XML",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnatype><example><pelna_object><pelnaID/>"
                  "<roletype/><typename/><parentID/><schemaID/><schemaSectionID/></pelna_object></example>"
                  "<pelna_object><pelnaID>300</pelnaID><roletype>97</roletype><typename>報告書ファイル</typename>"
                  "<parentID>0</parentID><schemaID>1</schemaID><schemaVersion>1.00</schemaVersion>"
                  "<schemaSectionID>2</schemaSectionID></pelna_object></pelnatype>\n");
        writeText(masters / "schema" / "SCHEMAVER.XML",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schemaver><folder><id>1</id><name>CHK</name>"
                  "</folder></schemaver>\n");
        // The lengths just fit the largest run: record 100000 has a serial of 6 digits, and
        // REPORT100000.PDF is 16 characters long. A run of a million records would need longer
        // fields here.
        writeText(masters / "schema" / "CHK" / "V100" / "SCHEMAMST.XML",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schema><VERSIONDATA>1.0</VERSIONDATA>"
                  "<VERSION>1.00</VERSION><items><example>"
                      + row("", "", 0, "") + "</example>" + row("報告書ファイル", "", 0, "")
                      + row("報告書名", "報告書ファイル", 1, "<入力必須>1</入力必須><データ長>64</データ長><表現>4</表現>")
                      + row("作成日", "報告書ファイル", 3, "<データ長>10</データ長><表現>8</表現>")
                      + row("通し番号", "報告書ファイル", 1, "<データ長>6</データ長><表現>1</表現><スペシャル>10</スペシャル>")
                      + row("ファイル名", "報告書ファイル", 1,
                            "<データ長>16</データ長><表現>3</表現><書式>REPORT*.PDF</書式><スペシャル>1</スペシャル>")
                      + row("キーワード", "報告書ファイル", 1, "<出現回数>2</出現回数><データ長>20</データ長>")
                      + "</items></schema>\n");
        // The content model fixes the order of a record's elements, so the text grow() builds must
        // keep to it. Keywords may be absent, and the records have none.
        writeText(masters / "schema" / "CHK" / "V100" / "CHK.DTD",
                  "<!ELEMENT 報告書データ (報告書ファイル*)>\n"
                  "<!ELEMENT 報告書ファイル (報告書名,作成日,通し番号,ファイル名,キーワード*)>\n"
                  "<!ELEMENT 報告書名 (#PCDATA)>\n<!ELEMENT 作成日 (#PCDATA)>\n<!ELEMENT 通し番号 (#PCDATA)>\n"
                  "<!ELEMENT ファイル名 (#PCDATA)>\n<!ELEMENT キーワード (#PCDATA)>\n");

        // The product is made current before its managers are made and registered. The masters
        // they load are already on disk by then.
        enter();
        objects = new ObjectManager({PRODUCT, ObjectManager::MANAGER_ID});
        CoreMain::appendManager({PRODUCT, ObjectManager::MANAGER_ID}, objects);
        auto* common = new CommonMasterManager({PRODUCT, CommonMasterManager::MANAGER_ID});
        CoreMain::appendManager({PRODUCT, CommonMasterManager::MANAGER_ID}, common);
        common->setMasterType(MT_PELNATYPE, (masters / "PELNATYPE.XML").string());
        schemas = new SchemaMasterManager({PRODUCT, SchemaMasterManager::MANAGER_ID});
        CoreMain::appendManager({PRODUCT, SchemaMasterManager::MANAGER_ID}, schemas);
        CoreMain::appendManager({PRODUCT, PelnaInfoFactory::MANAGER_ID}, new PelnaInfoFactory({PRODUCT, 7}));
        rule.setProductID(PRODUCT);

        freshSchemas();
    }

    // The project grows to `count` records as the runs ask (a run that asks only for the smallest
    // size builds no more), the management file of each run's size written as it is reached.
    void grow(int count)
    {
        // Starts from the records already there: after a run of 10,000, a run of 100,000 adds
        // 90,000, and a later call for 10,000 adds none.
        for (int i = static_cast<int>(targets.size()); i < count; ++i) {
            // A fresh schema set for each record: the set's record list grows with every operator
            // opened on it, and a record built from a grown list holds its elements twice.
            freshSchemas();
            const std::string n = std::to_string(i + 1);
            const fs::path file = root / "files" / ("report" + n + ".pdf");
            writeText(file, "%PDF-1.4\n");
            IPelna* object = objects->create({PRODUCT, 300, 0x61}, 0);
            // Casting to a reference throws std::bad_cast if the object lacks the expected role
            // class, so a wrong type master stops the setup here.
            dynamic_cast<PelnaRealFile&>(object->getRole(0x1)).setPath(file.string());
            auto& data = dynamic_cast<PelnaXmlData&>(object->getRole(0x20));
            // Serial, path and file name all come from the record's number, so no two records
            // share one.
            data.setData("報告書名", "第" + n + "回報告書");
            data.setData("作成日", "2004-06-01");
            data.setData("通し番号", n);
            data.setData("ファイル名", "REPORT" + n + ".PDF");
            // Both lists grow in step: files[i] is the path of the i-th target, and the stat loop
            // counts on that.
            targets.push_back(object);
            files.push_back(file.string());
            // The text is kept between calls, so the file for 100,000 records begins with the same
            // 10,000 as the smaller one.
            m_records += "<報告書ファイル><報告書名>第" + n + "回報告書</報告書名><作成日>2004-06-01</作成日><通し番号>" + n
                         + "</通し番号><ファイル名>REPORT" + n + ".PDF</ファイル名></報告書ファイル>\n";
            if (std::find(std::begin(RUNS), std::end(RUNS), i + 1) != std::end(RUNS))
                writeManagementFile(i + 1, m_records);
        }
        // Done even when no record was added, so that a run does not start on the list the last
        // new record left grown.
        freshSchemas();
    }

    // The records a run of `count` checks, as the management file holding them has them.
    void writeManagementFile(int count, const std::string& records)
    {
        const fs::path file = managementFile(count);
        // The document type names its DTD by a relative path, so xmllint looks for it beside the
        // management file; hence the copy into each size's folder.
        writeText(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE 報告書データ SYSTEM \"CHK.DTD\">\n"
                        "<報告書データ>\n" + records + "</報告書データ>\n");
        fs::copy_file(masters / "schema" / "CHK" / "V100" / "CHK.DTD", file.parent_path() / "CHK.DTD",
                      fs::copy_options::overwrite_existing);
    }

    fs::path managementFile(int count) const { return root / ("data" + std::to_string(count)) / "CHK.XML"; }

    ~Project() override
    {
        // The objects go before the files they point to. The error code keeps a failed removal
        // from throwing out of the destructor, which would end the process.
        objects->removeAll();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void enter() override { CoreMain::setActiveProductID(PRODUCT); }

    void freshSchemas()
    {
        schemas->load((masters / "schema").string());
        // The version is chosen again after each load. Id 1 must exist in SCHEMAVER.XML, as the
        // result is used unchecked.
        schemas->getSchema(1)->setCurVersion("1.00");
    }

    fs::path root;
    fs::path masters;
    ObjectManager* objects = nullptr;
    SchemaMasterManager* schemas = nullptr;
    NullRule rule;
    std::list<IPelna*> targets;
    std::vector<std::string> files;

private:
    // The XML of every record made so far, without the enclosing root element.
    std::string m_records;
};

// Both benchmarks call this ahead of their timed loop, so building records is not measured.
// Activation comes first because another benchmark's project may be current, and grow() works on
// this product.
Project& project(int count)
{
    static Project instance;
    instance.activate();
    instance.grow(count);
    return instance;
}

void BM_DataCheck(benchmark::State& state)
{
    Project& checked = project(static_cast<int>(state.range(0)));
    const auto count = static_cast<std::size_t>(state.range(0));
    // The project may hold more records than this run asks for, so the list is cut to the first
    // `count`.
    const std::list<IPelna*> targets(checked.targets.begin(), std::next(checked.targets.begin(), static_cast<long>(count)));
    std::size_t findings = 0;
    for (auto _ : state) {
        // A new checker each iteration, since a pass empties its queue and fills its maps. Copying
        // the list is part of the measured time.
        RunChecker checker(&checked.rule, targets);
        for (bool more = checker.checkData(); more; more = checker.checkNextData())
            findings += checker.getCheckResults().size();
    }
    // The sum over all iterations: 5 findings a pass would show as 15 after three passes.
    state.counters["findings"] = static_cast<double>(findings);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}

// The floor: validate the records' management file, and look at every registered file.
void BM_ValidateAndStat(benchmark::State& state)
{
    Project& checked = project(static_cast<int>(state.range(0)));
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::string file = checked.managementFile(static_cast<int>(count)).string();
    for (auto _ : state) {
        // Any exit code but 0 counts as failure, a validity error included. The work is done in a
        // child process, so the wall time shows it and this process's own CPU time does not.
        if (!benchenv::runTool({"xmllint", "--valid", "--noout", file})) {
            state.SkipWithError("xmllint --valid failed");
            // SkipWithError does not leave the loop by itself.
            break;
        }
        std::size_t found = 0;
        struct stat status {};
        // Stops at `count` because the project has often grown to 100,000 by the time the smaller
        // size runs here.
        for (std::size_t i = 0; i < count; ++i)
            found += ::stat(checked.files[i].c_str(), &status) == 0 ? 1 : 0;
        if (found != count) {
            state.SkipWithError("files missing");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}

// The iteration count is fixed, so both benchmarks make the same number of passes at each size.
BENCHMARK(BM_DataCheck)->Unit(benchmark::kMillisecond)->Iterations(benchenv::iterations(3))->Arg(RUNS[0])->Arg(RUNS[1]);
BENCHMARK(BM_ValidateAndStat)->Unit(benchmark::kMillisecond)->Iterations(benchenv::iterations(3))->Arg(RUNS[0])->Arg(RUNS[1]);

}  // namespace
