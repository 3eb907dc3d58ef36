#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/fuzz/keptfolder.h"
#include "core/masters/specdefitem.h"

#include "fuzz/fuzzfolder.h"

// A started core of product 1009 for the fuzz targets that need one, made once
// per process: a temporary home whose user master set is the shipped one, with
// the core's managers. reset() puts back what one input changed, and only
// that: the master files and kept files an input wrote and the masters whose
// documents changed. Every common master stays loaded between inputs and the caches an
// input filled are emptied, so that an input ends with the memory it started
// with and libFuzzer's leak check after each input stays on.
class FuzzHome
{
public:
    static constexpr unsigned PRODUCT = 1009;

    static FuzzHome& instance();
    // Makes the home and feeds every seed of the target's corpus to it once,
    // so that what the core keeps for the whole run (caches that live as long
    // as the process, the rule modules' own) is there before the first input.
    static void warmUp(const std::filesystem::path& corpus, int (*input)(const uint8_t*, size_t));

    // The user's copy of the master set.
    std::filesystem::path masters() const;
    // A folder for the input's files, emptied by reset() unless kept (keepFiles()).
    std::filesystem::path files() const;
    // The tree of a new project of these guidelines: every type the object-type master creates.
    // False when the masters cannot make it.
    bool newProject(const std::vector<SpecDefItem>& guidelines);
    // Takes what the files folder holds now (a medium a target laid) as what
    // every input finds there: from here on reset() puts back the files an
    // input wrote, made or removed in it instead of emptying it.
    void keepFiles();
    // The shipped master set as the user's copy again, every changed master
    // reloaded from it, an empty project tree, no rule module of a guideline
    // loaded, empty revision caches and the files folder empty or as kept.
    void reset();

private:
    struct Master {
        unsigned type;
        std::string path;
        unsigned long long revision;
    };

    FuzzHome();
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
    std::unique_ptr<KeptFolder> m_masterFiles;
    // The files folder as keepFiles() found it; null while it is emptied.
    std::unique_ptr<KeptFolder> m_keptFiles;
    std::vector<Master> m_masters;
    // The object-type ids of the guidelines, whose rule modules reset() frees.
    std::vector<unsigned> m_guidelines;
};
