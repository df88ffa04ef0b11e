/*
 * Collects a dialog request through the setters, hands it to a platform file selector created for
 * the frame's native window, and keeps the paths it returns for getSelectedFile. runModal clears
 * earlier results first, so each run's paths replace those of the last one.
 */
#include "cnew_file_selector.h"

#include <algorithm>

#include "cframe.h"
#include "iplatform_file_selector.h"
#include "platform_factory.h"

CFileExtension::CFileExtension(const char* text, const char* ext, const char* mime, int32_t type)
    : description(text ? text : ""), extension(ext ? ext : ""), mimeType(mime ? mime : ""), macType(type)
{
}

CNewFileSelector* CNewFileSelector::create(CFrame* parent, Style style)
{
    return new CNewFileSelector(parent, style);
}

CNewFileSelector::CNewFileSelector(CFrame* parent, Style style) : frame(parent)
{
    request.style = style;
}

bool CNewFileSelector::runModal()
{
    selected.clear();
    // Without a frame the dialog gets no parent window; a null dialog from the factory means
    // failure with nothing selected.
    IPlatformFileSelector* dialog =
        getPlatformFactory().createFileSelector(frame ? frame->getSystemWindow() : nullptr);
    if (!dialog)
        return false;
    const SharedPointerScope<CNewFileSelector> keep(this);
    const bool confirmed = dialog->run(request, selected);
    dialog->forget();
    // A cancelled dialog leaves no paths, even if the platform filled some in.
    if (!confirmed)
        selected.clear();
    // Without multi-selection only the first path is kept, so three returned paths shrink to one.
    if (!request.allowMultiFileSelection && selected.size() > 1)
        selected.resize(1);
    return confirmed && !selected.empty();
}

void CNewFileSelector::setTitle(const char* title)
{
    request.title = title ? title : "";
}

void CNewFileSelector::setInitialDirectory(const char* directory)
{
    request.initialDirectory = directory ? directory : "";
}

void CNewFileSelector::setDefaultSaveName(const char* name)
{
    request.defaultSaveName = name ? name : "";
}

void CNewFileSelector::setDefaultExtension(const CFileExtension& extension)
{
    // Extensions compare by extension text alone, so the same extension with another description
    // finds the existing entry.
    auto it = std::find(request.extensions.begin(), request.extensions.end(), extension);
    if (it == request.extensions.end()) {
        // A new default goes to the front, which moves every earlier entry's index up by one and
        // makes defaultExtension 0.
        request.extensions.insert(request.extensions.begin(), extension);
        it = request.extensions.begin();
    }
    request.defaultExtension = static_cast<int32_t>(it - request.extensions.begin());
}

void CNewFileSelector::addFileExtension(const CFileExtension& extension)
{
    // A second extension with the same extension text is ignored.
    if (std::find(request.extensions.begin(), request.extensions.end(), extension) == request.extensions.end())
        request.extensions.push_back(extension);
}

void CNewFileSelector::setAllowMultiFileSelection(bool state)
{
    request.allowMultiFileSelection = state;
}

const char* CNewFileSelector::getSelectedFile(uint32_t index) const
{
    return index < selected.size() ? selected[index].c_str() : nullptr;
}
