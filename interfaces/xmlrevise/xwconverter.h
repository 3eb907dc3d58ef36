#pragma once

#include <memory>
#include <string>

#include "interfaces/xmlshim/xmldomdocument.h"

// Converts a management-file document one guideline-version step up or down,
// following the rules of one conversion file (".TRX"). The same file serves
// both directions.
//
// A conversion file is an XML document whose root "conversion" lists rules,
// applied in file order going up and in reverse order (each undone) going
// down. Element names are those the document has at that point of the walk:
//
//   <element lower="旧名" higher="新名" [parent="親"]/>
//       the element is renamed between the versions.
//   <element higher="名" parent="親" [after="兄"] [before="弟"] [value="既定値"]/>
//       the element exists only in the higher version: going up, each element
//       named parent that lacks it gains it (after its last child named in the
//       list after, else before its first child named in the list before, else
//       at the end; lists are names separated by spaces) with the text value;
//       going down it is removed from them.
//   <element lower="名" parent="親" [after=...] [before=...] [value=...]/>
//       the element exists only in the lower version: the same, the other way.
//   <attribute element="要素" name="属性" lower="値" higher="値"/>
//       every element of that name gets the version's value; an empty value
//       means the version has no such attribute.
//   <value element="要素" lower="値" higher="値"/>
//       the text of every element of that name that holds one version's value
//       becomes the other's.
//   <move element="要素" lower="旧親" higher="新親"/>
//       each element of that name under the one version's parent moves to the
//       end of the other's: the nearest enclosing element of that name, else a
//       child of that name of its parent.
//   <group parent="親" higher="組" members="名 名 ..."/>
//       the repeated members of parent are held in groups in the higher
//       version: going up, the n-th of each member moves into the n-th new
//       group, the groups standing where the first member stood; going down the
//       members come out (all of the first, then of the next, ...) in front of
//       the groups, which are removed with whatever else they held.
class XWConverter
{
public:
    // Reads the conversion file at path.
    explicit XWConverter(std::string path);
    ~XWConverter();
    XWConverter(const XWConverter&) = delete;
    XWConverter& operator=(const XWConverter&) = delete;

    // False when the file is missing, is no XML, or holds a rule it cannot
    // follow: such a converter converts nothing.
    bool isReady() const;

    // A converted copy of the document (toLower: from the higher version to the
    // lower); the given document stays as it is. The copy belongs to the
    // converter and lives until the converter is destroyed. Null when the
    // converter is not ready.
    XmlDOMDocument<>* convert(XmlDOMDocument<>& document, bool toLower);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
