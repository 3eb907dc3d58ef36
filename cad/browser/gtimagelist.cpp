/*
 * Prunes the thumbnail cache, an index of fixed-size records beside numbered bitmap files. The
 * public methods differ only in the test they hand to rewrite, which reads the index, deletes the
 * bitmaps of refused records and writes the remaining records back in their old order. Record
 * order matters, because trimming to a limit takes records from the front.
 */
#include "cad/browser/gtimagelist.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t PATH_FIELD = 260;
constexpr std::size_t RECORD_SIZE = 268;

struct Record {
  std::string raw;
  std::string path;
  unsigned long number = 0;
};

// A missing index gives an empty list, and an incomplete record at the end is left out because its
// read fails.
std::vector<Record> readIndex(const std::string& index) {
  std::vector<Record> records;
  std::ifstream in(index, std::ios::binary);
  std::string raw(RECORD_SIZE, '\0');
  while (in.read(raw.data(), RECORD_SIZE)) {
    Record record;
    record.raw = raw;
    // A path that fills the whole field has no terminator, so its length is then the field's 260
    // bytes.
    const auto* end = static_cast<const char*>(std::memchr(raw.data(), 0, PATH_FIELD));
    record.path.assign(raw.data(), end ? static_cast<std::size_t>(end - raw.data()) : PATH_FIELD);
    // The number is read byte by byte, lowest first, from offset 264; bytes 1, 2, 0, 0 give 513.
    const auto* bytes = reinterpret_cast<const unsigned char*>(raw.data()) + PATH_FIELD + 4;
    record.number = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    records.push_back(std::move(record));
  }
  return records;
}

bool exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

bool removeFile(const std::string& path) {
  std::error_code ignored;
  return fs::remove(path, ignored);
}

}  // namespace

// A negative `keep` switches the trimming off, so just the records `drop` accepts go.
int CGtImageList::rewrite(const std::function<bool(const std::string&, unsigned long)>& drop, long keep) {
  if (folder().empty()) return -1;
  const std::string index = folder() + "/GtIndex.lst";
  std::vector<Record> kept;
  int deleted = 0;
  for (Record& record : readIndex(index)) {
    if (drop(record.path, record.number)) {
      if (removeFile(bitmapPath(record.number))) ++deleted;
      continue;
    }
    kept.push_back(std::move(record));
  }
  std::size_t first = 0;
  if (keep >= 0 && kept.size() > static_cast<std::size_t>(keep)) {
    // With 12 records left and `keep` 10, `first` is 2: the two at the front lose their bitmaps
    // and are not written.
    first = kept.size() - static_cast<std::size_t>(keep);
    for (std::size_t i = 0; i < first; ++i)
      if (removeFile(bitmapPath(kept[i].number))) ++deleted;
  }
  // Written beside the index and renamed over it, so a failure leaves the old index whole.
  const std::string written = index + ".new";
  {
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    for (std::size_t i = first; i < kept.size() && out; ++i) out.write(kept[i].raw.data(), RECORD_SIZE);
    if (!out) {
      removeFile(written);
      return -1;
    }
  }
  std::error_code failed;
  fs::rename(written, index, failed);
  if (failed) {
    removeFile(written);
    return -1;
  }
  return deleted;
}

void CGtImageList::Compress() {
  if (folder().empty()) return;
  long count = 0;
  std::error_code failed;
  for (const auto& entry : fs::directory_iterator(folder(), failed))
    if (!entry.is_directory() && entry.path().extension() == ".bmp") ++count;
  if (failed || count <= getMax()) return;
  // The limit is raised to at least 0, since a negative one would mean no trimming to rewrite.
  rewrite([this](const std::string& path, unsigned long number) {
    if (!exists(path)) return true;
    // A record whose bitmap is gone is dropped; removing the missing file counts nothing.
    return !exists(bitmapPath(number));
  }, std::max(0L, getMax()));
}

int CGtImageList::RemoveImage(const char* folderPath) {
  // Null leaves the prefix empty, which matches every record. The added slash keeps "/a/b" from
  // matching "/a/bc/x".
  std::string prefix = folderPath ? folderPath : "";
  if (folderPath && (prefix.empty() || prefix.back() != '/')) prefix += '/';
  const int deleted = rewrite([&prefix](const std::string& path, unsigned long) {
    return path.compare(0, prefix.size(), prefix) == 0;
  }, -1);
  return deleted < 0 ? 0 : deleted;
}

int CGtImageList::RemoveEntriesOf(const std::string& path) {
  std::string prefix = path;
  if (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
  const std::string below = prefix + "/";
  const int deleted = rewrite([&](const std::string& recorded, unsigned long) {
    return recorded == prefix || recorded.compare(0, below.size(), below) == 0;
  }, -1);
  return deleted < 0 ? 0 : deleted;
}
