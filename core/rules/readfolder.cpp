/*
 * Keeps one private folder per product id in a process-wide map, guarded by one mutex. A read
 * starts with fresh(), asks current() for the folder to copy into, and ends with remove(). What
 * callers hold is the product's folder inside the private one, so contains() and remove() work
 * from that inner path back to the outer folder.
 */
#include "core/rules/readfolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "platform/win/appdata.h"
#include "platform/win/path.h"

namespace brisco::readfolder {

namespace path = pelna::path;

namespace {

constexpr const char* PATTERN = "_PELNA-XXXXXX";

struct Folders {
    std::mutex lock;
    // The private folder of each product's read in progress.
    std::map<unsigned, std::string> byProduct;
};

Folders& folders()
{
    static Folders instance;
    return instance;
}

void removeTree(const std::string& folder)
{
    std::error_code ignored;
    // remove_all deletes a symbolic link itself and not what it points to. Errors are dropped, so
    // the tree may outlast the call.
    std::filesystem::remove_all(folder, ignored);
}

std::string productFolder(const std::string& privateFolder, unsigned productId)
{
    const std::string folder = path::join(privateFolder, std::to_string(productId));
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string();
    // mkdir also reports EEXIST for a file or a link of that name. lstat does not follow a link,
    // so only a real folder passes.
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::string();
    return folder;
}

std::string make(const std::string& base)
{
    if (base.empty())
        return std::string();
    std::error_code ignored;
    std::filesystem::create_directories(base, ignored);
    std::string pattern = path::join(base, PATTERN);
    // mkdtemp writes the generated name over the six X's, so it needs a writable, NUL-terminated
    // copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr)
        return std::string();
    return buffer.data();
}

}  // namespace

std::string baseFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative value would depend on the working directory, so it is passed over for the cache
    // folder.
    if (runtime != nullptr && runtime[0] == '/')
        return runtime;
    const std::string cache = pelna::cacheFolder();
    return cache.empty() ? std::string() : path::join(cache, "PELNA");
}

std::string current(unsigned productId, const std::string& base)
{
    Folders& all = folders();
    std::lock_guard<std::mutex> guard(all.lock);
    std::string& privateFolder = all.byProduct[productId];
    // A remembered folder is checked again at each call; one that no longer passes is replaced,
    // and copies made in it are gone.
    if (privateFolder.empty() || !pelna::isPrivateFolder(privateFolder)) {
        if (!privateFolder.empty())
            removeTree(privateFolder);
        privateFolder = make(base);
        if (privateFolder.empty())
            return std::string();
    }
    return productFolder(privateFolder, productId);
}

std::string fresh(unsigned productId, const std::string& base)
{
    {
        Folders& all = folders();
        std::lock_guard<std::mutex> guard(all.lock);
        auto earlier = all.byProduct.find(productId);
        if (earlier != all.byProduct.end()) {
            if (!earlier->second.empty())
                removeTree(earlier->second);
            all.byProduct.erase(earlier);
        }
    }
    // Called after the inner block has released the mutex: current() locks it again, and
    // std::mutex is not recursive.
    return current(productId, base);
}

bool contains(const std::string& folder, const std::string& candidate)
{
    const std::string privateFolder = path::parent(folder);
    if (folder.empty() || privateFolder.empty() || privateFolder == "/")
        return false;
    // The added "/" keeps a neighbour out: "/run/x1" contains "/run/x1/5" but not "/run/x12". The
    // comparison is of text only, so both paths have to be spelled alike.
    return candidate == privateFolder || candidate.rfind(privateFolder + "/", 0) == 0;
}

bool remove(const std::string& folder)
{
    Folders& all = folders();
    std::lock_guard<std::mutex> guard(all.lock);
    for (auto at = all.byProduct.begin(); at != all.byProduct.end(); ++at) {
        // An empty entry is left when current() could not make a folder; it has nothing to match.
        if (at->second.empty() || path::join(at->second, std::to_string(at->first)) != folder)
            continue;
        removeTree(at->second);
        all.byProduct.erase(at);
        return true;
    }
    return false;
}

}  // namespace brisco::readfolder
