#include "platform/win/regedit4.h"

#include "platform/text/cp932.h"

#include <cstdio>
#include <cstdlib>

namespace pelna::regedit4 {

namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kMarker = "; Pelna registry hive";
constexpr std::string_view kEnd = "; end of hive";

std::string lineError(std::size_t line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

bool readQuoted(std::string_view& rest, std::string& out) {
  if (rest.empty() || rest.front() != '"') return false;
  rest.remove_prefix(1);
  out.clear();
  while (!rest.empty()) {
    const char c = rest.front();
    rest.remove_prefix(1);
    if (c == '"') return true;
    if (c == '\\') {
      if (rest.empty()) return false;
      out += rest.front();
      rest.remove_prefix(1);
      continue;
    }
    out += c;
  }
  return false;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool readHexBytes(std::string_view text, std::vector<BYTE>& out) {
  out.clear();
  std::size_t at = 0;
  auto skipSpace = [&] {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  };
  skipSpace();
  if (at == text.size()) return true;
  for (;;) {
    skipSpace();
    if (at + 2 > text.size()) return false;
    const int high = hexDigit(text[at]);
    const int low = hexDigit(text[at + 1]);
    if (high < 0 || low < 0) return false;
    out.push_back(static_cast<BYTE>(high * 16 + low));
    at += 2;
    skipSpace();
    if (at == text.size()) return true;
    if (text[at] != ',') return false;
    ++at;
  }
}

bool readData(std::string_view text, Value& value) {
  if (!text.empty() && text.front() == '"') {
    std::string content;
    if (!readQuoted(text, content) || !text.empty()) return false;
    value.type = 1;  // REG_SZ
    value.data.assign(content.begin(), content.end());
    value.data.push_back(0);
    return true;
  }
  if (text.substr(0, 6) == "dword:") {
    const std::string_view digits = text.substr(6);
    if (digits.empty() || digits.size() > 8) return false;
    DWORD number = 0;
    for (char c : digits) {
      const int d = hexDigit(c);
      if (d < 0) return false;
      number = number * 16 + static_cast<DWORD>(d);
    }
    value.type = 4;  // REG_DWORD
    value.data = {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8), static_cast<BYTE>(number >> 16),
                  static_cast<BYTE>(number >> 24)};
    return true;
  }
  if (text.substr(0, 4) == "hex:") {
    value.type = 3;  // REG_BINARY
    return readHexBytes(text.substr(4), value.data);
  }
  if (text.substr(0, 4) == "hex(") {
    const std::size_t close = text.find("):");
    if (close == std::string_view::npos || close == 4) return false;
    DWORD type = 0;
    for (char c : text.substr(4, close - 4)) {
      const int d = hexDigit(c);
      if (d < 0) return false;
      type = type * 16 + static_cast<DWORD>(d);
    }
    value.type = type;
    return readHexBytes(text.substr(close + 2), value.data);
  }
  return false;
}

std::string escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

void writeHex(std::string& out, std::size_t lineStart, const std::vector<BYTE>& data) {
  for (std::size_t i = 0; i < data.size(); ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02x", data[i]);
    out += byte;
    if (i + 1 < data.size()) {
      out += ',';
      if (out.size() - lineStart > 76) {
        out += "\\\n  ";
        lineStart = out.size() - 2;
      }
    }
  }
}

bool plainText(const Value& value) {
  if (value.type != 1 || value.data.empty() || value.data.back() != 0) return false;
  for (std::size_t i = 0; i + 1 < value.data.size(); ++i) {
    const BYTE c = value.data[i];
    if (c == 0 || c == '\n' || c == '\r') return false;
  }
  return true;
}

void writeKey(std::string& out, const Key& key, const std::string& fullName) {
  out += "[" + fullName + "]\n";
  for (const auto& [unused, value] : key.values) {
    const std::size_t lineStart = out.size();
    out += value.name.empty() ? std::string("@") : "\"" + escape(value.name) + "\"";
    out += '=';
    if (plainText(value)) {
      out += "\"" + escape(std::string_view(reinterpret_cast<const char*>(value.data.data()), value.data.size() - 1)) + "\"";
    } else if (value.type == 4 && value.data.size() == 4) {
      char number[20];
      const DWORD n = value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) | (static_cast<DWORD>(value.data[3]) << 24);
      std::snprintf(number, sizeof number, "dword:%08x", n);
      out += number;
    } else {
      if (value.type == 3) {
        out += "hex:";
      } else {
        char prefix[24];
        std::snprintf(prefix, sizeof prefix, "hex(%x):", value.type);
        out += prefix;
      }
      writeHex(out, lineStart, value.data);
    }
    out += '\n';
  }
  out += '\n';
  for (const auto& [unused, sub] : key.subkeys) writeKey(out, sub, fullName + "\\" + sub.name);
}

}  // namespace

bool NoCaseLess::operator()(const std::string& a, const std::string& b) const {
  return cp932::toUpper(a) < cp932::toUpper(b);
}

bool writableName(std::string_view name) { return name.find_first_of("\r\n") == std::string_view::npos; }

std::string parse(std::string_view text, std::string_view rootName, Key& top) {
  top = Key{};
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (text.empty()) return {};
  if (text.back() != '\n') return "the last line has no line break: the file was cut short";
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    std::string line(text.substr(at, end - at));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    at = end + 1;
  }
  std::size_t index = 0;
  while (index < lines.size() && lines[index].empty()) ++index;
  if (index == lines.size() || lines[index] != kHeader) return "not a REGEDIT4 file";
  ++index;
  if (index < lines.size() && lines[index] == kMarker) {
    std::size_t last = lines.size();
    while (last > 0 && lines[last - 1].empty()) --last;
    if (lines[last - 1] != kEnd) return "the closing line is missing: the file was cut short";
  }
  Key* current = nullptr;
  for (; index < lines.size(); ++index) {
    std::string line = lines[index];
    const std::size_t number = index + 1;
    while (!line.empty() && line.back() == '\\' && line.find("=hex") != std::string::npos && index + 1 < lines.size()) {
      line.pop_back();
      std::string_view next = lines[++index];
      while (!next.empty() && (next.front() == ' ' || next.front() == '\t')) next.remove_prefix(1);
      line += next;
    }
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      if (line.back() != ']' || line.size() < 3) return lineError(number, "a key line without its closing ']'");
      const std::string_view full = std::string_view(line).substr(1, line.size() - 2);
      if (full.front() == '-') return lineError(number, "deleting keys is not part of a hive");
      const std::size_t cut = full.find('\\');
      if (!cp932::equalsNoCase(full.substr(0, cut), rootName)) {
        return lineError(number, "a key outside " + std::string(rootName));
      }
      current = &top;
      std::string_view rest = cut == std::string_view::npos ? std::string_view() : full.substr(cut + 1);
      while (!rest.empty()) {
        const std::size_t at = rest.find('\\');
        const std::string part(rest.substr(0, at));
        rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
        if (part.empty()) return lineError(number, "an empty key name");
        if (part.find('\0') != std::string::npos) return lineError(number, "a NUL character in a key name");
        Key& sub = current->subkeys[part];
        if (sub.name.empty()) sub.name = part;
        current = &sub;
      }
      continue;
    }
    if (line.front() != '@' && line.front() != '"') return lineError(number, "not a key or value line");
    if (current == nullptr) return lineError(number, "a value before the first key");
    Value value;
    std::string_view rest(line);
    if (rest.front() == '@') {
      rest.remove_prefix(1);
    } else if (!readQuoted(rest, value.name)) {
      return lineError(number, "a value name without its closing quote");
    }
    if (value.name.find('\0') != std::string::npos) return lineError(number, "a NUL character in a value name");
    if (rest.empty() || rest.front() != '=') return lineError(number, "'=' expected after the value name");
    rest.remove_prefix(1);
    if (rest == "-") return lineError(number, "deleting values is not part of a hive");
    if (!readData(rest, value)) return lineError(number, "a value that cannot be read");
    current->values[value.name] = std::move(value);
  }
  return {};
}

std::string write(const Key& top, std::string_view rootName) {
  std::string out;
  out += kHeader;
  out += "\n";
  out += kMarker;
  out += "\n\n";
  if (!top.values.empty()) {
    Key rootOnly;
    rootOnly.values = top.values;
    writeKey(out, rootOnly, std::string(rootName));
  }
  for (const auto& [unused, sub] : top.subkeys) writeKey(out, sub, std::string(rootName) + "\\" + sub.name);
  out += kEnd;
  out += "\n";
  return out;
}

}  // namespace pelna::regedit4
