#pragma once
// A temporary home for a benchmark: the user's master set, the fixture report
// rule module, and the core started for the product with the report guideline
// chosen. The home goes with the object.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace benchmark {
class State;
}

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace benchenv {

inline constexpr unsigned PRODUCT = 1009;
inline constexpr unsigned REPORT_FOLDER = 2000;

std::string readText(const std::filesystem::path& path);
void writeText(const std::filesystem::path& path, const std::string& text);

// Runs a program found on PATH with `arguments` (its name first); true when it exits with 0.
bool runTool(std::vector<std::string> arguments);

// The floor of the image benchmarks: `cp -r` of `sources` to a fresh `output` per iteration, with
// `bytes` processed per iteration.
void copyFloor(benchmark::State& state, const std::filesystem::path& sources, const std::filesystem::path& output,
               std::int64_t bytes);

// A new folder /tmp/<name>-XXXXXX, made the user's data, configuration and temporary home.
std::filesystem::path makeHome(const std::string& name);
// The shipped master set as the user's below `root`, current already, its configuration
// without the user interface's libraries and managers; answers the set's folder.
std::filesystem::path installUserMasters(const std::filesystem::path& root);

class Environment {
public:
    explicit Environment(const std::string& name);
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    brisco::IPelna* create(unsigned pelnaId, unsigned roles, brisco::TreeNode* parent);
    // The project's top object and the report folder with its management file and DTD; the folder's node.
    brisco::TreeNode* createReportFolder();
    // A registered report of `file`, delivered as R<index>.PDF.
    brisco::IPelna* createReport(brisco::TreeNode* folder, const std::filesystem::path& file, std::size_t index);

    std::filesystem::path root;
};

}  // namespace benchenv
