/*
 * Builds and cuts paths as text; only resolved asks the file system. The functions that deal with
 * extensions share one rule for which dot starts one, applied to the file name alone. inside turns
 * backslashes into separators first, then rebuilds the name part by part, so that ".." can't climb
 * above the folder.
 */
#include "platform/win/path.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace pelna::path {

std::string join(std::string_view folder, std::string_view name) {
  // Returning here also keeps out.back() below off an empty string.
  if (folder.empty()) return std::string(name);
  if (name.empty()) return std::string(folder);
  while (!name.empty() && name.front() == separator) name.remove_prefix(1);
  // Sized once: a copy of the folder grown by the separator would be allocated twice.
  std::string out;
  out.reserve(folder.size() + 1 + name.size());
  out += folder;
  if (out.back() != separator) out += separator;
  out += name;
  return out;
}

std::size_t lastSeparator(std::string_view path) { return path.rfind(separator); }

std::string parent(std::string_view path) {
  const std::size_t at = lastSeparator(path);
  if (at == std::string_view::npos) return {};
  // A name under the root keeps its separator: "/etc" gives "/", where a cut at 0 would give "",
  // the answer for no folder.
  if (at == 0) return std::string(1, separator);
  return std::string(path.substr(0, at));
}

std::string fileName(std::string_view path) {
  const std::size_t at = lastSeparator(path);
  return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

namespace {

// Position of the extension's dot within the file name, or npos.
std::size_t extensionDot(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // ".profile" has its last dot at 0 and so no extension; "a.tar.gz" has ".gz".
  if (dot == std::string_view::npos || dot == 0) return std::string_view::npos;
  return dot;
}

}  // namespace

std::string extension(std::string_view path) {
  const std::string name = fileName(path);
  const std::size_t dot = extensionDot(name);
  return dot == std::string_view::npos ? std::string() : name.substr(dot);
}

std::string stem(std::string_view path) {
  const std::string name = fileName(path);
  const std::size_t dot = extensionDot(name);
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

std::string replaceExtension(std::string_view path, std::string_view newExtension) {
  // Dots in folder names don't count: "a.b/c" has nameStart 4 and no dot after it, so ".txt" is
  // appended to give "a.b/c.txt".
  const std::size_t nameStart = lastSeparator(path) == std::string_view::npos ? 0 : lastSeparator(path) + 1;
  const std::size_t dot = extensionDot(path.substr(nameStart));
  std::string out(dot == std::string_view::npos ? path : path.substr(0, nameStart + dot));
  out += newExtension;
  return out;
}

bool isAbsolute(std::string_view path) { return !path.empty() && path.front() == separator; }

std::string fromWindows(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c == '\\') c = separator;
  }
  return out;
}

std::string resolved(const std::string& path) {
  // Given no buffer, realpath allocates the result with malloc, so free must release it; null
  // means failure.
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

std::string inside(std::string_view folder, std::string_view relative) {
  // Converted before the checks, so that a leading backslash counts as absolute and "..\x" as a
  // step up.
  std::string native = fromWindows(relative);
  if (native.empty() || isAbsolute(native)) return {};
  // A bare name, as most management files give, is its own one part.
  if (native.find(separator) == std::string::npos) {
    if (native == "." || native == "..") return {};
    if (folder.empty()) return native;
    std::string out(folder);
    if (out.back() != separator) out += separator;
    out += native;
    return out;
  }
  // Views into native, which must stay unchanged until the parts are joined.
  std::vector<std::string_view> parts;
  std::string_view rest(native);
  while (!rest.empty()) {
    const std::size_t at = rest.find(separator);
    const std::string_view part = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // "a/../../b" pushes a, pops it, then meets ".." with nothing left and gives "".
      if (parts.empty()) return {};
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  // "a/.." names the folder itself, which also gives "".
  if (parts.empty()) return {};
  std::string out;
  out.reserve(folder.size() + native.size() + 1);
  out += folder;
  for (std::string_view part : parts) {
    if (!out.empty() && out.back() != separator) out += separator;
    out += part;
  }
  return out;
}

}  // namespace pelna::path
