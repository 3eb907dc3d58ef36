#pragma once
// A temporary home for a benchmark: the user's master set, the fixture report
// rule module, and the core started for the product with the report guideline
// chosen. The home goes with the object.

#include <filesystem>
#include <string>

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace benchenv {

inline constexpr unsigned PRODUCT = 1009;
inline constexpr unsigned REPORT_FOLDER = 2000;

std::string readText(const std::filesystem::path& path);
void writeText(const std::filesystem::path& path, const std::string& text);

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
