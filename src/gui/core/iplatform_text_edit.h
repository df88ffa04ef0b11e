// A native text box laid over a text-edit control while it is edited, and what it asks of
// that control.
#pragma once

#include <cstdint>

#include "gui/image/cbase_object.h"
#include "gui/image/ccolor.h"
#include "gui/image/chori_txt_align.h"
#include "gui/image/crect.h"
#include "vst/vst_key_code.h"

class CFontDesc;

class IPlatformTextEditCallback {
public:
    virtual ~IPlatformTextEditCallback() = default;
    virtual CColor platformGetBackColor() const = 0;
    virtual CColor platformGetFontColor() const = 0;
    virtual CFontDesc* platformGetFont() const = 0;
    virtual CHoriTxtAlign platformGetHoriTxtAlign() const = 0;
    virtual const char* platformGetText() const = 0;
    // The control's rectangle in frame coordinates.
    virtual CRect platformGetSize() const = 0;
    virtual CRect platformGetVisibleSize() const = 0;
    // The box lost the keyboard, or Return ended it.
    virtual void platformLooseFocus(bool returnPressed) = 0;
    // A key the box does not use itself; true when the frame took it.
    virtual bool platformOnKeyDown(VstKeyCode& key) = 0;
    virtual void platformTextDidChange() {}
};

class IPlatformTextEdit : public CBaseObject {
public:
    // Copies the box's text, at most maxSize bytes with the terminating zero.
    virtual bool getText(char* text, int32_t maxSize) = 0;
    virtual bool setText(const char* text) = 0;
    // A character a host passed on as a key while the box is open, typed where the box's caret
    // is (over its selection, which is the whole text when the box opens).
    virtual bool typeCharacter(char character) = 0;
    // An editing key a host passed on while the box is open (VKEY_BACK, VKEY_DELETE, VKEY_LEFT,
    // VKEY_RIGHT, VKEY_HOME or VKEY_END), handled as the box handles that key from the keyboard.
    virtual bool pressEditingKey(uint8_t virtualKey) = 0;
    virtual bool updateSize() = 0;
};
