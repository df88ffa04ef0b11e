// One entry of an option menu: a title with flags (checked, disabled, separator, title).
#pragma once

#include <string>

#include "gui/image/cbase_object.h"

// Each menu item keeps its title, and its flags are combined into one bit field.
class CMenuItem : public CBaseObject {
public:
    // The flags are separate bits combined with |, so kTitle | kChecked is 6.
    enum Flags : int32_t { kNoFlags = 0, kDisabled = 1 << 0, kTitle = 1 << 1, kChecked = 1 << 2, kSeparator = 1 << 3 };

    // A null title is stored as an empty string, so getTitle never returns null.
    explicit CMenuItem(const char* title, int32_t flags = kNoFlags) : title(title ? title : ""), flags(flags) {}

    void setTitle(const char* newTitle) { title = newTitle ? newTitle : ""; }
    const char* getTitle() const { return title.c_str(); }
    // Sets or clears only the kChecked bit and leaves the other flags as they were.
    void setChecked(bool state) { flags = state ? (flags | kChecked) : (flags & ~kChecked); }
    bool isChecked() const { return (flags & kChecked) != 0; }
    // Being enabled means kDisabled is absent, so a new item with kNoFlags counts as enabled.
    void setEnabled(bool state) { flags = state ? (flags & ~kDisabled) : (flags | kDisabled); }
    bool isEnabled() const { return (flags & kDisabled) == 0; }
    bool isSeparator() const { return (flags & kSeparator) != 0; }
    bool isTitle() const { return (flags & kTitle) != 0; }
    int32_t getFlags() const { return flags; }

private:
    std::string title;
    int32_t flags;
};
