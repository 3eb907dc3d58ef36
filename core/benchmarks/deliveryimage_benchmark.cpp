// Writing a delivery image of 1,000 files of 500 KB, against a plain copy of
// the same files with `cp -r` in the same run.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/win/registry.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace brisco;

namespace {

constexpr unsigned PRODUCT = 1009;
constexpr unsigned REPORT_FOLDER = 2000;
constexpr std::size_t FILE_COUNT = 1000;
constexpr std::size_t FILE_SIZE = 500 * 1024;
constexpr const char* RULE_MODULE = "fixture_report_rules.so";

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A temporary home with the user's master set, the fixture rule module and a
// project of FILE_COUNT registered files.
struct Environment {
    fs::path root;
    fs::path sources;

    Environment()
    {
        char pattern[] = "/tmp/delivery-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr)
            throw std::runtime_error("no temporary folder");
        root = pattern;
        sources = root / "source";
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
        fs::create_directories(root / "tmp");

        const fs::path sourceTree = fs::path(__FILE__).parent_path().parent_path().parent_path();
        const fs::path user = root / "data/PELNA" / std::to_string(PRODUCT);
        fs::create_directories(user.parent_path());
        fs::copy(sourceTree / "master" / std::to_string(PRODUCT), user, fs::copy_options::recursive);
        writeText(user / "MASTERVERSION.TXT", "999999\n");
        std::string config = readText(user / "PELNA.XML");
        config = std::regex_replace(config, std::regex(R"(\s*<library>[^<]*</library>)"), "");
        config = std::regex_replace(config, std::regex(R"(\s*<(manager|resource) [^>]*lib="(pelnaui|designui)\.so"/>)"),
                                    "");
        config = std::regex_replace(config, std::regex(R"(\s*<manager id="9" [^>]*/>)"), "");
        writeText(user / "PELNA.XML", config);
        const fs::path structure = user / "schema/REPORT/STRUCT.XML";
        writeText(structure, std::regex_replace(readText(structure), std::regex(R"(lib="rules_report_\d+\.so")"),
                                                std::string("lib=\"") + RULE_MODULE + "\""));

        const fs::path self = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path rules = fs::path(CoreMain::getApplicationPath()) / "RULES";
        fs::create_directories(rules);
        fs::copy_file(self / "modules" / RULE_MODULE, rules / RULE_MODULE, fs::copy_options::overwrite_existing);

        pelna::reloadRegistry();
        CoreMain::initialize(PRODUCT);
        PelnaTypeMasterInitializer initializer(PRODUCT);
        if (!initializer.initData({{0, "NONE"}, {REPORT_FOLDER, "DEF_2004_6"}}))
            throw std::runtime_error("no guideline selection");
        initializer.makePelnaTypeMaster();
        buildProject();
    }

    ~Environment()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    IPelna* create(unsigned pelnaId, unsigned roles, TreeNode* parent)
    {
        IPelna* object = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, pelnaId, roles}, 0);
        CoreMain::getHierarchyManager(PRODUCT)->appendChild(object, parent);
        return object;
    }

    void buildProject()
    {
        TreeNode* top = create(0, 640, nullptr)->getTreeMainRef();
        TreeNode* folder = create(REPORT_FOLDER, 4480, top)->getTreeMainRef();
        create(2001, 36, folder);
        create(2002, 8, folder);
        std::string bytes(FILE_SIZE, '\0');
        for (std::size_t i = 0; i < FILE_COUNT; ++i) {
            for (std::size_t b = 0; b < bytes.size(); b += 97)
                bytes[b] = static_cast<char>(i + b);
            const fs::path file = sources / ("report" + std::to_string(i) + ".pdf");
            writeText(file, bytes);
            IPelna* object = create(2003, 97, folder);
            dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).setPath(file.string());
            std::string name = "R";
            name += std::to_string(i);
            name += ".PDF";
            dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)).setData("報告書ファイル名", name);
        }
    }
};

Environment& environment()
{
    static Environment instance;
    return instance;
}

void BM_CreateImage(benchmark::State& state)
{
    Environment& env = environment();
    const fs::path output = env.root / "image";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(output);
        fs::create_directories(output);
        state.ResumeTiming();
        IMAGE_INFO info;
        info.outputFolder = output.string();
        info.mediaSize = std::int64_t{4} << 30;
        info.charCode = 1;
        info.specIDs = {REPORT_FOLDER};
        info.optionIDs = {2};
        ImageResultList result;
        ImageOperator image(PRODUCT);
        if (!image.createImage(&info, result) || result.size() != FILE_COUNT)
            state.SkipWithError("image not written");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FILE_COUNT * FILE_SIZE));
}

void BM_PlainCopy(benchmark::State& state)
{
    Environment& env = environment();
    const fs::path output = env.root / "copy";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(output);
        state.ResumeTiming();
        const std::string from = env.sources.string();
        const std::string to = output.string();
        char* argv[] = {const_cast<char*>("cp"), const_cast<char*>("-r"), const_cast<char*>(from.c_str()),
                        const_cast<char*>(to.c_str()), nullptr};
        pid_t child = 0;
        int status = 0;
        if (::posix_spawnp(&child, "cp", nullptr, nullptr, argv, environ) != 0 ||
            ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("cp -r failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FILE_COUNT * FILE_SIZE));
}

BENCHMARK(BM_CreateImage)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
