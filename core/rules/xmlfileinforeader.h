#pragma once
// What a management file of a delivery image says about itself, found by a
// plain text search of its bytes before it is parsed: encoding, DTD version,
// DTD file and style sheet.

#include <memory>
#include <string>
#include <vector>

class HeadText;

struct XMLFILE_INFO {
    std::string dtdVersion;
    std::string dtdFile;
    std::string styleSheet;
    // "UTF-16" or "shift_jis".
    std::string encoding;
};

class XmlFileInfoReader {
public:
    explicit XmlFileInfoReader(std::string path);
    virtual ~XmlFileInfoReader();

    XmlFileInfoReader(const XmlFileInfoReader&) = delete;
    XmlFileInfoReader& operator=(const XmlFileInfoReader&) = delete;

    // The guideline base name ("適用要領基準") of an index file. A reader reads its file once for
    // both answers: the name asked after the head comes from the bytes the head was read from.
    virtual bool getSpecBaseName(std::string& name);

    bool getXmlFileInfo(XMLFILE_INFO& info);
    // Only when isRead() is true.
    const XMLFILE_INFO& getXmlInfo() const;
    bool isRead() const;

protected:
    // 0 unreadable, 1 UTF-16 with byte-order mark, 2 Shift-JIS.
    int checkEncode();
    static bool isUnicode(const unsigned char* first2);
    static bool isBOM(const unsigned char* first2);
    bool getInfo_UTF16(XMLFILE_INFO& info);
    bool getInfo_ShiftJIS(XMLFILE_INFO& info);
    static std::string cutString(std::string text);

private:
    struct ReadBytes;

    void setVersionTagList();
    void readFields(HeadText& text, bool utf16, XMLFILE_INFO& info);
    // The bytes of the file as last read, read now when none are; null when it cannot be read.
    ReadBytes* bytesOfFile();

    std::vector<std::string> m_versionTags;
    std::string m_path;
    std::unique_ptr<XMLFILE_INFO> m_info;
    std::unique_ptr<ReadBytes> m_bytes;
};
