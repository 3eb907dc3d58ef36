// How the build's libraries are linked, read from their files: a library's references to its own
// functions are bound when it is linked, so the loader looks up none of them at each load (the
// core loads the rule modules again at every guideline build), while its references to data stay
// symbols the loader binds, so a variable stays one across the libraries. And what a rule module
// needs: the loader walks all of it at each load, so nothing is in it that only a window uses, and
// no library names as needed a library it takes nothing from.

#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the loader is asked to look up for a library: the symbol of each dynamic relocation that
// names one, split by whether the library defines that symbol itself.
struct LinkedReferences {
    std::vector<std::string> ownFunctions;
    std::size_t ownData = 0;
    std::size_t others = 0;
};

// A library's file mapped for reading: only the pages of the tables read are read from the disk
// (the sanitizer tree's libraries are large).
class MappedLibrary {
public:
    explicit MappedLibrary(const fs::path& file)
    {
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return;
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && status.st_size > 0) {
            void* at = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
            if (at != MAP_FAILED)
                m_bytes = std::string_view(static_cast<const char*>(at), static_cast<std::size_t>(status.st_size));
        }
        ::close(descriptor);
    }
    ~MappedLibrary()
    {
        if (!m_bytes.empty())
            ::munmap(const_cast<char*>(m_bytes.data()), m_bytes.size());
    }
    MappedLibrary(const MappedLibrary&) = delete;
    MappedLibrary& operator=(const MappedLibrary&) = delete;

    std::string_view bytes() const { return m_bytes; }

private:
    std::string_view m_bytes;
};

template <class T>
const T* linkedAt(std::string_view bytes, std::uint64_t offset, std::uint64_t count = 1)
{
    if (offset > bytes.size() || count > (bytes.size() - offset) / sizeof(T))
        return nullptr;
    return reinterpret_cast<const T*>(bytes.data() + offset);
}

// The section table of a 64-bit ELF shared object of this machine; empty when the bytes are none
// or the table does not fit them.
std::span<const Elf64_Shdr> sectionsOf(std::string_view bytes)
{
    const auto* head = linkedAt<Elf64_Ehdr>(bytes, 0);
    if (!head || std::memcmp(head->e_ident, ELFMAG, SELFMAG) != 0 || head->e_ident[EI_CLASS] != ELFCLASS64 ||
        head->e_type != ET_DYN || head->e_machine != EM_X86_64 || head->e_shentsize != sizeof(Elf64_Shdr))
        return {};
    const auto* sections = linkedAt<Elf64_Shdr>(bytes, head->e_shoff, head->e_shnum);
    if (!sections)
        return {};
    return {sections, head->e_shnum};
}

// Null when the file is no 64-bit ELF shared object of this machine or its tables do not fit it.
std::optional<LinkedReferences> linkedReferencesOf(const fs::path& file)
{
    const MappedLibrary mapped(file);
    const std::string_view bytes = mapped.bytes();
    const std::span<const Elf64_Shdr> sections = sectionsOf(bytes);
    if (sections.empty())
        return std::nullopt;
    LinkedReferences found;
    for (unsigned i = 0; i < sections.size(); ++i) {
        const Elf64_Shdr& relocations = sections[i];
        if (relocations.sh_type != SHT_RELA || relocations.sh_link >= sections.size())
            continue;
        const Elf64_Shdr& symbolTable = sections[relocations.sh_link];
        if (symbolTable.sh_type != SHT_DYNSYM || symbolTable.sh_link >= sections.size())
            continue;
        const Elf64_Shdr& names = sections[symbolTable.sh_link];
        const std::uint64_t symbolCount = symbolTable.sh_size / sizeof(Elf64_Sym);
        const auto* entries = linkedAt<Elf64_Rela>(bytes, relocations.sh_offset, relocations.sh_size / sizeof(Elf64_Rela));
        const auto* symbols = linkedAt<Elf64_Sym>(bytes, symbolTable.sh_offset, symbolCount);
        const char* text = linkedAt<char>(bytes, names.sh_offset, names.sh_size);
        if (!entries || !symbols || !text || names.sh_size == 0 || text[names.sh_size - 1] != '\0')
            return std::nullopt;
        for (std::uint64_t r = 0; r < relocations.sh_size / sizeof(Elf64_Rela); ++r) {
            const std::uint64_t index = ELF64_R_SYM(entries[r].r_info);
            if (index == 0)
                continue;
            if (index >= symbolCount || symbols[index].st_name >= names.sh_size)
                return std::nullopt;
            const Elf64_Sym& symbol = symbols[index];
            const unsigned type = ELF64_ST_TYPE(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF)
                ++found.others;
            else if (type == STT_FUNC || type == STT_GNU_IFUNC)
                found.ownFunctions.emplace_back(text + symbol.st_name);
            else
                ++found.ownData;
        }
    }
    return found;
}

// The libraries a library names as needed; null when the file is no 64-bit ELF shared object of
// this machine or its dynamic table does not fit it.
std::optional<std::vector<std::string>> neededOf(const fs::path& file)
{
    const MappedLibrary mapped(file);
    const std::string_view bytes = mapped.bytes();
    const std::span<const Elf64_Shdr> sections = sectionsOf(bytes);
    if (sections.empty())
        return std::nullopt;
    for (unsigned i = 0; i < sections.size(); ++i) {
        const Elf64_Shdr& dynamic = sections[i];
        if (dynamic.sh_type != SHT_DYNAMIC || dynamic.sh_link >= sections.size())
            continue;
        const Elf64_Shdr& names = sections[dynamic.sh_link];
        const auto* entries = linkedAt<Elf64_Dyn>(bytes, dynamic.sh_offset, dynamic.sh_size / sizeof(Elf64_Dyn));
        const char* text = linkedAt<char>(bytes, names.sh_offset, names.sh_size);
        if (!entries || !text || names.sh_size == 0 || text[names.sh_size - 1] != '\0')
            return std::nullopt;
        std::vector<std::string> needed;
        for (std::uint64_t e = 0; e < dynamic.sh_size / sizeof(Elf64_Dyn) && entries[e].d_tag != DT_NULL; ++e) {
            if (entries[e].d_tag != DT_NEEDED)
                continue;
            if (entries[e].d_un.d_val >= names.sh_size)
                return std::nullopt;
            needed.emplace_back(text + entries[e].d_un.d_val);
        }
        return needed;
    }
    return std::nullopt;
}

// The dynamic symbols of a library: those it leaves for the loader to find elsewhere, and those it
// offers to others. Null when the file is no 64-bit ELF shared object of this machine or its tables
// do not fit it.
struct DynamicSymbols {
    std::set<std::string> wanted;
    std::set<std::string> offered;
};

std::optional<DynamicSymbols> dynamicSymbolsOf(const fs::path& file)
{
    const MappedLibrary mapped(file);
    const std::string_view bytes = mapped.bytes();
    const std::span<const Elf64_Shdr> sections = sectionsOf(bytes);
    if (sections.empty())
        return std::nullopt;
    DynamicSymbols found;
    for (const Elf64_Shdr& table : sections) {
        if (table.sh_type != SHT_DYNSYM || table.sh_link >= sections.size())
            continue;
        const Elf64_Shdr& names = sections[table.sh_link];
        const std::uint64_t count = table.sh_size / sizeof(Elf64_Sym);
        const auto* symbols = linkedAt<Elf64_Sym>(bytes, table.sh_offset, count);
        const char* text = linkedAt<char>(bytes, names.sh_offset, names.sh_size);
        if (!symbols || !text || names.sh_size == 0 || text[names.sh_size - 1] != '\0')
            return std::nullopt;
        for (std::uint64_t s = 1; s < count; ++s) {
            const Elf64_Sym& symbol = symbols[s];
            if (symbol.st_name >= names.sh_size)
                return std::nullopt;
            const unsigned binding = ELF64_ST_BIND(symbol.st_info);
            if (symbol.st_name == 0 || (binding != STB_GLOBAL && binding != STB_WEAK && binding != STB_GNU_UNIQUE))
                continue;
            if (symbol.st_shndx == SHN_UNDEF)
                found.wanted.emplace(text + symbol.st_name);
            else if (ELF64_ST_VISIBILITY(symbol.st_other) == STV_DEFAULT ||
                     ELF64_ST_VISIBILITY(symbol.st_other) == STV_PROTECTED)
                found.offered.emplace(text + symbol.st_name);
        }
        return found;
    }
    return std::nullopt;
}

// The build's libraries made so far: those that are not there yet are not built in this tree.
std::vector<fs::path> builtLibraries()
{
    std::vector<fs::path> built;
    std::ifstream list(PELNA_LIBRARY_LIST);
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && fs::exists(line))
            built.emplace_back(line);
    }
    return built;
}

TEST(LibraryLinking, NoLibraryAsksTheLoaderForItsOwnFunctions)
{
    const std::vector<fs::path> libraries = builtLibraries();
    // This test's own library and those it links are always built before it.
    for (const char* needed : {"pelnabase.so", "xmlshim.so", "verikit.so", "libpelnaplatform.so"}) {
        EXPECT_TRUE(std::any_of(libraries.begin(), libraries.end(),
                                [needed](const fs::path& file) { return file.filename() == needed; }))
            << needed << " is not in " << PELNA_LIBRARY_LIST;
    }
    std::size_t ownData = 0;
    for (const fs::path& library : libraries) {
        const std::optional<LinkedReferences> references = linkedReferencesOf(library);
        ASSERT_TRUE(references) << library << " does not read as a shared library";
        ownData += references->ownData;
        EXPECT_GT(references->others, 0u) << library;
        std::string named;
        for (std::size_t i = 0; i < references->ownFunctions.size() && i < 5; ++i)
            named += "\n  " + references->ownFunctions[i];
        EXPECT_TRUE(references->ownFunctions.empty())
            << library << " asks the loader for " << references->ownFunctions.size() << " of its own functions:" << named;
    }
    // Their own data (type information, the static variables of inline functions) is still bound by
    // the loader, the same object for every library that names it.
    EXPECT_GT(ownData, 0u);
}

// What the loader walks at a library's load, as far as the build's own libraries lead: each of
// them met on the way, and every outside library any of them names. Empty when one of them does
// not read as a shared library.
struct Closure {
    std::set<std::string> ours;
    std::set<std::string> outside;
};

std::optional<Closure> closureOf(const fs::path& library, const std::map<std::string, fs::path>& byName)
{
    Closure closure;
    std::vector<fs::path> pending{library};
    closure.ours.insert(library.filename().string());
    while (!pending.empty()) {
        const fs::path current = pending.back();
        pending.pop_back();
        const std::optional<std::vector<std::string>> needed = neededOf(current);
        if (!needed)
            return std::nullopt;
        for (const std::string& name : *needed) {
            const auto own = byName.find(name);
            if (own == byName.end())
                closure.outside.insert(name);
            else if (closure.ours.insert(name).second)
                pending.push_back(own->second);
        }
    }
    return closure;
}

bool namesPoppler(const Closure& closure)
{
    return std::any_of(closure.outside.begin(), closure.outside.end(),
                       [](const std::string& name) { return name.rfind("libpoppler", 0) == 0; });
}

TEST(LibraryLinking, PopplerIsNeededOnlyByThePdfPreviewsDrawingAndTheAddIns)
{
    std::map<std::string, fs::path> byName;
    for (const fs::path& library : builtLibraries())
        byName.emplace(library.filename().string(), library);
    struct Case {
        const char* library;
        bool poppler;
    };
    // The drawing is loaded when a PDF is first shown; whatever a rule module needs is walked at
    // each of its loads.
    const Case cases[] = {
        {"pdfpages.so", true},         {"pelnaui.so", false},         {"designui.so", false},
        {"pelnabase.so", false},       {"rules_report_100.so", false}, {"rules_index_100.so", false},
        {"rules_default_100.so", false},
    };
    std::size_t checked = 0;
    for (const Case& row : cases) {
        const auto found = byName.find(row.library);
        if (found == byName.end())
            continue;
        ++checked;
        const std::optional<Closure> closure = closureOf(found->second, byName);
        ASSERT_TRUE(closure) << row.library << " or a library it needs does not read as a shared library";
        EXPECT_EQ(namesPoppler(*closure), row.poppler) << row.library;
    }
    // This test's own library is always built before it.
    EXPECT_GT(checked, 0u);
    // Every other rule module and library outside the add-ins, whichever are built here.
    for (const auto& [name, file] : byName) {
        if (name == "pdfpages.so" || file.parent_path().filename() == "ADDIN")
            continue;
        const std::optional<Closure> closure = closureOf(file, byName);
        ASSERT_TRUE(closure) << name;
        EXPECT_FALSE(namesPoppler(*closure)) << name << " needs Poppler";
    }
}

// Where the loader finds an outside library by name: the system's folders and those of the
// libraries this process has loaded (the sanitizer runtime lives outside the system's).
std::vector<fs::path> outsideFolders()
{
    std::vector<fs::path> folders{"/lib/x86_64-linux-gnu", "/usr/lib/x86_64-linux-gnu"};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& found = *static_cast<std::vector<fs::path>*>(data);
            if (info->dlpi_name && info->dlpi_name[0] == '/') {
                const fs::path folder = fs::path(info->dlpi_name).parent_path();
                if (std::find(found.begin(), found.end(), folder) == found.end())
                    found.push_back(folder);
            }
            return 0;
        },
        &folders);
    return folders;
}

// The loader walks every name that a library, and each library it needs, names as needed, at each
// load: a name that gives the library none of its symbols is walked for nothing. A link that names
// a library for what a library it needs needs does not make it needed.
TEST(LibraryLinking, EachLibraryNeedsOnlyLibrariesItTakesSymbolsFrom)
{
    std::map<std::string, fs::path> byName;
    std::vector<fs::path> files;
    for (const fs::path& library : builtLibraries()) {
        byName.emplace(library.filename().string(), library);
        files.push_back(library);
    }
    // The test program as well: a program is linked the same way.
    files.push_back(fs::read_symlink("/proc/self/exe"));
    const std::vector<fs::path> folders = outsideFolders();
    const auto locate = [&](const std::string& name) -> std::optional<fs::path> {
        const auto own = byName.find(name);
        if (own != byName.end())
            return own->second;
        for (const fs::path& folder : folders) {
            std::error_code error;
            if (fs::is_regular_file(folder / name, error))
                return folder / name;
        }
        return std::nullopt;
    };
    std::map<std::string, std::set<std::string>> offeredBy;
    std::size_t ours = 0;
    std::size_t outside = 0;
    for (const fs::path& file : files) {
        const std::optional<DynamicSymbols> symbols = dynamicSymbolsOf(file);
        const std::optional<std::vector<std::string>> needed = neededOf(file);
        ASSERT_TRUE(symbols && needed) << file << " does not read as a shared object";
        for (const std::string& name : *needed) {
            const std::optional<fs::path> at = locate(name);
            if (!at)
                continue;
            auto offered = offeredBy.find(name);
            if (offered == offeredBy.end()) {
                const std::optional<DynamicSymbols> its = dynamicSymbolsOf(*at);
                ASSERT_TRUE(its) << *at << " does not read as a shared object";
                offered = offeredBy.emplace(name, its->offered).first;
            }
            if (byName.count(name))
                ++ours;
            else
                ++outside;
            const bool takes = std::any_of(symbols->wanted.begin(), symbols->wanted.end(),
                                           [&](const std::string& symbol) { return offered->second.count(symbol) > 0; });
            EXPECT_TRUE(takes) << file << " needs " << name << " but takes none of its symbols";
        }
    }
    // The core needs libraries of its own and outside ones (the C++ runtime at least).
    EXPECT_GT(ours, 0u);
    EXPECT_GT(outside, 0u);
}

}  // namespace
