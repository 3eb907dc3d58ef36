#pragma once
// Writes the DXF files the tests read: group pairs, and the sections of an R12 or R2000 drawing.

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

class DxfWriter {
 public:
  using Value = std::pair<int, std::string>;

  DxfWriter& g(int code, const std::string& value) {
    text_ += std::to_string(code) + "\n" + value + "\n";
    return *this;
  }
  DxfWriter& g(int code, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return g(code, std::string(buffer));
  }
  DxfWriter& g(int code, int value) { return g(code, std::to_string(value)); }
  // An entity or table entry: its kind and its groups.
  DxfWriter& record(const std::string& kind, std::initializer_list<Value> groups) {
    g(0, kind);
    for (const Value& v : groups) g(v.first, v.second);
    return *this;
  }
  DxfWriter& header(const std::string& version, const std::string& codePage = "ANSI_932") {
    g(0, "SECTION").g(2, "HEADER").g(9, "$ACADVER").g(1, version).g(9, "$DWGCODEPAGE").g(3, codePage);
    return g(0, "ENDSEC");
  }
  DxfWriter& section(const std::string& name) { return g(0, "SECTION").g(2, name); }
  DxfWriter& table(const std::string& name) { return g(0, "TABLE").g(2, name); }
  DxfWriter& endTable() { return g(0, "ENDTAB"); }
  DxfWriter& endSection() { return g(0, "ENDSEC"); }
  DxfWriter& end() { return g(0, "EOF"); }
  // Groups written elsewhere, as they stand.
  DxfWriter& raw(const std::string& groups) {
    text_ += groups;
    return *this;
  }
  const std::string& text() const { return text_; }
  void save(const std::string& path) const { std::ofstream(path, std::ios::binary) << text_; }

 private:
  std::string text_;
};

// A number as a group value.
inline std::string n(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10g", v);
  return buffer;
}
