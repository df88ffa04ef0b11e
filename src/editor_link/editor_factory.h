// The effect makes its editor object through this function, defined with the editor, so the
// effect never includes the editor. The object binds itself to the effect as its editor (the
// effect's base deletes it) and answers what the effect may tell it.
#pragma once

#include "editor_for_effect.h"
#include "effect_for_editor.h"

class AudioEffect;

EditorForEffect* createEditor(AudioEffect* effect, EffectForEditor& services);
