/*
 * Makes the product's editor on the heap for an effect and its services.
 */
#include "editor_link/editor_factory.h"

#include "product_editor.h"

EditorForEffect* createEditor(AudioEffect* effect, EffectForEditor& services)
{
    return new ZeqNimbarEditor(effect, services);
}
