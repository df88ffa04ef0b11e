/*
 * Shows the Windows common open or save dialog for a file selector request. The filter list,
 * default name, folder and title are built in UTF-16, and the chosen path or paths come back as
 * UTF-8 strings.
 */
#include "win32_file_selector.h"

#include <commdlg.h>

#include "gui/core/cnew_file_selector.h"
#include "wide_text.h"

namespace {

// "Description (*.ext)\0*.ext\0...\0\0"
std::wstring filterOf(const FileSelectorRequest& request)
{
    // Each extension adds a display entry and a pattern entry, each ended by a zero. An "All
    // files" pair always ends the list, and the string's own terminator supplies the final zero
    // the list needs.
    std::wstring filter;
    for (const CFileExtension& extension : request.extensions) {
        const std::wstring pattern = L"*." + widen(extension.getExtension());
        filter += widen(extension.getDescription()) + L" (" + pattern + L")";
        filter.push_back(L'\0');
        filter += pattern;
        filter.push_back(L'\0');
    }
    filter += L"All files (*.*)";
    filter.push_back(L'\0');
    filter += L"*.*";
    filter.push_back(L'\0');
    return filter;
}

}  // namespace

bool Win32FileSelector::run(const FileSelectorRequest& request, std::vector<std::string>& selected)
{
    // The buffer both seeds the dialog with the default name and receives the result; its size
    // leaves room for many names in a multiple selection.
    std::wstring buffer(32768, L'\0');
    const std::wstring name = widen(request.defaultSaveName);
    // copy writes no terminator; the buffer's zeros supply one, and the size-1 limit always keeps
    // one in place.
    name.copy(buffer.data(), std::min(name.size(), buffer.size() - 1));
    const std::wstring filter = filterOf(request);
    const std::wstring title = widen(request.title);
    const std::wstring folder = widen(request.initialDirectory);
    const std::wstring defaultExtension =
        request.defaultExtension >= 0 ? widen(request.extensions[static_cast<size_t>(request.defaultExtension)].getExtension())
                                      : std::wstring();

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    // nFilterIndex counts from 1, so extension index 0 selects the first entry; with no default
    // extension the first entry is selected too.
    dialog.nFilterIndex = static_cast<DWORD>(request.defaultExtension >= 0 ? request.defaultExtension + 1 : 1);
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.lpstrDefExt = defaultExtension.empty() ? nullptr : defaultExtension.c_str();
    // OFN_NOCHANGEDIR keeps the process's current directory as it was before the dialog.
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    bool confirmed = false;
    if (request.style == FileSelectorRequest::kSelectSaveFile) {
        dialog.Flags |= OFN_OVERWRITEPROMPT;
        confirmed = GetSaveFileNameW(&dialog) != 0;
    } else {
        dialog.Flags |= OFN_FILEMUSTEXIST | (request.allowMultiFileSelection ? OFN_ALLOWMULTISELECT : 0);
        confirmed = GetOpenFileNameW(&dialog) != 0;
    }
    if (!confirmed)
        return false;
    // Several files: the folder, then each name, separated by zeros.
    std::vector<std::wstring> parts;
    // The loop splits the buffer at zeros until it reaches an empty part.
    for (size_t start = 0; start < buffer.size() && buffer[start];) {
        const size_t end = buffer.find(L'\0', start);
        parts.push_back(buffer.substr(start, end - start));
        start = end + 1;
    }
    // One part is a full path. More parts join the folder with each name; for example, "C:\a",
    // "x.png" and "y.png" give C:\a\x.png and C:\a\y.png.
    if (parts.size() == 1) {
        selected.push_back(narrow(parts.front()));
    } else {
        for (size_t i = 1; i < parts.size(); ++i)
            selected.push_back(narrow(parts.front() + L"\\" + parts[i]));
    }
    return !selected.empty();
}
