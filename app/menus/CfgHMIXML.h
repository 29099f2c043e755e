#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
using XmlNode = _xmlNode;

// The common base of the readers of the menu and toolbar definition files:
// finds the file (its own folder, else the program folder), loads it
// without network access or entity expansion, and hands every element an
// XPath selects to the derived reader, in document order. A derived reader
// does all its work in its constructor.
class TCfgHMIXML {
public:
    // An attribute or element text that is not a decimal integer.
    class ConversionError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    TCfgHMIXML() = default;
    virtual ~TCfgHMIXML();
    TCfgHMIXML(const TCfgHMIXML&) = delete;
    TCfgHMIXML& operator=(const TCfgHMIXML&) = delete;

    const std::string& BaseFolder() const { return baseFolder_; }
    // A name with a folder of its own stays as it is; any other is taken
    // in the definition file's folder.
    std::string ResolvePath(const std::string& name) const;

    static std::string GetAttribute(const XmlNode* node, const char* name);
    // A file name attribute, as the file system's bytes (the file's UTF-8).
    static std::string GetFileNameAttribute(const XmlNode* node, const char* name);
    // 0 for an empty or missing attribute.
    static std::int32_t GetAttributeInt(const XmlNode* node, const char* name);
    static std::int32_t ToInteger(const std::string& text);
    static std::string NodeText(const XmlNode* node);
    static std::string NodeName(const XmlNode* node);
    static long LineOf(const XmlNode* node);
    // Element children, in document order; only those of that name when given.
    static std::vector<XmlNode*> ChildElements(const XmlNode* node, const char* name = nullptr);

protected:
    void Open(const std::string& fileName);
    // Loads the file and hands every element xpath selects to HandleNode(0, ...).
    virtual void LoadFile(const std::string& fileName, const std::string& xpath);
    virtual void HandleNode(std::int32_t param, XmlNode* node);
    // Elements an absolute XPath selects in the loaded document.
    std::vector<XmlNode*> Select(const std::string& xpath) const;
    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
    std::string baseFolder_;
    _xmlDoc* document_ = nullptr;
};
