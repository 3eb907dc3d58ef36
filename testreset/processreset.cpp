// After each case: the environment and the working folder as they were when
// the cases began (fixtures point XDG folders, TMPDIR and their own variables
// at folders they remove again).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

extern char** environ;

namespace {

std::map<std::string, std::string> environment()
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string text(*entry);
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos)
            variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

class ProcessReset : public ::testing::EmptyTestEventListener {
public:
    // After the global environments: what they set up stays for every case.
    void OnEnvironmentsSetUpEnd(const ::testing::UnitTest&) override
    {
        m_environment = environment();
        std::error_code error;
        m_folder = std::filesystem::current_path(error);
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        const std::map<std::string, std::string> now = environment();
        for (const auto& [name, value] : now)
            if (!m_environment.count(name))
                ::unsetenv(name.c_str());
        for (const auto& [name, value] : m_environment) {
            const auto it = now.find(name);
            if (it == now.end() || it->second != value)
                ::setenv(name.c_str(), value.c_str(), 1);
        }
        std::error_code error;
        if (!m_folder.empty())
            std::filesystem::current_path(m_folder, error);
    }

private:
    std::map<std::string, std::string> m_environment;
    std::filesystem::path m_folder;
};

[[maybe_unused]] const bool registered =
    (::testing::UnitTest::GetInstance()->listeners().Append(new ProcessReset), true);

}  // namespace
