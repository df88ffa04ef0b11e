// Base of a plug-in editor as the host drives it: rectangle, open into a parent window, close, idle.
#pragma once

#include "aeffect.h"
#include "vst_key_code.h"

class AudioEffect;

class AEffEditor {
public:
    // Binds itself to the effect as its editor, which tells the host the effect has one.
    explicit AEffEditor(AudioEffect* effect);
    virtual ~AEffEditor() = default;
    AEffEditor(const AEffEditor&) = delete;
    AEffEditor& operator=(const AEffEditor&) = delete;

    // Hands the host the editor's rectangle; answers whether there is one.
    virtual bool getRect(ERect** rect);
    // Opens the editor inside the host's window; answers whether it opened.
    virtual bool open(void* parentWindow);
    virtual void close();
    virtual void idle() {}
    // Keys the host offers the editor; true when the editor used the key.
    virtual bool onKeyDown(VstKeyCode&) { return false; }
    virtual bool onKeyUp(VstKeyCode&) { return false; }

    bool isOpen() const { return systemWindow != nullptr; }

protected:
    AudioEffect* effect;
    void* systemWindow = nullptr;
};
