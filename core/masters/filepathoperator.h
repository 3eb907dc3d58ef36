#pragma once
// Gives a file object a new path: its real file and every record element
// that the schema marks as holding the file path.

#include <string>

namespace brisco {

class IPelna;

class FilePathOperator {
public:
    FilePathOperator() = default;
    virtual ~FilePathOperator();
    // Sets the record elements and, when that worked, the real file.
    virtual bool setPath(IPelna* object, std::string path);

protected:
    virtual bool setDataPath(IPelna* object, std::string path);
    virtual bool setRealPath(IPelna* object, std::string path);
};

}  // namespace brisco
