// The system's open or save dialog: configure, runModal, then read the chosen paths (UTF-8).
#pragma once

#include <string>
#include <vector>

#include "gui/image/cbase_object.h"

class CFrame;

class CFileExtension {
public:
    CFileExtension(const char* description, const char* extension, const char* mimeType = nullptr,
                   int32_t macType = 0);

    const char* getDescription() const { return description.c_str(); }
    const char* getExtension() const { return extension.c_str(); }
    const char* getMimeType() const { return mimeType.c_str(); }
    int32_t getMacType() const { return macType; }
    bool operator==(const CFileExtension& other) const { return extension == other.extension; }

private:
    std::string description;
    std::string extension;
    std::string mimeType;
    int32_t macType;
};

// What a platform dialog is asked to show.
struct FileSelectorRequest {
    enum Style : int32_t { kSelectFile = 0, kSelectSaveFile, kSelectDirectory };

    Style style = kSelectFile;
    std::string title;
    std::string initialDirectory;
    std::string defaultSaveName;
    std::vector<CFileExtension> extensions;
    int32_t defaultExtension = -1;  // index into extensions, -1 for none
    bool allowMultiFileSelection = false;
};

class CNewFileSelector : public CBaseObject {
public:
    using Style = FileSelectorRequest::Style;
    static constexpr Style kSelectFile = FileSelectorRequest::kSelectFile;
    static constexpr Style kSelectSaveFile = FileSelectorRequest::kSelectSaveFile;
    static constexpr Style kSelectDirectory = FileSelectorRequest::kSelectDirectory;

    static CNewFileSelector* create(CFrame* parent = nullptr, Style style = kSelectFile);

    // Shows the dialog (modal); true when the user confirmed.
    bool runModal();

    void setTitle(const char* title);
    void setInitialDirectory(const char* directory);
    void setDefaultSaveName(const char* name);
    // Adds the extension when it is new and makes it the default.
    void setDefaultExtension(const CFileExtension& extension);
    void addFileExtension(const CFileExtension& extension);
    void setAllowMultiFileSelection(bool state);

    int32_t getNumSelectedFiles() const { return static_cast<int32_t>(selected.size()); }
    // Null past the end.
    const char* getSelectedFile(uint32_t index) const;
    const FileSelectorRequest& getRequest() const { return request; }

private:
    CNewFileSelector(CFrame* parent, Style style);

    CFrame* frame;
    FileSelectorRequest request;
    std::vector<std::string> selected;
};
