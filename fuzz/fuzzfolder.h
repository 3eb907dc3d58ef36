#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// A temporary folder of one fuzz process, removed with it: each input is
// written to a file here, so that the reader opens it the way it opens a file
// of a medium or a project.
class FuzzFolder
{
public:
    FuzzFolder();
    // A folder below parent instead of the temporary folder.
    explicit FuzzFolder(const std::string& parent);
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const;
    // Writes the bytes to the named file (replacing it); answers its path.
    std::string write(const std::string& name, const uint8_t* data, size_t size) const;
    // Writes the bytes to the file at path, making its folder.
    static void writeFile(const std::string& path, const uint8_t* data, size_t size);
    // The bytes of the file at path; empty when it cannot be read.
    static std::string readFile(const std::string& path);
    // Copies a file of the source tree or the staged installation here.
    void copyIn(const std::string& source, const std::string& name) const;
    // Copies a file or a whole folder over whatever is at target.
    static void copy(const std::string& source, const std::string& target);
    // Empties the folder, leaving it in place.
    void clear() const;

private:
    std::string m_path;
};
