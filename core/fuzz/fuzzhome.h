#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/masters/specdefitem.h"

#include "fuzz/fuzzfolder.h"

// A started core of product 1009 for the fuzz targets that need one, made once
// per process: a temporary home whose user master set is the shipped one, with
// the core's managers. reset() puts back what one input changed, and only
// that: the master files an input wrote and the masters whose documents
// changed. Every common master stays loaded between inputs, so that an input
// ends with the memory it started with.
class FuzzHome
{
public:
    static constexpr unsigned PRODUCT = 1009;

    static FuzzHome& instance();

    // The user's copy of the master set.
    std::filesystem::path masters() const;
    // A folder for the input's files, emptied by reset().
    std::filesystem::path files() const;
    // The tree of a new project of these guidelines: every type the object-type master creates.
    // False when the masters cannot make it.
    bool newProject(const std::vector<SpecDefItem>& guidelines);
    // The shipped master set as the user's copy again, every changed master
    // reloaded from it, an empty project tree and an empty files folder.
    void reset();

private:
    struct File {
        std::string content;
        std::filesystem::file_time_type written;
    };
    struct Master {
        unsigned type;
        std::string path;
        unsigned long long revision;
    };

    FuzzHome();
    void restoreMasterFiles();
    // Loads the master again when the input changed it (or it is gone).
    void reloadIfChanged(Master& master);

    // Every rule module and add-in, open for the whole run (see the constructor).
    struct Modules {
        Modules();
        ~Modules();
        Modules(const Modules&) = delete;
        Modules& operator=(const Modules&) = delete;
        std::vector<void*> handles;
    };

    FuzzFolder m_folder;
    Modules m_modules;
    std::map<std::filesystem::path, File> m_files;
    std::vector<Master> m_masters;
};
