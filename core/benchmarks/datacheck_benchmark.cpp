// The record checks of a data-check run over 10,000 records of one type.

#include <benchmark/benchmark.h>


#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <string>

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
constexpr int RECORDS = 10000;

void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string row(const std::string& name, const std::string& parent, int dataType, const std::string& extra)
{
    return "<項目><項目名>" + name + "</項目名><親項目名>" + parent + "</親項目名><属性>0</属性><データ型>"
           + std::to_string(dataType) + "</データ型><セクション>2</セクション>" + extra + "</項目>";
}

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

class RunChecker : public IDataChecker {
public:
    RunChecker(IRule* rule, const std::list<IPelna*>& targets) : IDataChecker(rule) { m_targets = targets; }
    bool checkData() override { return checkNextData(); }
    bool checkNextData() override
    {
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
    KeyMap& getSerialMap(unsigned typeId) override { return m_maps[0][typeId]; }
    KeyMap& getFileMap(unsigned typeId) override { return m_maps[1][typeId]; }
    KeyMap& getFileNameMap(unsigned typeId) override { return m_maps[2][typeId]; }

private:
    std::map<unsigned, KeyMap> m_maps[3];
};

// A product with 10,000 report records, laid out once for the run.
struct Project : benchenv::Project {
    Project()
    {
        root = benchenv::home() / "datacheck-bench";
        masters = root / "masters";
        writeText(masters / "PELNATYPE.XML",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnatype><example><pelna_object><pelnaID/>"
                  "<roletype/><typename/><parentID/><schemaID/><schemaSectionID/></pelna_object></example>"
                  "<pelna_object><pelnaID>300</pelnaID><roletype>97</roletype><typename>報告書ファイル</typename>"
                  "<parentID>0</parentID><schemaID>1</schemaID><schemaVersion>1.00</schemaVersion>"
                  "<schemaSectionID>2</schemaSectionID></pelna_object></pelnatype>\n");
        writeText(masters / "schema" / "SCHEMAVER.XML",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schemaver><folder><id>1</id><name>CHK</name>"
                  "</folder></schemaver>\n");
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
        writeText(root / "source.pdf", "%PDF-1.4\n");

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

        for (int i = 0; i < RECORDS; ++i) {
            // A fresh schema set for each record: the set's record list grows with every operator
            // opened on it, and a record built from a grown list holds its elements twice.
            freshSchemas();
            IPelna* object = objects->create({PRODUCT, 300, 0x61}, 0);
            dynamic_cast<PelnaRealFile&>(object->getRole(0x1)).setPath((root / "source.pdf").string());
            auto& data = dynamic_cast<PelnaXmlData&>(object->getRole(0x20));
            const std::string n = std::to_string(i + 1);
            data.setData("報告書名", "第" + n + "回報告書");
            data.setData("作成日", "2004-06-01");
            data.setData("通し番号", n);
            data.setData("ファイル名", "REPORT" + n + ".PDF");
            targets.push_back(object);
        }
        freshSchemas();
    }

    ~Project() override
    {
        objects->removeAll();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void enter() override { CoreMain::setActiveProductID(PRODUCT); }

    void freshSchemas()
    {
        schemas->load((masters / "schema").string());
        schemas->getSchema(1)->setCurVersion("1.00");
    }

    fs::path root;
    fs::path masters;
    ObjectManager* objects = nullptr;
    SchemaMasterManager* schemas = nullptr;
    NullRule rule;
    std::list<IPelna*> targets;
};

void BM_DataCheck10000Records(benchmark::State& state)
{
    static Project project;
    project.activate();
    std::size_t findings = 0;
    for (auto _ : state) {
        RunChecker checker(&project.rule, project.targets);
        for (bool more = checker.checkData(); more; more = checker.checkNextData())
            findings += checker.getCheckResults().size();
    }
    state.counters["records"] = RECORDS;
    state.counters["findings"] = static_cast<double>(findings);
}

BENCHMARK(BM_DataCheck10000Records)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
