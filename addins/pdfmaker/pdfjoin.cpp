#include "addins/pdfmaker/pdfjoin.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <system_error>

namespace pdfmaker {

namespace fs = std::filesystem;

namespace {

// Deeper outlines than this are cut, and no more items than these are read: no real
// document comes near, and a crafted one must not exhaust the stack or the memory.
constexpr int MAX_OUTLINE_DEPTH = 32;
constexpr std::size_t MAX_OUTLINE_ITEMS = 100000;

// The bookmarks of the joined file, built as the sources' outlines are walked. The walk
// is our own: an item is visited once however the file links it, which qpdf's outline
// helper does not ensure for a list whose /Next comes back to an item.
class OutlineBuilder {
public:
    explicit OutlineBuilder(QPDF& joined) : joined_(joined) {}

    // Appends the outline of `source`; `pages` maps its pages to those of the joined file.
    void append(QPDF& source, const std::map<QPDFObjGen, QPDFObjectHandle>& pages)
    {
        QPDFObjectHandle root = source.getRoot();
        QPDFObjectHandle outlines = root.getKey("/Outlines");
        if (!outlines.isDictionary())
            return;
        Source from{source, root, pages, {}};
        std::vector<Item> items = kids(from, outlines, 0);
        for (Item& item : items)
            top_.push_back(std::move(item));
    }

    // Puts the outline into the joined file's catalogue when there is one.
    void install()
    {
        if (top_.empty())
            return;
        QPDFObjectHandle root = joined_.makeIndirectObject(QPDFObjectHandle::newDictionary());
        root.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
        link(root, top_);
        root.replaceKey("/Count", QPDFObjectHandle::newInteger(visible(top_)));
        joined_.getRoot().replaceKey("/Outlines", root);
    }

private:
    struct Item {
        QPDFObjectHandle object;
        bool open = true;
        std::vector<Item> kids;
    };
    struct Source {
        QPDF& pdf;
        QPDFObjectHandle root;
        const std::map<QPDFObjGen, QPDFObjectHandle>& pages;
        std::set<QPDFObjGen> seen;
    };

    // The items of the list that starts at the parent's /First, each met once.
    std::vector<Item> kids(Source& from, QPDFObjectHandle parent, int depth)
    {
        std::vector<Item> items;
        if (depth >= MAX_OUTLINE_DEPTH)
            return items;
        for (QPDFObjectHandle node = parent.getKey("/First"); node.isDictionary(); node = node.getKey("/Next")) {
            if (node.isIndirect() && !from.seen.insert(node.getObjGen()).second)
                break;
            if (from.seen.size() > MAX_OUTLINE_ITEMS)
                break;
            items.push_back(copy(from, node, depth));
        }
        return items;
    }

    Item copy(Source& from, QPDFObjectHandle node, int depth)
    {
        Item item;
        item.object = joined_.makeIndirectObject(QPDFObjectHandle::newDictionary());
        QPDFObjectHandle title = node.getKey("/Title");
        item.object.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title.isString() ? title.getUTF8Value() : ""));
        QPDFObjectHandle dest = destination(from, node);
        if (dest.isArray() && dest.getArrayNItems() > 0) {
            const QPDFObjectHandle page = dest.getArrayItem(0);
            const auto mapped = page.isIndirect() ? from.pages.find(page.getObjGen()) : from.pages.end();
            if (mapped != from.pages.end()) {
                QPDFObjectHandle copied = QPDFObjectHandle::newArray();
                copied.appendItem(mapped->second);
                for (int i = 1; i < dest.getArrayNItems() && i < 8; ++i)
                    copied.appendItem(scalar(dest.getArrayItem(i)));
                item.object.replaceKey("/Dest", copied);
            }
        }
        QPDFObjectHandle count = node.getKey("/Count");
        item.open = !count.isInteger() || count.getIntValue() >= 0;
        item.kids = kids(from, node, depth + 1);
        return item;
    }

    // The explicit destination of an item: its /Dest or the /D of its GoTo action, a name
    // looked up in the catalogue's /Dests or in its name tree of destinations.
    static QPDFObjectHandle destination(Source& from, QPDFObjectHandle node)
    {
        QPDFObjectHandle dest = node.getKey("/Dest");
        QPDFObjectHandle action = node.getKey("/A");
        if (dest.isNull() && action.isDictionary() && action.getKey("/S").isNameAndEquals("/GoTo"))
            dest = action.getKey("/D");
        if (dest.isName()) {
            QPDFObjectHandle dests = from.root.getKey("/Dests");
            dest = dests.isDictionary() ? dests.getKey(dest.getName()) : QPDFObjectHandle::newNull();
        } else if (dest.isString()) {
            QPDFObjectHandle tree = from.root.getKey("/Names").isDictionary()
                                        ? from.root.getKey("/Names").getKey("/Dests")
                                        : QPDFObjectHandle::newNull();
            QPDFObjectHandle found;
            if (tree.isDictionary() && QPDFNameTreeObjectHelper(tree, from.pdf, false).findObject(dest.getUTF8Value(), found))
                dest = found;
            else
                dest = QPDFObjectHandle::newNull();
        }
        if (dest.isDictionary())
            dest = dest.getKey("/D");
        return dest;
    }

    // A destination's position values: names and numbers, anything else as null.
    static QPDFObjectHandle scalar(QPDFObjectHandle value)
    {
        if (value.isName())
            return QPDFObjectHandle::newName(value.getName());
        if (value.isInteger())
            return QPDFObjectHandle::newInteger(value.getIntValue());
        if (value.isNumber())
            return QPDFObjectHandle::newReal(value.getNumericValue(), 3);
        return QPDFObjectHandle::newNull();
    }

    // Rows shown below items when the open ones are open.
    static long long visible(const std::vector<Item>& items)
    {
        long long count = 0;
        for (const Item& item : items)
            count += 1 + (item.open ? visible(item.kids) : 0);
        return count;
    }

    static void link(QPDFObjectHandle parent, std::vector<Item>& items)
    {
        if (items.empty())
            return;
        parent.replaceKey("/First", items.front().object);
        parent.replaceKey("/Last", items.back().object);
        for (std::size_t i = 0; i < items.size(); ++i) {
            QPDFObjectHandle object = items[i].object;
            object.replaceKey("/Parent", parent);
            if (i > 0)
                object.replaceKey("/Prev", items[i - 1].object);
            if (i + 1 < items.size())
                object.replaceKey("/Next", items[i + 1].object);
            if (!items[i].kids.empty()) {
                link(object, items[i].kids);
                const long long below = visible(items[i].kids);
                object.replaceKey("/Count", QPDFObjectHandle::newInteger(
                                                items[i].open ? below : -static_cast<long long>(items[i].kids.size())));
            }
        }
    }

    QPDF& joined_;
    std::vector<Item> top_;
};

// The input read whole, asking `retry` after each failed read; null when it is given up.
std::unique_ptr<QPDF> readInput(const std::string& input, const std::function<bool(const std::string&)>& retry)
{
    while (true) {
        auto pdf = std::make_unique<QPDF>();
        try {
            pdf->setSuppressWarnings(true);
            pdf->processFile(input.c_str());
            QPDFPageDocumentHelper(*pdf).getAllPages();
            return pdf;
        } catch (const std::exception&) {
            if (!retry || !retry(input))
                return nullptr;
        }
    }
}

// A new empty file beside `target` under a name of its own, so that two joins into one
// target never write the same file; empty when none can be made.
fs::path temporaryBeside(const fs::path& target)
{
    std::string name = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return {};
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    return name;
}

}  // namespace

JoinResult joinPdfFiles(const std::vector<std::string>& inputs, const std::string& target,
                        const std::function<bool(const std::string&)>& retry)
{
    JoinResult result;
    if (inputs.empty() || target.empty())
        return result;
    // The first file is the base: its document information, forms, page labels and names stay.
    // The other sources must live until the joined file is written: its pages refer to them.
    std::unique_ptr<QPDF> joined = readInput(inputs.front(), retry);
    if (!joined) {
        result.unreadable = inputs.front();
        return result;
    }
    std::list<std::unique_ptr<QPDF>> sources;
    QPDFPageDocumentHelper pages(*joined);
    OutlineBuilder outline(*joined);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string& input = inputs[i];
        QPDF* source = joined.get();
        if (i > 0) {
            std::unique_ptr<QPDF> read = readInput(input, retry);
            if (!read) {
                result.unreadable = input;
                return result;
            }
            source = sources.emplace_back(std::move(read)).get();
        }
        std::map<QPDFObjGen, QPDFObjectHandle> placed;
        try {
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*source).getAllPages()) {
                if (source == joined.get()) {
                    placed.emplace(page.getObjectHandle().getObjGen(), page.getObjectHandle());
                    continue;
                }
                pages.addPage(page, false);
                placed.emplace(page.getObjectHandle().getObjGen(), joined->getAllPages().back());
            }
        } catch (const std::exception&) {
            result.unreadable = input;
            return result;
        }
        // A broken outline costs the file its bookmarks, not its pages.
        try {
            outline.append(*source, placed);
        } catch (const std::exception&) {
        }
    }
    const fs::path final(target);
    const fs::path temporary = temporaryBeside(final);
    if (temporary.empty())
        return result;
    try {
        outline.install();
        QPDFWriter writer(*joined, temporary.c_str());
        writer.write();
    } catch (const std::exception&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return result;
    }
    std::error_code error;
    fs::rename(temporary, final, error);
    if (error) {
        fs::remove(temporary, error);
        return result;
    }
    result.joined = true;
    return result;
}

}  // namespace pdfmaker
