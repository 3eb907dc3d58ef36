#include "addins/officeprops/structuredstorage.h"

#include "addins/officeprops/compounddirectory.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace officeprops {

namespace {

struct GObjectUnref {
    void operator()(void* object) const { if (object) g_object_unref(object); }
};
template <typename T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};

// Reads the directory from the file itself, bounded by its size.
bool fileDirectoryHasLoop(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (!in || size <= 0)
        return false;
    const CompoundReader read = [&in, size](std::uint64_t offset, std::size_t length, std::uint8_t* out) {
        if (offset > static_cast<std::uint64_t>(size) || length > static_cast<std::uint64_t>(size) - offset)
            return false;
        in.seekg(static_cast<std::streamoff>(offset));
        return static_cast<bool>(in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(length)));
    };
    return directoryHasLoop(read, static_cast<std::uint64_t>(size));
}

void initialiseGsf()
{
    static const bool done = [] { gsf_init(); return true; }();
    (void)done;
}

// A stream may not claim more than the file holds; libgsf checks its chains, this bounds
// the buffer before the read.
bool readEntry(GsfInfile* parent, int index, StructuredStorage::Entry& entry, gsf_off_t fileSize, std::string& error)
{
    GPtr<GsfInput> child(gsf_infile_child_by_index(parent, index));
    if (!child) {
        error = "壊れた複合ファイルです。";
        return false;
    }
    const char* name = gsf_infile_name_by_index(parent, index);
    entry.name = name ? name : "";
    GsfInfile* asStorage = GSF_INFILE(child.get());
    const int children = gsf_infile_num_children(asStorage);
    if (children >= 0) {
        entry.isStorage = true;
        gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(child.get()), entry.classId.data());
        entry.children.resize(static_cast<std::size_t>(children));
        for (int i = 0; i < children; ++i)
            if (!readEntry(asStorage, i, entry.children[static_cast<std::size_t>(i)], fileSize, error))
                return false;
        return true;
    }
    const gsf_off_t size = gsf_input_size(child.get());
    if (size < 0 || size > fileSize) {
        error = "壊れた複合ファイルです。";
        return false;
    }
    entry.data.resize(static_cast<std::size_t>(size));
    if (size > 0 && !gsf_input_read(child.get(), static_cast<std::size_t>(size), entry.data.data())) {
        error = "壊れた複合ファイルです。";
        return false;
    }
    return true;
}

bool writeEntry(GsfOutfile* parent, const StructuredStorage::Entry& entry)
{
    GPtr<GsfOutput> child(gsf_outfile_new_child(parent, entry.name.c_str(), entry.isStorage));
    if (!child)
        return false;
    bool ok = true;
    if (entry.isStorage) {
        gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(child.get()), entry.classId.data());
        for (const auto& grandChild : entry.children)
            ok = ok && writeEntry(GSF_OUTFILE(child.get()), grandChild);
    } else if (!entry.data.empty()) {
        ok = gsf_output_write(child.get(), entry.data.size(), entry.data.data());
    }
    return gsf_output_close(child.get()) && ok;
}

// The compound file of the tree, as bytes.
bool compoundImage(const StructuredStorage::Entry& root, std::vector<std::uint8_t>& image)
{
    GPtr<GsfOutput> sink(gsf_output_memory_new());
    bool ok = false;
    {
        GPtr<GsfOutfile> ole(gsf_outfile_msole_new(sink.get()));
        ok = ole != nullptr;
        if (ok) {
            gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(ole.get()), root.classId.data());
            for (const auto& child : root.children)
                ok = ok && writeEntry(ole.get(), child);
            ok = gsf_output_close(GSF_OUTPUT(ole.get())) && ok;
        }
    }
    // Closing the compound file closes its sink.
    if (!gsf_output_is_closed(sink.get()))
        ok = gsf_output_close(sink.get()) && ok;
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    const gsf_off_t size = gsf_output_size(sink.get());
    if (!ok || size < 0 || (size > 0 && !bytes))
        return false;
    image.assign(bytes, bytes + size);
    return true;
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// The new bytes over the original file itself, which keeps its owner, mode and links; should
// that fail part way, the bytes it held are put back.
bool writeInPlace(const std::string& path, const std::vector<std::uint8_t>& image, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "ファイルを書き込めません。";
        return false;
    }
    const std::vector<std::uint8_t> previous{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, image) && ::ftruncate(fd, static_cast<off_t>(image.size())) == 0 && ::fsync(fd) == 0;
    if (!ok) {
        error = std::strerror(errno);
        if (writeAll(fd, previous) && ::ftruncate(fd, static_cast<off_t>(previous.size())) == 0)
            (void)::fsync(fd);
    }
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

}  // namespace

bool StructuredStorage::isStorageFile(const std::string& path)
{
    static const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::ifstream in(path, std::ios::binary);
    char head[8] = {};
    return in.read(head, 8) && std::memcmp(head, signature, 8) == 0;
}

std::unique_ptr<StructuredStorage> StructuredStorage::open(const std::string& path, bool writable, std::string& error)
{
    initialiseGsf();
    GError* rawError = nullptr;
    GPtr<GsfInput> input(gsf_input_stdio_new(path.c_str(), &rawError));
    std::unique_ptr<GError, ErrorFree> inputError(rawError);
    if (!input) {
        error = inputError ? inputError->message : "ファイルを開けません。";
        return nullptr;
    }
    rawError = nullptr;
    GPtr<GsfInfile> ole(gsf_infile_msole_new(input.get(), &rawError));
    std::unique_ptr<GError, ErrorFree> oleError(rawError);
    if (!ole) {
        error = "複合ファイルとして読めません。";
        if (oleError)
            error += std::string("（") + oleError->message + "）";
        return nullptr;
    }
    if (fileDirectoryHasLoop(path)) {
        error = "壊れた複合ファイルです。";
        return nullptr;
    }
    auto storage = std::make_unique<StructuredStorage>();
    // A commit renames over the path it writes: a link's target is the document, and the link
    // itself stays as it is.
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    storage->path_ = real ? real.get() : path;
    storage->writable_ = writable;
    storage->root_.isStorage = true;
    gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(ole.get()), storage->root_.classId.data());
    const gsf_off_t fileSize = gsf_input_size(input.get());
    const int children = gsf_infile_num_children(ole.get());
    storage->root_.children.resize(static_cast<std::size_t>(std::max(children, 0)));
    for (int i = 0; i < children; ++i)
        if (!readEntry(ole.get(), i, storage->root_.children[static_cast<std::size_t>(i)], fileSize, error))
            return nullptr;
    return storage;
}

const std::vector<std::uint8_t>* StructuredStorage::stream(const std::string& name) const
{
    for (const auto& child : root_.children)
        if (!child.isStorage && child.name == name)
            return &child.data;
    return nullptr;
}

bool StructuredStorage::createStream(const std::string& name, std::vector<std::uint8_t> data)
{
    if (!writable_)
        return false;
    for (auto& child : root_.children)
        if (child.name == name) {
            child = Entry{name, false, {}, std::move(data), {}};
            return true;
        }
    root_.children.push_back(Entry{name, false, {}, std::move(data), {}});
    return true;
}

bool StructuredStorage::commit(std::string& error)
{
    if (!writable_) {
        error = "ファイルが読み取り専用です。";
        return false;
    }
    std::vector<std::uint8_t> image;
    if (!compoundImage(root_, image)) {
        error = "ファイルを書き込めません。";
        return false;
    }
    struct stat original {};
    if (::stat(path_.c_str(), &original) != 0) {
        error = std::strerror(errno);
        return false;
    }
    std::string temporary = path_ + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return writeInPlace(path_, image, error);
    // The new file takes the original's owner and mode. Where it cannot take the owner (a file
    // of another user that this one may write), the original is written over in place instead.
    struct stat made {};
    const bool owned = ::fstat(fd, &made) == 0 &&
                       ((made.st_uid == original.st_uid && made.st_gid == original.st_gid) ||
                        ::fchown(fd, original.st_uid, original.st_gid) == 0);
    if (!owned) {
        ::close(fd);
        std::remove(temporary.c_str());
        return writeInPlace(path_, image, error);
    }
    bool ok = ::fchmod(fd, original.st_mode & 07777) == 0 && writeAll(fd, image) && ::fsync(fd) == 0;
    const int failure = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path_.c_str()) != 0) {
        error = std::strerror(ok ? errno : failure);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace officeprops
